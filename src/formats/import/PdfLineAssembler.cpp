#include "formats/import/PdfLineAssembler.h"

#include "formats/import/ContinuedCue.h"
#include "formats/import/PdfLineComparer.h"
#include "formats/import/ScreenplayLineClassifier.h"
#include "formats/import/ScriptLineCleanup.h"

#include <QHash>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

using PdfLineAssembler::Assembly;

constexpr QChar paragraphEnd(u'\r');

bool is(const QString& text, const char* literal)
{
    return text.compare(QLatin1String(literal), Qt::CaseInsensitive) == 0;
}

// The scene's numbers may stand beside the "CONTINUED:" that opens its next page.
bool isPageMark(const QString& line)
{
    const QString text = ScriptLineCleanup::withoutSceneNumbers(line.trimmed());
    return text.startsWith(QLatin1String("CONTINUED:"), Qt::CaseInsensitive) || is(text, "(CONTINUED)") ||
           is(text, "(MORE)");
}

// "twenty-" at a line's end: the wrap broke the word after its hyphen.
bool endsWithBrokenWord(const QString& text)
{
    return text.size() >= 2 && text.endsWith(u'-') && text.at(text.size() - 2).isLetter();
}

// The smallest step of at least 9 units from a counted line down to the next line.
int measureLineSpacing(const QList<pdfLine>& lines)
{
    int spacing = 0;
    int previousY = 0;
    for (const pdfLine& line : lines) {
        if (line.y < previousY) {
            const int gap = previousY - line.y;
            if (gap >= 9 && (spacing == 0 || gap < spacing))
                spacing = gap;
        }
        if (!isPageMark(line.text) && !line.text.trimmed().isEmpty())
            previousY = line.y;
    }
    return spacing;
}

// The right end of the widest line at each indent of a page, by x: the wrap width is at least that wide.
using RightEnds = QHash<int, int>;

RightEnds measureRightEnds(const QList<pdfLine>& lines)
{
    RightEnds ends;
    for (const pdfLine& line : lines) {
        int& end = ends[line.x];
        end = std::max(end, line.right);
    }
    return ends;
}

// What the output pass of one page has measured and written so far.
struct PagePass
{
    int spacing = 0;
    RightEnds rightEnds;
    int previousY = 0;
    // The line written last, when it is a body line.
    const pdfLine* lastBody = nullptr;

    // Rounding can set the lines of one indent a unit apart.
    int rightEndAt(int x) const
    {
        return std::max({rightEnds.value(x - 1), rightEnds.value(x), rightEnds.value(x + 1)});
    }
};

// Both lines' right ends are known, so the wrap can be measured.
bool widthsKnown(const pdfLine& above, const pdfLine& next)
{
    return above.right > above.x && next.right > next.x && !next.text.isEmpty();
}

// The next line's first word would have fitted on the line above, so the wrap did not move it there: the
// writer broke the line. The word is measured by the next line's mean character width, with a character
// to spare, since a proportional font's letters differ.
bool firstWordFits(const pdfLine& above, const pdfLine& next, int rightEnd)
{
    const qsizetype space = next.text.indexOf(u' ');
    const qsizetype word = space < 0 ? next.text.size() : space;
    const double character = double(next.right - next.x) / double(next.text.size());
    return above.right + double(word + 1) * character <= rightEnd;
}

bool holdsSmallLetter(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLower(); });
}

bool endsSentence(const QString& text)
{
    static const QString closers = QStringLiteral(")]\"'\u201D\u2019");
    qsizetype end = text.size();
    while (end > 0 && closers.contains(text.at(end - 1)))
        --end;
    return end > 0 && QStringLiteral(".!?:").contains(text.at(end - 1));
}

// A line of capitals that can be the last words of the sentence the line above leaves open.
bool endsOpenSentence(const QString& above, const QString& capitals)
{
    return holdsSmallLetter(above) && !endsSentence(above) && !holdsSmallLetter(capitals) &&
           !ScreenplayLineClassifier::opensScene(ScriptLineCleanup::withoutSceneNumbers(capitals.trimmed()));
}

enum class Join
{
    none,
    // The rest of a word the wrap broke after its hyphen.
    brokenWord,
    // Words of the sentence the line above left open.
    sentence,
};

// How a line that goes on with the paragraph joins the body line just above it at the same indent, where
// the wrap moved its first word down. A hyphen there broke a word ("twenty-" over "two"); one where the
// word would have fitted ends a cut-off speech ("Well, I-" over "I don't"), and a line of unknown width
// keeps its hyphen's word whole. A line without small letters goes on with a sentence the line above left
// open, since on its own it would read as a cue or a shot; a line of lower case goes on with its paragraph
// as it stands, and a line of capitals above is a cue, heading or transition of its own. An outline's
// lines of capitals are its step titles, and a scene heading opens a scene: neither goes on with the text
// above it.
Join joinOf(const pdfLine& line, const PagePass& pass, const Assembly& assembly)
{
    const pdfLine* above = pass.lastBody;
    if (above == nullptr || std::abs(line.x - above->x) > 1)
        return Join::none;
    const bool known = widthsKnown(*above, line);
    const bool moved = known && !firstWordFits(*above, line, pass.rightEndAt(above->x));
    if (endsWithBrokenWord(above->text) && (moved || !known))
        return Join::brokenWord;
    if (moved && !assembly.importOutline && endsOpenSentence(above->text, line.text))
        return Join::sentence;
    return Join::none;
}

