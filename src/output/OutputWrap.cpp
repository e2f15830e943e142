/*
 * Walks the text one character at a time, adding up widths, closing a line when the next character
 * no longer fits and a page when the next line's bottom passes the text area. run() sets up the
 * page and first paragraph, steps through the text and then trims and completes the results. Wraps
 * and smart page breaks set pos back, so characters can be laid out more than once, and each pass
 * overwrites their records and line entries. A paragraph's format sits on the return before it,
 * its carrier, and is loaded when the walk meets that return.
 */
#include "output/OutputWrap.h"

#include "app/CanvasFieldGlobals.h"
#include "editor/CanvasField.h"
#include "editor/CapitalsText.h"
#include "editor/ElementTable.h"
#include "editor/SceneIndex.h"
#include "editor/SmartPageBreak.h"
#include "output/GatheredText.h"
#include "output/OutputHost.h"
#include "output/WidthTables.h"
#include "platform/NumberText.h"
#include "platform/RuntimeException.h"

namespace {

constexpr char16_t carriageReturn = 13;
constexpr char16_t space = 32;
constexpr char16_t fullStop = 46;
constexpr char16_t doubleQuote = 34;
constexpr char16_t apostrophe = 39;

constexpr int parenthetical = 4;

constexpr std::array<const char*, 8> elementKeys{"General",       "Slug",     "Action",     "Character",
                                                 "Parenthetical", "Dialogue", "Transition", "Shot"};

const QString unsetMargin = QStringLiteral("0.00");

bool knownElement(int element)
{
    return element >= 0 && element < static_cast<int>(elementKeys.size());
}

double inches(const QString& text)
{
    return NumberText::val(text) * CanvasFieldGlobals::screenDPI;
}

} // namespace

// The text, records, wrap tables and results are held by reference and must outlive run(). The
// walk's counters start from their member initialisers, which setUp does not reset, so one object
// serves one run.
OutputWrap::OutputWrap(Inputs inputs, Results results) : in(std::move(inputs)), out(results) {}

void OutputWrap::run()
{
    setUp();
    // A step leaves pos on the last character it has settled, even after moving back, and the
    // increment goes on to the first character of what follows. An empty text takes no step and
    // still ends as one line.
    for (pos = 1; pos <= textLength; ++pos)
        step();
    endRun();
}

// --- set-up ---

void OutputWrap::setUp()
{
    // Capitals keep the length, so a capitalised paragraph is measured at its own positions.
    upperData = CapitalsText::keepingLength(in.text);
    textLength = static_cast<int>(in.text.size());
    // Records run from 0 to textLength, one more than there are characters: a text of 12 needs 13.
    if (in.props.size() <= textLength)
        throw RuntimeException::nilObject(QStringLiteral("record %1").arg(textLength));
    const Page& page = in.page;
    textTop = page.headerOffset + page.topMargin;
    textBottom = page.height - page.bottomMargin - page.footerOffset;
    // The bottom edge of the line being filled, not of the last one finished.
    lineBottom = textTop + in.lineHeight;
    out.nLines = {0, 1};
    out.PageAtLine = {0, 1};
    out.styledLines.clear();
    out.Pages = 1;
    // With a page of 612 and an "H" of 8.5, both widths become 595. marginBase is what
    // formatParagraph later takes paragraph margins from.
    if (page.rightMargin < in.hWidth) {
        lineWidth = marginBase = NumberText::toInt32(page.width - 2 * in.hWidth);
    } else {
        lineWidth = page.width - page.leftMargin - page.rightMargin;
        marginBase = page.width;
    }
    // The element margins must be read before formatParagraph below uses them. The full page width
    // stands only if the first paragraph has an unknown element and no margin of its own.
    if (in.scriptMode) {
        lineWidth = page.width;
        readElementMargins();
    }
    formatParagraph(1, Variant::SetUp);
}

void OutputWrap::readElementMargins()
{
    const auto& dict = OutputHost::scriptField().elementDict;
    for (int e = 0; e < static_cast<int>(elementKeys.size()); ++e) {
        const double left =
            inches(dict.Value(QLatin1String(elementKeys[e]) + QLatin1String("LM")).toString());
        const double right =
            inches(dict.Value(QLatin1String(elementKeys[e]) + QLatin1String("RM")).toString());
        elementLM[e] = NumberText::toInt32(left);
        elementRM[e] = NumberText::toInt32(right);
        // One truncation of the whole: 612 less 1.38 and 0.88 inches is 449, not 612 - 99 - 63.
        elementWidth[e] = NumberText::toInt32(in.page.width - left - right);
    }
}

