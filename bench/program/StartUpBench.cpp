#include "app/App.h"
#include "app/SplashWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "platform/SpecialFolder.h"
#include "program/ProgramLayers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <valgrind/callgrind.h>

#include <optional>

namespace {

// Notes the first paint of the splash and of the main window, and ends the loop once the main window's
// first paint has been drawn.
class FirstPaints : public QObject
{
public:
    explicit FirstPaints(QEventLoop& loop) : mLoop(loop) { mClock.start(); }

    std::optional<double> splashMs;
    std::optional<double> mainMs;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !receiver->isWidgetType())
            return false;
        const QWidget* window = static_cast<QWidget*>(receiver)->window();
        if (!splashMs && qobject_cast<const SplashWindow*>(window))
            splashMs = ms();
        if (!mainMs && window == App::instance().mainWindowIfOpen()) {
            // Read after the pass that paints it, when the window is on the screen.
            QTimer::singleShot(0, &mLoop, [this] {
                mainMs = ms();
                mLoop.quit();
            });
        }
        return false;
    }

private:
    double ms() const { return mClock.nsecsElapsed() / 1e6; }

    QEventLoop& mLoop;
    QElapsedTimer mClock;
};

// The program's start as main() runs it, from the application object (made by the benchmarks' main) to
// the main window drawn: one launch, so run it alone in a fresh process for its memory. Under callgrind
// the counts to that moment are dumped there ("--separate-threads=yes" tells the GUI thread's share). Run
// it with the machine's fonts and once more with the fonts of the set-up's packages alone, as test.sh
// runs the tests (FONTCONFIG_FILE=$(storyloom_font_config FOLDER), from scripts/setup.sh): the width
// tables measure every face the window uses.
void startUpToTheMainWindowDrawn(benchmark::State& state)
{
    SpecialFolder::setOverride(SpecialFolder::Kind::Resources, QStringLiteral(STORYLOOM_RESOURCES));
    App::setSingleInstanceName(
        QStringLiteral("storyloom-startup-bench-%1").arg(QCoreApplication::applicationPid()));
    App& app = App::instance();
    app.setMainWindowHost(std::make_unique<OutlineWindowHost>());
    ProgramLayers::install();
    for (auto _ : state) {
        QEventLoop loop;
        FirstPaints paints(loop);
        qApp->installEventFilter(&paints);
        if (!app.Event_Open()) {
            state.SkipWithError("the start-up ended before its window");
            return;
        }
        loop.exec();
        CALLGRIND_DUMP_STATS_AT("main window drawn");
        qApp->removeEventFilter(&paints);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["splash_painted_ms"] = paints.splashMs.value_or(-1);
        state.counters["main_window_drawn_ms"] = paints.mainMs.value_or(-1);
        state.counters["peak_MB"] = usage.ru_maxrss / 1024.0;
    }
    state.SetLabel("target < 450 M instructions on the GUI thread, with either set of fonts");
}
BENCHMARK(startUpToTheMainWindowDrawn)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
