/*
 * Adds up the timer's periods and, when the count lands on 500, switches the caret between shown
 * and hidden, unless an update, a data change or typing is under way.
 */
#include "editor/CanvasFieldTimer.h"

#include "editor/CanvasField.h"

namespace {

// The blink acts when the count reaches this many milliseconds; drawing the caret restarts it at 200.
constexpr int blinkAt = 500;

} // namespace

void CanvasFieldTimer::Event_Action()
{
    CanvasField* field = myCanvas.data();
    if (!field || field->editPass().NoUpdate || field->editPass().dataChange || field->editPass().typing)
        return;
    // From a restart at 200, a period of 100 reaches 500 on the third tick; the test is for
    // equality, so the sum has to land exactly there.
    field->caret().timercounter += Period();
    if (field->caret().timercounter != blinkAt)
        return;
    field->caret().timercounter = 0;
    if (field->caret().cursorOn) {
        field->caret().cursorOn = false;
        if (!field->TextSelected)
            field->drawTextPic();
        return;
    }
    if (field->TextSelected)
        return;
    if (field->viewport().lineVisible(field->currentline) && !field->ReadOnly) {
        field->caret().cursorOn = true;
        field->renderer().drawCaretPic();
    } else {
        field->drawTextPic();
    }
}
