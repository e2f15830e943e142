
/*
 * Times the element format dialog by calling its handlers directly instead of sending input
 * events. openDialog first has DialogBench prepare the main window with its long outline, then
 * asks for the dialog's instance. The benchmarks that edit or select keep one dialog open for all
 * passes, while the opening and OK benchmarks get a new one for each pass.
 */
#include "dialogs/DialogBench.h"
#include "dialogs/elements/ElementWindow.h"
#include "dialogs/elements/MarginField.h"
#include "dialogs/wizard/WizardListbox.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/ImplicitInstance.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

ElementWindow& openDialog()
{
    DialogBench::outlineWindow();
    return ElementWindow::instance();
}

void closeDialog(ElementWindow& dialog)
{
    dialog.endWindow();
    // Ending the window is followed by releasing the instance, so the next openDialog has to
    // construct the dialog afresh.
    ImplicitInstance<ElementWindow>::release();
    QApplication::processEvents();
}

void BM_OpenElementFormats(benchmark::State& state)
{
    // The first call fills the outline; done here, it stays out of the first timed opening.
    DialogBench::outlineWindow();
    Timings timings;
    DialogBench::timeOpen(state, timings, openDialog, closeDialog);
    state.counters["median_ms"] = timings.quantile(0.5);
    state.counters["p95_ms"] = timings.quantile(0.95);
}
BENCHMARK(BM_OpenElementFormats)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_MarginKey(benchmark::State& state)
{
    ElementWindow& dialog = openDialog();
    CanvasField* field = dialog.LMField;
    Timings timings;
    for (auto _ : state) {
        state.PauseTiming();
        // Every key meets the same text and caret position; without the reset the field would gain
        // another 5 on each pass.
        field->setText(QStringLiteral("1.\""), false);
        field->updateCharPos(3, false);
        state.ResumeTiming();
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

void BM_ArrowStep(benchmark::State& state)
{
    ElementWindow& dialog = openDialog();
    bool up = true;
    for (auto _ : state) {
        // Steps up and down in turn, so the margin stays near its start however many iterations
        // the framework chooses.
        up ? dialog.IncreaseValue(dialog.LMField) : dialog.DecreaseValue(dialog.LMField);
        up = !up;
    }
    closeDialog(dialog);
}
BENCHMARK(BM_ArrowStep)->Unit(benchmark::kMicrosecond);

void BM_SelectElement(benchmark::State& state)
{
    ElementWindow& dialog = openDialog();
    int row = 0;
    // Runs through rows 1 to 7 and then 0, so the selection moves on every pass.
    for (auto _ : state)
        dialog.ElementList->selectRow(row = (row + 1) % 8);
    closeDialog(dialog);
}
BENCHMARK(BM_SelectElement)->Unit(benchmark::kMicrosecond);

void BM_OkWithEveryMarginChanged(benchmark::State& state)
{
    DialogBench::outlineWindow();
    Timings timings;
    int turn = 0;
    DialogBench::timeOk<ElementWindow>(state, timings, [&turn]() -> ElementWindow& {
        ElementWindow& dialog = openDialog();
        // Odd turns use 1.38 and even ones 1.25, so the margins differ from those the previous OK
        // confirmed.
        const QString margin = (++turn % 2) ? QStringLiteral("1.38") : QStringLiteral("1.25");
        for (int row = 0; row < 8; ++row)
            dialog.ElementList->setCell(row, ElementWindow::LeftMarginColumn, margin);
        return dialog;
    });
    state.counters["median_ms"] = timings.quantile(0.5);
}
BENCHMARK(BM_OkWithEveryMarginChanged)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_IdleSelectionTimer(benchmark::State& state)
{
    ElementWindow& dialog = openDialog();
    dialog.ElementList->setFocus();
    for (auto _ : state)
        dialog.selectionTimer_Action();
    closeDialog(dialog);
}
BENCHMARK(BM_IdleSelectionTimer)->Unit(benchmark::kNanosecond);

} // namespace
