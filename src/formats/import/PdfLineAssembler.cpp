#include "formats/import/PdfLineAssembler.h"

#include "formats/import/ContinuedCue.h"
#include "formats/import/PdfDualDialogue.h"
#include "formats/import/PdfLineComparer.h"
#include "formats/import/ScreenplayLineClassifier.h"
#include "formats/import/ScriptLineCleanup.h"

#include <QHash>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

using PdfLineAssembler::Assembly;
using PdfLineAssembler::endsSentence;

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

// The wrap breaks after a comma, a semicolon, a colon or a stop as it does after a space, so marks the
// writer set together ("him,.", "treason?)") may stand at the end of one line and the start of the next:
// another mark, or a bracket or a curly quote that closes (a straight quote may open a quotation).
bool breaksBetweenMarks(const QString& above, const QString& line)
{
    static const QString marks = QStringLiteral(",;:!?.");
    static const QString closers = QStringLiteral(")]\u201D\u2019");
    return !above.isEmpty() && !line.isEmpty() && marks.contains(above.back()) &&
           (marks.contains(line.front()) || closers.contains(line.front()));
}

// The wrap broke a word: after its hyphen, or between two of its marks.
bool breaksWord(const QString& above, const QString& line)
{
    return endsWithBrokenWord(above) || breaksBetweenMarks(above, line);
}

// The smallest step of at least 9 units from a counted line down to the next line. A page of only two
// lines shows a single step: where it holds a blank line, more than one and a half times the lines'
// height, the lines stand a blank line apart, at half the step.
int measureLineSpacing(const QList<pdfLine>& lines)
{
    int spacing = 0;
    int steps = 0;
    double height = 0;
    int previousY = 0;
    for (const pdfLine& line : lines) {
        if (line.y < previousY) {
            const int gap = previousY - line.y;
            steps += gap >= 9 ? 1 : 0;
            if (gap >= 9 && (spacing == 0 || gap < spacing))
                spacing = gap;
        }
        if (!isPageMark(line.text) && !line.text.trimmed().isEmpty()) {
            previousY = line.y;
            height = std::max(height, line.height);
        }
    }
    return steps == 1 && height > 0 && spacing > 2 * height ? spacing / 2 : spacing;
}

// A line may hang its last hyphen or dash past the wrap width ("dis-"), so it tells nothing of the width.
bool endsWithDash(const QString& text)
{
    return !text.isEmpty() && QStringLiteral("-\u2013\u2014").contains(text.back());
}

// The right margin at each indent of a page, by x: the wrap width is at least that wide. A line's last
// hyphen or dash may hang past the wrap width ("dis-"), so it is left out of the measure.
using RightEnds = QHash<int, int>;

int endBeforeHangingDash(const pdfLine& line)
{
    if (!endsWithDash(line.text) || line.right <= line.x)
        return line.right;
    return line.right - qRound(double(line.right - line.x) / double(line.text.size()));
}

// The margin the lines of one indent share: the widest right end that another line ends at too, in the
// same character's column (within half a character, for the rounding of positions), so that one line
// set past the margin (its closing marks hung out) moves no margin; none where no two lines share one.
std::optional<int> sharedRightEnd(QList<int> ends, double pitch)
{
    std::sort(ends.begin(), ends.end(), std::greater<>());
    for (qsizetype k = 1; k < ends.size(); ++k) {
        if (ends.at(k - 1) - ends.at(k) < pitch / 2)
            return ends.at(k - 1);
    }
    return std::nullopt;
}

// The marks a line ends with that a wrap may hang past its margin, as some programs hang a sentence's stop
// and its closing quote: a letter never stands past it.
int hangingMarksOf(const QString& text)
{
    static const QString marks = QStringLiteral(".,;:!?)]\"'\u201D\u2019");
    int count = 0;
    for (qsizetype k = text.size() - 1; k >= 0 && marks.contains(text.at(k)); --k)
        ++count;
    return count;
}

// The right ends of the lines of one indent, the widest mean character among them, and the widest line's
// end with the marks it may hang past the margin.
struct IndentEnds
{
    QList<int> ends;
    double pitch = 0;
    int widest = 0;
    int widestMarks = 0;
};

// The widest line ends past the margin the others share by more than the marks it ends with could hang
// (half a character spared for the rounding of positions, and never more than two marks): two short lines
// ended at one place by chance.
bool passesMargin(const IndentEnds& indent, int shared)
{
    const double hung = std::min(indent.widestMarks + 0.5, 2.0);
    return indent.widest - shared > hung * indent.pitch;
}

// The page's margin at each indent: the one its lines there share, else the widest line's; one that the
// widest line passes is no margin. One speech's wrap width is every speech's, and a page of verse may show
// none or one its short lines share by chance: a margin shared on a page of the body before widens the
// page's.
RightEnds measureRightEnds(const QList<pdfLine>& lines, Assembly& assembly)
{
    QHash<int, IndentEnds> indents;
    for (const pdfLine& line : lines) {
        if (line.right <= line.x || line.text.isEmpty() || isPageMark(line.text) || line.column != 0)
            continue;
        IndentEnds& indent = indents[line.x];
        const int end = endBeforeHangingDash(line);
        indent.ends << end;
        indent.pitch = std::max(indent.pitch, double(line.right - line.x) / double(line.text.size()));
        if (end > indent.widest) {
            indent.widest = end;
            indent.widestMarks = hangingMarksOf(line.text);
        }
    }
    RightEnds ends;
    for (auto at = indents.cbegin(); at != indents.cend(); ++at) {
        std::optional<int> shared = sharedRightEnd(at->ends, at->pitch);
        if (shared && passesMargin(*at, *shared))
            shared.reset();
        int& before = assembly.rightEnds[at.key()];
        ends[at.key()] = std::max(shared.value_or(at->widest), before);
        if (shared && !assembly.titlePage)
            before = std::max(before, *shared);
    }
    return ends;
}

// Rounding can set the lines of one indent a unit apart.
int rightEndOf(const RightEnds& ends, int x)
{
    return std::max({ends.value(x - 1), ends.value(x), ends.value(x + 1)});
}

// A column of speeches set side by side wraps at its own width, narrower than the page's: its widest line
// is its margin, by column (pdfLine::column). The page's margin at the same indent may be the action's.
QHash<int, int> measureColumnEnds(const QList<pdfLine>& lines)
{
    QHash<int, int> ends;
    for (const pdfLine& line : lines) {
        if (line.column != 0 && !isPageMark(line.text))
            ends[line.column] = std::max(ends.value(line.column), endBeforeHangingDash(line));
    }
    return ends;
}

// What the output pass of one page has measured and written so far.
struct PagePass
{
    int spacing = 0;
    RightEnds rightEnds;
    // The words the page's body opens with, up to the first stop (openingSentence).
    QString opening;
    // "(MORE)" ended the page before: its speech goes on here.
    bool speechGoesOn = false;
    int previousY = 0;
    // The column of the line written last (pdfLine::column).
    int column = 0;
    QHash<int, int> columnEnds;
    // The page's body opens with a cue over its speech (opensWithCue).
    bool opensWithCue = false;
    // The page's body opens with a paragraph of one line (opensWithLineApart).
    bool opensWithLineApart = false;

    int rightEndAt(int x) const { return rightEndOf(rightEnds, x); }
    // The margin the line wraps at: its column's, or the page's at its indent.
    int wrapEndOf(const pdfLine& line) const
    {
        return line.column != 0 ? columnEnds.value(line.column) : rightEndAt(line.x);
    }
};

// The text ends with one of the marks, a closing bracket or quote after it.
bool endsWithMark(const QString& text, const QString& marks)
{
    static const QString closers = QStringLiteral(")]\"'\u201D\u2019");
    qsizetype end = text.size();
    while (end > 0 && closers.contains(text.at(end - 1)))
        --end;
    return end > 0 && marks.contains(text.at(end - 1));
}

// The text ends a clause: after a stop, a comma, a colon or semicolon, or a dash.
bool endsClause(const QString& text)
{
    return endsWithMark(text, QStringLiteral(".!?:;,-\u2013\u2014"));
}

// Both lines' right ends are known, so the wrap can be measured.
bool widthsKnown(const pdfLine& above, const pdfLine& next)
{
    return above.right > above.x && next.right > next.x && !next.text.isEmpty();
}

bool opensScene(const QString& line)
{
    return ScreenplayLineClassifier::opensScene(ScriptLineCleanup::withoutSceneNumbers(line.trimmed()));
}

// The next line's first word would have fitted on the line above, so the wrap did not move it there: the
// writer broke the line. The word is measured by the next line's mean character width, with the space
// before it, and a character to spare for the wrap's whole widths and a line drawn a little narrower; the
// line's end and the margin are each rounded to a whole unit, so the word may end a unit past the margin
// and still have fitted. A writer breaks a line where a clause ends (a song's lines, each a paragraph),
// and a scene heading is a clause of its own: there half a character is spared, so that a word that would
// have fitted with one to spare still ends the paragraph. Where the writer types two spaces after a
// sentence, two stand before a word after a stop and before a capital, which may open a sentence the
// writer left without its stop ("truly so  She").
bool firstWordFits(const pdfLine& above, const pdfLine& next, int rightEnd, bool twoSpacedSentences)
{
    const qsizetype space = next.text.indexOf(u' ');
    const qsizetype word = space < 0 ? next.text.size() : space;
    const bool sentenceMayEnd = endsSentence(above.text) || next.text.front().isUpper();
    const int spaces = twoSpacedSentences && sentenceMayEnd ? 2 : 1;
    const double spare = endsClause(above.text) || opensScene(above.text) ? 0.5 : 1.0;
    const double character = double(next.right - next.x) / double(next.text.size());
    return above.right + (double(word + spaces) + spare) * character <= rightEnd + 1;
}

