/*
 * Measures three costs of the spelling dictionary: loading it from its file, installing it in
 * SpellingModule and ranking suggestions for misspelt words. The three benchmarks get their
 * dictionary from generated(), and just the first counts that loading in its time. main() sets up
 * an offscreen App with its preferences before the benchmarks run, since they work on the
 * program's static state.
 */
#include "app/App.h"
#include "app/MethodsState.h"
#include "text/SpellingDictionary.h"
#include "text/SpellingModule.h"
#include "text/SpellingSuggest.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// The dictionary the build made from the Debian word list.
std::shared_ptr<SpellingDictionary> generated()
{
    return SpellingModule::readDictionary(QStringLiteral(STORYLOOM_SPELLING_DICTIONARY),
                                          SpellingModule::defaultResourcePassword);
}

void ReadDecipherParse(benchmark::State& state)
{
    std::size_t words = 0;
    for (auto _ : state) {
        const auto dictionary = generated();
        // A failed load shows as a count of 0 words instead of stopping the run.
        words = dictionary ? dictionary->words().size() : 0;
    }
    state.counters["words"] = double(words);
}
BENCHMARK(ReadDecipherParse)->Unit(benchmark::kMillisecond)->Iterations(5);

void InstallOnTheGuiThread(benchmark::State& state)
{
    Methods::UserFolder = FolderItem();
    for (auto _ : state) {
        // Loading a new dictionary and clearing the engine and script terms happen off the clock,
        // so each timed install begins from the same state and has a dictionary of its own to move
        // from.
        state.PauseTiming();
        auto dictionary = generated();
        SpellingModule::scriptTerms.clear();
        SpellingModule::installEngine(nullptr);
        state.ResumeTiming();
        SpellingModule::installDictionary(std::move(dictionary));
    }
}
BENCHMARK(InstallOnTheGuiThread)->Unit(benchmark::kMillisecond)->Iterations(5);

// Every misspelling of eight letters measured on its own; the median and the 99th percentile count.
void SuggestEightLetters(benchmark::State& state)
{
    const auto dictionary = generated();
    const QStringList misspelt = {QStringLiteral("DELIBRAT"), QStringLiteral("ELEPHNAT"),
                                  QStringLiteral("MOUNTIAN"), QStringLiteral("SEPARTAE"),
                                  QStringLiteral("TOMMOROW"), QStringLiteral("BEAUTIFL"),
                                  QStringLiteral("KNOWLEGE"), QStringLiteral("GAURDIAN"),
                                  QStringLiteral("HOSPITLE"), QStringLiteral("CHOCLATE")};
    std::vector<double> times;
    for (auto _ : state) {
        for (const QString& word : misspelt) {
            QElapsedTimer timer;
            timer.start();
            benchmark::DoNotOptimize(SpellingSuggest::rank(*dictionary, word));
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    // Ten words in ten iterations give 100 sorted samples, so the median is at index 50 and this
    // one at index 99, the slowest of them.
    state.counters["p99_ms"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
}
BENCHMARK(SuggestEightLetters)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    // Qt reads this while the application object is constructed, so it has to be set before App.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    app.MakePreferences();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