bool breaksParagraph(const pdfLine& line, bool furniture, const PagePass& pass, const Assembly& assembly)
{
    const int extra = line.y < pass.previousY - pass.spacing ? pass.previousY - pass.spacing - line.y : 0;
    const bool startsLeft = assembly.previousX - line.x > 3 && !ContinuedCue::endsText(assembly.lastLineText);
    const bool widerGap = pass.spacing > 0 && extra >= 3 && !furniture;
    const bool afterSentence = pass.spacing == 0 && line.y < pass.previousY && line.x == assembly.previousX &&
                               assembly.lastLineText.endsWith(u'.');
    return startsLeft || widerGap || afterSentence;
}

// titleLine: a later line of a title page, which is a paragraph of its own.
void writeLine(const pdfLine& line, bool titleLine, PagePass& pass, Assembly& assembly)
{
    const bool furniture = isPageMark(line.text);
    // The break after a title page stands before the script's first body line, below the furniture at
    // the top of its page.
    const bool paragraphEnds = !furniture && std::exchange(assembly.paragraphEnds, false);
    const bool breaks = titleLine || paragraphEnds || breaksParagraph(line, furniture, pass, assembly);
    const Join join = breaks || furniture ? Join::none : joinOf(line, pass, assembly);
    if (breaks)
        assembly.resultText += paragraphEnd;
    if (join == Join::none) {
        assembly.resultText += QStringLiteral("  ");
    } else {
        // The line goes on the one above, the two halves of a broken word without a space between.
        assembly.resultText.chop(1);
        if (join == Join::sentence)
            assembly.resultText += u' ';
    }
    assembly.resultText += line.text + paragraphEnd;
    assembly.lastLineText = line.text;
    pass.lastBody = furniture ? nullptr : &line;
    if (is(line.text, "(MORE)"))
        assembly.speechGoesOn = true;
    else if (!furniture)
        assembly.speechGoesOn = false;
    if (!furniture) {
        if (line.y < pass.previousY || pass.previousY == 0)
            assembly.previousX = line.x;
        pass.previousY = line.y;
    }
}

// A step's number over its scene's heading, at the heading's indent, as an outline's script is printed.
bool numbersStep(const pdfLine& number, const pdfLine& next)
{
    return std::abs(number.x - next.x) <= 3 &&
           ScreenplayLineClassifier::opensScene(ScriptLineCleanup::withoutSceneNumbers(next.text.trimmed()));
}

// A number alone is furniture where page numbers stand, at the top or the bottom of its page, and where a
// step's number does; anywhere else it is the script's.
void leaveOutNumbers(QList<pdfLine>& body, bool importOutline)
{
    QList<pdfLine> kept;
    for (qsizetype k = 0; k < body.size(); ++k) {
        const pdfLine& line = body.at(k);
        const bool atEdge = k == 0 || k == body.size() - 1;
        if (ScriptLineCleanup::isNumberLine(line.text.trimmed(), importOutline) &&
            (atEdge || numbersStep(line, body.at(k + 1))))
            continue;
        kept.append(line);
    }
    body = kept;
}

} // namespace

namespace PdfLineAssembler {

PageEnd assemblePageLines(QList<pdfLine>& pageLines, Assembly& assembly)
{
    const pdfLineComparer byY(true);
    std::stable_sort(pageLines.begin(), pageLines.end(),
                     [&](const pdfLine& a, const pdfLine& b) { return byY.Compare(a, b) > 0; });
    assembly.lastLineText.clear();
    // A cue repeated overleaf belongs to the speech it continues; after action it opens a new speech.
    const bool speechGoesOn = std::exchange(assembly.speechGoesOn, false);
    // What is left out stands off the body's grid (a repeated cue sits closer above the speech), so it
    // measures no spacing either.
    QList<pdfLine> body;
    for (qsizetype k = 0; k < pageLines.size(); ++k) {
        const pdfLine& line = pageLines.at(k);
        const bool cue = speechGoesOn && k <= 2 && ContinuedCue::endsText(line.text);
        if (!cue && !assembly.band.holds(line, assembly.page))
            body.append(line);
    }
    leaveOutNumbers(body, assembly.importOutline);
    PagePass pass{measureLineSpacing(body), measureRightEnds(body)};
    for (qsizetype k = 0; k < body.size(); ++k)
        writeLine(body.at(k), assembly.titlePage && k > 0, pass, assembly);
    if (assembly.titlePage)
        assembly.paragraphEnds = true;
    return {pass.previousY, pageLines.last().x, pageLines.last().y};
}

} // namespace PdfLineAssembler
