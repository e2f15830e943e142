#include "mainwindow/FieldWindowLink.h"

#include "mainwindow/OutlineWindow.h"

void FieldWindowLink::postDeferredAction(const QString& action)
{
    if (OutlineWindow* window = openWindow())
        window->runGlitchTimer(action);
}

CanvasField* FieldWindowLink::characterFieldOne()
{
    const OutlineWindow* window = openWindow();
    return window ? window->CharacterField1 : nullptr;
}

OutlineWindow* FieldWindowLink::openWindow()
{
    if (!OutlineWindow::exists() || OutlineWindow::instance().beingDestroyed())
        return nullptr;
    return &OutlineWindow::instance();
}
