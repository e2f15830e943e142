/*
 * Takes a snapshot of the title page field into the module's shared title page state and breaks it
 * into lines and pages. The wrap and the break lookup read that snapshot instead of the field's
 * text, so setTPProps has to run first and again after an edit. The wrap also needs the width
 * tables and page settings to be filled, and leaves its lines and page numbers in module
 * variables.
 */
#include "output/PrintModule.h"

#include "app/CanvasFieldGlobals.h"
#include "editor/CanvasField.h"
#include "output/OutputHost.h"
#include "output/TitlePageText.h"
#include "output/TitlePageWrap.h"
#include "platform/FailureTrail.h"

namespace PrintModule {

void setTPProps()
{
    withTrail("PrintModule.setTPProps",
              [] { TitlePageText::snapshot(OutputHost::titlePageField(), titleData, TPProps, TPCount); });
}

void wrapTitlePage()
{
    withTrail("PrintModule.wrapTitlePage", [] {
        // The side margins come from the field itself, while the top and bottom margins are those
        // of the page settings.
        const CanvasField& field = OutputHost::titlePageField();
        const TitlePageWrap::Inputs inputs{.text = titleData,
                                           .props = TPProps,
                                           .count = TPCount,
                                           .widths = wrapWidths,
                                           .lineHeight = lineHeight,
                                           .pageWidth = pageWidth,
                                           .pageHeight = pageHeight,
                                           .topMargin = topMargin,
                                           .bottomMargin = bottomMargin,
                                           .fieldLeftMargin = field.LeftMargin,
                                           .fieldRightMargin = field.RightMargin,
                                           .dpi = CanvasFieldGlobals::screenDPI};
        TitlePageWrap(inputs, {nLines, PageAtLine, styledLines, lines, Pages}).run();
    });
}

int getLastTPBreak(int position)
{
    return withTrail("PrintModule.getLastTPBreak",
                     [&] { return TitlePageWrap::lastBreak(TPProps, TPCount, position); });
}

} // namespace PrintModule
