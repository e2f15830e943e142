/*
 * Times the New command on a window that holds a large project. Before each round fillProject
 * loads the steps, tasks, characters and script field again with the timing paused, and then
 * newFile runs on the result. The state is the program's own, in Methods and the one
 * OutlineWindow, so the layers and the window's host must be set before the window is first asked
 * for.
 */
#include "ScriptFixture.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "mainwindow/ProjectFileHost.h"
#include "platform/FlagGuard.h"
#include "platform/ImplicitInstance.h"
#include "program/ProgramLayers.h"
#include "undo/UndoableListbox.h"

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// 300 steps holding the 150-page script cut at scene headings, 100 tasks and 50 characters, with the
// first step's script in the script field.
void fillProject(OutlineWindow& window, const ScriptFixture::Script& script)
{
    // Holds the flag for the length of this function, so newFile runs after the guard has gone.
    const FlagGuard building(Methods::ProcessingData, true);
    window.OutlineList->DeleteAllRows();
    const int steps = 300;
    const int scenes = static_cast<int>(script.stepTexts.size());
    for (int i = 0; i < steps; ++i) {
        // Twelve cells, 0 to 11; those not set below stay empty.
        QStringList row(12);
        row[0] = QString::number(i + 1) + QLatin1Char('.');
        row[1] = QStringLiteral("Step %1").arg(i + 1);
        // Each step holds a run of scenes, so together the steps hold the whole script.
        for (int scene = scenes * i / steps; scene < scenes * (i + 1) / steps; ++scene) {
            // Each step ends where the next begins, so no scene is lost or doubled. With 450
            // scenes, step 0 takes scene 0 and step 1 takes scenes 1 and 2, as 450 * 2 / 300 is 3.
            // With fewer scenes than steps, some steps get none.
            row[6] += script.stepTexts[scene];
            row[7] += script.stepStyles[scene];
        }
        row[11] = QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0");
        window.OutlineList->AddRow(row);
    }
    // Kept equal to the number of rows just added.
    Methods::Steps = steps;
    window.OutlineList->setListIndex(0);
    window.STList->DeleteAllRows();
    for (int i = 0; i < 100; ++i)
        window.STList->AddRow(QStringList{QString(), QStringLiteral("Task %1").arg(i + 1), QString(), QString(),
                                          QString(), QString()});
    window.characterPanel().CharacterList->DeleteAllRows();
    for (int i = 0; i < 50; ++i)
        window.characterPanel().CharacterList->AddRow(
            QStringList{QStringLiteral("CHARACTER %1").arg(i + 1), QString(), QString::number(i + 1)});
    window.scriptPage().ScriptField->setTextAndStyle(window.OutlineList->Cell(0, 6),
                                                     window.OutlineList->Cell(0, 7));
    // Set in every round, so that each newFile starts from a project marked as changed.
    Methods::ProjectModified = true;
}

void BM_NewFileOnAThreeHundredStepProject(benchmark::State& state)
{
    ProgramLayers::install();
    // The host belongs to the application, which outlives this function, so one that is already
    // there is kept.
    if (!App::instance().hasMainWindowHost())
        App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
    Methods::Controls = true;
    CanvasFieldGlobals::screenDPI = 72;
    OutlineWindow& window = OutlineWindow::instance();
    const ScriptFixture::Script& script = ScriptFixture::longScript();
    std::vector<double> samples;
    for (auto _ : state) {
        // Filling takes place outside the library's time and before the clock below starts, so
        // neither figure includes it.
        state.PauseTiming();
        fillProject(window, script);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        window.upperLayers().projectFile().newFile();
        // Nanoseconds to milliseconds.
        samples.push_back(clock.nsecsElapsed() / 1e6);
    }
    state.counters["median_ms"] = ScriptFixture::percentile(samples, 0.5);
    state.counters["p95_ms"] = ScriptFixture::percentile(samples, 0.95);
    // Lets go of the window, so a later benchmark does not inherit this one's contents.
    ImplicitInstance<OutlineWindow>::release();
}
BENCHMARK(BM_NewFileOnAThreeHundredStepProject)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
