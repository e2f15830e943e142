#include "dialogs/structure/StructureEditor.h"

#include "dialogs/structure/MethodsStructure.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureBoundary.h"
#include "undo/UndoableListbox.h"

#include <QApplication>

void openStructureEditor(bool onShownStructure)
{
    Methods::editPV = onShownStructure;
    QMetaObject::invokeMethod(qApp, FailureBoundary::slot([] { Methods::showPVWindow(); }),
                              Qt::QueuedConnection);
}

void installStructureEditor(OutlineWindow& window)
{
    QObject::connect(window.PVListbox, &Listbox::DoubleClick, &window, [] { openStructureEditor(true); });
}
