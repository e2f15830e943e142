/*
 * Times the making of the character width tables for the print and the PDF back end, and then the
 * looking up of a width for each character of a script. The runs are the shared printRun and
 * exportRun, so each benchmark first sets the font and whatever else its tables depend on.
 * timeEach then repeats the body alone.
 */
#include "GatheredOutline.h"

#include "../../tests/support/StoredFormat.h"

#include "editor/ElementTable.h"
#include "output/PDFModule.h"
#include "platform/Picture.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

using namespace GatheredOutline;

void BM_PrintWidthTablesOnThePreview(benchmark::State& state)
{
    // createFontArrays is handed only the run, so page, font, size and zoom must be in place
    // before it. 612 by 792 points is a Letter page.
    printRun->g = std::make_unique<PicturePage>(std::make_shared<Picture>(612, 792));
    printRun->printFont = QStringLiteral("Courier");
    printRun->printSize = 12;
    printRun->zoomRatio = 1.0;
    timeEach(state, [] { PrintModule::createFontArrays(*printRun, false); });
    printRun->g.reset();
}
BENCHMARK(BM_PrintWidthTablesOnThePreview)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_PdfWidthTables(benchmark::State& state)
{
    PdfJob pdfRun{GatheredOutline::exportRun};
    pdfRun.pdfDoc = std::make_unique<PdfDocument>();
    pdfRun.fontName = QStringLiteral("Courier");
    pdfRun.fontSize = 12;
    timeEach(state, [&pdfRun] {
        // The font is chosen inside the timed body, ahead of the tables that are built for it.
        pdfRun.pdfDoc->SetFont(pdfRun.fontName, 0, pdfRun.fontSize, true, pdfRun.fontCode);
        PDFModule::createFontArrays(pdfRun);
    });
    pdfRun.pdfDoc.reset();
}
BENCHMARK(BM_PdfWidthTables)->Unit(benchmark::kMillisecond)->Iterations(15);

// Every character of the gathered script, in capitals where its paragraph's element shows them, as the
// export's indenting asks.
void BM_ExportWidthOfEveryCharacter(benchmark::State& state)
{
    const GatherMain main;
    gather("Script", {QStringLiteral("content")}, 6);
    // The gathered text arrives in printRun, while the widths are looked up through exportRun.
    GatheredOutline::exportRun.gathered = printRun->gathered;
    ExportModule::createFontArrays(GatheredOutline::exportRun, QStringLiteral("Courier"), 12);
    const GatheredText& gathered = GatheredOutline::exportRun.gathered;
    timeEach(state, [&] {
        // Holds from one line break to the next: a break at 16 sets it for 16 and all that follows
        // up to the next break. It starts afresh in each pass.
        bool capitals = false;
        int sum = 0;
        for (int position = 1; position <= gathered.upperBound(); ++position) {
            const charProps& record = gathered.props.at(position);
            if (record.isLineBreak)
                capitals = ElementTable::showsCapitals(storedFormat(record).element);
            sum += ExportModule::getStringWidth(GatheredOutline::exportRun, position, capitals);
        }
        benchmark::DoNotOptimize(sum);
    });
}
BENCHMARK(BM_ExportWidthOfEveryCharacter)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