// Loads the layout of the paragraph that the carrier opens. Element or page margins come first and
// the paragraph's own replace them side by side: with a base of 612, margins of 108 and 72 and an
// own left of "2.00", the left becomes 144 and the width 396.
void OutputWrap::formatParagraph(int carrier, Variant variant)
{
    const CharFormats::Entry& c = formatOn(carrier);
    paraElement = c.element;
    paraAlignment = c.alignment;
    // Here 0 is single, 1 one and a half, and anything else double spacing; a line height of 15
    // advances by 15, 22 or 30.
    if (c.linespacing == 0)
        lineAdvance = in.lineHeight;
    else if (c.linespacing == 1)
        lineAdvance = NumberText::toInt32(in.lineHeight * 1.5);
    else
        lineAdvance = in.lineHeight * 2;
    if (in.scriptMode) {
        if (knownElement(paraElement)) {
            lineWidth = elementWidth[paraElement];
            paraLM = elementLM[paraElement];
            paraRM = elementRM[paraElement];
        } else if (variant == Variant::SetUp) {
            // Only at set-up are the margins cleared for an unknown element; later such a
            // paragraph keeps the width and margins in force, unless it has its own.
            paraLM = paraRM = 0;
        }
    } else {
        paraLM = in.page.leftMargin;
        paraRM = in.page.rightMargin;
        // At set-up the width that setUp has just worked out stays.
        if (variant != Variant::SetUp)
            lineWidth = marginBase - paraLM - paraRM;
    }
    // An own margin is any text but "0.00" ("0" and "" count as set), measured from the page's edge.
    if (c.LM != unsetMargin || c.RM != unsetMargin) {
        if (c.LM != unsetMargin)
            paraLM = NumberText::toInt32(inches(c.LM));
        if (c.RM != unsetMargin)
            paraRM = NumberText::toInt32(inches(c.RM));
        lineWidth = marginBase - paraLM - paraRM;
    }
}

// --- the walk ---

char16_t OutputWrap::code(int position) const
{
    // Positions count from 1 and the string from 0, while records are indexed by the position
    // itself.
    return in.text.at(position - 1).unicode();
}

charProps& OutputWrap::record(int position)
{
    if (position < 0 || position >= in.props.size())
        throw RuntimeException::nilObject(QStringLiteral("record %1").arg(position));
    return in.props[position];
}

const CharFormats::Entry& OutputWrap::formatOn(int position)
{
    return paragraphFormatKeptOn(record(position));
}

int OutputWrap::lineOf(int position)
{
    return record(position).linenum;
}

// The order matters: nextChar is read by trackSentence and isBreakCandidate, and lastBreak must be
// noted before the overflow test so that a line can end on this very character.
void OutputWrap::step()
{
    const bool last = pos == textLength;
    nextChar = last ? -1 : code(pos + 1);
    const char16_t c = code(pos);
    if (in.scriptMode && (paraElement == 0 || paraElement == 2 || paraElement == 5))
        trackSentence(c);
    if (isBreakCandidate(c))
        lastBreak = pos;
    // A return's record already describes the paragraph after it, so the capitals switch here,
    // before the next character is measured.
    if (pos == 1 || c == carriageReturn)
        measureUpper = ElementTable::showsCapitals(formatOn(pos).element);
    // Zero marks a fresh line, whose first character brings its own width. Later characters were
    // already added as nextWidth, so at the overflow test runWidth always includes pos.
    if (runWidth == 0)
        runWidth = width(pos);
    nextWidth = last ? 0 : width(pos + 1);
    if (record(pos).hasStyle)
        lineHasStyle = true;
    // A return is handled before the overflow test, so it ends its line however full that is.
    // Otherwise a width of 100 holding 96 wraps before a 7 but takes a 4. A following space is let
    // past the edge, and the wrap comes at the next visible character.
    if (c == carriageReturn)
        endParagraph();
    // Nothing follows the last character, so spaces hanging there open no empty line; and a character
    // above U+FFFF is never cut in two.
    else if (!last && runWidth + nextWidth > lineWidth && nextChar != space && nextChar != carriageReturn &&
             !QChar::isLowSurrogate(nextChar))
        wrapLine();
    else
        placeCharacter();
    // A line whose bottom exactly meets the text bottom still fits.
    if (textBottom < lineBottom)
        breakPage();
}

// Keeps sentenceStart at the latest place where prose may be split. In "Go. He" the full stop at 3
// is the provisional start; the space at 4 sees a letter next and moves it to 5. In "Go.He" the
// letter itself sets it to 4. Several spaces are passed over until the last one.
void OutputWrap::trackSentence(char16_t c)
{
    if (c == fullStop) {
        periodPos = pos;
        sentenceStart = pos;
    } else if (periodPos > 0 && c != space) {
        periodPos = 0;
        sentenceStart = pos;
    } else if (periodPos > 0 && nextChar >= 0 && nextChar != space) {
        periodPos = 0;
        sentenceStart = pos + 1;
    }
}

