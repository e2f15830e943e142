/*
 * Each tick does at most one kind of pending work, tested in a fixed order: picture, wrap,
 * spelling, then the gap move. It rests only when that last step returns false.
 */
#include "editor/typingTimer.h"

#include "app/Methods.h"
#include "editor/CanvasField.h"

void typingTimer::Event_Action()
{
    CanvasField* field = myCanvas.data();
    if (!field || field->editPass().typing || Methods::ProcessingData)
        return;
    if (field->editPass().updateTyping) {
        field->spelling().markView(false);
        field->updatePic(true);
    } else if (field->updateWrapPos > 0)
        field->updateWrap();
    else if (field->spelling().markChangedView()) {
        field->renderer().renderText(true);
        field->SetPic();
    } else if (!field->moveRecordsGapTowardsCaret())
        rest();
}
