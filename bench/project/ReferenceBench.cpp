/*
 * Times the work with reference outlines: opening one from the list, stepping through it, filling
 * the library from a folder of 200 and exporting one. referenceFile builds the encoded bytes from
 * the outline fixture, and writeFile stores them in a temporary folder and returns the text by
 * which OpenReference finds the file. Each benchmark holds a MainWindow for its whole length and
 * prepares its files before the loop.
 */
#include "OutlineFixture.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/MethodsState.h"
#include "app/MsgWindow.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "mainwindow/ProjectFileHost.h"
#include "output/ExportModule.h"
#include "platform/FolderItem.h"
#include "platform/ImplicitInstance.h"
#include "platform/Listbox.h"
#include "program/ProgramLayers.h"
#include "project/ReferenceCodec.h"
#include "project/reference/ReferenceOutlines.h"
#include "undo/UndoableListbox.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// Owns the set-up of the one main window. It is declared first in each benchmark, so it is
// destroyed last, after the folder and the job, and references to the window hold until then.
class MainWindow
{
public:
    MainWindow()
    {
        ProgramLayers::install();
        if (!App::instance().hasMainWindowHost())
            App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
        Methods::Controls = true;
        OutlineWindow::instance().resize(1000, 800);
        // Answers message boxes with their first button, since nobody is there to close them.
        MsgWindow::setModalRunner([](MsgWindow& box) { box.Button1_Action(); });
    }
    ~MainWindow()
    {
        MsgWindow::setModalRunner({});
        ImplicitInstance<OutlineWindow>::release();
    }
};

// The reference outline of the benchmarks' 300-step outline, steps as the writer takes them.
QByteArray referenceFile(const QString& title, int paddingBytes = 0)
{
    ReferenceCodec::Outline o;
    // The fields go by position. The empty one at index 6 is the number of steps, filled in once
    // they are counted.
    o.header = {ReferenceCodec::versionHeader,
                title,
                QStringLiteral("Author"),
                QStringLiteral("Genre"),
                QStringLiteral("2024-01-01 10:00:00"),
                QStringLiteral("User"),
                QString(),
                QStringLiteral("Arial"),
                QStringLiteral("12"),
                QStringLiteral("Courier"),
                QStringLiteral("12"),
                QStringLiteral("108"),
                QStringLiteral("72"),
                QStringLiteral("72"),
                QStringLiteral("72"),
                QStringLiteral("0"),
                QStringLiteral("111111"),
                QStringLiteral("(MORE)"),
                QStringLiteral("(cont'd)"),
                QStringLiteral("(CONTINUED)"),
                QStringLiteral("CONTINUED:")};
    const OutlineFixture::Outline& outline = OutlineFixture::longOutline();
    qsizetype bytes = 0;
    for (const QStringList& row : outline.rows) {
        // The limit is tested before a step is added, so the last one may go past it; 0 means no
        // limit. With 512,000 asked for and 4,000 counted per step, 128 steps only reach the
        // limit, so a 129th is added before the loop ends.
        if (paddingBytes > 0 && bytes > paddingBytes)
            break;
        // Cells 5, 8, 9 and 10 are left out. value() gives an empty string where a row is too
        // short.
        o.steps << QStringList{row.value(0), row.value(1), row.value(2), row.value(3),
                               row.value(4), row.value(6), row.value(7), row.value(11)};
        // Counts the characters of two cells, not the size of the encoded file.
        bytes += row.value(6).size() + row.value(3).size();
    }
    o.header[6] = QString::number(o.steps.size());
    return ReferenceCodec::encode(ReferenceCodec::compose(o), ReferenceCodec::password());
}

QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return FolderItem(path).SaveInfo();
}

