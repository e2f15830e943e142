/*
 * Points four special folders at one sandbox directory and switches the event yield off before it
 * makes the preferences and the menu bar.
 */
#include "BenchApplication.h"

#include "app/App.h"
#include "platform/EventYield.h"
#include "platform/SpecialFolder.h"

void prepareBenchApplication(App& app, const QString& sandbox)
{
    using SpecialFolder::Kind;
    for (const Kind kind : {Kind::Preferences, Kind::ApplicationData, Kind::Documents, Kind::Temporary})
        SpecialFolder::setOverride(kind, sandbox);
    EventYield::setEnabled(false);
    app.MakePreferences();
    app.menuBar();
}
