/*
 * Times what happens when the user changes steps, saves an edited full script or opens a page that
 * shows the whole outline. Each benchmark holds an OutlineMain, which fills the main window on
 * construction and releases it on destruction, so none sees the edits of another. Samples are
 * taken with a clock inside the loop and handed to reportMedian(), which turns them into counters;
 * preparation inside a loop stays outside those samples, though the library's own time includes
 * it.
 */
#include "OutlineFixture.h"

#include "app/App.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "editor/FullScriptJoin.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "platform/FlagGuard.h"
#include "platform/ImplicitInstance.h"
#include "undo/UndoableListbox.h"

#include <QElapsedTimer>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// The one main window holding the 300-step outline, shown so the fields take the focus.
class OutlineMain
{
public:
    OutlineMain()
    {
        if (!App::instance().hasMainWindowHost())
            App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
        Methods::Controls = true;
        OutlineWindow& window = OutlineWindow::instance();
        window.show();
        OutlineFixture::fill(window, OutlineFixture::longOutline());
        window.setFieldsData(true, true);
        window.resetFieldsData();
    }
    ~OutlineMain() { ImplicitInstance<OutlineWindow>::release(); }
    // Asks for the instance on each use instead of keeping a pointer. The reference is good only
    // while this object lives, so the benchmarks declare it first.
    OutlineWindow& operator*() const { return OutlineWindow::instance(); }
};

// Changes the page without the panel's signals, so no connected handler loads it. The load is then
// left to the caller, which can time it.
void showQuietly(OutlineWindow& window, int page)
{
    const QSignalBlocker quiet(window.TabsPanel);
    window.TabsPanel->setCurrentIndex(page);
}

// Adds two counters per name: "cards" gives cards_median_ms and cards_p95_ms.
void reportMedian(benchmark::State& state, const std::string& name, std::vector<double> samples)
{
    state.counters[name + "_median_ms"] = ScriptFixture::percentile(samples, 0.5);
    state.counters[name + "_p95_ms"] = ScriptFixture::percentile(samples, 0.95);
}

// Choosing the next step while the content field holds 10,000 characters: the field writes itself
// back, the list's change handler loads the outline page, marks the others stale and gives the focus.
void BM_StepChangeOnTheOutlinePage(benchmark::State& state)
{
    const OutlineMain main;
    OutlineWindow& window = *main;
    // Prose in paragraphs of a few sentences, as a step's summary is written.
    QString content;
    // The plain sentence has 41 characters. Fifteen of them make 615, and 615 % 600 is 15, below
    // 30, so the next sentence opens a new paragraph with a carriage return. The test for empty
    // text keeps the first paragraph from starting with one.
    while (content.size() < 10000)
        content += content.size() % 600 < 30 && !content.isEmpty()
                       ? QStringLiteral("\rShe waits by the door, then walks in. ")
                       : QStringLiteral("The rain falls hard on the window light. ");
    content.truncate(10000);
    // Both rows get the same content, so a change in either direction carries the same load.
    for (int row : {0, 1})
        window.OutlineList->setCell(row, 3, content);
    window.setFieldsData(true, true);
    window.ActiveField = 2;
    window.stepFields().SceneField->setFocus();
    std::vector<double> samples, writeBacks, loads, fieldLoads;
    int row = 0;
    for (auto _ : state) {
        // Alternates 1, 0, 1, 0, so each pass selects the row that the pass before did not.
        row = 1 - row;
        QElapsedTimer clock;
        clock.start();
        window.stepFields().SceneField_LostFocus();
        // The clock runs on after this reading, so the stepChange sample includes the write-back:
        // 2 ms here and 5 ms for the selection are reported as 2 and 7.
        writeBacks.push_back(clock.nsecsElapsed() / 1e6);
        window.ChangeSignal = true;
        window.OutlineList->setListIndex(row);
        samples.push_back(clock.nsecsElapsed() / 1e6);
        // From here the parts of the change are repeated on the row just chosen, each with a
        // restarted clock: first the load of the fields, then the content field alone.
        clock.restart();
        window.setFieldsData(true, true);
        loads.push_back(clock.nsecsElapsed() / 1e6);
        clock.restart();
        window.stepFields().SceneField->setTextAndStyle(window.OutlineList->Cell(row, 3),
                                                        window.OutlineList->Cell(row, 4));
        fieldLoads.push_back(clock.nsecsElapsed() / 1e6);
    }
    reportMedian(state, "stepChange", samples);
    reportMedian(state, "writeBack", writeBacks);
    reportMedian(state, "loadAlone", loads);
    reportMedian(state, "contentFieldLoad", fieldLoads);
}
BENCHMARK(BM_StepChangeOnTheOutlinePage)->Unit(benchmark::kMillisecond)->Iterations(60);

