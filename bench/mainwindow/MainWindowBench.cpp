#include "OutlineFixture.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/ImplicitInstance.h"

#include <QApplication>
#include <QElapsedTimer>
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

// Live resizing from the design width to 1600 in 50 steps, with empty fields: the window's layout pass
// (resize) and the repaint that follows (events), each per step. The window is a new main window of the
// application, as its timers, which run in the repaints, expect.
void BM_LiveResize(benchmark::State& state)
{
    ImplicitInstance<OutlineWindow>::release();
    OutlineWindow& window = OutlineFixture::mainWindow();
    window.setControls();
    window.show();
    QApplication::processEvents();
    const int menu = window.menuBar()->height();
    qint64 layoutNanoseconds = 0;
    qint64 paintNanoseconds = 0;
    for (auto _ : state) {
        for (int step = 1; step <= 50; ++step) {
            QElapsedTimer clock;
            clock.start();
            window.resize(780 + (1600 - 780) * step / 50, 525 + menu);
            layoutNanoseconds += clock.nsecsElapsed();
            clock.restart();
            QApplication::processEvents();
            paintNanoseconds += clock.nsecsElapsed();
        }
        state.PauseTiming();
        window.resize(780, 525 + menu);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    const double steps = 50.0 * static_cast<double>(state.iterations());
    state.counters["layout_ms_per_step"] = layoutNanoseconds / 1e6 / steps;
    state.counters["repaint_ms_per_step"] = paintNanoseconds / 1e6 / steps;
    state.SetLabel("target repaint < 8 ms per step");
    ImplicitInstance<OutlineWindow>::release();
}
BENCHMARK(BM_LiveResize)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