bool holdsSmallLetter(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLower(); });
}

// A script without letter case (Japanese, Arabic) sets no capitals.
bool holdsCapital(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isUpper(); });
}

bool holdsLetter(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// A line of capitals, or one opening with a bracket, that can be the rest of the sentence the line above
// leaves open: on its own it would read as a cue, a shot or a parenthetical.
bool endsOpenSentence(const QString& above, const QString& line)
{
    return holdsSmallLetter(above) && !endsSentence(above) &&
           (line.startsWith(u'(') || (!holdsSmallLetter(line) && !opensScene(line)));
}

// A paragraph its writer opened with a line of capitals ("THE DOOR BURSTS OPEN AND"), its next line in
// small letters: on its own that line would read as a shot. A scene heading is a paragraph of its own.
bool goesOnFromCapitals(const PdfLineAssembler::LineAbove& above, const QString& line)
{
    return holdsLetter(above.line.text) && !holdsSmallLetter(above.line.text) &&
           !opensScene(above.writtenAs) && holdsSmallLetter(line);
}

// A speech's next sentence set in capitals, as a shout is ("GUARD!"), on the line the wrap moved it to under
// a line of the speech: on its own it would read as a cue, but a cue ends no sentence, and it stands over
// its speech, not under one of the speech's lines at their indent.
bool speechGoesOnInCapitals(const PdfLineAssembler::LineAbove& above, const QString& line)
{
    return above.inSpeech && holdsSmallLetter(above.line.text) && holdsLetter(line) &&
           !holdsSmallLetter(line) && endsWithMark(line, QStringLiteral(".!?")) && !opensScene(line);
}

enum class Join
{
    none,
    // The rest of a word the wrap broke after its hyphen or between its marks.
    brokenWord,
    // Words of the sentence the line above left open.
    sentence,
    // The rest of a scene heading too long for its line.
    heading,
    // The rest of an outline's step title too long for its line.
    title,
};

// The line stands at the indent of the body line above it, both widths known, so the wrap can be read.
bool wrapReadable(const pdfLine& line, const std::optional<PdfLineAssembler::LineAbove>& above)
{
    return above && std::abs(line.x - above->line.x) <= 1 && widthsKnown(above->line, line);
}

// Where the scene number printed right of a heading's text begins in the line's text, after the column
// of three spaces the extraction gives it; -1 when the line has none.
qsizetype rightNumberAt(const QString& heading)
{
    const qsizetype column = heading.lastIndexOf(QLatin1String("   "));
    return column > 0 && !heading.mid(column + 3).contains(u' ') ? column : -1;
}

// The widest column a scene number printed left of its heading takes, the gap to the heading's text
// included: a cue's indent lies further right.
constexpr int sceneNumberColumnWidth = 72;

// The wrap sets the rest of a line one line under it; a new paragraph stands a blank line lower, more
// than one and a half times the lines' height. Where the page's lines all stand a blank line apart, the
// page's spacing is that blank line, and the room measured on its unwrapped lines tells nothing: the
// height still does. Lines of unknown height are taken as a line apart.
bool standsALineUnder(const pdfLine& above, const pdfLine& line)
{
    const double height = std::max(above.height, line.height);
    return height <= 0 || above.y - line.y < 1.5 * height;
}

// Scene numbers frame only a scene's heading, whatever intro it opens with ("4   SCENE 4 - THE STUDY   4").
bool framedBySceneNumbers(const QString& line)
{
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    return words.size() > 2 && words.first().front().isDigit() && words.first() == words.last();
}

// A line of capitals right under a scene heading on its page, a line under it with no paragraph break
// between, is the rest of the heading: at the heading's indent, or where its text starts right of the
// scene number printed left of it. The first line overleaf is the page's own.
bool continuesHeading(const PdfLineAssembler::LineAbove& above, const pdfLine& line)
{
    const QString heading = above.writtenAs.trimmed();
    if (above.onPageBefore || holdsSmallLetter(line.text) ||
        !(opensScene(heading) || framedBySceneNumbers(heading)) || opensScene(line.text) ||
        !standsALineUnder(above.line, line))
        return false;
    const bool numbered = ScriptLineCleanup::withoutSceneNumbers(heading) != heading;
    const int right = line.x - above.line.x;
    return std::abs(right) <= 1 || (numbered && right > 0 && right <= sceneNumberColumnWidth);
}

// A line of capitals a line under an outline's step title of capitals at its indent on its page, where
// its first word would not have fitted on the title's line (else the paragraph ended there), is the rest
// of the title the wrap cut: the outline sets its titles and texts a blank line apart.
bool continuesTitle(const PdfLineAssembler::LineAbove& above, const pdfLine& line)
{
    return !above.onPageBefore && !holdsSmallLetter(above.line.text) && !holdsSmallLetter(line.text) &&
           std::abs(line.x - above.line.x) <= 1 && widthsKnown(above.line, line) &&
           standsALineUnder(above.line, line);
}

bool wrapsInsideWord(const pdfLine& line, const PagePass& pass, const Assembly& assembly);
bool goesOnInCapitals(const pdfLine& line, const PagePass& pass, const Assembly& assembly);

// Our wrap sets a parenthetical's later lines a bracket's width right of the bracket that opens it.
bool hangsUnderBracket(const pdfLine& line, const pdfLine& above)
{
    if (!above.text.startsWith(u'(') || line.right <= line.x || line.text.isEmpty())
        return false;
    const double character = double(line.right - line.x) / double(line.text.size());
    return std::abs(line.x - above.x - character) <= 1;
}

// The line hangs under a parenthetical that the line above opens and leaves open: the wrap goes on with it.
bool wrapsParenthetical(const pdfLine& line, const pdfLine& above)
{
    return hangsUnderBracket(line, above) && above.text.count(u'(') > above.text.count(u')');
}

// An outline's text reads a line that opens with a digit or holds no small letter as a step's title: where
// the wrap set one at the indent of a line of the text that leaves its sentence open ("His brother is" over
// "12, and taller", "all motion" over "FREEZES."), it goes on with that line.
bool goesOnOutlineSentence(const pdfLine& line, const std::optional<PdfLineAssembler::LineAbove>& above)
{
    const QString text = line.text.trimmed();
    return !text.isEmpty() && (text.front().isDigit() || !holdsSmallLetter(text)) &&
           wrapReadable(line, above) && holdsSmallLetter(above->line.text) && !endsSentence(above->line.text);
}

// The wrap broke a word the line goes on with: after its hyphen, between two of its marks, or after marks
// the writer sets tight to the word after them.
bool goesOnWithBrokenWord(const pdfLine& above, const pdfLine& line, const Assembly& assembly)
{
    return breaksWord(above.text, line.text) || assembly.markSpacing.setsTight(above.text, line.text);
}

// How a line that goes on with the paragraph joins the body line just above it, where the wrap moved its
// first word down (where it would have fitted, the paragraph ended above). A hyphen at the same indent broke
// a word ("twenty-" over "two"), and so does one over a line of unknown width, and so do two marks the wrap
// set apart ("him," over "."), and marks the writer sets tight to the word after them ("ivvu..." over
// "appudu"), at the indent or where a parenthetical's wrapped lines hang. A line without small letters, or
// one opening with a bracket, goes on with a sentence the line above left open, since on its own it would
// read as a cue, a shot or a parenthetical; a line of capitals goes on with a scene heading above it, which
// the wrap cut; a line with small letters joins a line of capitals above it, which would read as a shot on
// its own, and otherwise goes on with its paragraph as it stands; another line of capitals above is a cue
// or transition of its own. An outline's lines of capitals are its step titles, and a scene heading opens
// a scene: neither goes on with the text above it, but for the rest of a title the wrap cut and a line of
// the text's sentence that would read as a title (goesOnOutlineSentence).
Join joinOf(const pdfLine& line, const PagePass& pass, const Assembly& assembly)
{
    const auto& above = assembly.above;
    if (!above)
        return Join::none;
    // A page's marks stand between the halves of a word broken at its foot. Our page break may fall after
    // any stop, as it does between sentences, so the room left on the foot's line tells nothing there.
    if (!above->lastWritten)
        return std::abs(line.x - above->line.x) <= 1 && goesOnWithBrokenWord(above->line, line, assembly)
                   ? Join::brokenWord
                   : Join::none;
    if (continuesHeading(*above, line))
        return Join::heading;
    if (assembly.importOutline && goesOnOutlineSentence(line, above))
        return Join::sentence;
    if (assembly.importOutline && !breaksWord(above->line.text, line.text))
        return continuesTitle(*above, line) ? Join::title : Join::none;
    if (std::abs(line.x - above->line.x) > 1 && !hangsUnderBracket(line, above->line))
        return Join::none;
    if (breaksWord(above->line.text, line.text) || wrapsInsideWord(line, pass, assembly))
        return Join::brokenWord;
    if (widthsKnown(above->line, line) &&
        (endsOpenSentence(above->line.text, line.text) || goesOnFromCapitals(*above, line.text) ||
         goesOnInCapitals(line, pass, assembly) || speechGoesOnInCapitals(*above, line.text)))
        return Join::sentence;
    return Join::none;
}

// The text of the line above with the line joined on: a broken word's halves without a space between,
// and the rest of a heading, or of an outline's title that is a numbered heading, before the scene number
// printed right of it.
QString joinedText(const QString& above, const QString& line, Join join)
{
    if (join == Join::brokenWord)
        return above + line;
    const bool beforeNumber = join == Join::heading || (join == Join::title && framedBySceneNumbers(above));
    const qsizetype number = beforeNumber ? rightNumberAt(above) : -1;
    if (number < 0)
        return above + u' ' + line;
    return above.left(number) + u' ' + line + above.mid(number);
}

const pdfLine* bodyLineBeside(const QList<pdfLine>& lines, qsizetype k, qsizetype step);

// The page's first body line is one of capitals right over a line at another indent, as a cue stands
// over its speech or its parenthetical: no wrap sets a paragraph's rest so, and at a page's top no blank
// line above the cue parts it from the text the page before ended with.
bool opensWithCue(const QList<pdfLine>& body)
{
    const auto first =
        std::find_if(body.cbegin(), body.cend(), [](const pdfLine& line) { return !isPageMark(line.text); });
    if (first == body.cend() || !holdsLetter(first->text) || holdsSmallLetter(first->text) ||
        opensScene(first->text))
        return false;
    const pdfLine* below = bodyLineBeside(body, first - body.cbegin(), 1);
    return below != nullptr && std::abs(below->x - first->x) > 1 && standsALineUnder(*first, *below);
}

// No line of the page's body stands a line under its first body line: that line is a paragraph of its own.
bool opensWithLineApart(const QList<pdfLine>& body)
{
    const auto first =
        std::find_if(body.cbegin(), body.cend(), [](const pdfLine& line) { return !isPageMark(line.text); });
    if (first == body.cend())
        return false;
    const pdfLine* below = bodyLineBeside(body, first - body.cbegin(), 1);
    return below == nullptr || !standsALineUnder(*first, *below);
}

// The words a page's body opens with, up to and with the first word that holds a stop, along the lines
// at its first line's indent that follow it at the page's spacing. A page break that split a paragraph
// between its sentences moved the sentence that would not fit on the page before, and the wrap counts a
// sentence from stop to stop.
QString openingSentence(const QList<pdfLine>& body, int spacing)
{
    QStringList words;
    const pdfLine* previous = nullptr;
    for (const pdfLine& line : body) {
        if (isPageMark(line.text))
            continue;
        if (previous != nullptr &&
            (std::abs(line.x - previous->x) > 1 || (spacing > 0 && previous->y - line.y >= spacing + 3)))
            break;
        for (const QString& word : line.text.split(u' ', Qt::SkipEmptyParts)) {
            words << word;
            if (word.contains(u'.'))
                return words.join(u' ');
        }
        previous = &line;
    }
    return words.join(u' ');
}

// The lines left free under the foot of a page down to a lower line, at the foot's page's spacing; none
// where either is not known.
int freeLinesBelow(const PdfLineAssembler::LineAbove& foot, int lowerY)
{
    if (foot.spacing <= 0 || lowerY == 0)
        return 0;
    return (foot.line.y - lowerY) / foot.spacing;
}

// The sentence, set word by word as the wrap sets it, fits in the room left on the foot's line and on
// the free lines below it, down to the lowest body line the pages have shown; each line up to the wrap
// width less a character to spare, the character the next line's mean.
bool sentenceFitsBelow(const PdfLineAssembler::LineAbove& foot, const QString& sentence, const pdfLine& next,
                       int rightEnd, const Assembly& assembly)
{
    if (foot.spacing <= 0 || assembly.lowestY == 0 || sentence.isEmpty())
        return false;
    const double character = double(next.right - next.x) / double(next.text.size());
    const double width = rightEnd - character;
    int freeLines = freeLinesBelow(foot, assembly.lowestY);
    double end = foot.line.right;
    int spaces = assembly.twoSpacedSentences && endsSentence(foot.line.text) ? 2 : 1;
    for (const QString& word : sentence.split(u' ', Qt::SkipEmptyParts)) {
        const double size = double(word.size()) * character;
        if (end + spaces * character + size <= width) {
            end += spaces * character + size;
        } else {
            end = foot.line.x + size;
            if (--freeLines < 0 || end > width)
                return false;
        }
        spaces = assembly.twoSpacedSentences && endsSentence(word) ? 2 : 1;
    }
    return true;
}

// A sentence ends inside the text, before a word that opens with a capital; a title's stop ("Dr.", "Mrs.")
// ends none.
bool endsSentenceInside(const QString& text)
{
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype k = 1; k < words.size(); ++k) {
        const QString& before = words.at(k - 1);
        const qsizetype letters =
            std::count_if(before.cbegin(), before.cend(), [](QChar c) { return c.isLetter(); });
        if (endsWithMark(before, QStringLiteral(".!?")) && (letters > 3 || !before.contains(u'.')) &&
            words.at(k).front().isUpper())
            return true;
    }
    return false;
}

