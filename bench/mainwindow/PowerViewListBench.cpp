#include "OutlineFixture.h"

#include "app/App.h"
#include "app/MethodsState.h"
#include "controls/ListCanvas.h"
#include "editor/PowerViewScript.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "platform/ImplicitInstance.h"

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

const QChar tab(9);

// The PowerView list as the main window fills it for the 300-step outline, 800 x 600, in script view.
struct PowerViewList
{
    PowerViewList()
    {
        if (!App::instance().hasMainWindowHost())
            App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
        Methods::Controls = true;
        window = &OutlineWindow::instance();
        canvas = window->PVCanvas;
        canvas->resize(800, 600);
        canvas->Event_Open();
        ListCanvas::readStyle = &PowerViewScript::readBreaks;
        canvas->reset(false);
        for (const QStringList& row : OutlineFixture::longOutline().rows)
            canvas->addRow(row[0] + QStringLiteral(" ") + row[1] + tab + row[3] + tab + row[6] + tab +
                               row[8] + tab + row[7],
                           false);
        canvas->setView(1, false);
    }

    std::vector<int> everyStep() const
    {
        std::vector<int> steps(OutlineFixture::longOutline().rows.size());
        for (size_t i = 0; i < steps.size(); ++i)
            steps[i] = int(i);
        return steps;
    }

    OutlineWindow* window = nullptr;
    ListCanvas* canvas = nullptr;
};

PowerViewList& list()
{
    static PowerViewList shared;
    return shared;
}

void BM_FlattenWholeScript(benchmark::State& state)
{
    const auto& rows = OutlineFixture::longOutline().rows;
    ListCanvas::readStyle = &PowerViewScript::readBreaks;
    ListCanvas& canvas = *list().canvas;
    for (auto _ : state)
        for (const QStringList& row : rows) {
            canvas.setProps(row[6], row[7]);
            canvas.parseScript(row[6]);
        }
}
BENCHMARK(BM_FlattenWholeScript)->Unit(benchmark::kMillisecond);

void BM_RedrawAllFoundScriptView(benchmark::State& state)
{
    PowerViewList& f = list();
    Methods::smartView = QStringLiteral("User");
    f.canvas->setSearch(QStringLiteral("the"), 0, f.everyStep(), 1, false, false, false);
    f.canvas->expandAll(false);
    f.canvas->setScrollbar(f.canvas->ListCount / 2, false);
    for (auto _ : state)
        f.canvas->updateCanvas();
    f.canvas->hideResults(false);
}
BENCHMARK(BM_RedrawAllFoundScriptView)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_ScrollCheckAllExpanded(benchmark::State& state)
{
    PowerViewList& f = list();
    f.canvas->expandAll(false);
    f.canvas->lastScrollParent = 150;
    for (auto _ : state)
        f.canvas->scrollCheck();
}
BENCHMARK(BM_ScrollCheckAllExpanded)->Unit(benchmark::kMillisecond);

void BM_SearchWithJumpEveryStepFound(benchmark::State& state)
{
    PowerViewList& f = list();
    Methods::smartView = QStringLiteral("User");
    const std::vector<int> steps = f.everyStep();
    for (auto _ : state)
        f.canvas->setSearch(QStringLiteral("the"), 0, steps, 1, false, false, true);
}
BENCHMARK(BM_SearchWithJumpEveryStepFound)->Unit(benchmark::kMillisecond);

void BM_HideResults(benchmark::State& state)
{
    PowerViewList& f = list();
    const std::vector<int> steps = f.everyStep();
    for (auto _ : state) {
        state.PauseTiming();
        f.canvas->updateSearch(QStringLiteral("the"), steps, 1, false, false, true);
        state.ResumeTiming();
        f.canvas->hideResults(false);
    }
}
BENCHMARK(BM_HideResults)->Unit(benchmark::kMillisecond);

} // namespace
