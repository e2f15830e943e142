/*
 * Registers the service that shows the element formats dialog, fetching the open window or
 * creating one only when it is called.
 */
#include "dialogs/elements/ElementFormatsDialog.h"

#include "app/MethodsWindows.h"
#include "dialogs/elements/ElementWindow.h"
#include "mainwindow/OutlineWindow.h"

void installElementWindow(OutlineWindow& window)
{
    window.services.set<void>(QStringLiteral("ElementWindow.showModal"), std::function<void()>([] {
                                  Methods::showWindow(&ElementWindow::instance(), true);
                              }));
}
