#pragma once

#include "formats/import/PdfLine.h"

#include <QList>
#include <QString>

struct PdfRun;

// The page header an export writes above the body of each page: one line at the same height whose text is
// the same on every page but for the page number, which grows with the page, or in an outline the same on
// every page, as its project line. It is page furniture, not a line of the script.
class PdfHeaderBand
{
public:
    // The band the last two pages open with, their top lines alike but for one number one higher on the
    // last, or alike to their numbers (in a script the writer's line); no band when they differ otherwise,
    // hold nothing but a page number, or stand no further above the page's next line than the body's lines
    // are apart, as a line of the body does (over a body of one line on both pages, there is no spacing to
    // stand apart by). From the runs of the document's last two pages, and its page count.
    static PdfHeaderBand find(const QList<PdfRun>& beforeLast, const QList<PdfRun>& last, int pages,
                              bool outline);
    // The band of an outline of one page, which no second page repeats: its top line, over the line that
    // opens the first step ("1. OPENING"), and standing further above it than the body's lines are apart.
    static PdfHeaderBand findOverFirstStep(const QList<PdfRun>& page);

    // The line stands where the band does on the page, with the band's text and that page's number.
    bool holds(const pdfLine& line, int page) const;
    // The line stands where the band does with the band's text, the writer's line in a script's band
    // included: above the body, it tells nothing of the body's margins.
    bool standsInPlace(const pdfLine& line) const;
    // The band stands apart above the body of this page too; where it does not, a line like it on the
    // page is the writer's.
    bool standsApartOn(const QList<pdfLine>& pageLines) const;

private:
    // The line's text without its spaces and digits; empty when the document has no band.
    QString key;
    int y = 0;
    // The body's line spacing on the pages the band was found on.
    int spacing = 0;
    // The numbers in the last page's band, the page number among them at pageNumberAt, -1 when none is.
    QList<qlonglong> numbers;
    qsizetype pageNumberAt = 0;
    int lastPage = 0;
    // The line is alike on the last two pages, numbers and all: in a script it is the writer's, a line of
    // the text, though it heads the pages as a band does.
    bool writers = false;
};
