/*
 * Holds a title page's text and records, has them wrapped into lines and pages, and steps a
 * drawing through the result. The snapshot comes first, since wrapping, paragraph lookup and the
 * walk all read it. The walk then uses the wrap results, which must belong to the same snapshot.
 * It works out each line's height and paragraph record, while placeLine and spaceGap settle the
 * horizontal side from that record.
 */
#include "output/TitlePageLayout.h"

#include "app/CanvasFieldGlobals.h"
#include "app/charProps.h"
#include "editor/CanvasField.h"
#include "output/OutputHost.h"
#include "output/OutputMetrics.h"
#include "output/TitlePageText.h"
#include "platform/FailureTrail.h"
#include "platform/NumberText.h"

namespace {

constexpr int centred = 1;
constexpr int rightAligned = 2;
constexpr int justified = 3;

// A paragraph's own indent from the page edge, or the page margin when it has none ("0.00").
int indent(const QString& inches, int pageMargin, double zoom)
{
    // Only the exact string "0.00" means no indent of its own; any other spelling of zero puts the
    // text at the page edge.
    if (inches == QLatin1String("0.00"))
        return int(pageMargin * zoom);
    // The zoom is applied before the cut to a whole number: 0.50 inches at 96 dpi and zoom 1.5
    // give 72.
    return int(val(inches) * CanvasFieldGlobals::screenDPI * zoom);
}

} // namespace

double TitlePageLayout::PlacedLine::startX(double width) const
{
    // With usable 600, left 100 and a width of 200, the line starts at 300.
    if (alignment == centred)
        return (usable - width) / 2 + left;
    if (alignment == rightAligned)
        return pageRight - right - width;
    // Justified lines start here too; their width comes from the spaces, not from the start.
    return left;
}

void TitlePageLayout::setTPProps()
{
    withTrail("TitlePageLayout.setTPProps",
              [this] { TitlePageText::snapshot(OutputHost::titlePageField(), titleData, TPProps, TPCount); });
}

void TitlePageLayout::wrapTitlePage(WidthTables& wrapWidths, int lineHeight, const Page& page,
                                    const TitlePageWrap::Results& results) const
{
    withTrail("TitlePageLayout.wrapTitlePage", [&] {
        const CanvasField& field = OutputHost::titlePageField();
        // TitlePageWrap keeps a reference to these inputs, and they refer to the snapshot itself,
        // so neither may change or go away before run returns.
        const TitlePageWrap::Inputs inputs{.text = titleData,
                                           .props = TPProps,
                                           .count = TPCount,
                                           .widths = wrapWidths,
                                           .lineHeight = lineHeight,
                                           .pageWidth = page.pageWidth,
                                           .pageHeight = page.pageHeight,
                                           .topMargin = page.topMargin,
                                           .bottomMargin = page.bottomMargin,
                                           .fieldLeftMargin = field.LeftMargin,
                                           .fieldRightMargin = field.RightMargin,
                                           .dpi = CanvasFieldGlobals::screenDPI};
        TitlePageWrap(inputs, results).run();
    });
}

int TitlePageLayout::getLastTPBreak(int position) const
{
    return withTrail("TitlePageLayout.getLastTPBreak",
                     [&] { return TitlePageWrap::lastBreak(TPProps, TPCount, position); });
}

TitlePageLayout::PlacedLine TitlePageLayout::placeLine(const QString& text, int breakPos,
                                                       const Frame& frame) const
{
    const CharFormats::Entry& paragraph = paragraphFormatKeptOn(TPProps.at(breakPos));
    PlacedLine placed;
    placed.trimmed = TitlePageWrap::withoutTrailingSpace(text);
    placed.left = indent(paragraph.LM, frame.leftMargin, frame.zoom);
    placed.right = indent(paragraph.RM, frame.rightMargin, frame.zoom);
    placed.pageRight = frame.pageRight;
    placed.usable = frame.pageRight - placed.left - placed.right;
    placed.alignment = paragraph.alignment;
    placed.justified = placed.alignment == justified;
    return placed;
}

double TitlePageLayout::spaceGap(const PlacedLine& placed, const QString& text, int start, bool lastLine,
                                 const Frame& frame, const std::function<double(int)>& widthAt) const
{
    // Needs the untrimmed line, because the trimmed one has lost the break that tells a
    // paragraph's end from a wrap.
    const bool wrapped = !text.endsWith(paragraphBreak) && !lastLine;
    if (!placed.justified || !wrapped)
        return frame.spaceWidth;
    // Counting only the trimmed characters keeps trailing spaces from taking a share: 60 units of
    // room left over 6 inner spaces make 10 each.
    return TitlePageWrap::justificationGap(titleData, start, int(placed.trimmed.size()), placed.usable,
                                           frame.spaceWidth, widthAt);
}

bool TitlePageLayout::opensParagraph(int last) const
{
    // Record 1 also serves as the first paragraph's format when no break is found, so its flag
    // counts only if the text really begins with a break.
    const bool afterFirst = last >= 2 || (last == 1 && titleData.startsWith(paragraphBreak));
    return afterFirst && last <= TPCount && TPProps.at(last).isLineBreak;
}

void TitlePageLayout::renderTitlePage(const Walk& walk, const TitlePageWrap::Results& wrap,
                                      TitlePageDrawing& drawing) const
{
    withTrail("TitlePageLayout.renderTitlePage", [&] {
        const int lines = wrap.lines;
        int leading = OutputMetrics::leading(TPProps, TPCount, 1, walk.lineHeight);
        double y = walk.top;
        for (int w = walk.first; w <= walk.last; ++w) {
            const int start = wrap.nLines.at(w);
            const int next = wrap.nLines.at(w + 1);
            drawing.renderTPLine(titleData.mid(start - 1, next - start), start, y, getLastTPBreak(start), w);
            const int p = next - 1;
            const bool paragraphNext = w < lines && opensParagraph(p);
            // The test on w comes first because PageAtLine has no entry after the last line.
            const bool pageEnds = w < lines && wrap.PageAtLine.at(w) < wrap.PageAtLine.at(w + 1);
            // Space before a paragraph is dropped at a page end, as the next line starts at the
            // top anyway.
            const int spaceBefore = paragraphNext && !pageEnds
                                        ? paragraphFormatKeptOn(TPProps.at(p)).spacebefore * walk.lineHeight
                                        : 0;
            // Changed before y moves, so the step down to a new paragraph already uses that
            // paragraph's leading.
            if (paragraphNext)
                leading = OutputMetrics::leading(TPProps, TPCount, p, walk.lineHeight);
            if (pageEnds) {
                // A refusal leaves the walk at once, and endLastPage is then not called.
                if (!drawing.endPage())
                    break;
                y = walk.top;
            } else {
                if (w == lines)
                    drawing.endLastPage();
                // A line height of 16, space before of 16 and leading of 8 at zoom 1.5 move y down
                // by 60.
                y += (walk.lineHeight + spaceBefore + leading) * walk.zoom;
            }
        }
    });
}
