/*
 * Benchmarks the word statistics, with and without their window, the opening of the project window
 * and the opening of the log viewer. Each benchmark first puts its data into shared state, such as
 * the one outline window, the preferences, the static project globals or a log file, and then
 * times its rounds with a separate clock whose readings gather in a Timings and are reported after
 * the loop. The dialogs are reached through instance(), so each round ends by releasing the
 * dialog; otherwise the next round would be handed the window that is already open.
 */
#include "DialogBench.h"

#include "app/ErrorLog.h"
#include "app/PrefContainer.h"
#include "app/MethodsState.h"
#include "dialogs/project/ProjectWindow.h"
#include "dialogs/support/LogWindow.h"
#include "dialogs/wordcount/WordCountWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/WordStatistics.h"
#include "platform/SpecialFolder.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// The script field focused with 10,000 characters of the long script selected.
void selectTenThousandCharacters(OutlineWindow& window)
{
    CanvasField& script = *window.scriptPage().ScriptField;
    script.setFocus();
    // Set by hand as well as by focus, so the global points at this field even if the platform
    // delivers no focus event.
    CanvasFieldGlobals::WorkingCanvasField = &script;
    script.setSelection(1, 10000, false);
}

// Counting every step and the selection and filling the table; with the table's picture and window when
// `withWindow` is set.
void wordStats(benchmark::State& state, bool withWindow)
{
    OutlineWindow& window = DialogBench::outlineWindow();
    selectTenThousandCharacters(window);
    Timings timings;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const WordStatistics stats = WordStatisticsCount::collect(window);
        if (withWindow)
            WordCountWindow::instance().fill(stats);
        benchmark::DoNotOptimize(stats.script.words);
        timings.add(clock);
        state.PauseTiming();
        // Runs after the reading is taken and with the benchmark's timer paused, so tearing the
        // window down counts in neither figure.
        DialogBench::release<WordCountWindow>();
        state.ResumeTiming();
    }
    timings.report(state);
}

// The baseline: its difference from BM_WordStatsWithWindow is the cost of creating and filling the
// window.
void BM_WordStatsCounting(benchmark::State& state)
{
    wordStats(state, false);
}
BENCHMARK(BM_WordStatsCounting)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_WordStatsWithWindow(benchmark::State& state)
{
    wordStats(state, true);
}
BENCHMARK(BM_WordStatsWithWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

// The project dialog opening with every field at its limit and the display font applied.
void BM_ProjectWindowOpening(benchmark::State& state)
{
    DialogBench::outlineWindow();
    App::instance().prefs().PutBoolean(QStringLiteral("UseDefaultSystemFont"), false);
    App::instance().prefs().PutString(QStringLiteral("DSFont"), QStringLiteral("Arial"));
    const std::pair<QString*, int> globals[] = {
        {&Methods::ProjectTitle, 100}, {&Methods::Author, 100}, {&Methods::CreationDate, 50},
        {&Methods::Copyright, 50},     {&Methods::Genre, 100},  {&Methods::Theme, 200},
        {&Methods::Logline, 5000},
    };
    // Writes through the pointers into static strings, so the long values stay in place after this
    // benchmark ends. Title, for example, becomes 100 letters w.
    for (const auto& [global, limit] : globals)
        *global = QString(limit, QLatin1Char('w'));
    Timings timings;
    DialogBench::timeOpen(
        state, timings, []() -> ProjectWindow& { return ProjectWindow::instance(); },
        [](ProjectWindow&) { DialogBench::release<ProjectWindow>(); });
    timings.report(state);
}
BENCHMARK(BM_ProjectWindowOpening)->Unit(benchmark::kMillisecond)->Iterations(20);

// The log viewer reading a full log: the writer keeps 10,000 characters of earlier reports and adds the new one.
void BM_LogViewerOnAFullLog(benchmark::State& state)
{
    DialogBench::outlineWindow();
    const QTemporaryDir data;
    SpecialFolder::setOverride(SpecialFolder::Kind::ApplicationData, data.path());
    {
        // The inner scope closes the file before the timed part, so the whole log is flushed to
        // disk when the viewer reads it.
        QFile log(ErrorLog::logFilePath());
        if (!log.open(QIODevice::WriteOnly))
            state.SkipWithError("cannot write the log");
        // One report is 25 bytes, so 480 of them make 12,000 bytes.
        log.write(QByteArray("Error Message: a failure\r").repeated(480));
    }
    Timings timings;
    DialogBench::timeOpen(
        state, timings, []() -> LogWindow& { return LogWindow::instance(); },
        [](LogWindow&) { DialogBench::release<LogWindow>(); });
    timings.report(state);
}
BENCHMARK(BM_LogViewerOnAFullLog)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
