/*
 * Times PDFModule::buildPDF on scripts of 15 to 1,200 pages and on a 300-step outline. Each
 * benchmark first fills the shared GatheredOutline::exportRun, then makes one PdfJob from it and
 * builds that same job in each pass, so gathering stays out of the samples. The output goes to a
 * temporary folder whose owner has to live until the last pass is done.
 */
#include "GatheredOutline.h"
#include "ScriptFixture.h"
#include "ScriptPdfRun.h"
#include "output/ExportModule.h"
#include "output/PDFModule.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_BuildScriptPDF(benchmark::State& state)
{
    const ScriptPdfRun run(static_cast<int>(state.range(0)));
    // Made only after ScriptPdfRun has filled exportRun with text, fonts, margins and path.
    PdfJob pdfRun{GatheredOutline::exportRun};
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // A failed build marks the benchmark as an error in the report, so its time cannot pass
        // for a result.
        if (!PDFModule::buildPDF(pdfRun))
            state.SkipWithError("the PDF export failed");
        samples.push_back(ScriptFixture::elapsedMs(timer));
    }
    state.counters["median_ms"] = ScriptFixture::percentile(samples, 0.5);
    state.counters["p95_ms"] = ScriptFixture::percentile(samples, 0.95);
    state.counters["pages"] = pdfRun.Pages;
    // Size and copy are taken while run is alive, since its temporary folder is deleted with it.
    // The passes share one path, so this is the file of the last pass; for 150 pages it is kept
    // under the name Script-150.pdf.
    const QString written = GatheredOutline::exportRun.ExportFile.AbsolutePath();
    state.counters["bytes"] = static_cast<double>(QFileInfo(written).size());
    ScriptFixture::keepOutput(written, QStringLiteral("Script-%1.pdf").arg(state.range(0)));
}
// The 600 and 1,200 pages show the growth at the top end: it should stay linear in the pages.
BENCHMARK(BM_BuildScriptPDF)->Arg(15)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_BuildScriptPDF)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond)->Iterations(3);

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
    // Margins of 54 on all four sides leave 612 - 108 = 504 by 792 - 108 = 684 for the text.
    GatheredOutline::exportRun.leftMargin = GatheredOutline::exportRun.rightMargin =
        GatheredOutline::exportRun.TopMargin = GatheredOutline::exportRun.BottomMargin = 54;
    GatheredOutline::exportRun.pageWidth = 612;
    GatheredOutline::exportRun.pageHeight = 792;
    // Must stay in scope through the loop: leaving it would delete the folder that buildPDF writes
    // to.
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
