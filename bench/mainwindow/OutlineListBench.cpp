/*
 * Times edits, merging, dialog opening and repainting of the outline's step list, on made-up lists
 * of 300 or 2,000 rows. Each benchmark first builds a MainWindow, takes the window through it and
 * fills the list with fillSteps; only then does its timed loop start. The window is released when
 * that object goes out of scope, so the next benchmark doesn't inherit its rows. Where one
 * iteration covers several operations, separate clocks feed the counters, beside the time the
 * benchmark library takes for the whole iteration.
 */
#include "ScriptFixture.h"

#include "app/App.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "mainwindow/MergeWindow.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "platform/FlagGuard.h"
#include "platform/ImplicitInstance.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// The one main window, as the program has it: the status bar and the lists' follow-ups reach it.
class MainWindow
{
public:
    MainWindow()
    {
        // The host stays in App after a benchmark ends, so only the first one to run installs it.
        if (!App::instance().hasMainWindowHost())
            App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
        Methods::Controls = true;
    }
    // References taken through operator* are invalid after this, so the object is declared first
    // in each benchmark and destroyed last.
    ~MainWindow() { ImplicitInstance<OutlineWindow>::release(); }
    OutlineWindow& operator*() const { return OutlineWindow::instance(); }
};

// Fills the step list; each row's cells come from the maker, labels "1." to "N.", the first selected.
template <class Cells> void fillSteps(OutlineWindow& window, int count, Cells cells)
{
    // Held until the function returns, so it covers the selection at the end as well as the added
    // rows.
    const FlagGuard building(Methods::ProcessingData, true);
    UndoableListbox& list = *window.OutlineList;
    list.DeleteAllRows();
    for (int i = 0; i < count; ++i) {
        QStringList row = cells(i);
        // Overwrites whatever the maker put in cell 0, so a maker must return at least one cell.
        row[0] = QString::number(i + 1) + QLatin1Char('.');
        list.AddRow(row);
    }
    // The step count is kept apart from the list and has to be set to match the rows.
    Methods::Steps = count;
    list.setListIndex(0);
    list.lastSetIndex = 0;
}

QStringList shortStep(int i)
{
    // Twelve empty cells, indexes 0 to 11. Cell 0 stays empty here because fillSteps numbers it.
    QStringList row(12);
    row[1] = QStringLiteral("Step %1").arg(i + 1);
    row[11] = QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0");
    return row;
}

// Sorts the caller's samples in place and needs at least one. With 40 samples the median is read
// at index 20, the upper of the two middle values, and the 95th percentile at index 38.
void reportPercentiles(benchmark::State& state, const std::string& name, std::vector<double>& samples)
{
    std::sort(samples.begin(), samples.end());
    state.counters[name + "_median_ms"] = samples[samples.size() / 2];
    state.counters[name + "_p95_ms"] = samples[samples.size() * 95 / 100];
}

// Adding and deleting a step near the top of 2,000: every later row is renumbered.
void BM_AddAndDeleteStepNearTheTop(benchmark::State& state)
{
    const MainWindow main;
    OutlineWindow& window = *main;
    fillSteps(window, 2000, shortStep);
    std::vector<double> adds, deletes;
    for (auto _ : state) {
        // Every round starts from the second row. Selecting it comes before the clock starts, so
        // it's left out of the add samples but counts in the iteration time.
        window.OutlineList->setListIndex(1);
        QElapsedTimer clock;
        clock.start();
        window.outlineSteps().addStep();
        adds.push_back(clock.nsecsElapsed() / 1e6);
        clock.restart();
        window.outlineSteps().deleteStep();
        deletes.push_back(clock.nsecsElapsed() / 1e6);
    }
    reportPercentiles(state, "add", adds);
    reportPercentiles(state, "delete", deletes);
}
BENCHMARK(BM_AddAndDeleteStepNearTheTop)->Unit(benchmark::kMillisecond)->Iterations(40);

// A step moved up and down again among 2,000.
void BM_MoveStep(benchmark::State& state)
{
    const MainWindow main;
    OutlineWindow& window = *main;
    fillSteps(window, 2000, shortStep);
    window.OutlineList->setListIndex(1000);
    // One iteration is a single move: the first goes up, the second down, so 100 iterations make
    // 50 of each and the row keeps room on both sides.
    bool up = true;
    for (auto _ : state) {
        window.stepConsole().bottomToolbar_Action(QLatin1String(up ? "up" : "down"), QString());
        up = !up;
    }
}
BENCHMARK(BM_MoveStep)->Unit(benchmark::kMillisecond)->Iterations(100);

