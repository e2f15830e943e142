#include "output/ExportModule.h"
#include "output/OutputWrap.h"
#include "output/PDFModule.h"

#include "platform/FailureTrail.h"
#include "platform/NumberText.h"
#include "platform/RuntimeException.h"

namespace PDFModule {

void pdfWrap()
{
    withTrail("PDFModule.pdfWrap", [] {
        const int headerOffset = getHeaderOffset();
        const int footerOffset = getFooterOffset();
        // In the face the document holds: after the width tables, the bold italic one.
        const PdfDocument& doc = requireObject(pdfDoc.get(), "PDFModule.pdfDoc");
        const double hWidth = NumberText::toInt32(doc.GetTextWidth(QStringLiteral("H")));
        OutputWrap wrap({data,
                         ExportModule::gathered.props,
                         wrapWidths,
                         lineheight,
                         bracketWidth,
                         hWidth,
                         {pageWidth, pageHeight, LeftMargin, RightMargin, TopMargin, BottomMargin,
                          headerOffset, footerOffset},
                         scriptMode,
                         smartBreaks,
                         ExportModule::exportSceneNumbers,
                         ExportModule::getLastBreak},
                        {nLines, PageAtLine, lines, Pages, styledLines, sceneNumbers});
        wrap.run();
    });
}

TitlePageWrap::Results wrapResults()
{
    return {nLines, PageAtLine, styledLines, lines, Pages};
}

void wrapTitlePage()
{
    titlePage.wrapTitlePage(wrapWidths, lineheight, {pageWidth, pageHeight, TopMargin, BottomMargin},
                            wrapResults());
}

} // namespace PDFModule
