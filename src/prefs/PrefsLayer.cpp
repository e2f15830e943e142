/*
 * Registers a factory that makes a host for a main window; the host's one action shows the
 * PrefsWindow that instance() answers.
 */
#include "prefs/PrefsLayer.h"

#include "app/MethodsWindows.h"
#include "mainwindow/PreferencesHost.h"
#include "mainwindow/UpperLayers.h"
#include "prefs/PrefsWindow.h"

namespace {

class PrefsLayerHost final : public PreferencesHost
{
public:
    void showPrefsWindow() override { Methods::showWindow(&PrefsWindow::instance(), true); }
};

} // namespace

void PrefsLayer::install()
{
    UpperLayers::provide<PreferencesHost>([](OutlineWindow&) { return std::make_unique<PrefsLayerHost>(); });
}
