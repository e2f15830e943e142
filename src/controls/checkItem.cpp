/*
 * Flips the option on a click, then refreshes it; painting prepares a band and then shows it.
 */
#include "controls/checkItem.h"

#include "controls/PreferencePaneSection.h"
#include "platform/RuntimeException.h"

void checkItem::MouseUp(int, int)
{
    const PreferencePaneSection& section = requireObject(ParentSection, "checkItem.ParentSection");
    // A linkedParent outside the section's items links to nothing, so the range is tested before
    // indexing.
    if (linkedParent >= 0 && linkedParent < static_cast<int>(section.Items.size()) &&
        section.Items[linkedParent]->isOn())
        return;
    Value = !isOn();
    Refresh();
}

void checkItem::drawPic(Graphics& g, int y, int)
{
    drawBand("checkboxon.gif", "checkboxoff.gif", 7);
    showBand(g, y);
}
