/*
 * Stores the requested mode in Methods::editPV, then queues showPVWindow on the application
 * object, so the caller returns first.
 */
#include "dialogs/structure/StructureEditor.h"

#include "dialogs/structure/MethodsStructure.h"
#include "platform/FailureBoundary.h"

#include <QApplication>

void openStructureEditor(bool onShownStructure)
{
    Methods::editPV = onShownStructure;
    QMetaObject::invokeMethod(qApp, FailureBoundary::slot([] { Methods::showPVWindow(); }),
                              Qt::QueuedConnection);
}
