#include "mainwindow/OutlineWindow.h"

// The outline, script and notes pages: the current step's title, content, script and notes.
void OutlineWindow::createStepPages()
{
    mStepFields->createOutlineFields();
    mScriptPage->createScriptPage();
    mStepFields->createNotepad();
}
