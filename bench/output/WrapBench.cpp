#include "GatheredOutline.h"
#include "output/PDFModule.h"
#include "platform/Picture.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

using namespace GatheredOutline;

// The gathered script of that many pages (150 unless told) on a Letter page in Courier 12, laid out as a
// screenplay with smart breaks and scene numbers, on the print and the PDF back end alike.
class WrapMain
{
public:
    // The PDF job the wrap works on.
    PdfJob pdfRun{GatheredOutline::exportRun};

    explicit WrapMain(bool everyCharacterStyled, int pages = 150) : main(pages)
    {
        gather("Script", {QStringLiteral("content"), QStringLiteral("scenenumbering")}, 6);
        printRun->gathered.propsCount = printRun->gathered.upperBound();
        if (everyCharacterStyled)
            for (charProps& record : printRun->gathered.props)
                record.hasStyle = true;
        GatheredOutline::exportRun.gathered = printRun->gathered;
        printRun->printData = pdfRun.data = printRun->gathered.text;
        pdfRun.propsCount = printRun->gathered.propsCount;
        printRun->g = std::make_unique<PicturePage>(std::make_shared<Picture>(612, 792));
        printRun->printFont = pdfRun.fontName = QStringLiteral("Courier");
        printRun->printSize = pdfRun.fontSize = 12;
        printRun->zoomRatio = 1.0;
        PrintModule::createFontArrays(*printRun, false);
        pdfRun.pdfDoc = std::make_unique<PdfDocument>();
        pdfRun.pdfDoc->SetFont(pdfRun.fontName, 0, pdfRun.fontSize, true, 0);
        PDFModule::createFontArrays(pdfRun);
        GatheredOutline::exportRun.gathered.action = QStringLiteral("Script");
        printRun->pageWidth = pdfRun.pageWidth = 612;
        printRun->pageHeight = pdfRun.pageHeight = 792;
        printRun->leftMargin = pdfRun.LeftMargin = 108;
        printRun->rightMargin = pdfRun.RightMargin = 72;
        printRun->topMargin = pdfRun.TopMargin = 72;
        printRun->bottomMargin = pdfRun.BottomMargin = 72;
        printRun->scriptMode = printRun->smartBreaks = printRun->printSceneNumbers = true;
        pdfRun.scriptMode = pdfRun.smartBreaks = GatheredOutline::exportRun.exportSceneNumbers = true;
    }
    ~WrapMain()
    {
        printRun->g.reset();
        pdfRun.pdfDoc.reset();
    }
    WrapMain(const WrapMain&) = delete;
    WrapMain& operator=(const WrapMain&) = delete;

private:
    GatherMain main;
};

// Also reports how many pages the last wrap made.
template <typename Body> void timeWrap(benchmark::State& state, Body&& body)
{
    timeEach(state, body);
    state.counters["pages"] = printRun->Pages;
}

void BM_PrintWrapOfTheScript(benchmark::State& state)
{
    const WrapMain main(false, static_cast<int>(state.range(0)));
    timeWrap(state, [] { PrintModule::printWrap(*printRun); });
}
BENCHMARK(BM_PrintWrapOfTheScript)->Arg(15)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_PdfWrapOfTheScript(benchmark::State& state)
{
    WrapMain main(false, static_cast<int>(state.range(0)));
    timeWrap(state, [&main] { PDFModule::pdfWrap(main.pdfRun); });
}
BENCHMARK(BM_PdfWrapOfTheScript)->Arg(15)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(15);

// A preview zoom change wraps again with the zoomed bracket width alone changed; every line styled costs
// no search through the styled lines.
void BM_PrintWrapAfterAZoomChangeEveryLineStyled(benchmark::State& state)
{
    const WrapMain main(true);
    printRun->zoomRatio = 1.5;
    PrintModule::createFontArrays(*printRun, false);
    timeWrap(state, [] { PrintModule::printWrap(*printRun); });
}
BENCHMARK(BM_PrintWrapAfterAZoomChangeEveryLineStyled)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
