/*
 * Registers the service through which the main window shows the auto-complete dialog, which is
 * looked up or created only when the service runs.
 */
#include "dialogs/autocomplete/AutoCompleteDialog.h"

#include "app/MethodsWindows.h"
#include "dialogs/autocomplete/ACWindow.h"
#include "mainwindow/OutlineWindow.h"

void installAutoCompleteDialog(OutlineWindow& window)
{
    window.services.set<void>(QStringLiteral("ACWindow.showModal"), std::function<void()>([] {
                                  Methods::showWindow(&ACWindow::instance(), true);
                              }));
}
