/*
 * Holds the lookups that paged runs share once their text is wrapped: character widths, and the
 * scene a page carries on from. The wraps fill the line and page lists through the two results
 * methods, indexLines then prepares the per-line lookups, and the scene questions read the lists
 * against the gathered records. A position or line outside its list throws instead of giving a
 * wrong answer.
 */
#include "output/PagedOutput.h"

#include "editor/SceneIndex.h"
#include "output/GatheredText.h"
#include "output/OutputMetrics.h"
#include "platform/RuntimeException.h"

namespace {

constexpr int sceneHeading = 1;

// Position 0 is accepted as well as the last record, because the opening of the text has a record
// of its own.
const charProps& recordAt(const GatheredText& gathered, int position)
{
    if (position < 0 || position > gathered.upperBound())
        throw RuntimeException::outOfBounds(QStringLiteral("record %1").arg(position));
    return gathered.props.at(position);
}

// A break carries the format of the paragraph that follows it, so a heading break stands just
// before its heading.
bool isHeadingBreak(const GatheredText& gathered, int position)
{
    const charProps& record = recordAt(gathered, position);
    return record.isLineBreak && paragraphFormatKeptOn(record).element == sceneHeading;
}

// The nearest heading break at or before position; 0 when there is none.
int headingBreakBefore(const GatheredText& gathered, int position)
{
    for (int p = position; p >= 1; --p)
        if (isHeadingBreak(gathered, p))
            return p;
    return 0;
}

int headingRecordBefore(const GatheredText& gathered, int position)
{
    // A 0 from the search means no heading break was found. The text's opening then decides, from
    // the element of record 0, whether a first heading without a break still counts.
    return gathered.textOpening().headingRecordBefore(headingBreakBefore(gathered, position), [&gathered] {
        return gathered.paragraphFormatOn(0).element;
    });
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

// These are the members the body's wrap fills too, without sceneNumbers, so only the latest wrap
// can be read from them.
TitlePageWrap::Results PagedOutput::titlePageResults()
{
    return {nLines, PageAtLine, styledLines, lines, Pages};
}

// Call again after each body wrap; the indexes do not follow later changes to the lists.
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
    // The band takes precedence over the title page, and the title page over the body. HFProps has
    // a record at index 0, so six records make 5 the last position.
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
        // Without a scene the count is the page number itself, and the scene's number stays 0.
        scene.count = page;
        return scene;
    }
    const int headingLine =
        TextOpening::headingLine(scene.heading, [&gathered](int k) { return gathered.props[k].linenum; });
    // A heading on page 3 and a line on page 5 give a count of 2.
    scene.count = page - pageOf(PageAtLine, headingLine);
    scene.number = SceneIndex::numberOfLine(SceneIndex::numberOf(sceneNumbers, scene.heading), line,
                                            gathered.opensWithSharedBreak());
    return scene;
}

bool PagedOutput::continuesScene(const GatheredText& gathered, int line) const
{
    if (line < 0 || line >= nLines.size())
        throw RuntimeException::outOfBounds(QStringLiteral("line %1").arg(line));
    if (pageOf(PageAtLine, line) < 2)
        return false;
    // A line may start just past the last record, after the text's closing break, where no break stands;
    // a position further on is another text's, and fails.
    const auto headingBreakAt = [&gathered](int position) {
        return position != gathered.upperBound() + 1 && isHeadingBreak(gathered, position);
    };
    return !gathered.textOpening().opensScene(nLines.at(line), headingBreakAt);
}