// The full script of all 300 steps in the script field.
void loadFullScript(OutlineWindow& window)
{
    QList<FullScriptJoin::StoredStep> stored;
    for (const QStringList& row : OutlineFixture::longOutline().rows)
        stored.append({row[6], row[7]});
    // The steps are joined in one go, and each result is then set in the field under its number
    // from 1 and the total count.
    const QList<FullScriptJoin::StepLoad> loads = FullScriptJoin::join(stored, {});
    CanvasField& field = *window.scriptPage().ScriptField;
    const int count = static_cast<int>(loads.size());
    for (int i = 0; i < count; ++i)
        field.setStepTextAndStyle(loads[i].text, loads[i].style, i + 1, count, 1);
    field.FullContentMode = true;
    // The page is shown without signals, so that no handler reloads the field that was just
    // filled.
    showQuietly(window, 1);
}

void BM_SaveStepDataThreeEditedSteps(benchmark::State& state)
{
    const OutlineMain main;
    OutlineWindow& window = *main;
    loadFullScript(window);
    CanvasField& field = *window.scriptPage().ScriptField;
    window.scriptPage().lastStepNum = 150;
    field.SelStart = field.textLength() / 3;
    std::vector<double> samples;
    for (auto _ : state) {
        // The three steps are marked as edited again before each save, outside the clock, so every
        // sample has the same work to do.
        for (int step : {20, 200, 280})
            field.stepsEdited.setValue(QString::number(step), step);
        QElapsedTimer clock;
        clock.start();
        window.SaveData();
        samples.push_back(clock.nsecsElapsed() / 1e6);
    }
    reportMedian(state, "threeSteps", samples);
    field.FullContentMode = false;
}
BENCHMARK(BM_SaveStepDataThreeEditedSteps)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_SaveStepDataAllSteps(benchmark::State& state)
{
    const OutlineMain main;
    OutlineWindow& window = *main;
    loadFullScript(window);
    CanvasField& field = *window.scriptPage().ScriptField;
    std::vector<double> samples;
    for (auto _ : state) {
        // Set anew for each pass, before the clock starts. The save is then called on the step
        // record directly, not through SaveData() as in the benchmark above.
        field.saveAllSteps = true;
        QElapsedTimer clock;
        clock.start();
        window.stepRecord().saveStepData();
        samples.push_back(clock.nsecsElapsed() / 1e6);
    }
    reportMedian(state, "allSteps", samples);
    field.FullContentMode = false;
}
BENCHMARK(BM_SaveStepDataAllSteps)->Unit(benchmark::kMillisecond)->Iterations(10);

// Loading a page that shows every step: the PowerView rows or the step cards.
void loadWholeOutlinePage(benchmark::State& state, int page, const std::string& name)
{
    const OutlineMain main;
    OutlineWindow& window = *main;
    // Showing the page loads nothing by signal, so the loads measured are the explicit calls in
    // the loop.
    showQuietly(window, page);
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        window.setFieldsData(true, false);
        samples.push_back(clock.nsecsElapsed() / 1e6);
    }
    reportMedian(state, name, samples);
}

void BM_LoadPowerViewPage(benchmark::State& state)
{
    loadWholeOutlinePage(state, 7, "powerView");
}
BENCHMARK(BM_LoadPowerViewPage)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LoadCardsPage(benchmark::State& state)
{
    loadWholeOutlinePage(state, 8, "cards");
}
BENCHMARK(BM_LoadCardsPage)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
