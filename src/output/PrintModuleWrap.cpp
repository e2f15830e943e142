/*
 * Breaks the run's body text and title page into lines and pages. Both work from unzoomed sizes,
 * and the results go back into the run for the renderer. The run's page must exist and
 * createFontArrays must have filled the width tables for the matching font before either is
 * called.
 */
#include "output/PrintModule.h"

#include "output/OutputWrap.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/RuntimeException.h"

namespace PrintModule {

void printWrap(PrintRun& run)
{
    withTrail("PrintModule.printWrap", [&] {
        const int headerOffset = getHeaderOffset(run);
        const int footerOffset = getFooterOffset(run);
        // "H" is measured unzoomed, as every other width of the layout; the page then draws at the zoom.
        Graphics& page = requireObject(run.g.get(), "PrintModule.g").graphics();
        page.TextSize = run.printSize;
        // The width is rounded to a whole number, like the table entries.
        const double hWidth = NumberText::toInt32(page.StringWidth(QStringLiteral("H")));
        // The zoomed size is restored because the same graphics draws the page afterwards.
        page.TextSize = run.printSize * run.zoomRatio;
        OutputWrap wrap({run.printData,
                         run.gathered.props,
                         run.wrapWidths,
                         run.lineHeight,
                         static_cast<double>(run.bracketWidth),
                         hWidth,
                         {run.pageWidth, run.pageHeight, run.leftMargin, run.rightMargin, run.topMargin,
                          run.bottomMargin, headerOffset, footerOffset},
                         run.scriptMode,
                         run.smartBreaks,
                         run.printSceneNumbers,
                         [&run](int position) { return getLastBreak(run, position); }},
                        run.wrapResults());
        wrap.run();
        // The line index is built from the wrap's results and the step ends, so it has to follow
        // the wrap.
        run.indexLines(run.gathered.stepEndPos);
    });
}

void wrapTitlePage(PrintRun& run)
{
    run.wrapTitlePage(run.lineHeight, {run.pageWidth, run.pageHeight, run.topMargin, run.bottomMargin});
}

} // namespace PrintModule
