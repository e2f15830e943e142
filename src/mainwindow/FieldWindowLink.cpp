/*
 * Keeps one static pointer to the main window and passes field requests through it; with no window
 * attached, actions are dropped and the character field is null.
 */
#include "mainwindow/FieldWindowLink.h"

#include "mainwindow/OutlineWindow.h"

void FieldWindowLink::attach(OutlineWindow* window)
{
    attached() = window;
}

void FieldWindowLink::detach(const OutlineWindow* window)
{
    // The comparison keeps a closing window from detaching another one attached since.
    if (attached() == window)
        attached() = nullptr;
}

void FieldWindowLink::postDeferredAction(const QString& action)
{
    if (OutlineWindow* window = attached())
        window->runGlitchTimer(action);
}

CanvasField* FieldWindowLink::characterFieldOne()
{
    const OutlineWindow* window = attached();
    return window ? window->characterPanel().CharacterField1 : nullptr;
}

OutlineWindow*& FieldWindowLink::attached()
{
    static OutlineWindow* window = nullptr;
    return window;
}
