#include "output/PrintModule.h"

#include "output/OutputWrap.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/RuntimeException.h"

namespace PrintModule {

void printWrap()
{
    withTrail("PrintModule.printWrap", [] {
        const int headerOffset = getHeaderOffset();
        const int footerOffset = getFooterOffset();
        // "H" is measured unzoomed, as every other width of the layout; the page then draws at the zoom.
        Graphics& page = requireObject(g.get(), "PrintModule.g").graphics();
        page.TextSize = printSize;
        const double hWidth = NumberText::toInt32(page.StringWidth(QStringLiteral("H")));
        page.TextSize = printSize * zoomRatio;
        OutputWrap wrap({printData,
                         gathered.props,
                         wrapWidths,
                         lineHeight,
                         static_cast<double>(bracketWidth),
                         hWidth,
                         {pageWidth, pageHeight, leftMargin, rightMargin, topMargin, bottomMargin,
                          headerOffset, footerOffset},
                         scriptMode,
                         smartBreaks,
                         printSceneNumbers,
                         getLastBreak},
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
    titlePage.wrapTitlePage(wrapWidths, lineHeight, {pageWidth, pageHeight, topMargin, bottomMargin},
                            wrapResults());
}

} // namespace PrintModule
