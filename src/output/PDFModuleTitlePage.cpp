/*
 * Takes a copy of the title-page field's text and records, wraps that copy into lines and pages,
 * and finds breaks in it. The three functions share titleData, TPProps and TPCount, so setTPProps
 * has to run before the other two, and again after the field changes.
 */
#include "output/PDFModule.h"

#include "app/CanvasFieldGlobals.h"
#include "editor/CanvasField.h"
#include "output/OutputHost.h"
#include "output/TitlePageText.h"
#include "output/TitlePageWrap.h"
#include "platform/FailureTrail.h"

namespace PDFModule {

void setTPProps()
{
    withTrail("PDFModule.setTPProps",
              [] { TitlePageText::snapshot(OutputHost::titlePageField(), titleData, TPProps, TPCount); });
}

void wrapTitlePage()
{
    withTrail("PDFModule.wrapTitlePage", [] {
        const CanvasField& field = OutputHost::titlePageField();
        // Text and records come from the snapshot, but the side margins are read from the field at
        // the moment of wrapping. wrapWidths and lineheight must already be set for the title
        // page's font.
        const TitlePageWrap::Inputs inputs{.text = titleData,
                                           .props = TPProps,
                                           .count = TPCount,
                                           .widths = wrapWidths,
                                           .lineHeight = lineheight,
                                           .pageWidth = pageWidth,
                                           .pageHeight = pageHeight,
                                           .topMargin = TopMargin,
                                           .bottomMargin = BottomMargin,
                                           .fieldLeftMargin = field.LeftMargin,
                                           .fieldRightMargin = field.RightMargin,
                                           .dpi = CanvasFieldGlobals::screenDPI};
        TitlePageWrap(inputs, {nLines, PageAtLine, styledLines, lines, Pages}).run();
    });
}

int getLastTPBreak(int position)
{
    return withTrail("PDFModule.getLastTPBreak",
                     [&] { return TitlePageWrap::lastBreak(TPProps, TPCount, position); });
}

} // namespace PDFModule
