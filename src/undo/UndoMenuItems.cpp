/*
 * Hands an item's enabled state to MenuBar1 instead of setting it directly.
 */
#include "undo/UndoMenuItems.h"

#include "app/MenuBar1.h"

namespace UndoMenuItems {

void setEnabled(QAction* item, bool enabled)
{
    MenuBar1::setItemEnabled(item, enabled);
}

} // namespace UndoMenuItems
