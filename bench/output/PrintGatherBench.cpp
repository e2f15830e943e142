/*
 * Times the gathering of script and outline text, and the break and leading lookups made on
 * gathered text. GatherMain prepares the source before the loop, and gather leaves its result in
 * the shared printRun, where the lookups find it.
 */
#include "GatheredOutline.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

using namespace GatheredOutline;

void BM_GatherScriptContent(benchmark::State& state)
{
    const GatherMain main(static_cast<int>(state.range(0)));
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        gather("Script", {QStringLiteral("content")}, 6);
        samples.push_back(timer.nsecsElapsed() / 1e6);
    }
    report(state, samples);
}
BENCHMARK(BM_GatherScriptContent)->Arg(15)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_GatherOutlineTitlesNumberedWithBlocks(benchmark::State& state)
{
    const GatherMain main;
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        gather("Outline",
               {QStringLiteral("titlecontent"), QStringLiteral("parent"), QStringLiteral("numbering")}, 3);
        samples.push_back(timer.nsecsElapsed() / 1e6);
    }
    report(state, samples);
}
BENCHMARK(BM_GatherOutlineTitlesNumberedWithBlocks)->Unit(benchmark::kMillisecond)->Iterations(15);

// The break record and the leading at every line start of the gathered script, as pagination asks them.
void BM_BreakAndLeadingAtLineStarts(benchmark::State& state)
{
    const GatherMain main;
    gather("Script", {QStringLiteral("content")}, 6);
    // Has to follow gather, because both the step and the end of the loop below are worked out
    // from it.
    printRun->gathered.propsCount = printRun->gathered.upperBound();
    printRun->lineHeight = 12;
    const int lines = 9000;
    // Spreads about 9,000 lookups over the text: 450,000 positions give a step of 50. A text
    // shorter than 9,000 would give 0, and the loop would never advance, hence the lower bound of
    // 1.
    const int step = std::max(1, printRun->gathered.propsCount / lines);
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        int sum = 0;
        for (int position = 1; position <= printRun->gathered.propsCount; position += step)
            sum += PrintModule::getLastBreak(*printRun, position) +
                   PrintModule::getlsValue(*printRun, position, false);
        // Using the sum keeps the compiler from dropping the lookups.
        benchmark::DoNotOptimize(sum);
        samples.push_back(timer.nsecsElapsed() / 1e6);
    }
    report(state, samples);
}
BENCHMARK(BM_BreakAndLeadingAtLineStarts)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
