#include "OutlineFixture.h"

#include "app/App.h"
#include "app/MethodsState.h"
#include "dialogs/DialogBench.h"
#include "dialogs/tour/GettingStartedWindow.h"
#include "mainwindow/DialogsHost.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/ImplicitInstance.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// A step of the open tour over the 300-step outline, shown on screen: all nine topic buttons drawn again
// and the page changed. It walks to the last topic and back so every step moves.
void BM_TourStep(benchmark::State& state)
{
    Methods::Controls = true;
    DialogBench::installLayers();
    OutlineWindow& window = OutlineFixture::mainWindow();
    OutlineFixture::fill(window, OutlineFixture::longOutline());
    window.show();
    window.upperLayers().dialogs().showGettingStarted();
    GettingStartedWindow& tour = GettingStartedWindow::instance();
    QApplication::processEvents();

    std::vector<double> ms;
    bool forward = true;
    for (auto _ : state) {
        if (tour.currentTopic() == GettingStartedWindow::topicCount)
            forward = false;
        else if (tour.currentTopic() == 1)
            forward = true;
        QElapsedTimer clock;
        clock.start();
        forward ? tour.NextButton_Action() : tour.BackButton_Action();
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    tour.close();
    ImplicitInstance<GettingStartedWindow>::release();
    QApplication::processEvents();
}
BENCHMARK(BM_TourStep)->Unit(benchmark::kMicrosecond)->Iterations(500);

} // namespace
