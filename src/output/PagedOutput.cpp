#include "output/PagedOutput.h"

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