// The line goes on overleaf with the line at the page's foot before, which broke off its sentence after
// ending another inside it: the program breaks a page where its lines run out, not after the sentence it
// could have ended the page with, so a sentence's end at a page's foot is no sign that the page moved the
// next sentence whole.
bool goesOnPastSentenceOverleaf(const pdfLine& line, bool breaks, bool furniture, const Assembly& assembly)
{
    const auto& foot = assembly.above;
    return !breaks && !furniture && foot && foot->onPageBefore && foot->line.column == 0 &&
           line.column == 0 && !endsClause(foot->line.text) && endsSentenceInside(foot->line.text);
}

// A page break may split a paragraph between two of its sentences, as "(MORE)" does after any line of a
// speech and smart breaks do where two lines or more of it stand on the page: the room at the page's foot
// then says nothing, unless the sentence the page goes on with would have fitted there, which no smart
// break moves. A line the writer set apart in the speech, a song's, is a paragraph of one line that
// "(MORE)" splits nothing of.
bool maySplitBetweenSentences(const pdfLine& line, int rightEnd, const PagePass& pass,
                              const Assembly& assembly)
{
    const PdfLineAssembler::LineAbove& foot = *assembly.above;
    return foot.onPageBefore && endsSentence(foot.writtenAs) &&
           ((pass.speechGoesOn && !foot.keepsIndent) ||
            (!foot.opensParagraph && !assembly.breaksWhereLinesRunOut &&
             !sentenceFitsBelow(foot, pass.opening, line, rightEnd, assembly)));
}

// A paragraph that has wrapped shows its own width, which may be narrower than the margin a longer line
// sets at its indent: where the line above leaves its clause open and the next line goes on with it in
// small letters, so that no writer broke it there, the room on it is measured to the paragraph's widest
// line. 0 where the paragraph shows none.
int paragraphWidthShown(const PdfLineAssembler::LineAbove& above, const pdfLine& next)
{
    if (above.paragraphRight == 0 || endsClause(above.line.text) || !next.text.front().isLower())
        return 0;
    return std::max(above.paragraphRight, above.line.right);
}

// The wrap width at the indent of the body line above: the wider of the margins the lines there share on
// the two lines' pages, or the paragraph's own where it shows a narrower one.
int wrapEndAbove(const pdfLine& line, const PagePass& pass, const Assembly& assembly)
{
    const int setInEnd = assembly.above->setIn ? pass.rightEndAt(assembly.bodyLeft) : 0;
    int rightEnd = std::max({assembly.above->rightEnd, pass.wrapEndOf(assembly.above->line), setInEnd});
    if (const int shown = paragraphWidthShown(*assembly.above, line); shown > 0)
        rightEnd = std::min(rightEnd, shown);
    return rightEnd;
}

// How much of the line the wrap measures as its first piece: up to and with the first mark it may break
// after, or up to its first space.
qsizetype firstPieceLength(const QString& text)
{
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text.at(k) == u' ')
            return k;
        if (QStringLiteral(",-;:!?.").contains(text.at(k)))
            return k + 1;
    }
    return text.size();
}

// The wrap broke the line above after marks the writer sets tight to the next word, and that word's first
// piece would not have fitted on the line without a space either (where it would have, the wrap kept it
// there, and a space stood between): the two lines are one word.
bool wrapsInsideWord(const pdfLine& line, const PagePass& pass, const Assembly& assembly)
{
    const pdfLine& above = assembly.above->line;
    if (!widthsKnown(above, line) || !assembly.markSpacing.setsTight(above.text, line.text))
        return false;
    const double character = double(line.right - line.x) / double(line.text.size());
    const double piece = double(firstPieceLength(line.text));
    return above.right + (piece - 0.5) * character > wrapEndAbove(line, pass, assembly);
}

// The wrap set the line's first word, marks set tight inside it, whole under the body line above, whose
// room held its part up to those marks, a space before it and a character to spare: a wrap that breaks
// after marks would have broken the word there.
bool movedTightWordWhole(const pdfLine& line, const PagePass& pass, const Assembly& assembly)
{
    const qsizetype piece = PdfMarkSpacing::tightPieceLength(line.text);
    if (piece == 0 || !wrapReadable(line, assembly.above))
        return false;
    const double character = double(line.right - line.x) / double(line.text.size());
    return assembly.above->line.right + double(piece + 2) * character <= wrapEndAbove(line, pass, assembly);
}

// A line of capitals under another at its indent that leaves its sentence open, where the margin another
// line shows there lies right of the line above, so that the wrap is seen to have moved the line's first word
// down: a paragraph in capitals, or opening with them, goes on; on its own each line would read as a shot
// or a cue. A script without letter case sets no capitals, and a scene heading is a paragraph of its own.
bool goesOnInCapitals(const pdfLine& line, const PagePass& pass, const Assembly& assembly)
{
    const PdfLineAssembler::LineAbove& above = *assembly.above;
    return holdsCapital(above.line.text) && !holdsSmallLetter(above.line.text) && holdsCapital(line.text) &&
           !holdsSmallLetter(line.text) && !endsSentence(above.line.text) && !opensScene(above.writtenAs) &&
           !opensScene(line.text) && wrapEndAbove(line, pass, assembly) > above.line.right;
}

