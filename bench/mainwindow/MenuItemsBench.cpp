#include "OutlineFixture.h"
#include "mainwindow/OutlineWindow.h"

#include <benchmark/benchmark.h>

namespace {

// A hundred accessor calls as the menu enabling makes them, spread over the whole bar: each a fresh
// search of the bar, the deepest items and the last menu included.
void BM_HundredMenuAccessorCalls(benchmark::State& state)
{
    OutlineWindow& window = OutlineFixture::mainWindow();
    const OutlineWindowMenuItems items = window.menuItems();
    for (auto _ : state) {
        for (int round = 0; round < 10; ++round) {
            benchmark::DoNotOptimize(items.FileSave());
            benchmark::DoNotOptimize(items.EditUndo());
            benchmark::DoNotOptimize(items.EditPaste());
            benchmark::DoNotOptimize(items.EditPasteStep());
            benchmark::DoNotOptimize(items.ScriptViewPageView());
            benchmark::DoNotOptimize(items.SpaceBefore2());
            benchmark::DoNotOptimize(items.ToolsSmartSearch());
            benchmark::DoNotOptimize(items.ScriptViewFullScript());
            benchmark::DoNotOptimize(items.OptionsShowContentIcons());
            benchmark::DoNotOptimize(items.HelpAbout());
        }
    }
}
BENCHMARK(BM_HundredMenuAccessorCalls)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace
