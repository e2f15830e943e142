#include "mainwindow/OutlineWindow.h"

#include "platform/ImplicitInstance.h"

OutlineWindow::OutlineWindow(QWidget* parent) : UndoWindow(0, parent)
{
    Layout();
    CreateControls();
    setUpShell();
    openControls();
}

OutlineWindow::~OutlineWindow() = default;

OutlineWindow& OutlineWindow::instance()
{
    return ImplicitInstance<OutlineWindow>::get();
}
