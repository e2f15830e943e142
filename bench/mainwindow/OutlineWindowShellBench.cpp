#include "ScriptFixture.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "platform/ImplicitInstance.h"
#include "undo/UndoableListbox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStackedWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// The main window holding a 150-page script in full-script mode and 1,000 steps, shown at its design size.
bool scriptLoaded = false;

OutlineWindow& scriptWindow()
{
    if (!App::instance().hasMainWindowHost())
        App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
    OutlineWindow& window = OutlineWindow::instance();
    if (std::exchange(scriptLoaded, true))
        return window;
    window.KeyboardTimer->stop();
    window.setControls();
    for (int step = 2; step <= 1000; ++step)
        window.OutlineList->AddRow(QStringList{QString::number(step) + QLatin1Char('.')});
    const ScriptFixture::Script script = ScriptFixture::makeScript(150);
    window.scriptPage().ScriptField->FullContentMode = true;
    window.scriptPage().ScriptField->setTextAndStyle(script.text, script.style);
    window.show();
    Methods::Controls = true;
    window.OutlineWindowActive = true;
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 50)
        QCoreApplication::processEvents();
    return window;
}

// Times each pass by hand so the median and the tails can be reported.
template <class Body> void timed(benchmark::State& state, Body body)
{
    std::vector<double> micros;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        body();
        micros.push_back(clock.nsecsElapsed() / 1000.0);
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double share) {
        return micros[std::min(micros.size() - 1, std::size_t(share * micros.size()))];
    };
    state.counters["median_us"] = at(0.5);
    state.counters["p95_us"] = at(0.95);
    state.counters["p99_us"] = at(0.99);
}

void idleKeyboardTick(benchmark::State& state)
{
    OutlineWindow& window = scriptWindow();
    window.TabsPanel->setCurrentIndex(1);
    timed(state, [&] { window.KeyboardTimer_Action(); });
}
BENCHMARK(idleKeyboardTick)->Iterations(2000);

void pageSwitch(benchmark::State& state)
{
    OutlineWindow& window = scriptWindow();
    const int pages[] = {1, 2, 8};
    int next = 0;
    timed(state, [&] { window.TabsPanel->setCurrentIndex(pages[next++ % 3]); });
}
BENCHMARK(pageSwitch)->Iterations(300);

// A resize on the notes page leaves the script stale: showing it re-wraps it.
void pageSwitchToStaleScript(benchmark::State& state)
{
    OutlineWindow& window = scriptWindow();
    for (auto _ : state) {
        state.PauseTiming();
        window.TabsPanel->setCurrentIndex(2);
        window.resizeFields();
        state.ResumeTiming();
        window.TabsPanel->setCurrentIndex(1);
    }
}
BENCHMARK(pageSwitchToStaleScript)->Iterations(30)->Unit(benchmark::kMillisecond);

void resizeOnScriptPage(benchmark::State& state)
{
    OutlineWindow& window = scriptWindow();
    window.TabsPanel->setCurrentIndex(1);
    int step = 0;
    // One notification: the layout of the controls by their locks, then the window's own re-layout.
    timed(state, [&] { window.resize(900 + (step++ % 2) * 40, 700); });
}
BENCHMARK(resizeOnScriptPage)->Iterations(60);

// The start-up as the program runs it, one step per pass of the event loop; the longest pass is what the
// splash's animation waits for.
void startUpWithSeams(benchmark::State& state)
{
    // The first launch also measures every font once; later ones find the measures kept.
    double longestPass = 0;
    double longestWarmPass = 0;
    bool first = true;
    for (auto _ : state) {
        state.PauseTiming();
        // A launch meets a new window, not one that already holds a project.
        ImplicitInstance<OutlineWindow>::release();
        scriptLoaded = true;
        OutlineWindow& window = OutlineWindow::instance();
        window.KeyboardTimer->stop();
        state.ResumeTiming();
        window.startUpThread_Run();
        while (window.startUpThread->isRunning()) {
            QElapsedTimer pass;
            pass.start();
            QCoreApplication::processEvents();
            const double passMs = pass.nsecsElapsed() / 1e6;
            longestPass = std::max(longestPass, passMs);
            if (!first)
                longestWarmPass = std::max(longestWarmPass, passMs);
        }
        first = false;
    }
    state.counters["longest_warm_pass_ms"] = longestWarmPass;
    scriptLoaded = false;
    state.counters["longest_pass_ms"] = longestPass;
}
BENCHMARK(startUpWithSeams)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