// The page before ended a sentence at its foot with lines free below it, where the sentence this page goes
// on with would have fitted: the wrap would have gone on there, and a page break moves only a sentence that
// does not fit, so the paragraph ended there though the next word did not fit beside the foot. "(MORE)"
// may split a speech after any of its lines.
bool leftRoomForOpeningSentence(const pdfLine& line, int rightEnd, const PagePass& pass,
                                const Assembly& assembly)
{
    const PdfLineAssembler::LineAbove& foot = *assembly.above;
    return foot.onPageBefore && !pass.speechGoesOn && endsSentence(foot.writtenAs) &&
           !goesOnWithBrokenWord(foot.line, line, assembly) &&
           sentenceFitsBelow(foot, pass.opening, line, rightEnd, assembly);
}

// The page before ended its foot a line or more above the body's lowest line, which the feet of two pages
// show, leaving its sentence open, and this page opens with a paragraph of one line: a page break sets a
// paragraph's lines down to the lowest line, or moves two of them overleaf so that its last line does not
// stand there alone, and splits it elsewhere only between its sentences, so the paragraph ended at the foot
// though the next word did not fit beside it ("...a ribbon tied to" over a free line, "THE KEY TO THE
// CITY." overleaf). "(MORE)" may split a speech after any of its lines.
bool leftLineFreeUnderOpenSentence(const pdfLine& line, const PagePass& pass, const Assembly& assembly)
{
    const PdfLineAssembler::LineAbove& foot = *assembly.above;
    return foot.onPageBefore && !pass.speechGoesOn && pass.opensWithLineApart &&
           !endsSentence(foot.writtenAs) && !goesOnWithBrokenWord(foot.line, line, assembly) &&
           freeLinesBelow(foot, assembly.sharedFootY) > 0;
}

// The wrap sets a word on the line while it fits: where the next line's first word would have fitted in
// the room left on the body line above, that line ended its paragraph.
bool firstWordWouldHaveFitted(const pdfLine& line, const PagePass& pass, const Assembly& assembly)
{
    if (!wrapReadable(line, assembly.above))
        return false;
    const pdfLine& above = assembly.above->line;
    const int rightEnd = wrapEndAbove(line, pass, assembly);
    if (!firstWordFits(above, line, rightEnd, assembly.twoSpacedSentences))
        return leftRoomForOpeningSentence(line, rightEnd, pass, assembly) ||
               leftLineFreeUnderOpenSentence(line, pass, assembly);
    return !maySplitBetweenSentences(line, rightEnd, pass, assembly);
}

// A dash at the foot of the page before broke its sentence off, not a word: a line of capitals at its
// indent overleaf is an element of its own, a shot or a cue, not the rest of that sentence.
bool followsDashAtFoot(const pdfLine& line, const Assembly& assembly)
{
    const auto& foot = assembly.above;
    return foot && foot->onPageBefore && std::abs(line.x - foot->line.x) <= 1 &&
           endsWithDash(foot->line.text) && !endsWithBrokenWord(foot->line.text) &&
           !holdsSmallLetter(line.text);
}

// A cue in small letters ("Anna", "Mr. Fox (cont'd)") opens with no bracket and ends no clause, as a
// parenthetical and a line of action under a scene number's column do.
bool readsAsCueInSmallLetters(const QString& text)
{
    return !text.startsWith(u'(') && !endsClause(text);
}

// A wrapped line of a script stands at its paragraph's indent, or a character right of it where another
// program set a sentence's second space there: a line of capitals further right under a sentence's end is
// a transition or a shot set right, a paragraph of its own, and so is a cue set centred in small letters.
// An outline's text is read so only at the top of a page, where no blank line above tells the cue a
// script's page opens with after "(CONTINUED)", and there only a line of capitals.
bool startsRightAfterSentence(const pdfLine& line, const Assembly& assembly)
{
    const bool smallLetters = holdsSmallLetter(line.text);
    if (!assembly.above || (assembly.importOutline && !assembly.above->onPageBefore) || line.column != 0 ||
        line.right <= line.x ||
        (smallLetters && (assembly.importOutline || !readsAsCueInSmallLetters(line.text))) ||
        !endsSentence(assembly.above->line.text))
        return false;
    const double character = double(line.right - line.x) / double(line.text.size());
    return line.x - assembly.previousX > 1.5 * character;
}

// A speech its writer split into lines of verse, each a paragraph of its own: the line above opened such a
// piece a line long on its page where its writer broke the speech's line, and ends its clause, and the line
// opens with a capital as a verse line does. Its longest line leaves no room the wrap could have used, so
// the room on it tells nothing. Action, and a paragraph a blank line under the one above, are wrapped
// prose whose sentence may end where the wrap did.
bool goesOnWithVerse(const pdfLine& line, const Assembly& assembly)
{
    const auto& above = assembly.above;
    return above && !above->onPageBefore && above->keepsIndent && above->writersBreak && above->inSpeech &&
           above->paragraphRight == 0 && std::abs(line.x - above->line.x) <= 1 &&
           endsClause(above->line.text) && !line.text.isEmpty() && line.text.front().isUpper() &&
           holdsSmallLetter(line.text);
}

// A cue over its speech: a line of capitals, or a name the program marks as continued.
bool readsAsCue(const QString& text)
{
    return (holdsLetter(text) && !holdsSmallLetter(text) && !opensScene(text)) ||
           ContinuedCue::endsText(text);
}

// The line opens a speech: a line of its own right under its cue. A cue marked as continued opens no
// paragraph by where its speech starts, so the cue tells it.
bool opensSpeech(const pdfLine& line, bool joined, const Assembly& assembly)
{
    const auto& above = assembly.above;
    return above && !joined && standsALineUnder(above->line, line) && readsAsCue(above->line.text);
}

// The line stands in a speech: it opens one, or stands under a line of a speech at another indent (a
// parenthetical's, or the line of a cue set left of its speech), or it goes on with a line of one, joined
// to it or keeping its indent.
bool standsInSpeech(const pdfLine& line, bool goesOnAbove, bool joined, const Assembly& assembly)
{
    const auto& above = assembly.above;
    if (!above)
        return false;
    const bool underSpeech = !joined && standsALineUnder(above->line, line) &&
                             std::abs(above->line.x - line.x) > 1 && above->inSpeech;
    return opensSpeech(line, joined, assembly) || underSpeech || (goesOnAbove && above->inSpeech);
}

bool startsAfterSentenceSpace(const pdfLine& line, const Assembly& assembly);

// A card set centred wraps at the action's width, each of its lines centred on one middle: a line centred
// under the line above, a line under it, whose first word would not have fitted beside it in that width,
// goes on with it.
bool wrapsCentredCard(const pdfLine& line, const PagePass& pass, const Assembly& assembly)
{
    const pdfLine& above = assembly.above->line;
    const int width = pass.rightEndAt(assembly.bodyLeft) - assembly.bodyLeft;
    if (!widthsKnown(above, line) || width <= 0 || !standsALineUnder(above, line))
        return false;
    const double character = double(line.right - line.x) / double(line.text.size());
    const qsizetype space = line.text.indexOf(u' ');
    const qsizetype word = space < 0 ? line.text.size() : space;
    return std::abs((above.x + above.right) - (line.x + line.right)) <= 2 * character &&
           above.right - above.x + double(word + 1) * character > width;
}

// The wrap set the line off the indent of the body line above it in the same paragraph: after a sentence's
// second space, under a parenthetical's bracket, right of a heading's scene number or centred in a card.
bool wrapsOffIndent(const pdfLine& line, const PagePass& pass, const Assembly& assembly)
{
    return startsAfterSentenceSpace(line, assembly) || wrapsParenthetical(line, assembly.above->line) ||
           continuesHeading(*assembly.above, line) || wrapsCentredCard(line, pass, assembly);
}

// An outline's text has no types to tell a script's elements apart where no blank line does, as a
// script's have: a line that starts off the indent of the body line above (a wrap sets a paragraph's lines
// at its indent, or a sentence's second space right of it) opens a paragraph of its own, a cue's, a
// parenthetical's or a line set centred, and so does a line that opens with a bracket and a small letter
// under a line that ends its clause, a parenthetical the speech's lines stand around.
bool opensOutlineParagraph(const pdfLine& line, const PagePass& pass, const Assembly& assembly)
{
    if (!assembly.importOutline || !assembly.above || line.text.size() < 2 || line.column != 0)
        return false;
    const bool offIndent = std::abs(line.x - assembly.previousX) > 1 && !wrapsOffIndent(line, pass, assembly);
    const bool parenthetical =
        line.text.front() == u'(' && line.text.at(1).isLower() && endsClause(assembly.above->line.text);
    return offIndent || parenthetical;
}

// Where the program sets a speech's parentheticals inline, one that the line above closed at its end, or
// one that opens the line under a sentence's end, parts the speech's paragraphs.
bool partsAtParenthetical(const pdfLine& line, const Assembly& assembly)
{
    const auto& above = assembly.above;
    if (!assembly.inlineParentheticals || !above || !above->inSpeech || std::abs(line.x - above->line.x) > 1)
        return false;
    return assembly.parentheticalLeft == PdfInlineParentheticals::Left::closed ||
           (PdfInlineParentheticals::opensWithParenthetical(line.text) && endsSentence(above->line.text));
}

