#include "editor/typingTimer.h"

#include "app/Methods.h"
#include "editor/CanvasField.h"

void typingTimer::Event_Action()
{
    CanvasField* field = myCanvas.data();
    if (!field || field->typing || Methods::ProcessingData)
        return;
    if (field->updateTyping)
        field->updatePic(true);
    else if (field->updateWrapPos > 0)
        field->updateWrap();
}
