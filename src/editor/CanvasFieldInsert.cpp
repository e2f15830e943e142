/*
 * Brings the caret's line and column back in step with SelStart after an edit or a move.
 */
#include "editor/CanvasField.h"

void CanvasField::showCaretAfterEdit()
{
    currentline = getLine(SelStart);
    setCharPos();
    scrollCheck(0);
    renderText(true);
    ForcesetStyle = true;
    setCaret();
}

void CanvasField::moveCaretBy(int delta)
{
    SelStart += delta;
    currentline = getLine(SelStart);
    setCharPos();
}
