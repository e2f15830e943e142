#include "../../tests/app/FakeMainWindow.h"
#include "../../tests/controls/PaintCounter.h"

#include "app/MethodsDisplay.h"
#include "app/MethodsStatus.h"
#include "controls/StatusBarClass.h"

#include <QCoreApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

// A long operation's progress: one unit reported at a time against a total of a million units, on a
// shown status bar so that every redraw really paints.
void BM_updateProgressBarMillionUnits(benchmark::State& state)
{
    constexpr int units = 1'000'000;
    FakeMainWindow& window = installFakeMainWindow();
    StatusBarClass bar;
    bar.resize(780, 20);
    bar.show();
    for (int pass = 0; pass < 100 && !(bar.windowHandle() && bar.windowHandle()->isExposed()); ++pass)
        QCoreApplication::processEvents();
    window.statusBarOverride = &bar;
    PaintCounter counter(bar);
    for (auto _ : state) {
        Methods::ShowStatusBar(false);
        bar.setMaximum(units);
        counter.paints = 0;
        for (int unit = 0; unit < units; ++unit)
            Methods::updateProgressBar(1);
        benchmark::DoNotOptimize(bar.Value());
    }
    state.counters["repaints"] = counter.paints;
    window.statusBarOverride = nullptr;
}
BENCHMARK(BM_updateProgressBarMillionUnits)->Unit(benchmark::kMillisecond);

} // namespace
