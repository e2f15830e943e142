#include "dialogs/structure/StructureEditor.h"

#include "dialogs/structure/MethodsStructure.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureBoundary.h"
#include "undo/UndoableListbox.h"

#include <QApplication>

namespace {

// The editor is modal: it opens once the event that asked for it is over.
void openEditor(bool onShownStructure)
{
    Methods::editPV = onShownStructure;
    QMetaObject::invokeMethod(qApp, FailureBoundary::slot([] { Methods::showPVWindow(); }),
                              Qt::QueuedConnection);
}

} // namespace

void installStructureEditor(OutlineWindow& window)
{
    UndoableListbox* structure = window.PVListbox;
    window.services.set<void>(QStringLiteral("PVMenuItem.NewTemplate"),
                              std::function<void()>([] { openEditor(false); }));
    window.services.set<void>(QStringLiteral("PVMenuItem.EditTemplate"),
                              std::function<void()>([] { openEditor(true); }));
    QObject::connect(structure, &Listbox::DoubleClick, &window, [] { openEditor(true); });
}
