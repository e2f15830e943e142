/*
 * Registers a named service on the main window that obtains the project information dialog when
 * called and shows it.
 */
#include "dialogs/project/ProjectInfoDialog.h"

#include "app/MethodsWindows.h"
#include "dialogs/project/ProjectWindow.h"
#include "mainwindow/OutlineWindow.h"

void installProjectInfoDialog(OutlineWindow& window)
{
    window.services.set<void>(QStringLiteral("ProjectWindow.showModal"), std::function<void()>([] {
                                  Methods::showWindow(&ProjectWindow::instance(), true);
                              }));
}
