
/*
 * Times the preferences window: opening it, confirming it with and without a change, one key in a
 * margin field, and its selection timer's handler. openDialog and closeDialog are the pair the
 * benchmarks share, the first making sure that the main window and the preferences layer are
 * there. Durations gathered in Timings are reported as quantiles beside the library's own figures.
 */
#include "app/Methods.h"
#include "app/MethodsFonts.h"
#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "dialogs/DialogBench.h"
#include "dialogs/elements/MarginField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/ImplicitInstance.h"
#include "platform/Listbox.h"
#include "platform/WindowTimer.h"
#include "prefs/PrefsLayer.h"
#include "prefs/PrefsWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

// The main window of the dialogs' benchmarks, with the preferences installed and start-up's folders set.
OutlineWindow& mainWindow()
{
    OutlineWindow& window = DialogBench::outlineWindow();
    static bool installed = false;
    // exchange hands back the old value, so the block runs on the first call only.
    if (!std::exchange(installed, true)) {
        PrefsLayer::install();
        // Start-up's folders in use; the sandbox's temporary folder stands for all three.
        const FolderItem temporary(QDir::tempPath());
        Methods::ProjectFolder = Methods::TemplateFolder = Methods::BackupFolder = temporary;
    }
    return window;
}

// As many invented font names, sorted as start-up sorts them.
void installFonts(int count)
{
    QStringList fonts;
    // Padding to five digits makes the order of the names that of their numbers: 42 becomes "Font
    // Family 00042".
    for (int i = 0; i < count; ++i)
        fonts << QStringLiteral("Font Family %1").arg(i, 5, 10, QLatin1Char('0'));
    // These come last though they sort first, so the list is handed over unsorted. A count of 400
    // gives 402 names.
    fonts << QStringLiteral("Arial") << QStringLiteral("Courier");
    Methods::fillFontsArray(fonts);
}

PrefsWindow& openDialog()
{
    // Called for its effect: the layer must be installed before the dialog is made.
    mainWindow();
    return PrefsWindow::instance();
}

void closeDialog(PrefsWindow& dialog)
{
    dialog.endWindow();
    ImplicitInstance<PrefsWindow>::release();
    // Events left by the closing are handled here, before another dialog is opened.
    QApplication::processEvents();
}

void BM_OpenPreferences(benchmark::State& state)
{
    // Done ahead of the timing, so the first opening does not bear the cost of the set-up.
    mainWindow();
    installFonts(int(state.range(0)));
    Timings timings;
    DialogBench::timeOpen(state, timings, openDialog, closeDialog);
    state.counters["median_ms"] = timings.quantile(0.5);
    state.counters["p95_ms"] = timings.quantile(0.95);
}
BENCHMARK(BM_OpenPreferences)->Arg(400)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_OkUnchanged(benchmark::State& state)
{
    mainWindow();
    installFonts(400);
    Timings timings;
    DialogBench::timeOk<PrefsWindow>(state, timings, openDialog);
    state.counters["median_ms"] = timings.quantile(0.5);
}
BENCHMARK(BM_OkUnchanged)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_OkTogglingSmartBreaks(benchmark::State& state)
{
    mainWindow();
    installFonts(400);
    Timings timings;
    DialogBench::timeOk<PrefsWindow>(state, timings, []() -> PrefsWindow& {
        PrefsWindow& dialog = openDialog();
        // Flips whatever state the box opened with, so each OK has a change to deal with.
        dialog.SmartBreaksCheckbox->toggle();
        return dialog;
    });
    state.counters["median_ms"] = timings.quantile(0.5);
}
BENCHMARK(BM_OkTogglingSmartBreaks)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MarginKey(benchmark::State& state)
{
    installFonts(400);
    PrefsWindow& dialog = openDialog();
    CanvasField* field = dialog.LMField;
    Timings timings;
    for (auto _ : state) {
        state.PauseTiming();
        // Puts back the same text and caret, untimed, so that the digits typed do not pile up from
        // key to key.
        field->setText(QStringLiteral("1.\""), false);
        field->updateCharPos(3, false);
        state.ResumeTiming();
        // A clock of its own gives each key's duration, which the quantiles need, and leaves out
        // the cost of pausing and resuming.
        QElapsedTimer clock;
        clock.start();
        field->input().Event_KeyDown(QStringLiteral("5"));
        timings.add(clock);
    }
    state.counters["median_ms"] = timings.quantile(0.5);
    state.counters["p99_ms"] = timings.quantile(0.99);
    closeDialog(dialog);
}
BENCHMARK(BM_MarginKey)->Unit(benchmark::kMicrosecond)->Iterations(500);

void BM_IdleSelectionTimer(benchmark::State& state)
{
    PrefsWindow& dialog = openDialog();
    dialog.PrefsListbox->setFocus();
    // The handler is called directly with no events run in between, so nothing changes from one
    // call to the next.
    for (auto _ : state)
        dialog.selectionTimer_Action();
    closeDialog(dialog);
}
BENCHMARK(BM_IdleSelectionTimer)->Unit(benchmark::kNanosecond);

} // namespace
