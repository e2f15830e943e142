#pragma once

#include <QString>

class Graphics;
class KTBButton;
class KillerToolBar;
class Picture;

// A toolbar's drawing style. The toolbar never draws a button, a spacer, its background or the overflow
// arrow itself: it picks the operation and the style draws, always into the graphics it is handed (in
// practice the toolbar's buffer, whose origin is the toolbar's top-left corner).
class KTBStyle
{
public:
    virtual ~KTBStyle() = default;

    // Paints all of g with the toolbar's background, covering whatever g held.
    virtual void ToolbarBackground(Graphics& g, KillerToolBar& toolbar) = 0;
    virtual void ButtonNormal(Graphics& g, KTBButton& button, KillerToolBar& toolbar) = 0;
    // A toggle that is pressed in: the selected background, then the normal look's content.
    virtual void ButtonSelected(Graphics& g, KTBButton& button, KillerToolBar& toolbar) = 0;
    virtual void ButtonDisabled(Graphics& g, KTBButton& button, KillerToolBar& toolbar) = 0;
    virtual void ButtonOver(Graphics& g, KTBButton& button, KillerToolBar& toolbar) = 0;
    virtual void ButtonDown(Graphics& g, KTBButton& button, KillerToolBar& toolbar) = 0;
    // Margin between a button's edge and its content, in pixels.
    virtual int GetButtonGap() = 0;
    // The extent of a spacer along the bar.
    virtual int GetSpacerWidth() = 0;
    virtual void DrawSpacer(Graphics& g, KTBButton& button, KillerToolBar& toolbar) = 0;
    virtual void ButtonDrag(Graphics& g, KTBButton& button, KillerToolBar& toolbar) = 0;
    // Room a drop-down button keeps for its arrow.
    virtual int GetDropDownWidth() = 0;
    // Room kept for the overflow arrow, measured on g; g is left set to the arrow's font and size.
    virtual int GetMoreArrowWidth(Graphics& g) = 0;
    virtual void DrawMoreArrow(Graphics& g, KTBButton& button, KillerToolBar& toolbar) = 0;
    // The panel of a button for a state text: "Normal", "Selected", "Disabled", "Over", "Down" or "Drag".
    virtual void ButtonBackground(Graphics& g, KTBButton& button, KillerToolBar& toolbar,
                                  const QString& state) = 0;
    // The face of a button: icon, caption, colour swatch and drop-down marker. state is "Disabled" or empty.
    virtual void DrawButton(Graphics& g, KTBButton& button, KillerToolBar& toolbar, Picture& icon,
                            bool pressed, const QString& state) = 0;
    // True when captions go under large icons.
    virtual bool GetCaptionsUnder() = 0;
    // Places a button's embedded control at its cell and draws its caption.
    virtual void DrawControl(Graphics& g, KTBButton& button, KillerToolBar& toolbar, bool pressed,
                             const QString& state) = 0;
    // Paints all of g as ToolbarBackground does; the strip's position and width are not needed.
    virtual void updateBackground(Graphics& g, KillerToolBar& toolbar, int x, int width) = 0;
};
