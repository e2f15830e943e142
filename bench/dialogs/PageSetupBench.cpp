/*
 * Benchmarks the page set-up dialogs over a main window that holds a long script: OK in the layout
 * and (MORE) dialogs, opening and saving headers and footers, a key typed into a header and a
 * ruler tab released. Every benchmark calls mainWindow() first, which loads the script once per
 * process and replaces the modal hooks so that nothing waits for a user. The dialogs are single
 * instances, and a benchmark that holds one itself ends it and then releases it. Where a repeated
 * value could turn a round into a no-op, the input alternates between two values.
 */
#include "ScriptFixture.h"

#include "app/App.h"
#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "app/MsgWindow.h"
#include "controls/KeyboardState.h"
#include "dialogs/DialogBench.h"
#include "dialogs/elements/MarginField.h"
#include "dialogs/headerfooter/HFWindow.h"
#include "dialogs/pagelayout/LayoutWindow.h"
#include "dialogs/pagelayout/MoreWindow.h"
#include "editor/CanvasField.h"
#include "editor/Ruler.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/ImplicitInstance.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// The main window with the 150-page script in its script field, in page view.
OutlineWindow& mainWindow()
{
    OutlineWindow& window = OutlineFixture::mainWindow();
    static bool loaded = false;
    // exchange() returns the old value: false on the first call, which goes on to load the script,
    // and true on later calls, which return the window as it stands.
    if (std::exchange(loaded, true))
        return window;
    // Stopped so that its ticks cannot run inside a timed section when events are processed.
    window.KeyboardTimer->stop();
    const ScriptFixture::Script& script = ScriptFixture::longScript();
    // Both flags are set before the text goes in, so the load already works in page view.
    window.scriptPage().ScriptField->PageView = window.scriptPage().ScriptField->PrintWrap = true;
    window.scriptPage().ScriptField->setTextAndStyle(script.text, script.style);
    window.show();
    Methods::Controls = true;
    // A plain show() returns at once, whereas a modal one would block the benchmark in its own
    // event loop. The message box below is hidden for the same reason.
    Methods::setModalShow([](QWidget& shown) { shown.show(); });
    MsgWindow::setModalRunner([](MsgWindow& box) { box.hide(); });
    QApplication::processEvents();
    return window;
}

using DialogBench::release;

void BM_PageLayoutOk(benchmark::State& state)
{
    mainWindow();
    Timings timings;
    int turn = 0;
    DialogBench::timeOk<LayoutWindow>(state, timings, [&turn]() -> LayoutWindow& {
        LayoutWindow& dialog = LayoutWindow::instance();
        // Odd turns write 1.00" and even turns 0.75", so each OK has a changed margin to apply.
        // The counter is captured by reference because it must survive from one opening to the
        // next.
        dialog.LMField->setText((++turn % 2) ? QStringLiteral("1.00\"") : QStringLiteral("0.75\""), false);
        return dialog;
    });
    timings.report(state);
}
BENCHMARK(BM_PageLayoutOk)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_MoresOk(benchmark::State& state)
{
    mainWindow();
    Timings timings;
    int turn = 0;
    DialogBench::timeOk<MoreWindow>(state, timings, [&turn]() -> MoreWindow& {
        MoreWindow& dialog = MoreWindow::instance();
        // Alternates the text in the same way as the left margin above, so OK does not meet the
        // value it stored last time.
        dialog.DBottomField->setText((++turn % 2) ? QStringLiteral("(more)") : QStringLiteral("(MORE)"),
                                     false);
        return dialog;
    });
    timings.report(state);
}
BENCHMARK(BM_MoresOk)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_OpenHeadersFooters(benchmark::State& state)
{
    mainWindow();
    Timings timings;
    DialogBench::timeOpen(
        state, timings, []() -> HFWindow& { return HFWindow::instance(); },
        [](HFWindow& dialog) {
            dialog.endWindow();
            release<HFWindow>();
        });
    timings.report(state);
}
BENCHMARK(BM_OpenHeadersFooters)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_HeadersFootersOk(benchmark::State& state)
{
    mainWindow();
    Timings timings;
    for (auto _ : state) {
        // Opening and closing the dialog lie outside both the benchmark's timer and the clock;
        // saveFields() alone is measured.
        state.PauseTiming();
        HFWindow& dialog = HFWindow::instance();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        dialog.saveFields();
        timings.add(clock);
        state.PauseTiming();
        dialog.endWindow();
        release<HFWindow>();
        state.ResumeTiming();
    }
    timings.report(state);
}
BENCHMARK(BM_HeadersFootersOk)->Unit(benchmark::kMillisecond)->Iterations(20);

// A letter typed into a 140-character header: the field's own work and the dialog's style-key check.
void BM_HeaderKey(benchmark::State& state)
{
    mainWindow();
    HFWindow& dialog = HFWindow::instance();
    CanvasField* field = dialog.OutlineFField;
    field->setSize(4);
    field->LeftMargin = field->RightMargin = 18;
    // The text is 139 characters long, so the typed letter brings the header to 140.
    const QString text(139, QLatin1Char('i'));
    Timings timings;
    for (auto _ : state) {
        state.PauseTiming();
        // Restores the text each round; without this the header would grow by one letter per key
        // and later rounds would measure a longer field.
        field->setTextAndStyle(text, QString());
        // Positions count from 1, so length plus one, here 140, puts the caret behind the last
        // character.
        field->updateCharPos(field->textLength() + 1, false);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        field->input().Event_KeyDown(QStringLiteral("b"));
        timings.add(clock);
    }
    timings.report(state);
    dialog.endWindow();
    release<HFWindow>();
}
BENCHMARK(BM_HeaderKey)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_RulerRelease(benchmark::State& state)
{
    mainWindow();
    HFWindow& dialog = HFWindow::instance();
    Ruler* ruler = dialog.ScriptHRuler;
    Timings timings;
    int turn = 0;
    for (auto _ : state) {
        // Swings between 108 and 90, so each release reports a position that differs from the one
        // before.
        const int position = (++turn % 2) ? 108 : 90;
        // The ruler's own position is set first because the handler is called directly, with no
        // mouse drag to move it.
        ruler->LeftPos = position;
        QElapsedTimer clock;
        clock.start();
        dialog.Ruler_MovedLeftTab(ruler, float(position), 90);
        timings.add(clock);
    }
    timings.report(state);
    dialog.endWindow();
    release<HFWindow>();
}
BENCHMARK(BM_RulerRelease)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace
