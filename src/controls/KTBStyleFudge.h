#pragma once

#include "controls/KTBStyleMetrics.h"

#include <QColor>

#include <memory>

// The program's toolbar look: grey gradients drawn row by row, framed panels with cut corners for the
// hover, pressed and selected states, washed-out icons for disabled and dragged buttons, and the colour
// swatches of the text and highlight colour buttons. It holds no state, so any instance serves any bar.
// Sources: KTBStyleFudge.cpp (background, panels, states), KTBStyleFudgeFaces.cpp (faces, swatches and
// embedded controls).
class KTBStyleFudge : public KTBStyleMetrics
{
public:
    void ToolbarBackground(Graphics& g, KillerToolBar& toolbar) override;
    void ButtonNormal(Graphics& g, KTBButton& button, KillerToolBar& toolbar) override;
    void ButtonSelected(Graphics& g, KTBButton& button, KillerToolBar& toolbar) override;
    void ButtonDisabled(Graphics& g, KTBButton& button, KillerToolBar& toolbar) override;
    void ButtonOver(Graphics& g, KTBButton& button, KillerToolBar& toolbar) override;
    void ButtonDown(Graphics& g, KTBButton& button, KillerToolBar& toolbar) override;
    void DrawSpacer(Graphics& g, KTBButton& button, KillerToolBar& toolbar) override;
    void ButtonDrag(Graphics& g, KTBButton& button, KillerToolBar& toolbar) override;
    void DrawMoreArrow(Graphics& g, KTBButton& button, KillerToolBar& toolbar) override;
    void DrawControl(Graphics& g, KTBButton& button, KillerToolBar& toolbar, bool pressed,
                     const QString& state) override;
    void updateBackground(Graphics& g, KillerToolBar& toolbar, int x, int width) override;

    // A new 16 x 16 picture of a colour: an "A" over a bar of it (isText) or a square of it, grey when
    // disabled, transparent around.
    std::shared_ptr<Picture> createColorPic(const QColor& colour, bool enabled, bool isText);
    // Keeps that share of each channel (0.8 keeps 80 %), fractions dropped.
    void DarkenColorByPercent(double factor, QColor& colour);

    void ButtonBackground(Graphics& g, KTBButton& button, KillerToolBar& toolbar,
                          const QString& state) override;
    void DrawButton(Graphics& g, KTBButton& button, KillerToolBar& toolbar, Picture& icon, bool pressed,
                    const QString& state) override;

private:
    void drawBackground(Graphics& g, bool vertical);
    void drawPanelFrame(Graphics& g, int X, int Y, int W, int H, int colours);
    // The resting and hover states: the panel, the caption font, then the control or the masked icon.
    void restingFace(Graphics& g, KTBButton& button, KillerToolBar& toolbar, const QString& panel);
    // The disabled and dragged states: the icon washed out under a veil of the given grey.
    void veiledFace(Graphics& g, KTBButton& button, KillerToolBar& toolbar, const QString& panel,
                    const QColor& caption, int veil, const QString& stateText);
    void drawCaption(Graphics& g, KTBButton& button, KillerToolBar& toolbar, int off, int J);
};