// Overleaf no gap tells where the paragraph at the foot of the page before ended: a line that starts right
// of the foot's indent, past the character a sentence's second space or a bracket's hang sets a wrapped
// line right, opens a paragraph of its own, as an element at another indent does. A parenthetical stands
// right of its speech's lines with no blank line above it, overleaf as on one page.
bool startsRightOverleaf(const pdfLine& line, const Assembly& assembly)
{
    const auto& foot = assembly.above;
    if (!foot || !foot->onPageBefore || foot->line.column != 0 || line.column != 0 || line.right <= line.x ||
        line.text.isEmpty() || line.text.startsWith(u'('))
        return false;
    const double character = double(line.right - line.x) / double(line.text.size());
    return line.x - foot->line.x > 1.5 * character;
}

// The break the layout shows before a line: none, a paragraph's, or its writer's within a speech's or a
// paragraph's lines, a line under the line above (LineAbove::writersBreak).
enum class LayoutBreak
{
    none,
    paragraph,
    writers,
};

LayoutBreak breakBefore(const pdfLine& line, bool furniture, const PagePass& pass, const Assembly& assembly)
{
    const int extra = line.y < pass.previousY - pass.spacing ? pass.previousY - pass.spacing - line.y : 0;
    const bool startsLeft = assembly.previousX - line.x > 3 && !ContinuedCue::endsText(assembly.lastLineText);
    const bool widerGap = pass.spacing > 0 && extra >= 3 && !furniture;
    const bool afterSentence = pass.spacing == 0 && line.y < pass.previousY && line.x == assembly.previousX &&
                               assembly.lastLineText.endsWith(u'.');
    const bool writersBreak =
        !furniture && (firstWordWouldHaveFitted(line, pass, assembly) || goesOnWithVerse(line, assembly));
    if (writersBreak && !widerGap)
        return LayoutBreak::writers;
    // A script's cue is told by its type; an outline's text has none.
    const bool cueAtTop = !furniture && assembly.importOutline && pass.opensWithCue && assembly.above &&
                          assembly.above->onPageBefore;
    const bool breaks =
        startsLeft || widerGap || afterSentence || cueAtTop ||
        (!furniture && (startsRightAfterSentence(line, assembly) || followsDashAtFoot(line, assembly) ||
                        opensOutlineParagraph(line, pass, assembly) || partsAtParenthetical(line, assembly) ||
                        startsRightOverleaf(line, assembly)));
    return breaks ? LayoutBreak::paragraph : LayoutBreak::none;
}

// The line written last is the body line above the next one, with its page's width at its indent; a mark
// written after it leaves the room on it to measure but nothing to join to.
void rememberAbove(const pdfLine& line, const QString& writtenAs, qsizetype writtenAt, bool opensParagraph,
                   bool furniture, bool setIn, const PagePass& pass, Assembly& assembly)
{
    const bool lastWritten = writtenAt + writtenAs.size() + 1 == assembly.resultText.size();
    const auto& above = assembly.above;
    const int paragraphRight = opensParagraph || !above || std::abs(above->line.x - line.x) > 1
                                   ? 0
                                   : std::max(above->paragraphRight, above->line.right);
    if (!furniture)
        assembly.above = PdfLineAssembler::LineAbove{
            line,  writtenAs,    writtenAt, pass.wrapEndOf(line), lastWritten, opensParagraph,
            false, pass.spacing, setIn,     false,                paragraphRight};
    else if (assembly.above)
        assembly.above->lastWritten = false;
}

// Where the wrap broke a line between two sentences, some programs set the second of their two spaces at
// the start of the next line: it starts a character right of its paragraph's indent, which the paragraph
// keeps for the lines under it. So they do overleaf, under the marks of a speech that goes on there.
bool startsAfterSentenceSpace(const pdfLine& line, const Assembly& assembly)
{
    if (line.right <= line.x || line.text.isEmpty() || !assembly.above ||
        !endsSentence(assembly.above->line.text))
        return false;
    const double character = double(line.right - line.x) / double(line.text.size());
    return std::abs(line.x - assembly.previousX - character) <= 1;
}

// A paragraph opened by the line goes on at the indent of the body line above it, right of the body's
// left margin: a speech split by a page break or by its writer, its element the speech's.
bool keepsIndentRightOfMargin(const pdfLine& line, const Assembly& assembly)
{
    return std::abs(line.x - assembly.previousX) <= 1 && line.x > assembly.bodyLeft + 1;
}

// A line right of the body's left margin, a blank line under a sentence's end at that margin on its page,
// so under no cue, opens a block the writer set in with spaces, as a card's or a letter's lines are:
// action, which wraps at the action's margin, not at a speech's. The lines under it at its indent are the
// block's, down to a line of capitals, which may be a cue set at its speech's indent. A speech opens under
// its cue, overleaf under the page's marks, and where a step opens inside it under the step's title, which
// ends no sentence.
bool setInBlock(const pdfLine& line, const Assembly& assembly)
{
    const auto& above = assembly.above;
    if (!above || above->onPageBefore || line.x <= assembly.bodyLeft + 1)
        return false;
    if (std::abs(line.x - above->line.x) <= 1)
        return above->setIn && holdsSmallLetter(above->line.text);
    return std::abs(above->line.x - assembly.bodyLeft) <= 1 && endsSentence(above->line.text) &&
           !standsALineUnder(above->line, line) && holdsSmallLetter(line.text);
}

// Where a speech's words start after the parenthetical the line opens with, closed before them on the
// line ("(simply) You didn't need to do that."); 0 when it opens with none.
qsizetype wordsAfterParenthetical(const QString& text)
{
    const qsizetype close = text.indexOf(u')');
    if (!text.startsWith(u'(') || close < 0 || text.lastIndexOf(u'(', close) > 0 || close + 2 >= text.size() ||
        text.at(close + 1) != u' ')
        return 0;
    return holdsLetter(text.mid(close + 2)) ? close + 2 : 0;
}

// Writes the pieces of a speech's line that its parentheticals set inline part, each a paragraph, and gives
// back the last.
QString writeSpeechPieces(const QString& text, bool opensParagraph, Assembly& assembly)
{
    const bool goesOn = assembly.parentheticalLeft == PdfInlineParentheticals::Left::open;
    const PdfInlineParentheticals::Pieces pieces = PdfInlineParentheticals::cut(text, goesOn, opensParagraph);
    assembly.parentheticalLeft = pieces.left;
    for (qsizetype k = 0; k + 1 < pieces.texts.size(); ++k)
        assembly.resultText += QStringLiteral("  ") + pieces.texts.at(k) + paragraphEnd + paragraphEnd;
    return pieces.texts.isEmpty() ? text : pieces.texts.constLast();
}

// Writes the line's text after the text so far, or joined to the body line above, and gives back its output
// line's text and where that starts. A program may set the parenthetical a paragraph of a speech opens with
// inline before its words: where the line opens one (opensSpeechParagraph), it is written as a paragraph of
// its own, as one over the speech is, and so are the ones inside a speech that program sets.
std::pair<QString, qsizetype> writeText(const pdfLine& line, Join join, bool inSpeech,
                                        bool opensSpeechParagraph, Assembly& assembly)
{
    if (join != Join::none) {
        const PdfLineAssembler::LineAbove& above = *assembly.above;
        const QString writtenAs = joinedText(above.writtenAs, line.text, join);
        assembly.resultText.replace(above.writtenAt, above.writtenAs.size(), writtenAs);
        return {writtenAs, above.writtenAt};
    }
    QString text = line.text;
    const qsizetype words = opensSpeechParagraph ? wordsAfterParenthetical(text) : 0;
    if (words > 0) {
        assembly.resultText += QStringLiteral("  ") + text.left(words - 1) + paragraphEnd + paragraphEnd;
        assembly.inlineParentheticals = true;
        text = text.mid(words);
    }
    if (inSpeech && assembly.inlineParentheticals)
        text = writeSpeechPieces(text, opensSpeechParagraph && words == 0, assembly);
    const qsizetype writtenAt = assembly.resultText.size() + 2;
    assembly.resultText += QStringLiteral("  ") + text + paragraphEnd;
    return {text, writtenAt};
}

// A cue printed as action with its speech glued on after it (PdfGluedCues) is written as a cue stands over
// its speech, apart from the paragraph above; the line goes on with the speech. An outline's text has no
// types, so a blank line parts the two.
QString writtenApartFromGluedCue(const QString& text, bool breaks, Assembly& assembly)
{
    const qsizetype cue = assembly.gluedCues.cueIn(text);
    if (cue == 0)
        return text;
    if (!breaks)
        assembly.resultText += paragraphEnd;
    assembly.resultText += QStringLiteral("  ") + text.left(cue).trimmed() + paragraphEnd;
    if (assembly.importOutline)
        assembly.resultText += paragraphEnd;
    return text.mid(cue);
}

