/*
 * Registers three named callbacks with the main window's services, each starting one spotlight's
 * collection.
 */
#include "dialogs/spotlight/SpotlightDialog.h"

#include "dialogs/output/ExportWindow.h"
#include "dialogs/output/PrintWindow.h"
#include "dialogs/spotlight/SpotlightPage.h"
#include "dialogs/spotlight/SpotlightWindow.h"
#include "mainwindow/OutlineWindow.h"

void installSpotlightWindow(OutlineWindow& window)
{
    // The window is looked up when the callback runs, not while installing.
    window.services.set<void>(QStringLiteral("SpotlightWindow.parseScript"),
                              std::function<void()>([] { SpotlightWindow::instance().parseScript(); }));
    // The wizard's spotlight page is used directly, so it must exist by the time this runs.
    window.services.set<void>(QStringLiteral("ExportWindow.parseScript"), std::function<void()>([] {
                                  ExportWindow::instance().spotlight->parseScript();
                              }));
    window.services.set<void>(QStringLiteral("PrintWindow.parseScript"), std::function<void()>([] {
                                  PrintWindow::instance().spotlight->parseScript();
                              }));
}
