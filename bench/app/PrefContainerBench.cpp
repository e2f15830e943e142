#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "platform/SpecialFolder.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// About the size of the real store: a few hundred names of mixed kinds.
void fill(PrefContainer& store)
{
    for (int i = 0; i < 240; ++i)
        store.PutString(QStringLiteral("Preference%1").arg(i), QStringLiteral("value %1 = 100%").arg(i));
    store.PutBoolean(QStringLiteral("LastBoolean"), true);
}

void getBooleanOfLastKey(benchmark::State& state)
{
    PrefContainer store(QStringLiteral("Prefs"));
    fill(store);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.GetBoolean(QStringLiteral("lastboolean")));
}
BENCHMARK(getBooleanOfLastKey);

void writeAndReadPrefsFile(benchmark::State& state)
{
    // Never the real preferences folder.
    QTemporaryDir folder;
    SpecialFolder::setOverride(SpecialFolder::Kind::Preferences, folder.path());
    Methods::PreferenceFile = FolderItem();
    PrefContainer store(QStringLiteral("Prefs"));
    fill(store);
    for (auto _ : state) {
        store.Write();
        store.Read();
    }
}
BENCHMARK(writeAndReadPrefsFile);

} // namespace

BENCHMARK_MAIN();
