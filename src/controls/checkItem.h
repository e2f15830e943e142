#pragma once

#include "controls/PreferencePaneItem.h"

// A check option: on or off, held off while the radio item named by linkedParent is chosen.
class checkItem : public PreferencePaneItem
{
public:
    using PreferencePaneItem::PreferencePaneItem;

    void drawPic(Graphics& g, int y, int paneWidth);

protected:
    int Height() override { return 50; }
    void Paint(Graphics& g, int y, int paneWidth) override { drawPic(g, y, paneWidth); }
    void MouseDown(int, int) override { Refresh(); }
    void MouseUp(int x, int y) override;
};
