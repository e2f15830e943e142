#include "prefs/PrefsLayer.h"

#include "app/MethodsWindows.h"
#include "mainwindow/OutlineWindow.h"
#include "prefs/PrefsWindow.h"

void PrefsLayer::install()
{
    static const bool installed = [] {
        OutlineWindow::addExtension(&PrefsLayer::bind);
        if (OutlineWindow::exists())
            bind(OutlineWindow::instance());
        return true;
    }();
    Q_UNUSED(installed);
}

void PrefsLayer::bind(OutlineWindow& window)
{
    window.services.set<void>(QStringLiteral("PrefsWindow.showModal"), std::function<void()>([] {
                                  Methods::showWindow(&PrefsWindow::instance(), true);
                              }));
}
