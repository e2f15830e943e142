/*
 * Registers a function under "SupportWindow.showModal" in the window's services; the support
 * window itself is asked for only when that function runs.
 */
#include "dialogs/support/SupportDialogs.h"

#include "app/MethodsWindows.h"
#include "dialogs/support/SupportWindow.h"
#include "mainwindow/OutlineWindow.h"

void installSupportWindow(OutlineWindow& window)
{
    window.services.set<void>(QStringLiteral("SupportWindow.showModal"), std::function<void()>([] {
                                  Methods::showWindow(&SupportWindow::instance(), true);
                              }));
}
