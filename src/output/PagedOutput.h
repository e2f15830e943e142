#pragma once

#include "output/GatheredText.h"
#include "output/HeaderFooterBand.h"
#include "output/OutputWrap.h"
#include "output/SortedLookup.h"
#include "output/TitlePageLayout.h"
#include "output/TitlePageWrap.h"
#include "output/WidthTables.h"

#include <QList>
#include <QString>

// What a print or preview run and a PDF run lay out alike: their width tables, title page, band and the
// wrap's lines and pages. The two runs only draw them apart, so the lookups over them are written here once.
struct PagedOutput
{
    // Character widths: render tables for the drawing, wrap tables for the line breaks, so a zoom or a
    // document's faces never move a break.
    WidthTables renderWidths;
    WidthTables wrapWidths;
    // The title page's text, records and layout (TitlePageLayout.h); the header or footer band being drawn,
    // with its records (HeaderFooterBand.h).
    TitlePageLayout titlePage;
    HeaderFooterBand band;
    // The wrap of the text into lines and pages: the first position of every line with the end sentinel
    // after the last, the page of every line (both with a placeholder 0), the lines holding styled
    // characters; the break record before each scene heading pagination found, in text order (index 0
    // holds 0).
    QList<int> nLines;
    QList<int> PageAtLine;
    int lines = 0;
    int Pages = 0;
    QList<int> styledLines;
    QList<int> sceneNumbers;
    // The body's styledLines and the run's heading band ends (GatheredText::stepEndPos) as the drawing asks
    // them once per line: indexed after the body's wrap, which every line of a long script would otherwise
    // walk whole.
    SortedLookup styledLineIndex;
    SortedLookup stepEndIndex;

    // The scene a continued page's top label names, found from the last position before the page that
    // opens at the line: its heading record (a break, 0 for an emptied first heading, -1 when the page is
    // in no scene), the pages it has run to by the page, counted from its heading's page, and its number
    // (0 for none).
    struct ContinuedScene
    {
        int heading = -1;
        int count = 0;
        int number = 0;
    };
    ContinuedScene continuedScene(const GatheredText& gathered, int position, int line) const;
    // Whether the line goes on with the scene of the page before: on page 2 or later, where no heading
    // opens.
    bool continuesScene(const GatheredText& gathered, int line) const;

    OutputWrap::Results wrapResults();
    TitlePageWrap::Results titlePageResults();
    void wrapTitlePage(int lineHeight, const TitlePageLayout::Page& page);
    void indexLines(const QList<int>& stepEndPos);
    // The width of the character at a position of the band, of the title page, or of the body given with
    // its records up to bound.
    double widthAt(int position, bool headerFooter, bool forTitlePage, const QString& body,
                   const QList<charProps>& records, int bound);
};
