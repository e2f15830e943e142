/*
 * Times the writing of a script as an FDX file, for 15 and for 150 pages. The fixture loads a
 * ready-made script and its style straight into a job of its own, without running the gatherer,
 * and buildFDX then writes to the same temporary path on each iteration. After the loop the size
 * of the last file is reported and the file is handed to keepOutput.
 */
#include "../../tests/output/PrintGatherHost.h"
#include "ProgressOnlyBar.h"
#include "ScriptFixture.h"
#include "output/ExportModule.h"
#include "output/FinalDraftModule.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The script of that many pages gathered as a Script export with scene numbers, its target in a folder of its
// own.
class ScriptFdxExport
{
public:
    explicit ScriptFdxExport(int pages)
    {
        const ScriptFixture::Script& script = ScriptFixture::script(pages);
        window->statusBarOverride = &bar;
        window->script.PageWidth = 612;
        job.gathered.clear();
        job.gathered.setProps(script.text, script.style);
        job.gathered.options = {};
        job.exportFont = QStringLiteral("Courier");
        job.exportSize = 12;
        job.exportSceneNumbers = true;
        job.ExportFile = FolderItem(folder.filePath(QStringLiteral("Script.fdx")));
    }

    // Gives 0 when the file does not exist, as QFileInfo reports no size for a missing file.
    qint64 writtenBytes() const { return QFileInfo(job.ExportFile.AbsolutePath()).size(); }

    // Declared before window and so destroyed after it, which keeps the window's statusBarOverride
    // pointer valid for the window's whole life.
    ProgressOnlyBar bar;
    InstalledPrintGatherWindow window;
    QTemporaryDir folder;
    ExportJob job;
};

void BM_ExportScriptFDX(benchmark::State& state)
{
    ScriptFdxExport run(static_cast<int>(state.range(0)));
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!FinalDraftModule::buildFDX(run.job))
            state.SkipWithError("the FDX export failed");
        samples.push_back(ScriptFixture::elapsedMs(timer));
    }
    state.counters["median_ms"] = ScriptFixture::percentile(samples, 0.5);
    state.counters["p95_ms"] = ScriptFixture::percentile(samples, 0.95);
    state.counters["bytes"] = static_cast<double>(run.writtenBytes());
    // Has to run while the fixture is alive, because its temporary folder is deleted with it. The
    // page count in the name, as in Script-15.fdx, keeps the two sizes apart.
    ScriptFixture::keepOutput(run.job.ExportFile.AbsolutePath(),
                              QStringLiteral("Script-%1.fdx").arg(state.range(0)));
}
BENCHMARK(BM_ExportScriptFDX)->Arg(15)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
