#pragma once

#include "controls/OptionItem.h"

// A check option: on or off, held off while the radio item named by linkedParent is chosen.
class checkItem : public OptionItem
{
public:
    using OptionItem::OptionItem;

    void drawPic(Graphics& g, int y, int paneWidth) override;

protected:
    void MouseUp(int x, int y) override;
};