void BM_OpenReferenceListbox(benchmark::State& state)
{
    MainWindow main;
    OutlineWindow& w = OutlineWindow::instance();
    OutlineFixture::fill(w, OutlineFixture::longOutline());
    QTemporaryDir folder;
    const QString info =
        writeFile(folder.filePath(QStringLiteral("long.slr")), referenceFile(QStringLiteral("Long")));
    for (auto _ : state)
        ReferenceOutlines::OpenReference(w, QStringLiteral("Listbox"), info);
}
BENCHMARK(BM_OpenReferenceListbox)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(20)
    ->ComputeStatistics("p95",
                        [](const std::vector<double>& times) {
                            // Sorts a copy, as the times come in const. With 20 repetitions the
                            // index is 20 * 95 / 100 = 19, the slowest of them.
                            std::vector<double> sorted = times;
                            std::sort(sorted.begin(), sorted.end());
                            return sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];
                        })
    ->ReportAggregatesOnly(true);

void BM_ReferenceStepChangeScriptView(benchmark::State& state)
{
    MainWindow main;
    OutlineWindow& w = OutlineWindow::instance();
    OutlineFixture::fill(w, OutlineFixture::longOutline());
    QTemporaryDir folder;
    ReferenceOutlines::OpenReference(
        w, QStringLiteral("onLoad"),
        writeFile(folder.filePath(QStringLiteral("long.slr")), referenceFile(QStringLiteral("Long"))));
    ReferenceOutlines::ToggleReference(w);
    int row = 0;
    for (auto _ : state) {
        // Moves on before selecting, so the first round picks row 1 and the row after the last is
        // 0 again. The list must not be empty, as its count is the divisor.
        row = (row + 1) % w.ReferenceList->ListCount();
        w.ReferenceList->setListIndex(row);
    }
}
BENCHMARK(BM_ReferenceStepChangeScriptView)->Unit(benchmark::kMillisecond);

void BM_FillLibrary200(benchmark::State& state)
{
    MainWindow main;
    OutlineWindow& w = OutlineWindow::instance();
    QTemporaryDir folder;
    // Encoded once and written 200 times, so the files differ in name only.
    const QByteArray bytes = referenceFile(QStringLiteral("Outline"), 500 * 1024);
    for (int i = 0; i < 200; ++i)
        writeFile(folder.filePath(QStringLiteral("outline%1.slr").arg(i)), bytes);
    Methods::LibraryFolder = FolderItem(folder.path());
    // The fill runs as the start-up runs it, step by step; the longest step is the pause the window sees.
    double longestStep = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Emptied outside the timing, so each round fills the list from nothing.
        w.referencePanel().LibraryList->DeleteAllRows();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        for (const std::function<void()>& step : ReferenceOutlines::FillLibrarySteps(w)) {
            // Reads the time of the step before, as the clock restarts just ahead of each step;
            // the first reading is the making of the list of steps. If that takes 1 ms and the
            // steps 3, 9 and 4, the readings here are 1, 3 and 9.
            longestStep = std::max(longestStep, clock.nsecsElapsed() / 1e6);
            clock.restart();
            step();
        }
        // The last step has no later pass to read it, so it is read here.
        longestStep = std::max(longestStep, clock.nsecsElapsed() / 1e6);
    }
    state.counters["longest_step_ms"] = longestStep;
    // The temporary folder goes when the function returns, so the shared setting must not keep
    // pointing at it.
    Methods::LibraryFolder = FolderItem();
}
BENCHMARK(BM_FillLibrary200)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExportReference300(benchmark::State& state)
{
    MainWindow main;
    OutlineWindow& w = OutlineWindow::instance();
    OutlineFixture::fill(w, OutlineFixture::longOutline());
    QTemporaryDir folder;
    ExportJob job;
    job.gathered.options = {};
    // Only these two options are turned on, over a set that starts out empty.
    for (const char* key : {"outlinescript", "zerudezeri"})
        job.gathered.options.setValue(QLatin1String(key), true);
    job.ExportFile = FolderItem(folder.filePath(QStringLiteral("long.slr")));
    // Every round exports to the same path, so from the second on the file may already be there.
    for (auto _ : state)
        w.upperLayers().projectFile().exportReference(job);
    job.ExportFile = FolderItem();
}
BENCHMARK(BM_ExportReference300)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

} // namespace
