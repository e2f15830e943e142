#include "ScriptFixture.h"

#include "app/App.h"
#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "app/MsgWindow.h"
#include "controls/KeyboardState.h"
#include "dialogs/elements/MarginField.h"
#include "dialogs/headerfooter/HFWindow.h"
#include "dialogs/pagelayout/LayoutWindow.h"
#include "dialogs/pagelayout/MoreWindow.h"
#include "editor/CanvasField.h"
#include "editor/Ruler.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "platform/ImplicitInstance.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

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
    void report(benchmark::State& state)
    {
        state.counters["median_ms"] = quantile(0.5);
        state.counters["p95_ms"] = quantile(0.95);
    }
};

// The main window with the 150-page script in its script field, in page view.
OutlineWindow& mainWindow()
{
    if (!App::instance().hasMainWindowHost())
        App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
    OutlineWindow& window = OutlineWindow::instance();
    static bool loaded = false;
    if (std::exchange(loaded, true))
        return window;
    window.KeyboardTimer->stop();
    const ScriptFixture::Script& script = ScriptFixture::longScript();
    window.ScriptField->PageView = window.ScriptField->PrintWrap = true;
    window.ScriptField->setTextAndStyle(script.text, script.style);
    window.show();
    Methods::Controls = true;
    Methods::setModalShow([](QWidget& shown) { shown.show(); });
    MsgWindow::setModalRunner([](MsgWindow& box) { box.hide(); });
    QApplication::processEvents();
    return window;
}

template <class Window> void release()
{
    if (ImplicitInstance<Window>::exists())
        ImplicitInstance<Window>::release();
    QApplication::processEvents();
}

void BM_PageLayoutOk(benchmark::State& state)
{
    mainWindow();
    Timings timings;
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LayoutWindow& dialog = LayoutWindow::instance();
        dialog.LMField->setText((++turn % 2) ? QStringLiteral("1.00\"") : QStringLiteral("0.75\""), false);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        dialog.OKButton_Action();
        timings.add(clock);
        state.PauseTiming();
        release<LayoutWindow>();
        state.ResumeTiming();
    }
    timings.report(state);
}
BENCHMARK(BM_PageLayoutOk)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_MoresOk(benchmark::State& state)
{
    mainWindow();
    Timings timings;
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MoreWindow& dialog = MoreWindow::instance();
        dialog.DBottomField->setText((++turn % 2) ? QStringLiteral("(more)") : QStringLiteral("(MORE)"),
                                     false);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        dialog.OKButton_Action();
        timings.add(clock);
        state.PauseTiming();
        release<MoreWindow>();
        state.ResumeTiming();
    }
    timings.report(state);
}
BENCHMARK(BM_MoresOk)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_OpenHeadersFooters(benchmark::State& state)
{
    mainWindow();
    Timings timings;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        HFWindow::instance();
        timings.add(clock);
        state.PauseTiming();
        HFWindow::instance().endWindow();
        release<HFWindow>();
        state.ResumeTiming();
    }
    timings.report(state);
}
BENCHMARK(BM_OpenHeadersFooters)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_HeadersFootersOk(benchmark::State& state)
{
    mainWindow();
    Timings timings;
    for (auto _ : state) {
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
    const QString text(139, QLatin1Char('i'));
    Timings timings;
    for (auto _ : state) {
        state.PauseTiming();
        field->setTextAndStyle(text, QString());
        field->updateCharPos(field->textLength() + 1, false);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        field->Event_KeyDown(QStringLiteral("b"));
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
        const int position = (++turn % 2) ? 108 : 90;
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