// titleLine: a later line of a title page, which is a paragraph of its own.
void writeLine(const pdfLine& line, bool titleLine, PagePass& pass, Assembly& assembly)
{
    const bool furniture = isPageMark(line.text);
    // The break after a title page stands before the script's first body line, below the furniture at
    // the top of its page.
    const bool paragraphEnds = !furniture && std::exchange(assembly.paragraphEnds, false);
    // A column of a pair of speeches side by side is read as a page of its own, from its top.
    const int columnBefore = std::exchange(pass.column, line.column);
    const bool opensColumn =
        line.column != 0 && line.column != columnBefore && !assembly.resultText.isEmpty();
    if (opensColumn) {
        pass.previousY = 0;
        assembly.above.reset();
    }
    const bool opensStep = line.opensStep && !assembly.resultText.isEmpty();
    const LayoutBreak layoutBreak = titleLine || paragraphEnds || opensColumn || opensStep || line.goesOnTitle
                                        ? LayoutBreak::none
                                        : breakBefore(line, furniture, pass, assembly);
    const bool layoutBreaks = layoutBreak != LayoutBreak::none;
    const bool breaks = titleLine || paragraphEnds || opensColumn || opensStep || layoutBreaks;
    if (goesOnPastSentenceOverleaf(line, breaks, furniture, assembly))
        assembly.breaksWhereLinesRunOut = true;
    const Join join = breaks || furniture ? Join::none
                      : line.goesOnTitle  ? Join::title
                                          : joinOf(line, pass, assembly);
    const bool keepsIndent = !breaks && !furniture && startsAfterSentenceSpace(line, assembly);
    if (!breaks && !furniture && movedTightWordWhole(line, pass, assembly))
        assembly.markSpacing.noteWordMovedWhole();
    const bool setIn = !furniture && setInBlock(line, assembly);
    const bool indentKept = layoutBreaks && !furniture && keepsIndentRightOfMargin(line, assembly);
    const bool joined = join != Join::none;
    const bool inSpeech = !furniture && standsInSpeech(line, !breaks || indentKept, joined, assembly);
    if (indentKept)
        assembly.resultText += PdfLineAssembler::indentKeptBreak;
    if (breaks)
        assembly.resultText += paragraphEnd;
    const bool opensSpeechParagraph = inSpeech && (breaks || opensSpeech(line, joined, assembly));
    if (!furniture && !inSpeech)
        assembly.parentheticalLeft = PdfInlineParentheticals::Left::nothing;
    pdfLine written = line;
    if (join == Join::none && !furniture && !titleLine)
        written.text = writtenApartFromGluedCue(line.text, breaks, assembly);
    const auto [writtenAs, writtenAt] = writeText(written, join, inSpeech, opensSpeechParagraph, assembly);
    assembly.lastLineText = line.text;
    rememberAbove(line, writtenAs, writtenAt, breaks, furniture, setIn, pass, assembly);
    if (!furniture) {
        assembly.above->keepsIndent = indentKept;
        assembly.above->writersBreak = layoutBreak == LayoutBreak::writers;
        assembly.above->inSpeech = inSpeech;
    }
    if (is(line.text, "(MORE)"))
        assembly.speechGoesOn = true;
    else if (!furniture)
        assembly.speechGoesOn = false;
    if (!furniture) {
        if ((line.y < pass.previousY || pass.previousY == 0) && !keepsIndent)
            assembly.previousX = line.x;
        pass.previousY = line.y;
        if (!assembly.titlePage && (assembly.lowestY == 0 || line.y < assembly.lowestY))
            assembly.lowestY = line.y;
    }
}

// A step's number over its scene's heading, at the heading's indent, as an outline's script is printed.
// A stop alone is the end of a sentence the wrap set on a line of its own.
bool numbersStep(const pdfLine& number, const pdfLine& next)
{
    const QString text = number.text.trimmed();
    return !text.isEmpty() && text.front().isDigit() && std::abs(number.x - next.x) <= 3 &&
           opensScene(next.text);
}

bool isNumberAt(const QList<pdfLine>& lines, qsizetype k, bool importOutline)
{
    return ScriptLineCleanup::isNumberLine(lines.at(k).text.trimmed(), importOutline);
}

// The page's spacing without the numbers alone at its top and bottom, which may be its page numbers.
// Where even its smallest step holds a blank line (a page of one-line paragraphs, a step's number over
// each), its lines' pitch is half that step: a number a blank line from the text stands apart from it.
int spacingWithoutEdgeNumbers(const QList<pdfLine>& lines, bool importOutline)
{
    const qsizetype last = lines.size() - 1;
    const qsizetype from = isNumberAt(lines, 0, importOutline) ? 1 : 0;
    const qsizetype to = last > 0 && isNumberAt(lines, last, importOutline) ? last : last + 1;
    const QList<pdfLine> body = lines.mid(from, to - from);
    const int spacing = measureLineSpacing(body);
    const auto taller = [](const pdfLine& a, const pdfLine& b) { return a.height < b.height; };
    const double height = body.isEmpty() ? 0 : std::max_element(body.cbegin(), body.cend(), taller)->height;
    return height > 0 && spacing > 1.5 * height ? spacing / 2 : spacing;
}

// The nearest line above (step -1) or below (step 1) the line at k that is no page mark, which stands
// where the line before it does; none at the page's edge.
const pdfLine* bodyLineBeside(const QList<pdfLine>& lines, qsizetype k, qsizetype step)
{
    for (qsizetype beside = k + step; beside >= 0 && beside < lines.size(); beside += step) {
        if (!isPageMark(lines.at(beside).text))
            return &lines.at(beside);
    }
    return nullptr;
}

// The line at k stands further from the body line beside it than the page's lines are apart, or has none
// beside it.
bool standsApartFrom(const QList<pdfLine>& lines, qsizetype k, qsizetype step, int spacing)
{
    const pdfLine* beside = bodyLineBeside(lines, k, step);
    return beside == nullptr || std::abs(lines.at(k).y - beside->y) > spacing;
}

// The line at k is a paragraph of its own: apart from the body lines above and below it.
bool standsAlone(const QList<pdfLine>& lines, qsizetype k, int spacing)
{
    return standsApartFrom(lines, k, -1, spacing) && standsApartFrom(lines, k, 1, spacing);
}

// Page numbers stand at the top or the bottom edge of their page, apart from the body: further from the
// nearest line of the body than the page's lines are apart, the marks that stand with them passed over. A
// speech of a number alone keeps to that spacing.
bool standsApartAtEdge(const QList<pdfLine>& lines, qsizetype k, int spacing)
{
    const qsizetype last = lines.size() - 1;
    if (k != 0 && k != last)
        return false;
    return spacing == 0 || standsApartFrom(lines, k, k == 0 ? 1 : -1, spacing);
}

int endOf(const pdfLine& line);

// A header may set the page's number at the top right beside the body's first line, within a line of its
// baseline but on none: a number alone there, right of the page's middle and clear of that line, is the
// page's, however close it stands.
bool standsBesideTopLine(const QList<pdfLine>& lines, qsizetype k, int spacing, int middle)
{
    if (k > 1 || lines.size() < 2 || spacing <= 0)
        return false;
    const pdfLine& number = lines.at(k);
    const pdfLine& first = lines.at(1 - k);
    const int apart = std::abs(number.y - first.y);
    return apart > 1 && apart <= spacing && number.x > endOf(first) && endOf(number) >= middle;
}

// Page numbers stand apart at the top or the bottom edge of the page, or beside its first line.
bool standsWherePageNumbersStand(const QList<pdfLine>& lines, qsizetype k, int spacing, int middle)
{
    return standsApartAtEdge(lines, k, spacing) || standsBesideTopLine(lines, k, spacing, middle);
}

// The number a line opens with as a step's number is printed, "12." alone or before the step's title; 0
// when it opens with none.
int stepLabelOf(const QString& text)
{
    qsizetype digits = 0;
    while (digits < text.size() && digits < 9 && text.at(digits) >= u'0' && text.at(digits) <= u'9')
        ++digits;
    if (digits == 0 || digits == text.size() || text.at(digits) != u'.' ||
        (digits + 1 < text.size() && text.at(digits + 1) != u' '))
        return 0;
    return text.left(digits).toInt();
}

int endOf(const pdfLine& line)
{
    return std::max(line.x, line.right);
}

// The middle of the page's text, between where its leftmost line starts and where its rightmost ends.
int middleOf(const QList<pdfLine>& lines)
{
    int left = lines.first().x;
    int right = 0;
    for (const pdfLine& line : lines) {
        left = std::min(left, line.x);
        right = std::max(right, endOf(line));
    }
    return (left + right) / 2;
}

// The next step's number alone, as an outline's export prints it over an untitled step or a step without
// script: a paragraph of its own, apart from the lines above and below it by more than the page's spacing.
// A speech of a number stands close under its cue. The number stands at the left margin, where a title
// would start; a page number that reads the same stands right of the page's middle or in it.
bool numbersNextStep(const QList<pdfLine>& lines, qsizetype k, int spacing, int middle)
{
    return endOf(lines.at(k)) < middle && standsAlone(lines, k, spacing);
}

// A scene heading after its number, as other programs number their scenes ("1. EXT. VALLEY - DAY"), is
// the script's own; a step titled as its heading prints the heading again under its title. At the page's
// foot the line below is not there to tell.
bool numbersHeading(const QList<pdfLine>& lines, qsizetype k)
{
    const QString text = lines.at(k).text.simplified();
    const QString heading = text.mid(text.indexOf(u'.') + 1).trimmed();
    const pdfLine* below = bodyLineBeside(lines, k, 1);
    return opensScene(heading) && below != nullptr &&
           ScriptLineCleanup::withoutSceneNumbers(below->text.trimmed()).simplified() != heading;
}

// The last line of the numbered step's title at k: a long title wraps onto lines under it at the page's
// spacing, each starting at its number.
qsizetype titleEndOf(const QList<pdfLine>& lines, qsizetype k, int spacing)
{
    qsizetype end = k;
    for (const pdfLine* below = bodyLineBeside(lines, end, 1);
         below != nullptr && std::abs(below->x - lines.at(k).x) <= 1 &&
         !standsApartFrom(lines, end, 1, spacing);
         below = bodyLineBeside(lines, end, 1))
        end = below - lines.constData();
    return end;
}

