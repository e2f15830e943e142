#include "output/PagedOutput.h"

#include "output/OutputMetrics.h"
#include "platform/RuntimeException.h"

namespace {

constexpr int sceneHeading = 1;

const charProps& recordAt(const GatheredText& gathered, int position)
{
    if (position < 0 || position > gathered.upperBound())
        throw RuntimeException::outOfBounds(QStringLiteral("record %1").arg(position));
    return gathered.props.at(position);
}

bool isHeadingBreak(const GatheredText& gathered, int position)
{
    const charProps& record = recordAt(gathered, position);
    return record.isLineBreak && record.element() == sceneHeading;
}

// The nearest heading break at or before position, else record 0 while it keeps an emptied first
// heading; -1 when there is neither.
int headingRecordBefore(const GatheredText& gathered, int position)
{
    for (int p = position; p >= 1; --p)
        if (isHeadingBreak(gathered, p))
            return p;
    return gathered.opensWithEmptiedParagraph() && gathered.props.first().element() == sceneHeading ? 0 : -1;
}

int pageOf(const QList<int>& pageAtLine, int line)
{
    if (line < 0 || line >= pageAtLine.size())
        throw RuntimeException::outOfBounds(QStringLiteral("line %1").arg(line));
    return pageAtLine.at(line);
}

} // namespace

OutputWrap::Results PagedOutput::wrapResults()
{
    return {nLines, PageAtLine, lines, Pages, styledLines, sceneNumbers};
}

TitlePageWrap::Results PagedOutput::titlePageResults()
{
    return {nLines, PageAtLine, styledLines, lines, Pages};
}

void PagedOutput::indexLines(const QList<int>& stepEndPos)
{
    styledLineIndex = SortedLookup(styledLines);
    stepEndIndex = SortedLookup(stepEndPos);
}

void PagedOutput::wrapTitlePage(int lineHeight, const TitlePageLayout::Page& page)
{
    titlePage.wrapTitlePage(wrapWidths, lineHeight, page, titlePageResults());
}

double PagedOutput::widthAt(int position, bool headerFooter, bool forTitlePage, const QString& body,
                            const QList<charProps>& records, int bound)
{
    if (headerFooter)
        return renderWidths.widthAt(band.HFData, band.HFProps, static_cast<int>(band.HFProps.size()) - 1,
                                    position);
    if (forTitlePage)
        return renderWidths.widthAt(titlePage.titleData, titlePage.TPProps, titlePage.TPCount, position);
    return renderWidths.widthAt(body, records, bound, position);
}

PagedOutput::ContinuedScene PagedOutput::continuedScene(const GatheredText& gathered, int position,
                                                        int line) const
{
    ContinuedScene scene;
    scene.heading = headingRecordBefore(gathered, position);
    const int page = pageOf(PageAtLine, line);
    if (scene.heading < 0) {
        scene.count = page;
        return scene;
    }
    // Record 0 has no line of its own: the emptied heading is line 1.
    const int headingLine = scene.heading > 0 ? gathered.props.at(scene.heading).linenum : 1;
    scene.count = page - pageOf(PageAtLine, headingLine);
    // A shared break at record 1 heads line 1 and line 2 and is numbered for each.
    scene.number = line == 2 && gathered.opensWithSharedBreak()
                       ? 2
                       : OutputMetrics::sceneNumber(sceneNumbers, scene.heading);
    return scene;
}

bool PagedOutput::continuesScene(const GatheredText& gathered, int line) const
{
    if (line < 0 || line >= nLines.size())
        throw RuntimeException::outOfBounds(QStringLiteral("line %1").arg(line));
    if (pageOf(PageAtLine, line) < 2)
        return false;
    const int start = nLines.at(line);
    // Record 1 is the first paragraph's own format, not a break before line 2, unless an edit emptied that
    // paragraph: then it is the break that opens the paragraph after it, like any other.
    const int lowestBreak = gathered.opensWithEmptiedParagraph() ? 1 : 2;
    const bool opensScene = (start - 1 >= lowestBreak && isHeadingBreak(gathered, start - 1)) ||
                            (start >= 1 && start <= gathered.upperBound() && isHeadingBreak(gathered, start));
    return !opensScene;
}
