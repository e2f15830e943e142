/*
 * Times the PowerView list in two settings: the bare canvas filled row by row through list(), and
 * the whole PowerView page filled from the outline lists through page(). Both fixtures are built
 * on first use and share the one main window and its PVCanvas, so page() resizes and refills the
 * canvas that list() handed out. Benchmarks that depend on a search or an expansion therefore set
 * it up themselves, and some take it back after their loop. Only the loop bodies are timed, less
 * what is paused.
 */
#include "OutlineFixture.h"

#include "app/App.h"
#include "app/MethodsState.h"
#include "controls/ListCanvas.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "mainwindow/powerview/PowerViewStructure.h"
#include "mainwindow/powerview/PowerViewViews.h"
#include "mainwindow/powerview/SmartSearch.h"
#include "platform/FlagGuard.h"
#include "platform/ImplicitInstance.h"
#include "undo/UndoableListbox.h"

#include <QStackedWidget>

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// Separates the columns of a row handed to addRow; character 9 is the horizontal tab.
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
        canvas = window->powerViewPanel().PVCanvas;
        canvas->resize(800, 600);
        canvas->Event_Open();
        canvas->reset(false);
        // Each row becomes one string of five columns: number and title together, then cells 3, 6,
        // 8 and 7. The style string in cell 7 goes last, after cell 8, so the order differs from
        // the outline's own.
        for (const QStringList& row : OutlineFixture::longOutline().rows)
            canvas->addRow(row[0] + QStringLiteral(" ") + row[1] + tab + row[3] + tab + row[6] + tab +
                               row[8] + tab + row[7],
                           false);
        canvas->setView(1, false);
    }

    // Gives zero-based row numbers, 0 to 299 for 300 steps, to tell a search that every step was
    // found.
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
    // Built on the first call, when a benchmark is already running, rather than during static
    // initialization. The library may enter a benchmark several times to settle its iteration
    // count, and those entries reuse the filled canvas.
    static PowerViewList shared;
    return shared;
}

void BM_FlattenWholeScript(benchmark::State& state)
{
    const auto& rows = OutlineFixture::longOutline().rows;
    ListCanvas& canvas = *list().canvas;
    // One iteration covers all the rows, so the reported time is for the whole script and not for
    // one step.
    for (auto _ : state)
        for (const QStringList& row : rows) {
            // Only this call is given the style string; parseScript() gets the text alone and so
            // comes second.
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
    // ListCount is read after the search and the expansion, so the position is half of the count
    // as it stands then.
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
    // The step numbers are built before the loop to keep them out of the time. Only the last
    // argument differs from the search in BM_RedrawAllFoundScriptView.
    for (auto _ : state)
        f.canvas->setSearch(QStringLiteral("the"), 0, steps, 1, false, false, true);
}
BENCHMARK(BM_SearchWithJumpEveryStepFound)->Unit(benchmark::kMillisecond);

void BM_HideResults(benchmark::State& state)
{
    PowerViewList& f = list();
    const std::vector<int> steps = f.everyStep();
    for (auto _ : state) {
        // A hide uses up the results, so they are marked again before each one, with the clock
        // stopped.
        state.PauseTiming();
        f.canvas->updateSearch(QStringLiteral("the"), steps, 1, false, false, true);
        state.ResumeTiming();
        f.canvas->hideResults(false);
    }
}
// The search before each hide costs far more than the hide, so the row runs a fixed count: left to find
// its own, the library would keep adding runs of the untimed search.
BENCHMARK(BM_HideResults)->Unit(benchmark::kMillisecond)->Iterations(20);

// The main window showing the PowerView page, 1000 x 800, for the 300-step outline and a reference
// outline of the same steps (script in its columns 5 and 6).
struct PowerViewPage
{
    PowerViewPage()
    {
        if (!App::instance().hasMainWindowHost())
            App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
        Methods::Controls = true;
        window = &OutlineWindow::instance();
        OutlineFixture::fill(*window, OutlineFixture::longOutline());
        {
            // The flag is held only while the reference list is filled; the inner block ends
            // before the structure is read and the page is shown.
            const FlagGuard building(Methods::ProcessingData, true);
            window->ReferenceList->DeleteAllRows();
            // Outline cell 5 is left out, so the script moves from cell 6 to column 5 and its
            // style string from cell 7 to column 6.
            for (const QStringList& row : OutlineFixture::longOutline().rows)
                window->ReferenceList->AddRow({row[0], row[1], row[2], row[3], row[4], row[6], row[7]});
            window->ReferenceList->setListIndex(0);
        }
        window->powerViewPanel().refStructure = Methods::getPVStructure(*window->PVListbox);
        Methods::refAvailable = true;
        Methods::PVUserView = true;
        window->powerViewPanel().PVCanvas->resize(1000, 800);
        // The page is changed last, so that whatever the change sets off finds both lists, the
        // flags and the canvas size in place.
        window->TabsPanel->setCurrentIndex(OutlinePages::powerView);
    }
    OutlineWindow* window = nullptr;
};

PowerViewPage& page()
{
    static PowerViewPage shared;
    return shared;
}

// A word from a field's context menu found in most scripts: the page refilled, the results marked and
// the first expanded and selected.
void BM_SmartSearchMenuWithRefill(benchmark::State& state)
{
    OutlineWindow& window = *page().window;
    for (auto _ : state)
        SmartSearch::smartSearch(window, QStringLiteral("the"), true, false, QStringLiteral("Script"), true,
                                 QStringLiteral("Menu"));
    SmartSearch::resetSmartSearch(window);
}
BENCHMARK(BM_SmartSearchMenuWithRefill)->Unit(benchmark::kMillisecond);

// Switching between the user's and the reference outline, each with 100 steps expanded in the script
// view: one switch per iteration.
void BM_ViewSwitchHundredExpanded(benchmark::State& state)
{
    OutlineWindow& window = *page().window;
    ListCanvas& canvas = *window.powerViewPanel().PVCanvas;
    Methods::resetPV(QStringLiteral("User"));
    Methods::resetPV(QStringLiteral("Reference"));
    window.setFieldsData(true, true);
    canvas.setView(1, false);
    // The first pass expands steps 0 to 99 in the user's outline and switches to the reference;
    // the second does the same there and switches back. The timed loop thus starts on the user's
    // outline with both sides expanded.
    for (int pass = 0; pass < 2; ++pass) {
        for (int step = 0; step < 100; ++step)
            canvas.expandRow(step, false);
        canvas.updateCanvas();
        PowerViewViews::switchView(window);
    }
    for (auto _ : state)
        PowerViewViews::switchView(window);
    // Each iteration switches once, so an odd count, say 7, ends on the reference outline. One
    // more untimed switch brings the user's outline back for the next entry.
    if (!Methods::PVUserView)
        PowerViewViews::switchView(window);
}
BENCHMARK(BM_ViewSwitchHundredExpanded)->Unit(benchmark::kMillisecond);

} // namespace