// A numbered step's title, as a script with its steps numbered prints it: starting left of the page's
// middle, a paragraph of its own over the step's script; its text, its wrapped lines marked to go on with
// it and joined, or empty when the line titles no step.
QString takeStepTitleAt(QList<pdfLine>& lines, qsizetype k, int spacing, int middle)
{
    const qsizetype end = titleEndOf(lines, k, spacing);
    if (lines.at(k).x >= middle || !standsApartFrom(lines, k, -1, spacing) ||
        !standsApartFrom(lines, end, 1, spacing) || numbersHeading(lines, k))
        return {};
    QString title = lines.at(k).text.trimmed();
    for (qsizetype line = k + 1; line <= end; ++line) {
        if (!isPageMark(lines.at(line).text)) {
            lines[line].goesOnTitle = true;
            title += u' ' + lines.at(line).text.trimmed();
        }
    }
    return title;
}

// The line opens with no digit (a scene number may stand left of a heading), is no page mark and stands
// below the header band, which a script's writer may set left of the body: where it starts tells the body's
// left margin.
bool startsAtBodyMargin(const pdfLine& line, const PdfHeaderBand& band)
{
    const QString text = line.text.trimmed();
    return !text.isEmpty() && !text.front().isDigit() && !isPageMark(text) && !band.standsInPlace(line);
}

// The leftmost x of the lines that tell the body's left margin, or of the body's left margin so far where
// that is further left and not 0; 0 when none tells it.
int leftMarginOf(const QList<pdfLine>& lines, const Assembly& assembly)
{
    int left = assembly.bodyLeft;
    for (const pdfLine& line : lines) {
        if (startsAtBodyMargin(line, assembly.band) && (left == 0 || line.x < left))
            left = line.x;
    }
    return left;
}

// A step's title without its number, printed over the step's script where the step is titled as its
// heading: the heading again right under it, a scene heading or a line of capitals (a heading without its
// intro), the title at the body's left margin where headings stand. The heading stands at the title's
// indent, or right of it within the column a scene number takes, where the titles have an indent of their
// own. A speech's line of capitals said twice stands right of that margin.
bool titlesHeading(const pdfLine& title, const pdfLine& below, int left)
{
    const QString text = ScriptLineCleanup::withoutSceneNumbers(title.text.trimmed()).simplified();
    const int right = below.x - title.x;
    return (opensScene(text) || !holdsSmallLetter(text)) && title.x <= left + 1 && right >= -1 &&
           right <= sceneNumberColumnWidth &&
           ScriptLineCleanup::withoutSceneNumbers(below.text.trimmed()).simplified() == text;
}

bool titlesItsHeading(const QList<pdfLine>& lines, qsizetype k, int left)
{
    const pdfLine* below = bodyLineBeside(lines, k, 1);
    return below != nullptr && titlesHeading(lines.at(k), *below, left);
}

// The foot of the page before took the title of a step titled as its heading, and the heading opens this
// page, under its marks and number. A numbered title was noted on its own page.
void noteTitleAtFoot(const QList<pdfLine>& lines, Assembly& assembly)
{
    const auto& foot = assembly.above;
    if (assembly.importOutline || assembly.titlePage || !foot || !foot->onPageBefore ||
        stepLabelOf(foot->line.text.trimmed()) > 0)
        return;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        if (isPageMark(lines.at(k).text) || isNumberAt(lines, k, false))
            continue;
        if (titlesHeading(foot->line, lines.at(k), assembly.bodyLeft))
            assembly.stepTitles << foot->line.text.trimmed();
        return;
    }
}

// An outline's numbers alone are its steps' where they stand left of the page's middle, as its titles
// start; one that reaches the middle or stands right of it, at the top or the bottom edge of the page
// apart from the body, is the page's number.
bool isOutlinePageNumber(const QList<pdfLine>& lines, qsizetype k, int spacing, int middle)
{
    return ScriptLineCleanup::isNumberLine(lines.at(k).text.trimmed(), false) && endOf(lines.at(k)) >= middle &&
           standsWherePageNumbersStand(lines, k, spacing, middle);
}

// The next step's number at the body's left margin, where its title starts: a page of numbers alone
// has no middle to tell it from a page number by.
bool numbersNextStepAtLeft(const pdfLine& line, int left, const Assembly& assembly)
{
    return left > 0 && std::abs(line.x - left) <= 1 &&
           stepLabelOf(line.text.trimmed()) == assembly.stepNumber + 1;
}

// Which lines are numbers alone that are furniture: where page numbers stand and where a step's number
// does; anywhere else a number is the script's. The lines are the page's but its header band, a cue left
// out among them: a speech under it is no page top. A title page carries no page number: its numbers are
// the writer's. The steps' numbers count on from page to page, a titled step's with them. The line under
// a step's number opens a paragraph; stepNumberLast tells that a step's number is the page's last body line.
QList<bool> furnitureNumbers(QList<pdfLine>& lines, Assembly& assembly, bool& stepNumberLast)
{
    QList<bool> furniture(lines.size(), false);
    if (assembly.titlePage || lines.isEmpty())
        return furniture;
    const int spacing = spacingWithoutEdgeNumbers(lines, assembly.importOutline);
    const int middle = middleOf(lines);
    const int left = leftMarginOf(lines, assembly);
    for (qsizetype k = 0; k < lines.size(); ++k) {
        if (assembly.importOutline && isOutlinePageNumber(lines, k, spacing, middle) &&
            !numbersNextStepAtLeft(lines.at(k), left, assembly)) {
            furniture[k] = true;
            continue;
        }
        const int label = stepLabelOf(lines.at(k).text.trimmed());
        if (!isNumberAt(lines, k, assembly.importOutline)) {
            if (label == assembly.stepNumber + 1) {
                assembly.stepNumber = label;
                lines[k].numbered = assembly.importOutline;
                const QString title =
                    assembly.importOutline ? QString() : takeStepTitleAt(lines, k, spacing, middle);
                if (!title.isEmpty())
                    assembly.stepTitles << title;
            } else if (label == 0 && !assembly.importOutline && titlesItsHeading(lines, k, left)) {
                assembly.stepTitles << lines.at(k).text.trimmed();
            }
            continue;
        }
        const bool step = (k + 1 < lines.size() && numbersStep(lines.at(k), lines.at(k + 1))) ||
                          (label == assembly.stepNumber + 1 && numbersNextStep(lines, k, spacing, middle));
        if (step && label > 0)
            assembly.stepNumber = label;
        const pdfLine* below = bodyLineBeside(lines, k, 1);
        if (step && below != nullptr)
            lines[below - lines.constData()].opensStep = true;
        stepNumberLast = step && below == nullptr;
        furniture[k] = step || standsWherePageNumbersStand(lines, k, spacing, middle);
    }
    return furniture;
}

// The page's line spacing. Where even its smallest step holds a blank line, more than one and a half
// times the lines' height, and no two lines that step apart at one indent are a wrapped paragraph's (the
// lower one's first word would not have fitted in the margin two lines shared there on a page of the
// body), the page is one of one-line paragraphs a blank line apart, at half the step; a page set
// double-spaced keeps its step.
int bodySpacing(const QList<pdfLine>& body, const Assembly& assembly)
{
    const int spacing = measureLineSpacing(body);
    double height = 0;
    for (const pdfLine& line : body)
        height = std::max(height, isPageMark(line.text) ? 0.0 : line.height);
    if (height <= 0 || spacing <= 1.5 * height)
        return spacing;
    for (qsizetype k = 1; k < body.size(); ++k) {
        const pdfLine& above = body.at(k - 1);
        const pdfLine& line = body.at(k);
        const int rightEnd = rightEndOf(assembly.rightEnds, above.x);
        if (rightEnd > 0 && std::abs(line.x - above.x) <= 1 && std::abs(above.y - line.y - spacing) <= 1 &&
            widthsKnown(above, line) && !firstWordFits(above, line, rightEnd, false))
            return spacing;
    }
    return spacing / 2;
}

// The body's left margin takes the page's body lines that start there: page marks and a scene number set
// left of its heading start further left.
void noteBodyLeft(const QList<pdfLine>& body, Assembly& assembly)
{
    assembly.bodyLeft = leftMarginOf(body, assembly);
}

// The body's lowest line is the lowest that the feet of two pages stand on, within a unit for the rounding
// of positions: one page may end its body anywhere above it, or set one line of its own lower.
void noteFoot(int footY, Assembly& assembly)
{
    if (footY == 0)
        return;
    const bool shared = assembly.feet.contains(footY - 1) || assembly.feet.contains(footY) ||
                        assembly.feet.contains(footY + 1);
    if (shared && (assembly.sharedFootY == 0 || footY < assembly.sharedFootY))
        assembly.sharedFootY = footY;
    assembly.feet.insert(footY);
}

// The foot of the page before is the title noted last.
bool titleAtFoot(const Assembly& assembly)
{
    return assembly.above && assembly.above->onPageBefore && !assembly.stepTitles.isEmpty() &&
           assembly.stepTitles.constLast() == assembly.above->writtenAs;
}

