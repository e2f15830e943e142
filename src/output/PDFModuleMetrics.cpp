/*
 * Answers questions about scene numbers, line leading and header and footer room by passing the
 * run's tables and measures to SceneIndex and OutputMetrics. The two offset functions mirror each
 * other: pdfBand supplies the band's height, and reach combines it with the kind of export, the
 * continuation marks and the page margin. The font name, band sizes and margins must be set in the
 * run beforehand.
 */
#include "output/PDFModule.h"

#include "editor/CanvasField.h"
#include "editor/SceneIndex.h"
#include "output/ExportModule.h"
#include "output/OutputHost.h"
#include "output/OutputMetrics.h"
#include "platform/FailureTrail.h"

namespace PDFModule {

int getSceneNumber(PdfJob& run, int position)
{
    return withTrail("PDFModule.getSceneNumber",
                     [&] { return SceneIndex::numberOf(run.sceneNumbers, position); });
}

int getlsValue(PdfJob& run, int position, bool forTitlePage)
{
    return withTrail("PDFModule.getlsValue", [&] {
        // Title page and body have separate records and counts, so position must belong to the
        // text that forTitlePage names.
        return forTitlePage
                   ? OutputMetrics::leading(run.titlePage.TPProps, run.titlePage.TPCount, position,
                                            run.lineheight)
                   : OutputMetrics::leading(run.job.gathered.props, run.propsCount, position, run.lineheight);
    });
}

namespace {

// A PDF of another kind than the script has a one-line band with its own room below or above it.
std::optional<int> pdfBand(PdfJob& run, const char* option, int size, int otherKindRoom)
{
    // An empty result means the band is switched off, which differs from a band without height.
    if (!run.job.gathered.option(option))
        return {};
    const int th = OutputMetrics::textHeight(run.fontName, size);
    // At a text height of 12 a script's band takes 44; another kind takes 49 for the header and 42
    // for the footer.
    return run.job.gathered.action == QLatin1String("Script") ? 2 * th + 20 : th + otherKindRoom;
}

} // namespace

int getHeaderOffset(PdfJob& run)
{
    return withTrail("PDFModule.getHeaderOffset", [&] {
        const bool script = run.job.gathered.action == QLatin1String("Script");
        // scriptMode is tested first, so the script field is consulted only for a screenplay.
        const bool continuation = run.scriptMode && OutputHost::scriptField().pageSettings().showSTop;
        return OutputMetrics::reach(
            {pdfBand(run, "header", run.hSize, 37), 25, 45, script, continuation, run.TopMargin});
    });
}

int getFooterOffset(PdfJob& run)
{
    return withTrail("PDFModule.getFooterOffset", [&] {
        const bool script = run.job.gathered.action == QLatin1String("Script");
        const bool continuation = run.scriptMode && OutputHost::scriptField().pageSettings().showSBottom;
        return OutputMetrics::reach(
            {pdfBand(run, "footer", run.fSize, 30), 20, 50, script, continuation, run.BottomMargin});
    });
}

} // namespace PDFModule
