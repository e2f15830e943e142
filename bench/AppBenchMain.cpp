#include "app/App.h"
#include "platform/EventYield.h"
#include "platform/SpecialFolder.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// The application's benchmarks run under the real application object with its default preferences and
// its menu bar, offscreen, with every folder it writes to in a temporary folder.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir sandbox;
    App app(argc, argv);
    using SpecialFolder::Kind;
    for (const Kind kind : {Kind::Preferences, Kind::ApplicationData, Kind::Documents, Kind::Temporary})
        SpecialFolder::setOverride(kind, sandbox.path());
    EventYield::setEnabled(false);
    app.MakePreferences();
    // As at start-up, the menu bar exists before any window: the windows' menu commands look it up.
    app.menuBar();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
