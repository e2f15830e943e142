/*
 * Registers a service under "HFWindow.showModal" that fetches the dialog when the service is
 * called, so installing it builds no window.
 */
#include "dialogs/headerfooter/HeaderFooterDialog.h"

#include "app/MethodsWindows.h"
#include "dialogs/headerfooter/HFWindow.h"
#include "mainwindow/OutlineWindow.h"

void installHeaderFooterDialog(OutlineWindow& window)
{
    window.services.set<void>(QStringLiteral("HFWindow.showModal"), std::function<void()>([] {
                                  Methods::showWindow(&HFWindow::instance(), true);
                              }));
}
