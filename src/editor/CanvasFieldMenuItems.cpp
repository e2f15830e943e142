#include "editor/CanvasField.h"

#include "app/MenuBar1.h"
#include "platform/FailureTrail.h"
#include "platform/SystemClipboard.h"

void CanvasField::Event_EnableMenuItems()
{
    withTrail("CanvasField.EnableMenuItems", [&] {
        const bool selection = TextSelected && AllowSelection;
        MenuBar1::setItemEnabled(MenuItems::EditCut(), selection);
        MenuBar1::setItemEnabled(MenuItems::EditClear(), selection);
        MenuBar1::setItemEnabled(MenuItems::EditCopy(), selection);
        MenuBar1::setItemEnabled(MenuItems::EditSelectAll(), !Text().isEmpty() && AllowSelection);
        // A read-only field takes no paste: the clipboard is not even asked.
        MenuBar1::setItemEnabled(MenuItems::EditPaste(), !ReadOnly && SystemClipboard::hasText());
    });
}
