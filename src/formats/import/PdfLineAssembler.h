#pragma once

#include "formats/import/PdfGluedCues.h"
#include "formats/import/PdfHeaderBand.h"
#include "formats/import/PdfInlineParentheticals.h"
#include "formats/import/PdfLine.h"
#include "formats/import/PdfMarkSpacing.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// Writes the lines of one PDF page from the top down, two spaces before each, with a blank line where the
// layout breaks a paragraph: a wider gap than the page's usual line spacing, a line that starts further left
// than the line above, a line at the indent of the body line above whose first word would have fitted in the
// room left on that line (on this page, or at the foot of the page before where that line is its paragraph's
// only one there, leaves its sentence open or has room below it for the sentence the page goes on with, which
// no page break moves, or where the program is seen breaking its pages wherever the lines run out), a line
// at the top of a page whose sentence would have fitted on the lines left free under the sentence the page
// before ended its foot with, a paragraph of one line at the top of a page whose foot before left its
// sentence open above the body's lowest line that two pages' feet show, or, on a page without a measured
// spacing, the same indent under a line ending with a full stop; on a title page, every line, and after its
// last. The columns of speeches set side by side are read one after the other, and a cue printed as action
// with its speech glued on after it stands over that speech. A word the wrap broke after its hyphen, between
// two marks ("him," over ".") or after marks the writer sets tight to the word after them ("ivvu..." over
// "appudu") is joined again, and so is a line of capitals, or one opening with a bracket, that goes on with
// a sentence left open on the line above it at the same indent, or a line that goes on with a scene heading
// or an outline's step title the wrap cut, a line under it on the same page. Page furniture is written but
// moves no measure; the header band, and a continued cue among the first three lines of a page that goes on
// with the speech "(MORE)" ended on the page before, are left out, and so is a number alone where page
// numbers stand, at the top or the bottom of the page apart from its body or at the top right beside its
// first line off that line's baseline, or where a step's number stands, over its step's first line. A
// script's line of the next step's number and its title, apart from the lines around it, is noted as that
// step's title, and so is each paragraph an outline sets apart as a title (a blank line above and below it at
// the left margin), its wrapped lines joined. A paragraph that keeps the indent of the one above right of the
// body's left margin opens after indentKeptBreak. A block set in under action, a card's lines, has the
// action's room. In an outline's text, which has no types to part a script's elements, a line off the
// indent of the line above opens a paragraph, but for the wrapped rest of a parenthetical, of a heading
// numbered left of it or of a card set centred, and so does a parenthetical under the end of a clause, and
// a page's first line where it is one of capitals right over a line at another indent, as a cue stands.
namespace PdfLineAssembler {

struct PageEnd
{
    // The y of the last body line written, 0 when there was none.
    int previousY = 0;
    // Where the last line of the sorted page stands, written or not.
    int lastX = 0;
    int lastY = 0;
};

// The body line written last and the right margin the lines at its indent share on its page: the next
// body line, on that page or at the top of the next, is measured against the room left on it.
struct LineAbove
{
    pdfLine line;
    // Its output line's text: the line itself, or the lines before that it goes on with it.
    QString writtenAs;
    // Where that text starts in the assembly's text.
    qsizetype writtenAt = 0;
    int rightEnd = 0;
    // No mark was written after it, so the next line can go on it; the rest of a word it broke goes on
    // it across the marks.
    bool lastWritten = true;
    // A paragraph break was written before it: it is its paragraph's first line.
    bool opensParagraph = false;
    // It stands at the foot of the page before the one being assembled.
    bool onPageBefore = false;
    // The line spacing of its page, 0 when not measured.
    int spacing = 0;
    // It stands in a block the writer set in with spaces right of the body's left margin, under no cue:
    // action, which wraps at the action's margin.
    bool setIn = false;
    // The break before it kept the indent of the paragraph above, right of the body's left margin: it opens
    // a piece of a speech its writer split, as a song's lines are.
    bool keepsIndent = false;
    // The widest right end of the lines of its paragraph above it at its indent: the width its paragraph's
    // wrap has shown so far, 0 when it opens its paragraph.
    int paragraphRight = 0;
    // The break before it was its writer's, a line under the line above, as the room left on that line
    // showed or the speech's verse did: a paragraph a blank line under another is one the wrap may have cut.
    bool writersBreak = false;
    // It stands in a speech: under a cue, or going on with the lines or keeping the indent of the pieces of
    // a speech. Verse is a speech's; action is prose.
    bool inSpeech = false;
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
    // A paragraph ends before the next body line: the title page's last line is a paragraph of its own,
    // and so is the line above a step's number at the foot of the page.
    bool paragraphEnds = false;
    // The text of the line written last.
    QString lastLineText;
    // The page written last ended with "(MORE)" under its last body line: a speech goes on overleaf.
    bool speechGoesOn = false;
    std::optional<LineAbove> above;
    PdfHeaderBand band;
    // The number of the page being assembled, from 1.
    int page = 0;
    // The number of the last step whose number came, in a script whose steps are numbered.
    int stepNumber = 0;
    // The lines that print a numbered step's title over its script ("2. Arrival"), or an outline's step
    // titles, in their order, as they are written: each starts its step.
    QStringList stepTitles;
    // An outline's pages so far set a step's title apart in a bold face.
    bool boldTitles = false;
    // A gap of two spaces after a sentence was seen: the writer types two, and the wrap keeps room for both.
    bool twoSpacedSentences = false;
    // The y of the lowest body line of the pages so far, a title page's aside: the body reaches at least
    // that low on every page. 0 before the first.
    int lowestY = 0;
    // The y of each page's last body line so far, a title page's aside, and the lowest that two of them
    // share: the body's lowest line, 0 before two pages showed it.
    QSet<int> feet;
    int sharedFootY = 0;
    // The smallest x of the body lines of the pages so far that open with no digit (a scene number may
    // stand left of a heading), a title page's aside: the body's left margin. 0 before the first.
    int bodyLeft = 0;
    // The widest right margin that two lines at each indent, by x, shared on a page of the body so far.
    QHash<int, int> rightEnds;
    // How the writer sets marks between words, on the pages so far and the one being assembled.
    PdfMarkSpacing markSpacing;
    // A speech opened with a parenthetical set inline before its words: the program sets the ones inside
    // a speech inline too.
    bool inlineParentheticals = false;
    // What the speech's line written last left of a parenthetical set inline.
    PdfInlineParentheticals::Left parentheticalLeft = PdfInlineParentheticals::Left::nothing;
    // The cues the program printed as action with their speeches glued on, found so far.
    PdfGluedCues gluedCues;
    // A page broke off a sentence at its foot after another sentence ended on that line: the program
    // breaks its pages where the lines run out, never between sentences by choice.
    bool breaksWhereLinesRunOut = false;
};

// The line written between two paragraphs where the second stands at the indent of the first, right of
// the body's left margin, as the pieces of a speech a page break or the writer split do: it is blank but
// for the indent the speech keeps, so it breaks the paragraph as a blank line does.
inline constexpr QLatin1StringView indentKeptBreak("  ");

// The text ends a sentence, a closing bracket or quote after its stop.
bool endsSentence(const QString& text);

// pageLines holds at least one line; they are sorted in place.
PageEnd assemblePageLines(QList<pdfLine>& pageLines, Assembly& assembly);

} // namespace PdfLineAssembler
