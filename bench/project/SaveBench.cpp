/*
 * Times a whole project save at two outline sizes. Each benchmark builds a ProjectWindow, which
 * fills the shared OutlineWindow with steps, tasks and characters and gives it a file, then saves
 * once untimed and forty times with a clock around each save. The samples give the median and 95th
 * percentile, the file as last written gives the size. The destructor releases the window, so one
 * benchmark's rows don't carry over into the next.
 */
#include "ScriptFixture.h"

#include "app/App.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "mainwindow/ProjectFileHost.h"
#include "platform/ImplicitInstance.h"
#include "platform/SpecialFolder.h"
#include "program/ProgramLayers.h"
#include "project/MethodsProjectRecords.h"
#include "undo/UndoableListbox.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace {

// The project: the 150-page script cut at its scene headings into 300 steps (or twice that),
// 100 story tasks and 50 characters, in the one main window, saved into a file of its own.
class ProjectWindow
{
public:
    explicit ProjectWindow(int copies)
    {
        // The host stays set when a ProjectWindow ends, so a second benchmark in the same process
        // finds it here and keeps it.
        if (!App::instance().hasMainWindowHost())
            App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
        ProgramLayers::install();
        Methods::Controls = true;
        App::instance().prefs().PutBoolean(QStringLiteral("autoBackup"), false);
        OutlineWindow& window = OutlineWindow::instance();
        window.KeyboardTimer->stop();
        fillSteps(window, copies);
        fillTasks(window);
        fillCharacters(window);
        window.Document = FolderItem(SpecialFolder::path(SpecialFolder::Kind::Documents) +
                                     QStringLiteral("/Bench Project.slp"));
    }
    ~ProjectWindow() { ImplicitInstance<OutlineWindow>::release(); }

    void save() const
    {
        // Set again before each save, so that every sample starts from a project marked as
        // modified, whatever the save before did to the flag.
        Methods::ProjectModified = true;
        OutlineWindow::instance().upperLayers().projectFile().saveFile(false);
    }

    QString file() const { return OutlineWindow::instance().Document.AbsolutePath(); }

private:
    static void fillSteps(OutlineWindow& window, int copies)
    {
        const ScriptFixture::Script& script = ScriptFixture::longScript();
        const qsizetype scenes = script.stepTexts.size();
        constexpr int steps = 300;
        UndoableListbox& list = *window.OutlineList;
        list.DeleteAllRows();
        for (int copy = 0; copy < copies; ++copy) {
            for (int step = 0; step < steps; ++step) {
                // Spreads the scenes evenly over the 300 steps by integer division: with 450
                // scenes, step 0 takes scene 0 and step 1 takes scenes 1 and 2. With fewer scenes
                // than steps the bounds can meet, and the max below still gives the step one
                // scene, so neighbours repeat it: with 150, steps 0 and 1 both hold scene 0.
                const qsizetype from = step * scenes / steps;
                const qsizetype to = std::max(from + 1, (step + 1) * scenes / steps);
                QStringList row(12);
                // The number runs on through the copies while the title starts over: the first row
                // of the second copy is "301." with "Step 1".
                row[0] = QStringLiteral("%1.").arg(copy * steps + step + 1);
                row[1] = QStringLiteral("Step %1").arg(step + 1);
                row[3] = QStringLiteral("What happens in this step, in a sentence or two of summary.");
                row[6] = script.stepTexts.mid(from, to - from).join(QChar(13));
                // The style comes from the first scene of the slice, however many were joined;
                // value() gives an empty default past the end of the list.
                row[7] = script.stepStyles.value(from);
                row[11] = QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0");
                list.AddRow(row);
            }
        }
        list.setListIndex(0);
    }

    static void fillTasks(OutlineWindow& window)
    {
        UndoableListbox& tasks = *window.STList;
        tasks.DeleteAllRows();
        for (int task = 0; task < 100; ++task)
            tasks.AddRow({QString(), QStringLiteral("Task %1").arg(task), QString(),
                          QStringLiteral("Something to do before the next draft."), QString(), QString()});
    }

    static void fillCharacters(OutlineWindow& window)
    {
        UndoableListbox& characters = *window.characterPanel().CharacterList;
        characters.DeleteAllRows();
        for (int character = 0; character < 50; ++character) {
            const QString name = QStringLiteral("CHARACTER %1").arg(character);
            characters.AddRow({name, name + Methods::getEmptyCharacterData(), QStringLiteral("ABCDEFGHIJ")});
        }
    }
};

void reportSaves(benchmark::State& state, int copies)
{
    const ProjectWindow project(copies);
    // This save stays out of the samples, so the timed ones replace a file that is already there.
    project.save();
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        project.save();
        // Nanoseconds to milliseconds, as the counter names say: 2,500,000 becomes 2.5.
        samples.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    state.counters["median_ms"] = ScriptFixture::percentile(samples, 0.5);
    state.counters["p95_ms"] = ScriptFixture::percentile(samples, 0.95);
    state.counters["file_kB"] = static_cast<double>(QFileInfo(project.file()).size()) / 1024;
}

// Saving with the body enciphered and written whole through a temporary file, backup off.
void BM_SaveProject300Steps(benchmark::State& state)
{
    reportSaves(state, 1);
}
BENCHMARK(BM_SaveProject300Steps)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_SaveProject600Steps(benchmark::State& state)
{
    reportSaves(state, 2);
}
BENCHMARK(BM_SaveProject600Steps)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace
