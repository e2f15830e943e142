#pragma once

#include "controls/PreferencePaneItem.h"

// What radio and check items share: a band 50 pixels high, drawn by drawPic, chosen on mouse-up.
class OptionItem : public PreferencePaneItem
{
public:
    using PreferencePaneItem::PreferencePaneItem;

    virtual void drawPic(Graphics& g, int y, int paneWidth) = 0;

protected:
    int Height() override { return 50; }
    void Paint(Graphics& g, int y, int paneWidth) override { drawPic(g, y, paneWidth); }
    // The choice is made on mouse-up; the press only redraws.
    void MouseDown(int, int) override { Refresh(); }
};
