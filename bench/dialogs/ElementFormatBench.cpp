#include "OutlineFixture.h"

#include "app/App.h"
#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "app/MsgWindow.h"
#include "dialogs/elements/ElementWindow.h"
#include "dialogs/elements/MarginField.h"
#include "dialogs/wizard/WizardListbox.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "platform/ImplicitInstance.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

struct Timings
{
    std::vector<double> ms;

    void add(const QElapsedTimer& clock) { ms.push_back(double(clock.nsecsElapsed()) / 1e6); }
    double quantile(double q)
    {
        std::sort(ms.begin(), ms.end());
        return ms.empty() ? 0 : ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * double(ms.size())))];
    }
};

// The main window holding the 300-step outline of the 150-page script.
OutlineWindow& mainWindow()
{
    if (!App::instance().hasMainWindowHost())
        App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
    Methods::Controls = true;
    OutlineWindow& window = OutlineWindow::instance();
    static bool filled = false;
    if (!std::exchange(filled, true)) {
        OutlineFixture::fill(window, OutlineFixture::longOutline());
        Methods::setModalShow([](QWidget& shown) { shown.show(); });
        MsgWindow::setModalRunner([](MsgWindow& box) { box.hide(); });
    }
    return window;
}

ElementWindow& openDialog()
{
    mainWindow();
    return ElementWindow::instance();
}

void closeDialog(ElementWindow& dialog)
{
    dialog.endWindow();
    ImplicitInstance<ElementWindow>::release();
    QApplication::processEvents();
}

void BM_OpenElementFormats(benchmark::State& state)
{
    mainWindow();
    Timings timings;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        ElementWindow& dialog = openDialog();
        timings.add(clock);
        state.PauseTiming();
        closeDialog(dialog);
        state.ResumeTiming();
    }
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
        field->setText(QStringLiteral("1.\""), false);
        field->updateCharPos(3, false);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        field->Event_KeyDown(QStringLiteral("5"));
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
    for (auto _ : state)
        dialog.ElementList->selectRow(row = (row + 1) % 8);
    closeDialog(dialog);
}
BENCHMARK(BM_SelectElement)->Unit(benchmark::kMicrosecond);

void BM_OkWithEveryMarginChanged(benchmark::State& state)
{
    mainWindow();
    Timings timings;
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ElementWindow& dialog = openDialog();
        const QString margin = (++turn % 2) ? QStringLiteral("1.38") : QStringLiteral("1.25");
        for (int row = 0; row < 8; ++row)
            dialog.ElementList->setCell(row, ElementWindow::LeftMarginColumn, margin);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        dialog.OKButton_Action();
        timings.add(clock);
        state.PauseTiming();
        ImplicitInstance<ElementWindow>::release();
        QApplication::processEvents();
        state.ResumeTiming();
    }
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
