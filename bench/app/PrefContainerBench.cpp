#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "platform/SpecialFolder.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The last name of the default store: the worst case of a look-up.
const QString lastKey = QStringLiteral("printcolor");

void getBooleanOfLastKey(benchmark::State& state)
{
    App::instance().MakePreferences();
    const PrefContainer& prefs = App::instance().prefs();
    for (auto _ : state)
        benchmark::DoNotOptimize(prefs.GetBoolean(lastKey));
}
// Reported per look-up; a million of them take a million times as long.
BENCHMARK(getBooleanOfLastKey)->Iterations(1000000)->Unit(benchmark::kNanosecond);

// Never the real preferences folder.
class PrefsFolder
{
public:
    PrefsFolder()
    {
        SpecialFolder::setOverride(SpecialFolder::Kind::Preferences, mFolder.path());
        Methods::PreferenceFile = FolderItem();
        App::instance().MakePreferences();
        App::instance().prefs().Write();
    }

private:
    QTemporaryDir mFolder;
};

void writePrefsFile(benchmark::State& state)
{
    const PrefsFolder folder;
    for (auto _ : state)
        App::instance().prefs().Write();
}
BENCHMARK(writePrefsFile)->Unit(benchmark::kMillisecond);

void readPrefsFile(benchmark::State& state)
{
    const PrefsFolder folder;
    for (auto _ : state)
        App::instance().prefs().Read();
}
BENCHMARK(readPrefsFile)->Unit(benchmark::kMillisecond);

} // namespace
