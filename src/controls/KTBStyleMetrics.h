#pragma once

#include "controls/KTBStyle.h"

// The measures every toolbar look shares (gaps, spacer and drop-down room, captions under large icons,
// the overflow arrow's room) and the spacer line and overflow arrow they draw alike.
class KTBStyleMetrics : public KTBStyle
{
public:
    int GetButtonGap() override { return 8; }
    int GetSpacerWidth() override { return 8; }
    int GetDropDownWidth() override { return 12; }
    bool GetCaptionsUnder() override { return true; }
    int GetMoreArrowWidth(Graphics& g) override;

protected:
    // The spacer's line across the bar, from an inset past the cell's near edge (one for a vertical bar, one
    // for a horizontal) to 4 short of its far edge; while the bar is rearranged the whole cell is framed too.
    void drawSpacerLine(Graphics& g, const KTBButton& button, KillerToolBar& toolbar, int verticalInset,
                        int horizontalInset);
    // The overflow arrow in bold with its left edge at left, greyed while the window is in the background.
    // g keeps the font the arrow was measured in.
    void drawMoreArrowAt(Graphics& g, KillerToolBar& toolbar, int left);
};
