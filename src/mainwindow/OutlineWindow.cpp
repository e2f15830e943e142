#include "mainwindow/OutlineWindow.h"

#include "platform/ImplicitInstance.h"

OutlineWindow::OutlineWindow(QWidget* parent) : UndoWindow(0, parent)
{
    Layout();
    CreateControls();
    setUpShell();
    setUpOutline();
    openControls();
}

OutlineWindow::~OutlineWindow()
{
    // The controls outlive this class's members (they go with the base widget): nothing they raise
    // while they close may reach the handlers any more.
    mContent->removeEventFilter(this);
    for (QWidget* control : mControls) {
        control->disconnect(this);
        control->removeEventFilter(this);
    }
}

OutlineWindow& OutlineWindow::instance()
{
    return ImplicitInstance<OutlineWindow>::get();
}
