#include "mainwindow/OutlineWindow.h"

#include <QApplication>
#include <QMenuBar>

#include <benchmark/benchmark.h>

namespace {

// The whole window: its frame, every control in creation order and the open phase of all of them.
void BM_BuildMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = std::make_unique<OutlineWindow>();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);

// Live resizing from the design width to 1600 in 50 steps, with empty fields; time per step.
void BM_LiveResize(benchmark::State& state)
{
    OutlineWindow window;
    window.setControls();
    window.show();
    QApplication::processEvents();
    const int menu = window.menuBar()->height();
    for (auto _ : state) {
        for (int step = 1; step <= 50; ++step) {
            window.resize(780 + (1600 - 780) * step / 50, 525 + menu);
            QApplication::processEvents();
        }
        state.PauseTiming();
        window.resize(780, 525 + menu);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["per_step_ms"] = benchmark::Counter(
        50.0 * state.iterations() / 1000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LiveResize)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