bool OutputWrap::isBreakCandidate(char16_t c) const
{
    static const QString breakChars = QStringLiteral(" ,-;:!?.");
    static const QString quoteBreakChars = QStringLiteral(",';:!?.");
    if (!breakChars.contains(QChar(c)))
        return false;
    // Punctuation directly before a quotation mark is no break, or the closing quote would open
    // the next line. A space or hyphen there still is.
    return !((nextChar == doubleQuote || nextChar == apostrophe) && quoteBreakChars.contains(QChar(c)));
}

int OutputWrap::width(int position)
{
    const QString& source = measureUpper ? upperData : in.text;
    // The wrap tables hold whole widths.
    return NumberText::toInt32(in.widths.width(source, position - 1, widthTableStyle(record(position))));
}

// Closes the line at the last break character and returns the walk to it. With a break at 10 and
// overflow at 14, the new line starts at 11 and characters 11 to 14 are laid out again. Without a
// break character, as in a word wider than the line, the cut falls right after pos.
void OutputWrap::wrapLine()
{
    closeStyledLine();
    charProps& placed = record(pos);
    placed.linenum = lineNo;
    placed.setElement(paraElement);
    placed.setAlignment(paraAlignment);
    ++lineNo;
    // The page break of this same step may read the new line of a sentence starting right after the wrap.
    if (sentenceStart == pos + 1 && sentenceStart <= textLength)
        record(sentenceStart).linenum = lineNo;
    // Must run before lastBreak is cleared, since the new line's start is taken from it.
    recordLine(lineNo, lastBreak != 0 ? lastBreak + 1 : pos + 1);
    if (lastBreak != 0)
        pos = lastBreak;
    runWidth = 0;
    lastBreak = 0;
    lineBottom += lineAdvance;
    // Taken from the element's full width each time, so the third line is no narrower than the
    // second: 180 less 7.2 gives 172 for both.
    if (in.scriptMode && paraElement == parenthetical)
        lineWidth = NumberText::toInt32(elementWidth[parenthetical] - in.bracketWidth);
}

void OutputWrap::placeCharacter()
{
    runWidth += nextWidth;
    charProps& placed = record(pos);
    placed.linenum = lineNo;
    placed.setElement(paraElement);
    placed.setAlignment(paraAlignment);
}

// --- paragraph ends and line records ---

void OutputWrap::endParagraph()
{
    // The return belongs to the line it ends, so style and line number are noted before lineNo
    // grows. From formatParagraph on, everything concerns the paragraph being opened, including
    // the advance and space before it.
    closeStyledLine();
    record(pos).linenum = lineNo;
    formatParagraph(pos, Variant::ParagraphEnd);
    runWidth = 0;
    lastBreak = 0;
    ++lineNo;
    recordLine(lineNo, pos + 1);
    // A line height of 12 with single spacing and a space before of 1 moves the bottom down by 24.
    lineBottom += lineAdvance + formatOn(pos).spacebefore * in.lineHeight;
    if (in.scriptMode)
        keepWithBookkeeping();
}

// Notes which earlier carrier must stay with the paragraph now opening, 0 for none. Until the last
// line, paraCarrier still names the preceding paragraph: a heading opened at 40 followed by an
// action opened at 60 finds headingCarrier and paraCarrier both 40, so keepWith is 40.
void OutputWrap::keepWithBookkeeping()
{
    switch (paraElement) {
    case 1:
    case 7:
        headingCarrier = pos;
        keepWith = 0;
        break;
    case 3:
        cueCarrier = pos;
        keepWith = 0;
        break;
    case 2:
        keepWith = headingCarrier == paraCarrier ? headingCarrier : 0;
        break;
    case parenthetical:
        parenAfterCue = cueCarrier == paraCarrier;
        keepWith = parenAfterCue ? cueCarrier : 0;
        break;
    case 5: {
        // Speech stays with its cue directly or across one parenthetical. parenAfterCue can be
        // left from an earlier speech, so it counts only when the preceding paragraph is a
        // parenthetical.
        const bool afterCue =
            cueCarrier == paraCarrier || (formatOn(paraCarrier).element == parenthetical && parenAfterCue);
        keepWith = afterCue ? cueCarrier : 0;
        break;
    }
    default:
        break;
    }
    // Has to come last, as the comparisons above need the previous carrier.
    paraCarrier = pos;
}

void OutputWrap::closeStyledLine()
{
    // After a smart break the same line can be closed again; the set keeps it from being listed
    // twice.
    if (lineHasStyle && !styled.contains(lineNo)) {
        styled.insert(lineNo);
        out.styledLines.append(lineNo);
    }
    lineHasStyle = false;
}

void OutputWrap::recordLine(int line, int start)
{
    // A line is new when the walk first reaches it and is overwritten when the walk has been set
    // back, so both lists keep one entry per line.
    if (out.nLines.size() - 1 < line) {
        out.nLines.append(start);
        out.PageAtLine.append(out.Pages);
    } else {
        out.nLines[line] = start;
        out.PageAtLine[line] = out.Pages;
    }
}

