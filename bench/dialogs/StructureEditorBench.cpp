/*
 * Benchmarks the structure editor: opening it, moving an entry with the arrow buttons and applying
 * the structure with OK. The main window is filled once with a long outline and a structure of 40
 * sections, and openEditor() then sets the global editing flags and asks for the single editor
 * window. Releasing that window is what makes the next opening a new one, so each benchmark does
 * so when it has finished with it.
 */
#include "OutlineFixture.h"

#include "app/App.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "dialogs/DialogBench.h"
#include "dialogs/structure/MethodsStructure.h"
#include "dialogs/structure/PVWindow.h"
#include "dialogs/structure/StructureEditor.h"
#include "dialogs/structure/StructureList.h"
#include "mainwindow/MethodsPowerViewSteps.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/ImplicitInstance.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

#include <benchmark/benchmark.h>

namespace {

// The main window holding the 300-step outline and a structure of 40 sections of 10 points each.
OutlineWindow& mainWindow()
{
    Methods::Controls = true;
    OutlineWindow& window = OutlineFixture::mainWindow();
    static bool filled = false;
    // exchange() returns the old value, so the block runs on the first call only and later calls
    // reuse the filled window.
    if (!std::exchange(filled, true)) {
        OutlineFixture::fill(window, OutlineFixture::longOutline());
        UndoableListbox& store = *window.PVListbox;
        store.DeleteAllRows();
        for (int section = 0; section < 40; ++section) {
            // The points of a section travel as one string inside its row; the "10" in the row
            // below matches the ten points appended here and must change with the loop's limit.
            QString points;
            for (int point = 0; point < 10; ++point)
                points += QStringLiteral("Point %1\t255198140\t%2\t1\tAbout the point.<||>\t<||>")
                              .arg(point)
                              .arg(point);
            store.AddRow(QStringList{QStringLiteral("Section %1").arg(section), QString(),
                                     QStringLiteral("10"), QStringLiteral("About the section."),
                                     QStringLiteral("189225255"), points, QString(),
                                     QString::number(section)});
        }
        Methods::updatePV(store);
        // Replaces the modal show with nothing, so no call through this hook can wait for a user.
        Methods::setModalShow([](QWidget&) {});
    }
    return window;
}

PVWindow& openEditor()
{
    mainWindow();
    // Both flags are set before instance(), so they already hold when the window is built.
    Methods::editPV = true;
    Methods::PVUserView = true;
    return PVWindow::instance();
}

void BM_OpenEditor(benchmark::State& state)
{
    // Fills the outline and the structure before the loop, so the first timed opening does not pay
    // for it.
    mainWindow();
    for (auto _ : state) {
        PVWindow& editor = openEditor();
        benchmark::DoNotOptimize(editor.StructureListbox()->ListCount());
        state.PauseTiming();
        ImplicitInstance<PVWindow>::release();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenEditor)->Unit(benchmark::kMillisecond);

void BM_ArrowPress(benchmark::State& state)
{
    PVWindow& editor = openEditor();
    editor.StructureListbox()->setListIndex(20);
    bool down = true;
    for (auto _ : state) {
        // Down and up take turns, so the run does not drift from row 20 towards an end of the
        // list, where an arrow might have nothing to move.
        down ? editor.endArrows_Down() : editor.endArrows_Up();
        down = !down;
    }
    ImplicitInstance<PVWindow>::release();
}
BENCHMARK(BM_ArrowPress)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_OkAppliesTheStructure(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        PVWindow& editor = openEditor();
        editor.StructureListbox()->setListIndex(3);
        // One arrow press changes the structure before the timed part, so OK has an edit to apply.
        editor.endArrows_Down();
        state.ResumeTiming();
        editor.OKButton_Action();
        state.PauseTiming();
        ImplicitInstance<PVWindow>::release();
        // Clears the undo stack between rounds, so what one OK recorded does not pile up for the
        // next.
        OutlineWindow::instance().uMgr->Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OkAppliesTheStructure)->Unit(benchmark::kMillisecond);

} // namespace
