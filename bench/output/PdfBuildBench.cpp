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
        ExportModule::gathered.clear();
        ExportModule::gathered.setProps(script.text, script.style);
        ExportModule::gathered.propsCount = ExportModule::gathered.upperBound();
        ExportModule::exportAction = QStringLiteral("Script");
        ExportModule::exportDictionary = {};
        ExportModule::exportDictionary.setValue(QStringLiteral("header"), true);
        ExportModule::exportHText = QStringLiteral("<Title> - <Page>");
        ExportModule::exportFont = QStringLiteral("Courier");
        ExportModule::exportSize = 12;
        ExportModule::leftMargin = 108;
        ExportModule::rightMargin = ExportModule::TopMargin = ExportModule::BottomMargin = 72;
        ExportModule::hLM = 90;
        ExportModule::hRM = 54;
        ExportModule::exportSceneNumbers = ExportModule::exportSceneNumberLeft =
            ExportModule::exportSceneNumberRight = true;
        ExportModule::exportSceneNumberLM = ExportModule::exportSceneNumberRM = 54;
        ExportModule::pageWidth = 612;
        ExportModule::pageHeight = 792;
        ExportModule::ExportFile = FolderItem(folder.filePath(QStringLiteral("Script.pdf")));
    }

    InstalledPrintGatherWindow window;
    QTemporaryDir folder;
};

void BM_BuildScriptPDF(benchmark::State& state)
{
    const PdfRun run(static_cast<int>(state.range(0)));
    PdfJob pdfRun;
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
    state.counters["bytes"] = static_cast<double>(QFileInfo(ExportModule::ExportFile.AbsolutePath()).size());
}
BENCHMARK(BM_BuildScriptPDF)->Arg(15)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(9);

// The 300-step outline with titles and content in a proportional face, so every line is drawn character by
// character.
void BM_BuildOutlinePDF300(benchmark::State& state)
{
    const GatheredOutline::GatherMain main;
    ExportModule::exportAction = QStringLiteral("Outline");
    ExportModule::exportDictionary = {};
    for (const char* key : {"pdf", "titlecontent", "numbering", "bookmarks"})
        ExportModule::exportDictionary.setValue(QLatin1String(key), true);
    ExportModule::exportDictionary.setValue(QStringLiteral("color"), QColor(Qt::black));
    ExportModule::gathered.clear();
    ExportModule::buildOutlineData(GatheredOutline::exportRun, 3, 1);
    ExportModule::exportFont = QStringLiteral("Liberation Serif");
    ExportModule::exportSize = 12;
    ExportModule::leftMargin = ExportModule::rightMargin = ExportModule::TopMargin =
        ExportModule::BottomMargin = 54;
    ExportModule::pageWidth = 612;
    ExportModule::pageHeight = 792;
    QTemporaryDir folder;
    ExportModule::ExportFile = FolderItem(folder.filePath(QStringLiteral("Outline.pdf")));
    PdfJob pdfRun;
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