// 300 steps whose scripts together are a 150-page script cut at its scene headings, each with 500
// characters of content and notes.
QList<ScriptFixture::Script> scriptSlices(int count)
{
    const ScriptFixture::Script script = ScriptFixture::makeScript(150);
    const QString plainStyle = QStringLiteral("1|00000000000000100000.000.00\u00AC");
    QList<ScriptFixture::Script> slices;
    const qsizetype length = script.text.size();
    qsizetype start = 0;
    for (int i = 0; i < count; ++i) {
        // An even share is only the first guess; the loop below pushes the cut on to the next
        // carriage return. With 300,000 characters and 300 slices the first guess is 1000; if the
        // next return is at 1012, the slice holds characters 0 to 1011 and the next starts at
        // 1013.
        qsizetype end = i == count - 1 ? length : length * (i + 1) / count;
        while (end < length && script.text[end] != QChar(13))
            ++end;
        ScriptFixture::Script slice;
        slice.text = script.text.mid(start, end - start);
        slice.style = plainStyle;
        slices.push_back(slice);
        // Steps over the return itself, which ends up in neither slice. The limit matters after
        // the last slice, where end + 1 would pass the end of the text.
        start = std::min(end + 1, length);
    }
    return slices;
}

void BM_MergeThreeHundredSteps(benchmark::State& state)
{
    const MainWindow main;
    OutlineWindow& window = *main;
    const QList<ScriptFixture::Script> slices = scriptSlices(300);
    const QString prose = QString(500, QLatin1Char('w'));
    const QString style = QStringLiteral("1|00000000000000100000.000.00\u00AC");
    // The maker indexes slices by row, so the row count here must not exceed the number of slices.
    fillSteps(window, 300, [&](int i) {
        QStringList row = shortStep(i);
        row[2] = style;
        row[3] = prose;
        row[4] = style;
        row[6] = slices[i].text;
        row[7] = slices[i].style;
        row[8] = prose;
        row[9] = style;
        return row;
    });
    qint64 undoNs = 0, redoNs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Built anew each round from the restored list, with its construction and the ticking of
        // all rows kept out of the merge time.
        MergeWindow dialog(*window.OutlineList);
        for (int row = 0; row < 300; ++row)
            dialog.MergeListbox->setCellCheck(row, 0, true);
        state.ResumeTiming();
        dialog.mergeRows();
        state.PauseTiming();
        QElapsedTimer clock;
        clock.start();
        window.uMgr->Undo();
        undoNs += clock.nsecsElapsed();
        clock.restart();
        window.uMgr->Redo();
        redoNs += clock.nsecsElapsed();
        // The second undo is untimed and takes the merge back again, so that the next round starts
        // from the unmerged steps.
        window.uMgr->Undo();
        state.ResumeTiming();
    }
    state.counters["undo_ms"] = undoNs / 1e6 / double(state.iterations());
    state.counters["redo_ms"] = redoNs / 1e6 / double(state.iterations());
}
BENCHMARK(BM_MergeThreeHundredSteps)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenMergeDialogOnTwoThousandSteps(benchmark::State& state)
{
    const MainWindow main;
    OutlineWindow& window = *main;
    fillSteps(window, 2000, shortStep);
    for (auto _ : state) {
        // The dialog is destroyed at the end of each iteration, so the time covers closing it as
        // well as building it.
        MergeWindow dialog(*window.OutlineList);
        benchmark::DoNotOptimize(dialog.MergeListbox);
    }
}
BENCHMARK(BM_OpenMergeDialogOnTwoThousandSteps)->Unit(benchmark::kMillisecond)->Iterations(10);

// A repaint of 60 visible rows with the content icons on.
void BM_RepaintOutlineList(benchmark::State& state)
{
    const MainWindow main;
    OutlineWindow& window = *main;
    // The remainders by 2, 3 and 5 mix the filled cells: row 0 has only cell 5, row 1 has cells 3
    // and 6. Every combination turns up within 30 rows, so 60 rows show each at least twice.
    fillSteps(window, 300, [](int i) {
        QStringList row = shortStep(i);
        row[3] = i % 2 ? QStringLiteral("content") : QString();
        row[6] = i % 3 ? QStringLiteral("script") : QString();
        row[5] = i % 5 ? QString() : QStringLiteral("253227192");
        return row;
    });
    window.show();
    window.outlineSteps().ToggleListbox();
    UndoableListbox& list = *window.OutlineList;
    list.resize(list.width(), list.rowheight * 60);
    // Handles the pending show and resize events now, so they don't fall into the first timed
    // repaint.
    QApplication::processEvents();
    for (auto _ : state)
        list.viewport()->repaint();
}
BENCHMARK(BM_RepaintOutlineList)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(5);

} // namespace