// --- page breaks ---

void OutputWrap::breakPage()
{
    // On success pos and lineNo have moved back, so the format is loaded again for the paragraph
    // now holding pos. On refusal both stay and the current line simply opens the new page.
    if (in.scriptMode && in.smartBreaks && smartBreak()) {
        lastSmartBreak = pos;
        smartBreakTargets.insert(pos);
        const int carrier = in.lastBreak(pos);
        formatParagraph(carrier, Variant::SmartBreak);
        // The lines laid out again are drawn in the capitals of the paragraph they belong to.
        measureUpper = ElementTable::showsCapitals(formatOn(carrier).element);
    }
    ++out.Pages;
    lineBottom = textTop + in.lineHeight;
    if (lineNo >= out.PageAtLine.size())
        throw RuntimeException::outOfBounds(QStringLiteral("line %1").arg(lineNo));
    // recordLine entered this line under the old page, before the overflow was known.
    out.PageAtLine[lineNo] = out.Pages;
}

// Changes nothing when it returns false. The line after the target must already be recorded,
// because the walk resumes on it.
bool OutputWrap::smartBreak()
{
    const int G = lastSmartBreak;
    const SmartPageBreak::Choice choice = SmartPageBreak::choose(
        {paraCarrier, lineOf(paraCarrier), keepWith, sentenceStart},
        [this](int position) { return lineOf(position); }, [G](int restart) { return restart != G; });
    // A target moved to before would repeat that move, so the page breaks at the line instead. So it does
    // for a target ahead of the walk: the sentence start and carriers are not set back by a move, and a
    // page lower than one line fills again before the walk has laid them out anew, their lines unknown.
    const int target = choice.restart;
    if (choice.move == SmartPageBreak::Move::None || target > pos || smartBreakTargets.contains(target) ||
        lineOf(target) + 1 >= out.nLines.size())
        return false;
    if (choice.move == SmartPageBreak::Move::SentenceSplit)
        splitAt(sentenceStart);
    else
        resumeAt(target);
    return true;
}

void OutputWrap::resumeAt(int carrier)
{
    pos = carrier;
    lineNo = lineOf(carrier) + 1;
}

void OutputWrap::splitAt(int start)
{
    pos = start - 1;
    lineNo = lineOf(start - 1) + 1;
    // A full stop ends the line before, though the walk measures it on the new one.
    out.nLines[lineNo] = code(start) == fullStop || code(start) == space ? start + 1 : start;
}

// --- the end of the run ---

void OutputWrap::endRun()
{
    // Closes nLines with an entry one past the text, so line k always ends just before the start
    // of line k + 1. Entries left over from before a move back are cut off. Three lines over 50
    // characters could give 0, 1, 20, 41, 51, and 5 entries less 2 are 3 lines.
    if (out.nLines.size() - 1 >= lineNo + 1) {
        out.nLines[lineNo + 1] = textLength + 1;
        out.nLines.resize(lineNo + 2);
    } else {
        out.nLines.append(textLength + 1);
    }
    out.lines = static_cast<int>(out.nLines.size()) - 2;
    if (out.PageAtLine.size() - 1 > out.lines)
        out.PageAtLine.resize(out.lines + 1);
    // No return or wrap closes the last line, so its style is noted here.
    if (lineHasStyle && !styled.contains(out.lines)) {
        styled.insert(out.lines);
        out.styledLines.append(out.lines);
    }
    out.sceneNumbers = {0};
    if (in.scriptMode && in.sceneNumbers)
        numberScenes();
}

void OutputWrap::numberScenes()
{
    SceneIndex scenes(GatheredText::opensWithSharedBreak(in.text, in.props));
    const bool emptiedOpening = GatheredText::opensWithEmptiedParagraph(in.text, in.props);
    // Each line is traced back to the carrier of its paragraph, so the wrapped lines of a heading
    // report the same carrier.
    for (int k = 1; k <= out.lines; ++k) {
        const int before = out.nLines.at(k) - 1;
        // For a line starting at 21, before is 20 and the search begins at index 19, which is
        // character 20. The test keeps the start index from going negative, which lastIndexOf
        // would count from the end of the text.
        const qsizetype found = before >= 1 ? in.text.lastIndexOf(QChar(carriageReturn), before - 1) : -1;
        // An emptied first paragraph is line 1 alone, on record 0: numbered as any heading is.
        const int q = k == 1 && emptiedOpening ? 0 : found >= 0 ? static_cast<int>(found) + 1 : 1;
        scenes.noteLine(q, formatOn(q).element == ElementTable::SceneHeading);
    }
    out.sceneNumbers = scenes.records();
}
