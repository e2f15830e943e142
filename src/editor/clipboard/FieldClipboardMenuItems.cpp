/*
 * Sets which Edit menu items are enabled from the field's selection, text and read-only state, and
 * passes the menu's commands on to the field's own operations. Every handler returns false.
 */
#include "editor/clipboard/FieldClipboard.h"

#include "app/MenuBar1.h"
#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"
#include "platform/SystemClipboard.h"

void FieldClipboard::Event_EnableMenuItems()
{
    withTrail("CanvasField.EnableMenuItems", [&] {
        // A selection in a field that does not allow one counts as none, so Cut, Clear and Copy go
        // off together.
        const bool selection = mField.TextSelected && mField.AllowSelection;
        MenuBar1::setItemEnabled(MenuItems::EditCut(), selection);
        MenuBar1::setItemEnabled(MenuItems::EditClear(), selection);
        MenuBar1::setItemEnabled(MenuItems::EditCopy(), selection);
        // Select All asks for text instead of a selection, so an empty field turns it off.
        MenuBar1::setItemEnabled(MenuItems::EditSelectAll(),
                                 !mField.Text().isEmpty() && mField.AllowSelection);
        // A read-only field takes no paste: the clipboard is not even asked.
        MenuBar1::setItemEnabled(MenuItems::EditPaste(), !mField.ReadOnly && SystemClipboard::hasText());
    });
}

bool FieldClipboard::_EditClear_Action()
{
    mField.editing().Clear();
    return false;
}

bool FieldClipboard::_EditSelectAll_Action()
{
    mField.caret().SelectAll();
    return false;
}

bool FieldClipboard::_EditCut_Action()
{
    Cut();
    return false;
}

bool FieldClipboard::_EditCopy_Action()
{
    mField.Copy();
    return false;
}

bool FieldClipboard::_EditPaste_Action()
{
    pasteChoice();
    return false;
}
