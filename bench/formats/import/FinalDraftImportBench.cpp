/*
 * Times Final Draft import at three depths: the XML read alone, the text extraction into a window
 * target, and the whole import through the window. The input is a script exported by fixtureFdx
 * before the timed loop starts, so the cost of making it stays out of the samples. Each benchmark
 * collects one time per iteration and passes the list to reportMedian after its loop. The window
 * is closed before measuring in the XML case and after it in the other two.
 */
#include "ImportBenchWindow.h"
#include "ScriptFixture.h"

#include "app/MethodsState.h"
#include "formats/import/ImportModule.h"
#include "formats/import/ImportState.h"
#include "formats/import/WindowImportTarget.h"
#include "mainwindow/OutlineWindow.h"
#include "output/ExportModule.h"
#include "output/FinalDraftModule.h"
#include "platform/SpecialFolder.h"
#include "platform/XmlDocument.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// The 150-page fixture, times over, as the program's own FDX writer exports it from the main window.
QByteArray fixtureFdx(int times)
{
    importWindow();
    const ScriptFixture::Script& script = ScriptFixture::longScript();
    ExportJob job;
    job.gathered.clear();
    job.gathered.options = {};
    job.gathered.options.setValue(QStringLiteral("color"), QColor(Qt::black));
    for (int copy = 0; copy < times; ++copy)
        job.gathered.setProps(script.text, script.style);
    job.exportFont = QStringLiteral("Courier");
    job.ExportFile =
        FolderItem(SpecialFolder::path(SpecialFolder::Kind::Temporary) + QStringLiteral("/Fixture.fdx"));
    FinalDraftModule::buildFDX(job);
    // The bytes come back from disk because buildFDX is handed only the job, whose ExportFile
    // names the file.
    QFile file(job.ExportFile.AbsolutePath());
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// An earlier file of the same name is overwritten. The QFile closes when it goes out of scope on
// return, so the caller gets the path of a finished file.
QString writeFixture(const QString& name, int times)
{
    const QString path = SpecialFolder::path(SpecialFolder::Kind::Temporary) + QLatin1Char('/') + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(fixtureFdx(times));
    return path;
}

void reportMedian(benchmark::State& state, std::vector<double>& samples)
{
    state.counters["median_ms"] = ScriptFixture::percentile(samples, 0.5);
}

void BM_FdxNodeTree(benchmark::State& state)
{
    const QByteArray bytes = fixtureFdx(static_cast<int>(state.range(0)));
    // fixtureFdx opened the window for its export; the XML read needs none.
    closeWindow();
    state.counters["bytes"] = static_cast<double>(bytes.size());
    std::vector<double> samples;
    for (auto _ : state) {
        // A new document and buffer each time make every read start at byte 0 with an empty tree.
        // The sample is taken before they are destroyed, so median_ms leaves out freeing the tree,
        // which the benchmark's own time includes.
        XmlDocument document;
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QElapsedTimer clock;
        clock.start();
        benchmark::DoNotOptimize(document.read(buffer));
        samples.push_back(ScriptFixture::elapsedMs(clock));
    }
    reportMedian(state, samples);
}
// The argument is the number of copies: 1 gives 150 pages, 10 gives 1,500.
BENCHMARK(BM_FdxNodeTree)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(10);

void chooseFdx(const QString& path)
{
    // These choices go into shared state and stay there after the benchmark ends.
    ImportState& import = ImportState::shared();
    import.importFile = FolderItem(path);
    import.importFileType = QStringLiteral("FDX");
    import.importOutline = false;
    import.splitImportData = true;
    import.importCharacters = true;
}

void BM_GetFinalDraftText(benchmark::State& state)
{
    OutlineWindow& window = importWindow();
    chooseFdx(writeFixture(QStringLiteral("Pilot.fdx"), 1));
    WindowImportTarget target(window);
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        benchmark::DoNotOptimize(ImportModule::GetFinalDraftText(window, target));
        samples.push_back(ScriptFixture::elapsedMs(clock));
    }
    reportMedian(state, samples);
    closeWindow();
}
BENCHMARK(BM_GetFinalDraftText)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_WholeFdxImportWithTheWindow(benchmark::State& state)
{
    OutlineWindow& window = importWindow();
    const QString path = writeFixture(QStringLiteral("Pilot.fdx"), 1);
    std::vector<double> samples;
    for (auto _ : state)
        samples.push_back(timedImport(window, path, QStringLiteral("FDX")));
    state.counters["steps"] = Methods::Steps;
    reportMedian(state, samples);
    state.SetLabel("target < 150 ms");
    // Runs after the loop, outside the samples, and before closeWindow, while the last import is
    // still in the window.
    keepProject(window, QStringLiteral("Pilot.slp"));
    closeWindow();
}
BENCHMARK(BM_WholeFdxImportWithTheWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
