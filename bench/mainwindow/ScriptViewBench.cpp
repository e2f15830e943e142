/*
 * Times the script page in full-script mode: entering and leaving the mode, rebuilding the scene
 * list, following the caret and refitting the zoom. Each benchmark makes its own ScriptWindow,
 * which fills the outline with one row per scene and starts in single-step mode on the first step;
 * enter() and leave() switch the mode. Work that runs through the event loop is driven by calling
 * processEvents() until it is done or a set time has passed. Figures beyond the library's own time
 * are reported as counters.
 */
#include "ScriptFixture.h"

#include "app/App.h"
#include "app/MethodsOutlineState.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "platform/FlagGuard.h"
#include "platform/ImplicitInstance.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStackedWidget>

#include <benchmark/benchmark.h>

// The script view on the long script, one step per scene, in a 1000 x 800 main window on the script
// page.

namespace {

// The one main window the application's host reaches (the status bar goes through it), released after.
struct ScriptWindow
{
    // Expects the application's host to be set already, which makeScriptWindow() sees to. The
    // window is shown and its first events handled before the rows go in, so that work stays out
    // of the benchmarks.
    ScriptWindow()
    {
        window.resize(1000, 800);
        window.show();
        QApplication::processEvents();
        const ScriptFixture::Script& script = ScriptFixture::longScript();
        // Held to the end of the constructor, so the page change, the added rows and the selection
        // all happen under the flag.
        const FlagGuard building(Methods::ProcessingData, true);
        window.TabsPanel->setCurrentIndex(1);
        // Index 0 becomes the row "1." with the title "Step 1". Cells 6 and 7 take the script text
        // and its style string, and the other eight of the twelve cells stay empty.
        for (qsizetype k = 0; k < script.stepTexts.size(); ++k) {
            QStringList cells(12);
            cells[0] = QString::number(k + 1) + QLatin1Char('.');
            cells[1] = QStringLiteral("Step %1").arg(k + 1);
            cells[6] = script.stepTexts[k];
            cells[7] = script.stepStyles[k];
            window.OutlineList->AddRow(cells);
        }
        window.OutlineList->setListIndex(0);
        // The list, its last set index and the script field all have to agree on step 0 before a
        // benchmark switches the mode.
        window.OutlineList->lastSetIndex = 0;
        window.scriptPage().ScriptField->setTextAndStyle(script.stepTexts[0], script.stepStyles[0]);
        window.scriptPage().ScriptField->FullContentMode = false;
    }

    // The flag is set before setScriptMode() is called. leave() passes the very same arguments, so
    // the flag is all that tells the two directions apart.
    void enter()
    {
        window.scriptPage().ScriptField->FullContentMode = true;
        window.scriptPage().setScriptMode(true, true, true, false, true, false, 1);
    }

    void leave()
    {
        window.scriptPage().ScriptField->FullContentMode = false;
        window.scriptPage().setScriptMode(true, true, true, false, true, false, 1);
    }

    int steps() const { return window.OutlineList->ListCount(); }

    // Gives up the shared instance, so that the next benchmark does not inherit this one's rows,
    // mode or undo history.
    ~ScriptWindow() { ImplicitInstance<OutlineWindow>::release(); }

    // Bound before the constructor body runs, and not to be used once the fixture is destroyed.
    OutlineWindow& window = OutlineWindow::instance();
};

// Each benchmark makes its own window, gone before the application object is.
std::unique_ptr<ScriptWindow> makeScriptWindow()
{
    // The status texts reach the main window through the application's host.
    if (!App::instance().hasMainWindowHost())
        App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
    return std::make_unique<ScriptWindow>();
}

// Both directions happen in one iteration, so they are timed apart by a clock of their own; the
// library's figure covers the pair and the caret move between them.
void enterAndLeaveTheFullScript(benchmark::State& state)
{
    const std::unique_ptr<ScriptWindow> made = makeScriptWindow();
    ScriptWindow& fixture = *made;
    std::vector<double> entering, leaving;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        fixture.enter();
        entering.push_back(clock.nsecsElapsed() / 1e6);
        // Falls between the reading of the clock and its restart, so the caret move counts in
        // neither sample.
        fixture.window.scriptPage().ScriptField->updateCharPos(5, false);
        clock.restart();
        fixture.leave();
        leaving.push_back(clock.nsecsElapsed() / 1e6);
        state.PauseTiming();
        // Each pass starts from a reset undo stack, and the reset itself is not timed.
        fixture.window.uMgr->Reset();
        state.ResumeTiming();
    }
    state.counters["steps"] = fixture.steps();
    state.counters["enter_median_ms"] = ScriptFixture::percentile(entering, 0.5);
    state.counters["leave_median_ms"] = ScriptFixture::percentile(leaving, 0.5);
    // The label is only printed beside the result; no code compares the medians with these
    // targets.
    state.SetLabel("target enter < 60 ms, leave < 30 ms");
}
BENCHMARK(enterAndLeaveTheFullScript)->Iterations(7)->Unit(benchmark::kMillisecond);

