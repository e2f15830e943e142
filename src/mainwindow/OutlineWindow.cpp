#include "mainwindow/OutlineWindow.h"

#include "mainwindow/OutlineWindowServices.h"
#include "platform/ImplicitInstance.h"

OutlineWindow::OutlineWindow(QWidget* parent) : UndoWindow(0, parent)
{
    mServices = std::make_unique<OutlineWindowServices>(*this);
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
