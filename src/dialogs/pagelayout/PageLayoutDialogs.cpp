/*
 * Registers two services on the main window that open the page layout and the mores dialogs by
 * name.
 */
#include "dialogs/pagelayout/PageLayoutDialogs.h"

#include "app/MethodsWindows.h"
#include "dialogs/pagelayout/LayoutWindow.h"
#include "dialogs/pagelayout/MoreWindow.h"
#include "mainwindow/OutlineWindow.h"

void installPageLayoutDialogs(OutlineWindow& window)
{
    window.services.set<void>(QStringLiteral("LayoutWindow.showModal"), std::function<void()>([] {
                                  // instance() is called when the service runs, not at
                                  // registration, so no dialog is built before it is asked for.
                                  Methods::showWindow(&LayoutWindow::instance(), true);
                              }));
    window.services.set<void>(QStringLiteral("MoreWindow.showModal"), std::function<void()>([] {
                                  Methods::showWindow(&MoreWindow::instance(), true);
                              }));
}