// The body line at k stands a blank line or more from the body line beside it, above (step -1) or below
// (step 1) it on its page: more than one and a half times the lines' height apart, or where that is not
// known, one and a half times the page's spacing. At the page's top the line above is the foot of the page
// before, where a paragraph ended only if its sentence or a title did, or the page ended its lines (a
// title page). The foot of a page ends a paragraph where another line would have fitted under it, down to
// the lowest line of the pages before; a line on the page's last line may be a cue whose speech the page
// break moved.
bool blankLineBeside(const QList<pdfLine>& body, qsizetype k, qsizetype step, int spacing,
                     const Assembly& assembly)
{
    const pdfLine* beside = bodyLineBeside(body, k, step);
    const int y = body.at(k).y;
    if (beside == nullptr && step > 0)
        return assembly.lowestY == 0 || y < assembly.lowestY - 1 || y - spacing >= assembly.lowestY - 1;
    if (beside == nullptr)
        return !assembly.above || assembly.paragraphEnds || endsSentence(assembly.above->writtenAs) ||
               titleAtFoot(assembly);
    const double height = std::max(body.at(k).height, beside->height);
    const double gap = std::abs(y - beside->y);
    return height > 0 ? gap >= 1.5 * height : spacing <= 0 || gap >= 1.5 * spacing;
}

// The line goes on at the indent of the paragraph that the first line opens: at its indent, or where the
// text of a heading starts right of the scene number printed left of it.
bool wrapsAtIndentOf(const pdfLine& first, const pdfLine& line)
{
    const int right = line.x - first.x;
    return std::abs(right) <= 1 ||
           (framedBySceneNumbers(first.text) && right > 0 && right <= sceneNumberColumnWidth);
}

// The last line of the paragraph the body line at k opens: the lines under it at its indent, a line
// apart, whose first words the wrap moved down.
qsizetype paragraphEndOf(const QList<pdfLine>& body, qsizetype k, int spacing, const RightEnds& ends,
                         const Assembly& assembly)
{
    qsizetype end = k;
    for (const pdfLine* below = bodyLineBeside(body, end, 1);
         below != nullptr && wrapsAtIndentOf(body.at(k), *below) &&
         !blankLineBeside(body, end, 1, spacing, assembly) && widthsKnown(body.at(end), *below) &&
         !firstWordFits(body.at(end), *below, rightEndOf(ends, body.at(end).x), assembly.twoSpacedSentences);
         below = bodyLineBeside(body, end, 1))
        end = below - body.constData();
    return end;
}

// A sentence ends within the text: a stop, the next word opening with a capital.
bool endsSentenceWithin(const QString& text)
{
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype k = 1; k < words.size(); ++k) {
        if (endsSentence(words.at(k - 1)) && words.at(k).front().isUpper())
            return true;
    }
    return false;
}

// A step's title as an outline sets it: numbered as the next step, or a title of capitals that calls for
// nothing (as "FADE IN:" and "WARNING!" do), or of small letters on a line of its own that opens as a
// sentence does, where no sentence ends in it or at its end, as a text's do.
bool readsAsOutlineTitle(const QString& title, bool numbered, bool wrapped)
{
    const bool calls = endsWithMark(title, QStringLiteral(":!"));
    return numbered || (holdsLetter(title) && !holdsSmallLetter(title) && !calls) ||
           (holdsSmallLetter(title) && !wrapped && !title.front().isLower() && !endsClause(title) &&
            !endsSentenceWithin(title));
}

// The body line at k opens a paragraph at the body's left margin, a blank line under the line above it.
bool opensParagraphAtLeft(const QList<pdfLine>& body, qsizetype k, int spacing, const Assembly& assembly)
{
    const pdfLine& line = body.at(k);
    return !isPageMark(line.text) && line.x <= assembly.bodyLeft + 1 &&
           blankLineBeside(body, k, -1, spacing, assembly);
}

// The paragraph of the body lines from first to last, its wrapped lines joined.
QString paragraphText(const QList<pdfLine>& body, qsizetype first, qsizetype last)
{
    QString text = body.at(first).text.trimmed();
    for (qsizetype wrapped = first + 1; wrapped <= last; ++wrapped)
        text = joinedText(text, body.at(wrapped).text.trimmed(), Join::title);
    return text;
}

// Every body line from first to last is set in a bold face.
bool setBold(const QList<pdfLine>& body, qsizetype first, qsizetype last)
{
    return std::all_of(body.cbegin() + first, body.cbegin() + last + 1,
                       [](const pdfLine& line) { return line.bold; });
}

// A paragraph in a bold face stands apart as a step's title on the page.
bool holdsBoldTitle(const QList<pdfLine>& body, int spacing, const RightEnds& ends, const Assembly& assembly)
{
    for (qsizetype k = 0; k < body.size(); ++k) {
        if (!body.at(k).bold || !opensParagraphAtLeft(body, k, spacing, assembly))
            continue;
        const qsizetype end = paragraphEndOf(body, k, spacing, ends, assembly);
        if (setBold(body, k, end) && blankLineBeside(body, end, 1, spacing, assembly) &&
            readsAsOutlineTitle(paragraphText(body, k, end), body.at(k).numbered, end > k))
            return true;
    }
    return false;
}

// An outline prints each step's title at the body's left margin, a paragraph of its own a blank line
// from the text above and below it, and its text may open with the title again. A line of capitals
// right over its speech, or a number right under its cue, is the text's; so is a paragraph set apart in
// the text's face where the titles are set bold, a shot in capitals or a line of action in small letters.
// Each title is noted as the text will hold it, its wrapped lines marked to go on with it.
void noteOutlineTitles(QList<pdfLine>& body, int spacing, const RightEnds& ends, Assembly& assembly)
{
    assembly.boldTitles = assembly.boldTitles || holdsBoldTitle(body, spacing, ends, assembly);
    QString titleAbove = titleAtFoot(assembly) ? assembly.stepTitles.constLast() : QString();
    for (qsizetype k = 0; k < body.size(); ++k) {
        if (!opensParagraphAtLeft(body, k, spacing, assembly))
            continue;
        const qsizetype end = paragraphEndOf(body, k, spacing, ends, assembly);
        const QString title = paragraphText(body, k, end);
        const bool repeated = title.compare(std::exchange(titleAbove, QString()), Qt::CaseInsensitive) == 0;
        const bool textsFace = assembly.boldTitles && !body.at(k).numbered && !setBold(body, k, end);
        // A numbered title may end its page, its text overleaf.
        const bool apartBelow = blankLineBeside(body, end, 1, spacing, assembly) ||
                                (body.at(k).numbered && bodyLineBeside(body, end, 1) == nullptr);
        if (repeated || textsFace || !apartBelow || !readsAsOutlineTitle(title, body.at(k).numbered, end > k))
            continue;
        for (qsizetype wrapped = k + 1; wrapped <= end; ++wrapped)
            body[wrapped].goesOnTitle = true;
        // The title and the text under it are paragraphs of their own, however the page's wrap reads.
        body[k].opensStep = true;
        if (end + 1 < body.size())
            body[end + 1].opensStep = true;
        assembly.stepTitles << title;
        titleAbove = title;
        k = end;
    }
}

} // namespace

namespace PdfLineAssembler {

bool endsSentence(const QString& text)
{
    return endsWithMark(text, QStringLiteral(".!?:"));
}

PageEnd assemblePageLines(QList<pdfLine>& pageLines, Assembly& assembly)
{
    const pdfLineComparer byY(true);
    std::stable_sort(pageLines.begin(), pageLines.end(),
                     [&](const pdfLine& a, const pdfLine& b) { return byY.Compare(a, b) > 0; });
    assembly.lastLineText.clear();
    if (assembly.above)
        assembly.above->onPageBefore = true;
    // A cue repeated overleaf belongs to the speech it continues; after action it opens a new speech.
    const bool speechGoesOn = std::exchange(assembly.speechGoesOn, false);
    // What is left out stands off the body's grid (a repeated cue sits closer above the speech), so it
    // measures no spacing either.
    const bool banded = assembly.band.standsApartOn(pageLines);
    QList<pdfLine> unbanded;
    QList<bool> cues;
    for (qsizetype k = 0; k < pageLines.size(); ++k) {
        const pdfLine& line = pageLines.at(k);
        if (banded && assembly.band.holds(line, assembly.page))
            continue;
        unbanded.append(line);
        cues.append(speechGoesOn && k <= 2 && ContinuedCue::endsText(line.text));
    }
    bool stepNumberLast = false;
    noteTitleAtFoot(unbanded, assembly);
    const QList<bool> numbers = furnitureNumbers(unbanded, assembly, stepNumberLast);
    QList<pdfLine> body;
    for (qsizetype k = 0; k < unbanded.size(); ++k) {
        if (!cues.at(k) && !numbers.at(k))
            body.append(unbanded.at(k));
    }
    PdfDualDialogue::readColumns(body);
    for (const pdfLine& line : body)
        assembly.markSpacing.note(line.text);
    if (!assembly.titlePage)
        noteBodyLeft(body, assembly);
    RightEnds rightEnds = measureRightEnds(body, assembly);
    const int spacing = bodySpacing(body, assembly);
    if (assembly.importOutline)
        noteOutlineTitles(body, spacing, rightEnds, assembly);
    PagePass pass{spacing, std::move(rightEnds), openingSentence(body, spacing), speechGoesOn, 0, 0,
                  measureColumnEnds(body)};
    pass.opensWithCue = opensWithCue(body);
    pass.opensWithLineApart = opensWithLineApart(body);
    for (qsizetype k = 0; k < body.size(); ++k)
        writeLine(body.at(k), assembly.titlePage && k > 0, pass, assembly);
    if (!assembly.titlePage)
        noteFoot(pass.previousY, assembly);
    if (assembly.titlePage || stepNumberLast)
        assembly.paragraphEnds = true;
    return {pass.previousY, pageLines.last().x, pageLines.last().y};
}

} // namespace PdfLineAssembler
