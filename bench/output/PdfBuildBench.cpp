#include "GatheredOutline.h"
#include "ScriptFixture.h"
#include "output/ExportModule.h"
#include "output/PDFModule.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The script of that many pages gathered as a screenplay Script export with scene numbers, marks and a
// header.
class PdfRun
{
public:
    explicit PdfRun(int pages)
    {
        const ScriptFixture::Script& script = ScriptFixture::script(pages);
        window->script.PageWidth = 612;
        window->script.ScriptFormat = true;
        window->script.SmartBreaks = true;
        GatheredOutline::exportRun.gathered.clear();
        GatheredOutline::exportRun.gathered.setProps(script.text, script.style);
        GatheredOutline::exportRun.gathered.propsCount = GatheredOutline::exportRun.gathered.upperBound();
        GatheredOutline::exportRun.gathered.action = QStringLiteral("Script");
        GatheredOutline::exportRun.gathered.options = {};
        GatheredOutline::exportRun.gathered.options.setValue(QStringLiteral("header"), true);
        GatheredOutline::exportRun.gathered.headerText = QStringLiteral("<Title> - <Page>");
        GatheredOutline::exportRun.exportFont = QStringLiteral("Courier");
        GatheredOutline::exportRun.exportSize = 12;
        GatheredOutline::exportRun.leftMargin = 108;
        GatheredOutline::exportRun.rightMargin = GatheredOutline::exportRun.TopMargin =
            GatheredOutline::exportRun.BottomMargin = 72;
        GatheredOutline::exportRun.hLM = 90;
        GatheredOutline::exportRun.hRM = 54;
        GatheredOutline::exportRun.exportSceneNumbers = GatheredOutline::exportRun.exportSceneNumberLeft =
            GatheredOutline::exportRun.exportSceneNumberRight = true;
        GatheredOutline::exportRun.exportSceneNumberLM = GatheredOutline::exportRun.exportSceneNumberRM = 54;
        GatheredOutline::exportRun.pageWidth = 612;
        GatheredOutline::exportRun.pageHeight = 792;
        GatheredOutline::exportRun.ExportFile = FolderItem(folder.filePath(QStringLiteral("Script.pdf")));
    }

    InstalledPrintGatherWindow window;
    QTemporaryDir folder;
};

void BM_BuildScriptPDF(benchmark::State& state)
{
    const PdfRun run(static_cast<int>(state.range(0)));
    PdfJob pdfRun{GatheredOutline::exportRun};
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!PDFModule::buildPDF(pdfRun))
            state.SkipWithError("the PDF export failed");
        samples.push_back(ScriptFixture::elapsedMs(timer));
    }
    state.counters["median_ms"] = ScriptFixture::percentile(samples, 0.5);
    state.counters["p95_ms"] = ScriptFixture::percentile(samples, 0.95);
    state.counters["pages"] = pdfRun.Pages;
    state.counters["bytes"] =
        static_cast<double>(QFileInfo(GatheredOutline::exportRun.ExportFile.AbsolutePath()).size());
}
BENCHMARK(BM_BuildScriptPDF)->Arg(15)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(9);

// The 300-step outline with titles and content in a proportional face, so every line is drawn character by
// character.
void BM_BuildOutlinePDF300(benchmark::State& state)
{
    const GatheredOutline::GatherMain main;
    GatheredOutline::exportRun.gathered.action = QStringLiteral("Outline");
    GatheredOutline::exportRun.gathered.options = {};
    for (const char* key : {"pdf", "titlecontent", "numbering", "bookmarks"})
        GatheredOutline::exportRun.gathered.options.setValue(QLatin1String(key), true);
    GatheredOutline::exportRun.gathered.options.setValue(QStringLiteral("color"), QColor(Qt::black));
    GatheredOutline::exportRun.gathered.clear();
    ExportModule::buildOutlineData(GatheredOutline::exportRun, 3, 1);
    GatheredOutline::exportRun.exportFont = QStringLiteral("Liberation Serif");
    GatheredOutline::exportRun.exportSize = 12;
    GatheredOutline::exportRun.leftMargin = GatheredOutline::exportRun.rightMargin =
        GatheredOutline::exportRun.TopMargin = GatheredOutline::exportRun.BottomMargin = 54;
    GatheredOutline::exportRun.pageWidth = 612;
    GatheredOutline::exportRun.pageHeight = 792;
    QTemporaryDir folder;
    GatheredOutline::exportRun.ExportFile = FolderItem(folder.filePath(QStringLiteral("Outline.pdf")));
    PdfJob pdfRun{GatheredOutline::exportRun};
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!PDFModule::buildPDF(pdfRun))
            state.SkipWithError("the PDF export failed");
        samples.push_back(ScriptFixture::elapsedMs(timer));
    }
    GatheredOutline::report(state, samples);
    state.counters["pages"] = pdfRun.Pages;
}
BENCHMARK(BM_BuildOutlinePDF300)->Unit(benchmark::kMillisecond)->Iterations(9);

} // namespace