// The background rebuild: the GUI time of all its slices and the longest one.
void sceneListRebuild(benchmark::State& state)
{
    const std::unique_ptr<ScriptWindow> made = makeScriptWindow();
    ScriptWindow& fixture = *made;
    fixture.enter();
    // The switch's own repaint is not the rebuild's.
    for (int pass = 0; pass < 5; ++pass)
        QApplication::processEvents();
    // The total and the longest slice run over all iterations, while fill is overwritten by each
    // slice and ends as the last one. Slices of 4, 9 and 6 ms give a total of 19, a longest of 9
    // and a fill of 6.
    double total = 0, longest = 0, fill = 0;
    for (auto _ : state) {
        fixture.window.scriptPage().sceneListPanel().SceneListThread_Run();
        // The rebuild advances inside processEvents(), so this loop both drives it and measures
        // it.
        while (fixture.window.scriptPage().sceneListPanel().SceneListThread->isRunning()) {
            QElapsedTimer clock;
            clock.start();
            QApplication::processEvents();
            const double slice = clock.nsecsElapsed() / 1e6;
            total += slice;
            longest = std::max(longest, slice);
            fill = slice;
        }
    }
    state.counters["fill_ms"] = fill;
    state.counters["rows"] = fixture.window.scriptPage().sceneListPanel().SceneList->ListCount();
    state.counters["gui_ms_per_rebuild"] = total / static_cast<double>(state.iterations());
    state.counters["longest_slice_ms"] = longest;
    fixture.leave();
}
BENCHMARK(sceneListRebuild)->Iterations(5)->Unit(benchmark::kMillisecond);

// A hundred requests 30 ms apart: how many rebuilds they give.
void requestsWhileTyping(benchmark::State& state)
{
    const std::unique_ptr<ScriptWindow> made = makeScriptWindow();
    ScriptWindow& fixture = *made;
    fixture.enter();
    int rebuilds = 0;
    // Called for each fill of the list. It holds a reference to the local counter, so it must be
    // taken off before this function returns.
    fixture.window.scriptPage().sceneListPanel().beforeSceneListFill = [&rebuilds] { ++rebuilds; };
    for (auto _ : state) {
        for (int key = 0; key < 100; ++key) {
            fixture.window.runGlitchTimer(QStringLiteral("updateSceneList"));
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < 30)
                QApplication::processEvents();
        }
        // A rebuild still pending after the last request gets 400 ms to happen and be counted.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 400)
            QApplication::processEvents();
    }
    fixture.window.scriptPage().sceneListPanel().beforeSceneListFill = nullptr;
    state.counters["rebuilds_per_100_keys"] = rebuilds / static_cast<double>(state.iterations());
    fixture.leave();
}
// One iteration waits 100 times 30 ms and then 400 ms, about 3.4 seconds, so a single one is run.
BENCHMARK(requestsWhileTyping)->Iterations(1)->Unit(benchmark::kMillisecond);

void sceneIndexPerCaretMove(benchmark::State& state)
{
    const std::unique_ptr<ScriptWindow> made = makeScriptWindow();
    ScriptWindow& fixture = *made;
    fixture.enter();
    CanvasField& field = *fixture.window.scriptPage().ScriptField;
    // The caret walks the script as arrow keys and typing move it, crossing a scene now and then.
    int caret = 1;
    for (auto _ : state) {
        // Moves on by 37 characters and returns to 1 rather than pass the end. In a text of 100
        // characters the caret goes 38, 75, 1, 38.
        caret = caret + 37 > field.textLength() ? 1 : caret + 37;
        field.SelStart = caret;
        fixture.window.scriptPage().sceneListPanel().setSceneIndex();
    }
    state.counters["rows"] = fixture.window.scriptPage().sceneListPanel().SceneList->ListCount();
    fixture.leave();
}
BENCHMARK(sceneIndexPerCaretMove)->Unit(benchmark::kMicrosecond);

// "Page Width" refitted at each step of a live resize of the script field, and at an unchanged width.
void pageWidthRefit(benchmark::State& state)
{
    const std::unique_ptr<ScriptWindow> made = makeScriptWindow();
    ScriptWindow& fixture = *made;
    OutlineWindow& window = fixture.window;
    App::instance().prefs().PutString(QStringLiteral("Zoom"), QStringLiteral("Page Width"));
    // The benchmark is registered twice: argument 1 changes the width on each pass, argument 0
    // keeps it at 600.
    const bool changing = state.range(0) != 0;
    int width = 600;
    for (auto _ : state) {
        // Widths run 612, 624 and so on up to 900, reached on pass 25; pass 26 falls back to 600.
        if (changing)
            width = width >= 900 ? 600 : width + 12;
        // The field's own resize is left out, so only the refit of the zoom is timed.
        state.PauseTiming();
        window.scriptPage().ScriptField->resize(width, window.scriptPage().ScriptField->height());
        state.ResumeTiming();
        window.scriptPage().updateZoom(false, false);
    }
    // The preference belongs to the application and outlasts this window, so it is set to a fixed
    // zoom for the benchmarks that follow.
    App::instance().prefs().PutString(QStringLiteral("Zoom"), QStringLiteral("100%"));
    window.scriptPage().updateZoom(true, true);
}
BENCHMARK(pageWidthRefit)->Arg(1)->Arg(0)->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace
