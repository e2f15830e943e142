#pragma once

#include "controls/KTBStyle.h"

#include <QColor>

// The plain drawing style: the toolbar's measures with simple looks (a flat background, framed panels for
// hover, press and selection, icons with captions under or beside them).
class KTBStylePlain : public KTBStyle
{
public:
    void ToolbarBackground(Graphics& g, KillerToolBar& toolbar) override;
    void ButtonNormal(Graphics& g, KTBButton& button, KillerToolBar& toolbar) override;
    void ButtonSelected(Graphics& g, KTBButton& button, KillerToolBar& toolbar) override;
    void ButtonDisabled(Graphics& g, KTBButton& button, KillerToolBar& toolbar) override;
    void ButtonOver(Graphics& g, KTBButton& button, KillerToolBar& toolbar) override;
    void ButtonDown(Graphics& g, KTBButton& button, KillerToolBar& toolbar) override;
    int GetButtonGap() override { return 8; }
    int GetSpacerWidth() override { return 8; }
    void DrawSpacer(Graphics& g, KTBButton& button, KillerToolBar& toolbar) override;
    void ButtonDrag(Graphics& g, KTBButton& button, KillerToolBar& toolbar) override;
    int GetDropDownWidth() override { return 12; }
    int GetMoreArrowWidth(Graphics& g) override;
    void DrawMoreArrow(Graphics& g, KTBButton& button, KillerToolBar& toolbar) override;
    void ButtonBackground(Graphics& g, KTBButton& button, KillerToolBar& toolbar,
                          const QString& state) override;
    void DrawButton(Graphics& g, KTBButton& button, KillerToolBar& toolbar, Picture& icon, bool pressed,
                    const QString& state) override;
    bool GetCaptionsUnder() override { return true; }
    void DrawControl(Graphics& g, KTBButton& button, KillerToolBar& toolbar, bool pressed,
                     const QString& state) override;
    void updateBackground(Graphics& g, KillerToolBar& toolbar, int x, int width) override;

private:
    void drawLook(Graphics& g, KTBButton& button, KillerToolBar& toolbar, const QString& state,
                  const QColor& caption, bool pressed);
};
