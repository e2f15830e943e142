#pragma once

#include "formats/import/PdfHeaderBand.h"
#include "formats/import/PdfLine.h"

#include <QList>
#include <QString>

// Writes the lines of one PDF page from the top down, two spaces before each, with a blank line where
// the layout breaks a paragraph: a wider gap than the page's usual line spacing, a line that starts
// further left than the line above, or, on a page without a measured spacing, the same indent under a
// line ending with a full stop; on a title page, every line, and after its last. A word the wrap broke
// after its hyphen is joined again, and so is a line of capitals that goes on with a sentence left open on
// the line above it at the same indent. Page furniture is written but moves no measure; the header band, and
// a continued cue among the first three lines of a page that goes on with the speech "(MORE)" ended on the
// page before, are left out, and so is a number alone where page numbers stand, at the top or the bottom
// of the page, or where a step's number stands, over its scene's heading.
namespace PdfLineAssembler {

struct PageEnd
{
    // The y of the last body line written, 0 when there was none.
    int previousY = 0;
    // Where the last line of the sorted page stands, written or not.
    int lastX = 0;
    int lastY = 0;
};

struct Assembly
{
    // The text of every page so far.
    QString resultText;
    // The x of the previous body line, carried from page to page.
    int previousX = 0;
    bool importOutline = false;
    // A title page's lines are set one by one, not wrapped: each is a paragraph of its own.
    bool titlePage = false;
    // A paragraph ends before the next body line: the title page's last line is a paragraph of its own.
    bool paragraphEnds = false;
    // The text of the line written last.
    QString lastLineText;
    // The page written last ended with "(MORE)" under its last body line: a speech goes on overleaf.
    bool speechGoesOn = false;
    PdfHeaderBand band;
    // The number of the page being assembled, from 1.
    int page = 0;
};

// pageLines holds at least one line; they are sorted in place.
PageEnd assemblePageLines(QList<pdfLine>& pageLines, Assembly& assembly);

} // namespace PdfLineAssembler
