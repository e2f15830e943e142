#include "dialogs/spotlight/SpotlightDialog.h"

#include "app/MethodsWindows.h"
#include "dialogs/spotlight/SpotlightWindow.h"
#include "mainwindow/OutlineWindow.h"

void installSpotlightWindow(OutlineWindow& window)
{
    window.services.set<void>(QStringLiteral("SpotlightWindow.show"), std::function<void()>([] {
                                  Methods::showWindow(&SpotlightWindow::instance(), false);
                              }));
    window.services.set<void>(QStringLiteral("SpotlightWindow.parseScript"),
                              std::function<void()>([] { SpotlightWindow::instance().parseScript(); }));
}
