/*
 * Lays out the body and the title page by passing the run's text, records, wrap widths and page
 * measures to the shared wrapping code, which writes lines and pages back into the run.
 */
#include "output/ExportModule.h"
#include "output/OutputWrap.h"
#include "output/PDFModule.h"

#include "platform/FailureTrail.h"
#include "platform/NumberText.h"
#include "platform/RuntimeException.h"

namespace PDFModule {

void pdfWrap(PdfJob& run)
{
    withTrail("PDFModule.pdfWrap", [&] {
        const int headerOffset = getHeaderOffset(run);
        const int footerOffset = getFooterOffset(run);
        // In the face the document holds: after the width tables, the bold italic one.
        const PdfDocument& doc = requireObject(run.pdfDoc.get(), "PDFModule.pdfDoc");
        // Brought to a whole number, unlike bracketWidth, which keeps its fraction.
        const double hWidth = NumberText::toInt32(doc.GetTextWidth(QStringLiteral("H")));
        OutputWrap wrap({run.data,
                         run.job.gathered.props,
                         run.wrapWidths,
                         run.lineheight,
                         run.bracketWidth,
                         hWidth,
                         {run.pageWidth, run.pageHeight, run.LeftMargin, run.RightMargin, run.TopMargin,
                          run.BottomMargin, headerOffset, footerOffset},
                         run.scriptMode,
                         run.smartBreaks,
                         run.job.exportSceneNumbers,
                         [&run](int position) { return ExportModule::getLastBreak(run.job, position); }},
                        run.wrapResults());
        wrap.run();
        // Only after the wrap, since the index is built from the styledLines it has just filled.
        run.indexLines(run.job.gathered.stepEndPos);
    });
}

// Fills the same nLines, PageAtLine, lines and Pages as pdfWrap, so the title page must be drawn
// before the body is wrapped.
void wrapTitlePage(PdfJob& run)
{
    run.wrapTitlePage(run.lineheight, {run.pageWidth, run.pageHeight, run.TopMargin, run.BottomMargin});
}

} // namespace PDFModule
