#include "editor/LineWrapper.h"

#include "app/CanvasFieldGlobals.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CanvasFieldModel.h"
#include "editor/ElementTable.h"
#include "editor/SceneIndex.h"
#include "editor/SentenceMark.h"
#include "editor/SmartPageBreak.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace {

const QString noIndent = QStringLiteral("0.00");
constexpr int returnCode = 13;
constexpr int spaceCode = 32;
constexpr int fullStopCode = 46;
// An Action paragraph keeps with the heading above it only while the heading is shorter than this.
constexpr int headingKeepLength = 150;

bool inBreakSet(int code)
{
    switch (code) {
    case ' ':
    case ',':
    case '-':
    case ';':
    case ':':
    case '!':
    case '?':
    case '.':
        return true;
    default:
        return false;
    }
}

bool inQuoteSet(int code)
{
    switch (code) {
    case ',':
    case '\'':
    case ';':
    case ':':
    case '!':
    case '?':
    case '.':
        return true;
    default:
        return false;
    }
}

// Capitals as QChar::toUpper gives them, with ASCII (nearly every character of a script) mapped here.
QChar upperCase(QChar c)
{
    if (c.unicode() >= 128)
        return c.toUpper();
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - (u'a' - u'A')) : c;
}

int inchesToPixels(const QString& inches)
{
    return NumberText::toInt32(val(inches) * CanvasFieldGlobals::screenDPI);
}

// Inline, for every laid-out line calls it twice, and nearly every call overwrites an entry the table has.
template <typename T> inline void setOrAppend(QList<T>& list, int index, const T& value)
{
    if (index < list.size()) {
        list[index] = value;
        return;
    }
    while (list.size() <= index)
        list.append(value);
}

// Makes a table reach an index, as setOrAppend of that index would: the entries it adds take the value.
template <typename T> void growTo(QList<T>& list, int index, const T& value)
{
    if (list.size() <= index)
        list.resize(index + 1, value);
}

// The first index from first to last whose value is below the one before it, last + 1 when none. Every
// key of a long script asks it of the pages of the whole tail, in which nothing falls: the values are
// scanned a block at a time without a branch per value, which lets the block's loop be vectorised.
int firstFall(const int* values, int first, int last)
{
    constexpr int blockLength = 64;
    for (int from = first; from <= last; from += blockLength) {
        const int to = std::min(from + blockLength - 1, last);
        int falls = 0;
        for (int k = from; k <= to; ++k)
            falls |= values[k] < values[k - 1] ? 1 : 0;
        if (falls != 0)
            return static_cast<int>(std::is_sorted_until(values + from - 1, values + to + 1) - values);
    }
    return last + 1;
}

// Adds add to the values first to last, answering whether none of them then falls below the one before
// it among them. Every key of a long script moves the line starts past its stop, and the test of what an
// early stop took rides on that walk: each value is compared with its successor, which an add moves by as
// much, before the add writes it, in one loop that is vectorised and unrolled. A fall is kept as the
// comparison's own mask of all ones, which the vector compare gives as it is.
template <typename T> bool addRising(T* values, qsizetype first, qsizetype last, T add)
{
    if (first > last)
        return true;
    T falls = 0;
#pragma GCC unroll 4
    for (qsizetype k = first; k < last; ++k) {
        falls |= -static_cast<T>(values[k + 1] < values[k]);
        values[k] += add;
    }
    values[last] += add;
    return falls == 0;
}

// Adds shift to the values first to last, answering whether none of them then falls below the one before.
bool shiftRising(int* values, int first, int last, int shift)
{
    return first > last || (addRising(values, first, last, shift) && values[first] >= values[first - 1]);
}

// Whether none of the values first to last falls below the one before it.
template <typename T> bool risesOver(const T* values, qsizetype first, qsizetype last)
{
    for (qsizetype k = first; k <= last; ++k) {
        if (values[k] < values[k - 1])
            return false;
    }
    return true;
}

// Writes the entries after kept of a table, up to last, from the entries delta places before them in the
// table as the pass found it, each with add. The stretch the pass did not reach, nearly all of a long
// script's tail, moves within the table in one block; the entries the pass wrote over come from what it
// kept. The table grows first and shrinks last. Answers whether none of the entries written falls below
// the one before it: the block's test rides on its add, and the entries around it are few.
template <typename T>
bool moveTail(QList<T>& table, const TableAsFound<T>& before, int kept, int last, int delta, T add)
{
    if (table.size() < last + 1)
        table.resize(last + 1);
    T* const entries = table.data();
    const qsizetype first = kept + 1;
    const qsizetype blockFirst = std::max<qsizetype>(first, before.untouchedFrom() + delta);
    const qsizetype blockLast = std::min<qsizetype>(last, before.size() - 2 + delta);
    const bool block = blockFirst <= blockLast;
    bool rises = true;
    if (block) {
        std::memmove(entries + blockFirst, entries + blockFirst - delta,
                     static_cast<std::size_t>(blockLast - blockFirst + 1) * sizeof(T));
        rises = addRising(entries, blockFirst, blockLast, add);
    }
    const auto takeKept = [&](qsizetype from, qsizetype to) {
        for (qsizetype j = from; j <= to; ++j)
            entries[j] = before.value(j - delta) + add;
    };
    takeKept(first, block ? blockFirst - 1 : last);
    if (block)
        takeKept(blockLast + 1, last);
    rises = rises && (block ? risesOver(entries, first, blockFirst) && risesOver(entries, blockLast + 1, last)
                            : risesOver(entries, first, last));
    table.resize(last + 1);
    return rises;
}

// Whether count values never fall and all lie from 1 to top.
bool risesWithin(const int* values, int count, int top)
{
    return count < 1 ||
           (firstFall(values, 1, count - 1) == count && values[0] >= 1 && values[count - 1] <= top);
}

} // namespace

LineWrapper::LineWrapper(CanvasFieldModel& field, int editPosition, int firstLine)
    : m(field), editPosition(editPosition), firstLine(firstLine)
{}

bool LineWrapper::run()
{
    startTables();
    startParagraph();
    computeWidths();
    startKeepWith();
    for (p = startPosition; p <= length; ++p) {
        if (!layOutPosition())
            break;
        if (measuring)
            measureWithinLine();
        else
            followWithinLine();
    }
    finishTables();
    return stoppedEarly;
}

// ---- set-up ----

void LineWrapper::startTables()
{
    m.lastPageCount = m.Pages;
    length = m.textLength();
    text = m.mText.constData();
    widthTables = {tableOf(m.WrapregWidths), tableOf(m.WrapboldWidths), tableOf(m.WrapitalicWidths),
                   tableOf(m.WrapbiuWidths)};
    if (!m.nLines.isEmpty())
        shift = length - (m.nLines.last() - 1);
    baseLineHeight = std::max(m.wrapTextHeight, 1);
    oneAndHalfLineHeight = NumberText::toInt32(baseLineHeight * 1.5);
    pageTop = m.TopMargin + m.getHeaderOffset(false);
    pageBottom = m.PageHeight - m.BottomMargin - m.getFooterOffset(false);
    y = pageTop + baseLineHeight;

    const int oldLines = static_cast<int>(m.nLines.size()) - 2;
    if (m.Pages >= 1 && oldLines >= 1) {
        startLine = std::clamp(firstLine >= 1 ? firstLine : m.getStartWrap(), 1, oldLines);
        startPosition = m.nLines[startLine];
    }
    const bool incremental = m.Pages >= 1 && oldLines >= 1 && startLine < m.PageAtLine.size() &&
                             startPosition >= 1 && startPosition <= length + 1;
    if (incremental) {
        m.Pages = m.PageAtLine[startLine];
        oldStarts.start(m.nLines, startLine);
        oldPages.start(m.PageAtLine, startLine);
        oldPageIDs.start(m.PageStartID, m.Pages);
        m.nLines.removeLast();
    } else {
        oldStarts.startReplaced(std::exchange(m.nLines, {0, 1}));
        oldPages.startReplaced(std::exchange(m.PageAtLine, {0, 1}));
        oldPageIDs.startReplaced(
            std::exchange(m.PageStartID, {pageStartPlaceholder, CanvasFieldGlobals::generateID()}));
        m.Pages = 1;
        startLine = 1;
        startPosition = 1;
    }
    lineNumber = startLine;
    // The pass's first page opens at its start position as though a smart break had restarted just before
    // it: a whole wrap made there whatever move there was to make. A restart at or above it would move the
    // lines that open the page again, leaving the page empty, or onto pages the pass does not count.
    lastSmartBreak = startPosition - 1;

    const int s = editPosition < 1 ? m.SelStart : editPosition;
    keyPosition = s;
    // Only break marks are read on the way, which no owed line shift touches.
    const int last = std::min(length, m.propsBound());
    const auto next =
        m.props.firstMatching(std::max(s + 1, 1), last, [](const charProps& r) { return r.isLineBreak; });
    stopPosition = next <= last ? static_cast<int>(next) : length;
    // A deferred wrap still owes the old layout past an early stop: it is not what measuring would give.
    // Nor does the old layout hold past a page break forced on the paragraph's closing return: measuring
    // releases the break there and lays the page after it out afresh.
    const bool forcedAtTheEnd =
        stopPosition >= 1 && stopPosition <= last && m.characterFields(stopPosition).forceBreak;
    mayResumeInParagraph = std::exchange(m.typedWithinParagraph, false) && incremental &&
                           m.updateWrapPos == 0 && !forcedAtTheEnd;
    const int typedFrom = std::exchange(m.typedFrom, 0);
    touchedFrom = incremental ? firstPositionTouched(typedFrom) : 0;
}

// A key's edit, text typed or taken away, changes nothing before the paragraph it was made in, whose break
// the paragraph above reads; and only a layout that owes nothing is what measuring would give again.
// Following keeps no widths, so the paragraph the pass measures from takes its element's, which one of no
// element would not.
int LineWrapper::firstPositionTouched(int typedFrom) const
{
    if (typedFrom <= 1 || m.updateWrapPos != 0)
        return 0;
    const int keyBreak = m.getLastBreak(std::min(typedFrom - 1, length));
    if (keyBreak <= 1 || codeAt(keyBreak) != returnCode)
        return 0;
    const int opening = paragraphAbove(keyBreak - 1).opening;
    if (opening < 1 || opening > m.propsBound())
        return 0;
    const bool elementWidths =
        !m.ScriptFormat || ElementTable::isElement(m.paragraphFormatOn(opening).element);
    return elementWidths ? opening + 1 : 0;
}

// The pass takes the paragraph state of the paragraph that holds its first line, so that an incremental
// pass starting inside an indented paragraph measures that paragraph as a full pass would.
void LineWrapper::startParagraph()
{
    const int h = startPosition > 1 ? m.getLastBreak(startPosition - 1) : 1;
    if (h > m.propsBound() || !m.characterFields(h).isLineBreak)
        return;
    const CharFormats::Entry& head = m.paragraphFormatOn(h);
    lineHeight = lineHeightOf(head.linespacing);
    currentElement = head.element;
    currentAlignment = head.alignment;
    paragraphBreakAt = h;
    capitals = measuresInCapitals(currentElement);
}

namespace {

bool setsAnchor(int element)
{
    switch (element) {
    case ElementTable::SceneHeading:
    case ElementTable::Shot:
    case ElementTable::Character:
    case ElementTable::Action:
    case ElementTable::Parenthetical:
    case ElementTable::Dialogue:
        return true;
    default:
        return false;
    }
}

} // namespace

inline bool LineWrapper::takesSmartBreaks() const
{
    return m.ScriptFormat && m.SmartBreaks;
}

// A pass that starts below the text's start takes the keep-with state that a whole wrap holds there,
// read from the breaks above it: starting with none would move a paragraph that a whole wrap keeps in
// place because the block above it holds it, and a page would end elsewhere. The pass's own last smart
// break lies below them.
void LineWrapper::startKeepWith()
{
    if (!takesSmartBreaks() || startPosition <= 1)
        return;
    const KeepWithBreaks above = keepWithBreaksAbove(startPosition - 1);
    const int startBreak = paragraphBreakAt;
    paragraphBreakAt = 1;
    for (const int breakAt : above.breaks) {
        updateAnchors(breakAt, m.paragraphFormatOn(breakAt).element);
        paragraphBreakAt = breakAt;
    }
    paragraphBreakAt = startBreak;
    if (above.sentenceEnded)
        anchor = 0;
}

// The anchor is what the last break that sets one made of it, which the two breaks before that decide; a
// sentence end after it frees the page to end as though there were none.
LineWrapper::KeepWithBreaks LineWrapper::keepWithBreaksAbove(int position, int lowest) const
{
    KeepWithBreaks above;
    int anchorBreaks = 0;
    for (int end = position; end >= lowest;) {
        const auto [h, endsSentence] = end == position ? ownParagraphAbove(position) : paragraphAbove(end);
        // The first paragraph, which no return opens, is measured as General.
        const int element = h >= 1 ? m.paragraphFormatOn(h).element : ElementTable::General;
        if (anchorBreaks == 0 && endsSentence && marksSentencesIn(element))
            above.sentenceEnded = true;
        if (h < 1)
            break;
        above.breaks.prepend(h);
        if (anchorBreaks == 0 && setsAnchor(element))
            anchorBreaks = static_cast<int>(above.breaks.size()) + 2;
        const int needed = above.sentenceEnded ? 2 : anchorBreaks;
        if (needed > 0 && above.breaks.size() >= needed) {
            above.found = true;
            break;
        }
        end = h - 1;
    }
    return above;
}

bool LineWrapper::keepWithDecidedPastTheEdit(int position) const
{
    const KeepWithBreaks above = keepWithBreaksAbove(position - 1, stopPosition);
    return above.found && above.breaks.front() >= stopPosition;
}

// The pass's own paragraph is the one startParagraph found the break of: inside a key's walk scope asking
// for it again costs no walk back over a long paragraph, and the sentence end is looked for from the
// position back, where it nearly always stands a few words away.
LineWrapper::ParagraphAbove LineWrapper::ownParagraphAbove(int position) const
{
    const int found = m.getLastBreak(position);
    const int opening = found == 1 && codeAt(1) != returnCode ? 0 : found;
    int k = position;
    while (k > opening && codeAt(k) != fullStopCode)
        --k;
    return {opening, k > opening};
}

LineWrapper::ParagraphAbove LineWrapper::paragraphAbove(int end) const
{
    int h = end;
    bool endsSentence = false;
    for (; h >= 1 && codeAt(h) != returnCode; --h)
        endsSentence = endsSentence || codeAt(h) == fullStopCode;
    return {h, endsSentence};
}

void LineWrapper::computeWidths()
{
    if (m.PrintWrap) {
        if (m.RightMargin < m.wrapCapitalHWidth) {
            baseWidth = m.PageWidth - 2 * m.wrapCapitalHWidth;
            availableWidth = baseWidth;
        } else {
            baseWidth = m.PageWidth;
            availableWidth = m.PageWidth - m.LeftMargin - m.RightMargin;
        }
        defaultLeft = m.LeftMargin;
        defaultRight = m.RightMargin;
    } else {
        baseWidth = std::max(m.controlWidth(), m.MinWrapWidth) - 2 * m.Padding;
        availableWidth = baseWidth;
        defaultLeft = m.Padding;
        defaultRight = m.Padding;
    }

    const int h = paragraphBreakAt;
    const CharFormats::Entry& head = m.paragraphFormatOn(std::min(h, m.propsBound()));
    if (m.ScriptFormat) {
        const ElementMargins::Pixels& margins = m.elementMargins.of(m);
        elementWidth = margins.width;
        elementLeft = margins.left;
        elementRight = margins.right;
        if (ElementTable::isElement(head.element)) {
            takeElementWidths(head.element);
        } else {
            availableWidth = m.PageWidth;
            leftIndent = 0;
            rightIndent = 0;
        }
    } else {
        leftIndent = defaultLeft;
        rightIndent = defaultRight;
    }
    savedWidth = availableWidth;
    takeParagraphWidths(h, startPosition);
}

// The paragraph's own indents over its element's widths, and below a Parenthetical's first line its
// narrowed width: what a whole wrap fits the line at a position to.
void LineWrapper::takeParagraphWidths(int breakAt, int position)
{
    const CharFormats::Entry& head = m.paragraphFormatOn(std::min(breakAt, m.propsBound()));
    if (head.LM != noIndent || head.RM != noIndent)
        takeOwnIndents(head);
    if (m.ScriptFormat && currentElement == ElementTable::Parenthetical &&
        position > firstOfParagraph(breakAt))
        availableWidth = elementWidth[ElementTable::Parenthetical] - m.bracketWidth;
}

int LineWrapper::firstOfParagraph(int breakAt) const
{
    return breakAt == 1 && codeAt(1) != returnCode ? 1 : breakAt + 1;
}

void LineWrapper::takeElementWidths(int element)
{
    availableWidth = elementWidth[element];
    leftIndent = elementLeft[element];
    rightIndent = elementRight[element];
}

void LineWrapper::takeOwnIndents(const CharFormats::Entry& format)
{
    if (format.LM != noIndent)
        leftIndent = inchesToPixels(format.LM);
    if (format.RM != noIndent)
        rightIndent = inchesToPixels(format.RM);
    availableWidth = baseWidth - leftIndent - rightIndent;
}

// ---- the per-character pass ----

void LineWrapper::loadAt(int position)
{
    p = position;
    code = codeAt(p);
    record = &m.mProps.layoutRecord(p);
    if (p + 1 <= length) {
        nextCode = codeAt(p + 1);
        nextRecord = &m.mProps.layoutRecord(p + 1);
    }
}

bool LineWrapper::layOutPosition()
{
    loadAt(p);
    if (!measuring && p == touchedFrom)
        measureFromTouched();
    if (stopPending && stopsAtFollowedLine())
        return false;
    if (!measuring && p <= resumedUntil && record->forceBreak)
        measureLineAgain();
    const int position = p;
    if (p + 1 <= length && !firstForcedRelease() && record->lineStart)
        recordedLineStart = p;
    if (pageJustStarted && !pageStartCheck())
        return false;
    if (marksSentencesIn(currentElement))
        markSentence(p, code, nextCode);
    if (measuring)
        measure();
    else
        follow();
    pageFitTest();
    furthest = std::max(furthest, position);
    return true;
}

// A page break that a smart break forced on an earlier pass no longer holds when the page now starts
// elsewhere: the pass fits the line before it again. Answers whether the opening test held.
bool LineWrapper::firstForcedRelease()
{
    const bool opening = !measuring && m.ScriptFormat && record->forceBreak &&
                         nextRecord->ID() != noPageMark && nextRecord->lineStart &&
                         nextRecord->ID() != m.PageStartID.value(m.Pages);
    if (!opening)
        return false;
    const int nextLine = nextRecord->linenum;
    if (nextLine >= 1 && nextLine < m.PageAtLine.size() && m.PageAtLine[nextLine] == m.Pages &&
        lineOf(recordedLineStart) == lineNumber) {
        payOwedLineShift();
        loadAt(recordedLineStart);
        beginRefit();
    }
    return true;
}

// Measures the recorded line start's line again, to the widths a whole wrap fits that line to: the
// element's alone would give a paragraph with its own indents lines of another width from here to its end.
void LineWrapper::beginRefit()
{
    takeLineWidths(recordedLineStart);
    capitals = measuresInCapitals(currentElement);
    refitting = true;
    measuring = true;
    breakPosition = 0;
    lineWidth = 0;
}

void LineWrapper::takeLineWidths(int lineStart)
{
    if (ElementTable::isElement(currentElement))
        takeElementWidths(currentElement);
    takeParagraphWidths(paragraphBreakAt, lineStart);
}

bool LineWrapper::pageStartCheck()
{
    pageJustStarted = false;
    // Only a record past the furthest position holds its line of the previous layout. The sentence mark
    // numbers a line's first record ahead, and a smart break takes the pass back to a record above lines
    // it numbered anew (following them from the old table, every record by the lines the edit added), so
    // a page start met again there would seem to start the line it starts now: taken for an unmoved page,
    // it would stop the pass on the old tail at the wrong line.
    const bool oldLineNumber = p > furthest && p != sentenceLineWrittenAt;
    const int oldLine = oldLineNumber ? record->linenum : oldLineReadOver(p);
    const bool oldLineKnown = oldLineNumber || oldLine >= 1;
    const int oldPage = oldPageStartedBy(*record, oldLineKnown, oldLine);
    const int pageShift = m.Pages - oldPage;
    const bool previousLine =
        oldLineKnown && oldLine == lineNumber && lineDelta == 0 && pageShift == 0 && pageDelta == 0;
    // A page start the pass has not reached yet holds its old line number: an edit that added or removed
    // lines (or pages) before it moved every line (and page) after it by the same count, and the old tail
    // can be taken whole.
    const int delta = lineNumber - oldLine;
    const bool shiftedStart =
        oldLineKnown && oldLine >= 1 &&
        (pageStartMatched ? delta == lineDelta && pageShift == pageDelta : delta != 0 || pageShift != 0);
    // Past the first line a typed key's pass follows again, its paragraph's old layout holds too.
    const bool pastTheEdit = p >= stopPosition || (resumedFrom >= 1 && p >= resumedFrom);
    if (pastTheEdit && !refitting && oldPage >= 1 && (previousLine || shiftedStart))
        return takeMatchedPageStart(delta, pageShift, oldLineNumber);
    stopPending = false;
    record->setID(CanvasFieldGlobals::generateID());
    setPageStartID(m.Pages, record->ID());
    return true;
}

bool LineWrapper::takeMatchedPageStart(int delta, int pageShift, bool oldLineNumber)
{
    if (pageShift != 0)
        setPageStartID(m.Pages, record->ID());
    // With smart breaks the old pages below were ended by the passes that laid them out, some following,
    // where a sentence that opens the next line counts as on that line, some measuring, where it counts as
    // on the line it was read with: the same lines can end a page elsewhere. Measuring the paragraph
    // chooses every end of it again and looks for the stop past its end, and so does the pass; the page
    // keeps only its identity.
    if (p < stopPosition && takesSmartBreaks())
        return true;
    // A heading or cue the edit made, moved or took away can keep a paragraph below with it, or free it,
    // and the old pages there were ended by the old anchor: the pass goes on until the anchor is one
    // the text past the edit decides.
    if (pageStartMatched && takesSmartBreaks() && !keepWithDecidedPastTheEdit(p))
        return true;
    if (pageStartMatched && !oldLineNumber) {
        // The pass read past this page's first record measuring the line above: the records it read over
        // hold this pass's line numbers, so the tail is taken from the first followed line past them.
        stopPending = true;
        return true;
    }
    if (pageStartMatched) {
        unchangedFromLine = smartBreakTaken && lineNumber < smartBreakLine ? smartBreakLine : lineNumber;
        if (smartBreakTaken && lineNumber != smartBreakLine)
            m.updateWrapPos = p;
        stoppedEarly = true;
        stopAt = p;
        return false;
    }
    unchangedFromLine = lineNumber;
    lineDelta = delta;
    pageDelta = pageShift;
    pageStartMatched = true;
    return true;
}

int LineWrapper::oldPageStartedBy(const charProps& first, bool oldLineKnown, int oldLine) const
{
    if (first.ID() == m.PageStartID.value(m.Pages))
        return m.Pages;
    if (!oldLineKnown)
        return 0;
    const int page = oldPages.value(oldLine);
    return page >= 1 && page < oldPageIDs.size() && first.ID() == oldPageIDs[page] ? page : 0;
}

int LineWrapper::oldLineReadOver(int position) const
{
    const bool inResumedParagraph = resumedFrom >= 1 && position >= resumedFrom && position < resumedUntil;
    return inResumedParagraph ? oldLineStartingAt(position) : 0;
}

bool LineWrapper::stopsAtFollowedLine()
{
    if (measuring || p <= furthest || p == sentenceLineWrittenAt || !record->lineStart ||
        m.nLines.value(lineNumber) != p)
        return false;
    stopPending = false;
    const int oldLine = record->linenum;
    const bool holds = oldLine >= 1 && oldLine + 1 < oldStarts.size() && oldStarts[oldLine] + shift == p &&
                       lineNumber - oldLine == lineDelta && m.Pages - oldPages.value(oldLine) == pageDelta;
    if (!holds)
        return false;
    unchangedFromLine = lineNumber;
    stoppedEarly = true;
    stopAt = p;
    return true;
}

bool LineWrapper::marksSentencesIn(int element) const
{
    return m.ScriptFormat && (element == ElementTable::General || element == ElementTable::Action ||
                              element == ElementTable::Dialogue);
}

namespace {

// Whether a character of that width after a line of that width starts a new line within the available
// width (no line ends before a space, a return or the second half of a surrogate pair).
inline bool endsLine(double lineWidth, double addedWidth, double available, int after)
{
    return lineWidth + addedWidth > available && after != spaceCode && after != returnCode &&
           !QChar::isLowSurrogate(after);
}

} // namespace

void LineWrapper::markSentence(int position, int at, int after)
{
    SentenceMark::markOne(sentenceMark, periodMark, position, at, after);
}

// An ASCII character in its style's table, the width of nearly every character of a script, is read
// here; any other goes the whole way.
inline double LineWrapper::width(int position, const CharacterFields& r)
{
    return widthOf(position, codeAt(position), r, widthTables, capitals);
}

inline double LineWrapper::widthOf(int position, int code, const CharacterFields& r,
                                   const WidthTables& tables, bool inCapitals)
{
    if (code < 128) {
        const int shown = inCapitals && code >= 'a' && code <= 'z' ? code - ('a' - 'A') : code;
        const WidthTable& table = tables[widthTableStyle(r)];
        if (shown < table.size)
            return table.widths[shown];
    }
    return measuredWidth(position, r);
}

// Defined inline ahead of both measuring loops, which run them for every character.
inline bool LineWrapper::lineEndsBefore(double addedWidth, int after) const
{
    return m.Multiline && endsLine(lineWidth, addedWidth, availableWidth, after);
}

inline void LineWrapper::giveParagraphFormat(charProps& laidOut)
{
    giveParagraphFormat(laidOut, givenFormat, {currentElement, currentAlignment});
}

inline void LineWrapper::giveParagraphFormat(charProps& laidOut, GivenFormat& given, ParagraphLook look) const
{
    const CharFormats::Index held = laidOut.sharedFormats();
    if (held != given.held || look.element != given.element || look.alignment != given.alignment)
        given = combinedFormat(held);
    laidOut.setSharedFormats(given.given);
}

LineWrapper::GivenFormat LineWrapper::combinedFormat(CharFormats::Index held) const
{
    charProps combined;
    combined.setSharedFormats(held);
    combined.setElement(currentElement);
    combined.setAlignment(currentAlignment);
    return {held, currentElement, currentAlignment, combined.sharedFormats()};
}

inline void LineWrapper::takeMeasured(charProps& measured, double addedWidth, int line, double& width,
                                      bool& startPending, GivenFormat& given, ParagraphLook look) const
{
    width += addedWidth;
    measured.linenum = line;
    giveParagraphFormat(measured, given, look);
    measured.lineStart = startPending;
    measured.forceBreak = false;
    startPending = false;
}

void LineWrapper::measure()
{
    if (inBreakSet(code) && !((nextCode == '"' || nextCode == '\'') && inQuoteSet(code)))
        breakPosition = p;
    if (m.ScriptFormat && (p == 1 || code == returnCode))
        capitals = measuresInCapitals(paragraphFormatKeptOn(*record).element);
    if (lineWidth == 0)
        lineWidth = width(p, *record);
    nextWidth = p == length ? 0 : width(p + 1, *nextRecord);

    if (code == returnCode) {
        paragraphBreak();
        return;
    }
    // No line ends after the last character: it would open an empty phantom line.
    if (p < length && lineEndsBefore(nextWidth, nextCode)) {
        lineEndByWidth();
        return;
    }
    takeMeasured(*record, nextWidth, lineNumber, lineWidth, lineStartPending, givenFormat,
                 {currentElement, currentAlignment});
}

// The positions inside a measured line up to the one where it ends, walked in one tight loop as a full
// wrap measures every character: each adds its successor's width and takes the line, element and
// alignment, as measure() gives them one by one. The walk hands back to the per-position pass the first
// position that ends a paragraph or the line, or that the text's end follows: measuring a position up to
// that test twice gives what once does. A page that has just started is left to the per-position pass.
void LineWrapper::measureWithinLine()
{
    if (pageJustStarted)
        return;
    // The two switches that hold for the whole walk are constants of its loop.
    const bool marksSentences = marksSentencesIn(currentElement);
    if (marksSentences && capitals)
        measureRestOfLine<true, true>();
    else if (marksSentences)
        measureRestOfLine<true, false>();
    else if (capitals)
        measureRestOfLine<false, true>();
    else
        measureRestOfLine<false, false>();
}

template <bool marksSentences, bool inCapitals> void LineWrapper::measureRestOfLine()
{
    // The walk's state is kept in locals, written back once: the records it writes could otherwise stand
    // for any of the pass's members, which would be read and written again for every character. A field
    // that does not wrap has no width a line could pass.
    const double available = m.Multiline ? availableWidth : std::numeric_limits<double>::infinity();
    const int line = lineNumber;
    const int last = length;
    const QChar* const characters = text;
    const WidthTables tables = widthTables;
    const ParagraphLook look{currentElement, currentAlignment};
    double measured = lineWidth;
    int breakAt = breakPosition;
    int lineStartAt = recordedLineStart;
    bool startPending = lineStartPending;
    GivenFormat given = givenFormat;
    int k = p + 1;
    bool stopped = false;
    bool endsAtWidth = false;
    while (k < last - 1 && !stopped) {
        const std::span<charProps> run = m.mProps.layoutRun(k, last - 2);
        for (auto r = run.begin(); r != run.end(); ++r, ++k) {
            const int at = characters[k - 1].unicode();
            const int after = characters[k].unicode();
            if (at == returnCode) {
                stopped = true;
                break;
            }
            if (r->lineStart)
                lineStartAt = k;
            if (inBreakSet(at) && !((after == '"' || after == '\'') && inQuoteSet(at)))
                breakAt = k;
            if (measured == 0)
                measured = widthOf(k, at, *r, tables, inCapitals);
            const CharacterFields& next = r + 1 != run.end() ? *(r + 1) : m.characterFields(k + 1);
            const double added = widthOf(k + 1, after, next, tables, inCapitals);
            if (endsLine(measured, added, available, after)) {
                stopped = true;
                endsAtWidth = true;
                break;
            }
            takeMeasured(*r, added, line, measured, startPending, given, look);
        }
    }
    // The sentence mark moves over the characters walked, to the one whose successor ends the line, from
    // their last full stop on: it is read only once the walk is over.
    if constexpr (marksSentences)
        SentenceMark::markRun(sentenceMark, periodMark, characters, p + 1, endsAtWidth ? k : k - 1);
    lineWidth = measured;
    breakPosition = breakAt;
    recordedLineStart = lineStartAt;
    lineStartPending = startPending;
    givenFormat = given;
    p = k - 1;
    furthest = std::max(furthest, p);
}

void LineWrapper::markSentenceLine(int lineEnd)
{
    if (sentenceMark == lineEnd + 1 && lineEnd + 1 <= m.propsBound()) {
        m.mProps.layoutRecord(lineEnd + 1).linenum = lineNumber;
        sentenceLineWrittenAt = lineEnd + 1;
    }
}

inline bool LineWrapper::followsPast() const
{
    return p < length && nextRecord->lineStart && p >= stopPosition && p >= furthest;
}

inline bool LineWrapper::followsAbove() const
{
    return p + 1 < touchedFrom && nextRecord->lineStart && p >= furthest && !refitting;
}

// The position opens a paragraph, whose break the pass has followed: measuring takes up the state the
// break leaves it, as paragraphBreak does.
void LineWrapper::measureFromTouched()
{
    measuring = true;
    lineWidth = 0;
    breakPosition = 0;
    lineStartPending = true;
    newParagraphWidths(m.mProps.layoutRecord(p - 1));
}

void LineWrapper::paragraphBreak()
{
    refitting = false;
    record->lineStart = p == 1 || codeAt(p - 1) == returnCode;
    record->linenum = lineNumber;
    const CharFormats::Entry& format = paragraphFormatKeptOn(*record);
    currentElement = format.element;
    currentAlignment = format.alignment;
    lineWidth = 0;
    breakPosition = 0;
    ++lineNumber;
    markSentenceLine(p);
    recordLine(lineNumber, p + 1);
    lineHeight = lineHeightOf(format.linespacing);
    y += lineHeight + baseLineHeight * format.spacebefore;
    lineStartPending = true;
    if ((followsPast() || followsAbove()) && !record->forceBreak)
        measuring = false;
    else if (p < length)
        nextRecord->lineStart = true;
    record->forceBreak = false;
    if (m.ScriptFormat) {
        updateAnchors(p, format.element);
        paragraphBreakAt = p;
    }
    newParagraphWidths(*record);
}

void LineWrapper::lineEndByWidth()
{
    record->linenum = lineNumber;
    record->lineStart = false;
    giveParagraphFormat(*record);
    ++lineNumber;
    markSentenceLine(p);
    if (breakPosition != 0) {
        recordLine(lineNumber, breakPosition + 1);
        const int readTo = p;
        const bool resumes = resumesAt(breakPosition + 1);
        p = breakPosition;
        if (resumes)
            resumeAt(p + 1, readTo);
    } else {
        recordLine(lineNumber, p + 1);
        if ((followsPast() || followsAbove()) && !refitting && !record->forceBreak)
            measuring = false;
        else if (p < length)
            nextRecord->lineStart = true;
    }
    lineWidth = 0;
    breakPosition = 0;
    y += lineHeight;
    lineStartPending = true;
    record->forceBreak = false;
    if (m.ScriptFormat && currentElement == ElementTable::Parenthetical)
        availableWidth = elementWidth[ElementTable::Parenthetical] - m.bracketWidth;
}

// The old line there was measured from the same state as the line that opens there now, over the same
// characters: the key lies before it and its paragraph kept its format. Nothing of this pass lies past the
// measured position yet.
bool LineWrapper::resumesAt(int lineStart) const
{
    const int readTo = p;
    if (!mayResumeInParagraph || refitting || record->forceBreak || readTo <= furthest ||
        lineStart <= keyPosition + 1 || readTo + 1 >= stopPosition)
        return false;
    const CharFormats::Entry& unread = paragraphFormatKeptOn(*nextRecord);
    return unread.element == currentElement && unread.alignment == currentAlignment &&
           oldLineStartingAt(lineStart) != 0;
}

// Reading past the line's end wrote over the marks of the old lines that start there.
void LineWrapper::resumeAt(int lineStart, int readTo)
{
    for (int line = oldLineStartingAt(lineStart); line + 1 < oldStarts.size(); ++line) {
        const int start = oldStarts[line] + shift;
        if (start > readTo)
            break;
        m.mProps.layoutRecord(start).lineStart = true;
    }
    measuring = false;
    resumedUntil = stopPosition;
    if (resumedFrom == 0)
        resumedFrom = lineStart;
}

int LineWrapper::oldLineStartingAt(int position) const
{
    const int target = position - shift;
    int low = 1;
    int high = static_cast<int>(oldStarts.size()) - 2;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const int start = oldStarts[middle];
        if (start == target)
            return middle;
        if (start < target)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return 0;
}

int LineWrapper::measuredEndOf(int lineStart)
{
    double measured = 0;
    for (int k = lineStart; k < length; ++k) {
        if (codeAt(k) == returnCode)
            return k - 1;
        if (measured == 0)
            measured = width(k, m.characterFields(k));
        const double added = width(k + 1, m.characterFields(k + 1));
        if (m.Multiline && endsLine(measured, added, availableWidth, codeAt(k + 1)))
            return k;
        measured += added;
    }
    return length;
}

// Measuring the line would have marked the sentences, numbered the records and moved the furthest position
// up to the last character it read; a smart break that keeps that character on the line above takes it
// there, as it takes the line's own. A page that breaks plainly after the line opens on records that still
// hold the old layout, whose start the page-start check may match.
void LineWrapper::smartBreakPastFollowedLine()
{
    const int end = p;
    // Following keeps no widths: the line is measured to those a whole wrap fits it to.
    takeLineWidths(m.nLines[lineNumber - 1]);
    const int readTo = measuredEndOf(m.nLines[lineNumber - 1]);
    // Nothing was read past a line that ends where the width does, nor past one a sentence split ended
    // short of it.
    if (readTo <= end) {
        smartBreak();
        return;
    }
    const int numberedTo = std::min(readTo + 1, m.propsBound());
    std::vector<int> oldNumbers;
    for (int k = end + 1; k <= numberedTo; ++k)
        oldNumbers.push_back(m.characterFields(k).linenum);
    const bool marksSentences = marksSentencesIn(currentElement);
    for (int k = end + 1; k <= readTo; ++k) {
        if (marksSentences)
            markSentence(k, codeAt(k), codeAt(k + 1));
        m.mProps.layoutRecord(k).linenum = lineNumber - 1;
    }
    markSentenceLine(readTo);
    const int reached = std::exchange(furthest, std::max(furthest, readTo));
    smartBreak();
    if (smartBreakTaken) {
        for (int k = end + 1; k <= std::min(lastSmartBreak, readTo); ++k)
            m.mProps.layoutRecord(k).lineStart = false;
        return;
    }
    for (int k = end + 1; k <= numberedTo; ++k)
        m.mProps.layoutRecord(k).linenum = oldNumbers[static_cast<std::size_t>(k - end - 1)];
    furthest = reached;
}

// Measuring ignores a forced-break mark inside a paragraph, where following would release it: a followed
// line of the resumed paragraph that holds one, or ends it at one, is measured from its start instead.
void LineWrapper::measureLineAgain()
{
    measuring = true;
    lineWidth = 0;
    breakPosition = 0;
    lineStartPending = true;
    loadAt(m.nLines[lineNumber]);
}

void LineWrapper::follow()
{
    record->linenum = lineNumber;
    if (record->isLineBreak) {
        followParagraphBreak(*record);
        if (record->forceBreak) {
            record->forceBreak = false;
            measuring = true;
            newParagraphWidths(*record);
        }
    } else if (!(m.ScriptFormat && p < length && record->forceBreak && secondForcedRelease())) {
        giveParagraphFormat(*record);
    }
    endFollowedLine();
}

inline const LineWrapper::BreakLook& LineWrapper::breakLookOf(const charProps& breakRecord)
{
    const CharFormats::Index formats = breakRecord.sharedFormats();
    BreakLook& look = breakLooks[formats % breakLooks.size()];
    if (look.known && look.formats == formats) [[likely]]
        return look;
    const CharFormats::Entry& format = CharFormats::at(formats);
    look.formats = formats;
    look.known = true;
    look.element = format.element;
    look.alignment = format.alignment;
    look.lineHeight = lineHeightOf(format.linespacing);
    look.spaceBefore = baseLineHeight * format.spacebefore;
    look.capitals = measuresInCapitals(look.element);
    return look;
}

// The paragraph a followed break heads takes over: its format, and its first line's height.
inline void LineWrapper::followParagraphBreak(const charProps& breakRecord)
{
    const BreakLook& look = breakLookOf(breakRecord);
    y += look.lineHeight + look.spaceBefore;
    takeParagraphLook(look, p);
}

inline void LineWrapper::takeParagraphLook(const BreakLook& look, int breakAt)
{
    currentElement = look.element;
    currentAlignment = look.alignment;
    lineHeight = look.lineHeight;
    // Kept current here too, so that measuring resumed later in this paragraph uses its capitals.
    capitals = look.capitals;
    if (m.ScriptFormat) {
        updateAnchors(breakAt, look.element);
        paragraphBreakAt = breakAt;
    }
}

// Most of a long script's tail is followed, not measured: the positions inside a followed line that no
// paragraph, line, page or forced break touches only take the line's number and the paragraph's element
// and alignment and feed the sentence mark, and are walked here in one tight loop. The walk stops at the
// first record that starts a line or carries a break and hands the position before it back to the
// per-position pass, which ends the line there if it ends; following a position twice gives what once
// does. A page that has just started is left to the per-position pass, which checks its first character.
void LineWrapper::followWithinLine()
{
    if (pageJustStarted)
        return;
    // A pending stop looks at each followed line's start.
    if (!stopPending && takesLinesFromTable()) {
        if (takesSmartBreaks())
            followLinesFromTable<true>();
        else
            followLinesFromTable<false>();
        return;
    }
    const bool marksSentences = marksSentencesIn(currentElement);
    int k = p + 1;
    while (k < length) {
        const std::span<charProps> run = m.mProps.layoutRun(k, length - 1);
        auto r = run.begin();
        for (; r != run.end() && !r->isLineBreak && !r->forceBreak && !r->lineStart; ++r, ++k) {
            if (marksSentences)
                markSentence(k, text[k - 1].unicode(), text[k].unicode());
            r->linenum = lineNumber;
            giveParagraphFormat(*r);
        }
        if (r != run.end())
            break;
    }
    p = std::max(p, k - 2);
    furthest = std::max(furthest, p);
}

// A followed line that the pass has not reached and that the old table holds, moved by the edit, is laid
// out as it was: a page break reads nothing of a line but its height, and a smart break only the marks
// and anchors the walk keeps as it goes. The rest of a line whose first position the pass has just laid
// out goes with it: a page's first line, whose start the page-start check reads, costs no walk of its
// characters one by one.
bool LineWrapper::takesLinesFromTable() const
{
    const int next = p + 1;
    const int lineStart = m.nLines.value(lineNumber);
    if (refitting || next <= furthest || next >= length || next == sentenceLineWrittenAt ||
        (lineStart != next && lineStart != p))
        return false;
    const int oldLine = m.characterFields(next).linenum;
    return oldLine >= 1 && oldLine + 1 < oldStarts.size() && oldStarts[oldLine] + tableShift() == lineStart;
}

// Re-paginates the lines that follow from the old line table, a line at a time, with the heights a
// followed line adds: the records keep their layout and take the lines the edit added or removed
// before them in one shift. The walk hands back to the per-position pass at a page break, whose first
// character the page-start check reads, before the last line and any forced break, and after a line
// whose successor's line number the sentence mark writes ahead.
template <bool smartBreaks> void LineWrapper::followLinesFromTable()
{
    const int first = p + 1;
    const int firstLine = lineNumber;
    const int delta = firstLine - m.characterFields(first).linenum;
    // The walk reads records from the one before a line's end, a one-character line's from the position
    // laid out last, up to the one after it, on that position's side of the gap: the run ends before
    // the text's last position, or above what the key touched the position it touched first: no line
    // taken there reads a record past it.
    const int runFirst = p;
    const int runLast = std::min(length, m.propsBound());
    const std::span<const charProps> records =
        m.props.owingRun(runFirst, p < touchedFrom ? std::min(runLast, touchedFrom) : runLast);
    // The walk reads records by their offset in the run: an old line's start, less one and moved by the
    // text's shift, is the offset of the line end before it. An offset below the run's end has a record
    // after it.
    const int toLineEnd = tableShift() - 1 - runFirst;
    const int runEnd = static_cast<int>(records.size()) - 1;
    // The walk's state is kept in locals, written back where a smart break's anchors or sentence mark
    // read it: the tables it reads could otherwise stand for any of the pass's members, which would be
    // read again for every line. It keeps as few as it can: a line costs a few dozen instructions, and a
    // local more than the registers hold is read from memory at every line.
    const int bottom = pageBottom;
    int at = y;
    int height = lineHeight;
    int markWrittenAt = sentenceLineWrittenAt;
    const int openedAt = m.nLines[firstLine];
    // The offset of the last line end the walk took.
    int lastAt = 0;
    // The offset of the break that heads the last paragraph the walk entered (0: none).
    int lastHeadAt = 0;
    // The old line starts the walk reads, a run of the table as found at a time: a taken line ends before
    // the start of the old line after its own, the first of them at endsFrom. The count of lines taken
    // is where the walk stopped in the table, not a counter of its own.
    const qsizetype endsFrom = firstLine - delta + 1;
    std::span<const int> oldEnds;
    std::size_t endIndex = 0;
    qsizetype runFrom = endsFrom;
    const auto takenBefore = [&] {
        return static_cast<int>(runFrom - endsFrom) + static_cast<int>(endIndex);
    };
    const std::intptr_t prefetchOrigin = prefetchOriginOf(records.data(), toLineEnd);
    for (;; ++endIndex) {
        if (endIndex == oldEnds.size()) {
            runFrom += static_cast<qsizetype>(oldEnds.size());
            oldEnds = oldStarts.runFrom(runFrom);
            endIndex = 0;
            if (oldEnds.empty())
                break;
        }
        const int endAt = oldEnds[endIndex] + toLineEnd;
        if (endAt <= lastAt || endAt >= runEnd)
            break;
        if (endIndex + prefetchedLines < oldEnds.size())
            prefetchLineEnd(prefetchOrigin, oldEnds[endIndex + prefetchedLines]);
        const charProps* const end = records.data() + endAt;
        SentenceMarks marks;
        bool holds = false;
        if constexpr (smartBreaks) {
            marks = {sentenceMark, periodMark};
            holds = followsAsRecorded(std::span(end - (endAt - lastAt - 1), end + 1), runFirst + lastAt + 1,
                                      marksSentencesIn(currentElement), marks);
        } else {
            holds = !end->forceBreak && !end[-1].forceBreak;
        }
        if (!holds || !end[1].lineStart)
            break;
        if (end->isLineBreak) {
            const BreakLook& look = breakLookOf(*end);
            at += look.lineHeight + look.spaceBefore;
            height = look.lineHeight;
            if constexpr (smartBreaks)
                takeParagraphLook(look, runFirst + endAt);
            else
                lastHeadAt = endAt;
        } else {
            at += height;
        }
        if constexpr (smartBreaks) {
            sentenceMark = marks.sentence;
            periodMark = marks.period;
            lineNumber = firstLine + takenBefore() + 1;
            markSentenceLine(runFirst + endAt);
            markWrittenAt = sentenceLineWrittenAt;
        }
        lastAt = endAt;
        // Without smart breaks the walk writes no sentence mark ahead: the one written lies above it.
        if (bottom < at || (smartBreaks && markWrittenAt == runFirst + endAt + 1)) {
            ++endIndex;
            break;
        }
    }
    // Plain breaks read no anchor, so the walk's paragraphs leave the pass only the last one's format.
    if (!smartBreaks && lastHeadAt != 0)
        takeParagraphLook(breakLookOf(records[static_cast<std::size_t>(lastHeadAt)]), runFirst + lastHeadAt);
    takeWalkedLines<smartBreaks>(
        {first, runFirst + lastAt, firstLine, takenBefore(), delta, openedAt, endsFrom, at});
}

template <bool smartBreaks> inline void LineWrapper::takeWalkedLines(const TableWalk& walk)
{
    // The walk's last line opened where the one before it ended, or, the first taken, where the pass's
    // line did.
    if (walk.taken >= 1)
        recordedLineStart =
            walk.taken == 1 ? walk.openedAt : oldStarts[walk.endsFrom + walk.taken - 2] + tableShift();
    y = walk.y;
    lineNumber = walk.firstLine + walk.taken;
    recordLinesFromTable(walk.firstLine + 1, lineNumber, walk.delta);
    if (walk.last >= walk.first && walk.delta != 0) {
        if constexpr (smartBreaks)
            m.mProps.shiftLineNumbers(walk.first, walk.last, walk.delta);
        else
            oweLineShift(walk.first, walk.last, walk.delta);
    }
    p = walk.last;
    furthest = std::max(furthest, walk.last);
    // After the shift: a smart break reads the line numbers of the lines it moves back over, and a
    // restart leaves the pass at its restart position.
    if (walk.last >= walk.first)
        pageFitTest();
}

// Plain breaks never take the pass back over the walks' records but to lay a forced break out again, so
// the lines the walks add or remove are owed over one stretch and paid once: shifted walk by walk, the
// records of every page's last line would be written one by one, most of them read from memory for
// nothing else. The positions the pass laid out between two walks hold their new numbers already and
// join the stretch less the shift, so that every record in it owes the same.
void LineWrapper::oweLineShift(int first, int last, int delta)
{
    if (owedLines.to != 0 && owedLines.delta == delta && first > owedLines.to) {
        m.mProps.shiftLineNumbers(owedLines.to + 1, first - 1, -delta);
        owedLines.to = last;
        return;
    }
    payOwedLineShift();
    owedLines = {first, last, delta};
}

void LineWrapper::payOwedLineShift()
{
    if (owedLines.to == 0)
        return;
    m.mProps.shiftLineNumbers(owedLines.from, owedLines.to, owedLines.delta);
    owedLines = {};
}

// A prefetch is a hint that never faults, so an address past either end of the run, where the walk stops
// before it reads, is asked for unchecked: a bound test at every line costs more than the prefetch. The
// addresses are reckoned as integers, as a pointer past the records may not be formed.
inline std::intptr_t LineWrapper::prefetchOriginOf(const charProps* records, int toLineEnd)
{
    return reinterpret_cast<std::intptr_t>(records) +
           (static_cast<std::intptr_t>(toLineEnd) - 1) * recordSize;
}

inline void LineWrapper::prefetchLineEnd(std::intptr_t origin, int oldStart)
{
    // The walk reads the records on either side of the line's end as well, which lie within the cache
    // lines of the two outer ones: a record is shorter than half a cache line.
    static_assert(2 * sizeof(charProps) <= 64);
    const std::intptr_t before = origin + static_cast<std::intptr_t>(oldStart) * recordSize;
    __builtin_prefetch(reinterpret_cast<const void*>(before));
    __builtin_prefetch(reinterpret_cast<const void*>(before + 2 * recordSize));
}

// A record that follows a line needs nothing but the paragraph's element and alignment; smart breaks
// leave marks inside old lines, and a line is taken from the table only where they have none and its
// records already hold what following would give them: a line costs one pass over its records. A run of
// records holds one combination of formats, which is asked for its element and alignment once. When the
// paragraph marks sentences the mark moves over the line's text from its last full stop on.
bool LineWrapper::followsAsRecorded(std::span<const charProps> line, int lineStart, bool marksSentences,
                                    SentenceMarks& marks) const
{
    const auto followedLook = [this](const charProps& r) {
        const CharFormats::Entry& given = paragraphFormatKeptOn(r);
        return given.element == currentElement && given.alignment == currentAlignment;
    };
    // Up to the first record that is not a break there is no combination to compare with.
    CharFormats::Index matched = 0;
    std::size_t j = 0;
    for (; j < line.size(); ++j) {
        const charProps& r = line[j];
        if (r.forceBreak || (j > 0 && r.lineStart))
            return false;
        if (!r.isLineBreak) {
            if (!followedLook(r))
                return false;
            matched = r.sharedFormats();
            ++j;
            break;
        }
    }
    for (; j < line.size(); ++j) {
        const charProps& r = line[j];
        if (r.forceBreak || r.lineStart)
            return false;
        if (r.sharedFormats() != matched && !r.isLineBreak) {
            if (!followedLook(r))
                return false;
            matched = r.sharedFormats();
        }
    }
    if (marksSentences && !line.empty())
        SentenceMark::markRun(marks.sentence, marks.period, text, lineStart,
                              lineStart + static_cast<int>(line.size()) - 1);
    return true;
}

bool LineWrapper::secondForcedRelease()
{
    if (lineOf(recordedLineStart) != lineNumber || recordedLineStart + 1 > length)
        return false;
    record->forceBreak = false;
    nextRecord->lineStart = false;
    nextRecord->setID(noPageMark);
    const int q = recordedLineStart;
    payOwedLineShift();
    currentElement = m.paragraphFormatOn(q).element;
    currentAlignment = m.paragraphFormatOn(q).alignment;
    beginRefit();
    loadAt(q);
    p = q - 1;
    return true;
}

void LineWrapper::endFollowedLine()
{
    const bool lineEnds = (p < length && nextRecord->lineStart) || (p == length && record->isLineBreak);
    if (!lineEnds)
        return;
    if (!record->isLineBreak)
        y += lineHeight;
    ++lineNumber;
    markSentenceLine(p);
    recordLine(lineNumber, p + 1);
    lineWidth = 0;
    breakPosition = 0;
    lineStartPending = true;
}

void LineWrapper::pageFitTest()
{
    if (pageBottom >= y)
        return;
    if (takesSmartBreaks()) {
        if (!measuring && codeAt(p) != returnCode)
            smartBreakPastFollowedLine();
        else
            smartBreak();
    }
    pageBreak();
}

// Restarts only ever move forward of the last smart restart: a restart behind it would lay the same
// block out again and again, page after page.
void LineWrapper::smartBreak()
{
    const int b = paragraphBreakAt;
    const int s = sentenceMark;
    const int d = lastSmartBreak;
    smartBreakLine = lineNumber;
    // Record 1 holds the first paragraph's format whatever character stands there. Without a return
    // there, that paragraph opens page 1 and has no page to move to: a restart at its first character would
    // open a line after that character alone, one the line table has no start for.
    const bool paragraphCanMove = codeAt(b) == returnCode;
    const SmartPageBreak::Choice choice = SmartPageBreak::choose(
        {paragraphCanMove ? b : 0, lineOf(b), anchor, s}, [this](int position) { return lineOf(position); },
        [d](int restart) { return restart > d; });
    int restart = choice.restart;
    switch (choice.move) {
    case SmartPageBreak::Move::None:
        smartBreakTaken = false;
        return;
    case SmartPageBreak::Move::SentenceSplit: {
        // A mark still on its full stop (or a space) opens the new line after it, so the pass goes on from
        // there: going on from the mark would give the full stop the new line's number, though the line
        // above holds it.
        const int sCode = codeAt(s);
        const bool opensAfterMark = sCode == fullStopCode || sCode == spaceCode;
        restart = opensAfterMark ? s : s - 1;
        lineNumber = lineOf(restart) + 1;
        setLineStart(lineNumber, opensAfterMark ? s + 1 : s);
        smartBreakLine = lineNumber;
        break;
    }
    case SmartPageBreak::Move::WithKeepWith:
    case SmartPageBreak::Move::WholeParagraph:
        lineNumber = lineOf(restart) + 1;
        break;
    }
    smartBreakTaken = true;
    restartAt(restart);
}

void LineWrapper::restartAt(int restart)
{
    lastSmartBreak = restart;
    const int h = paragraphBreakOf(restart);
    const CharFormats::Entry& head = m.paragraphFormatOn(h);
    currentElement = head.element;
    currentAlignment = head.alignment;
    lineHeight = lineHeightOf(head.linespacing);
    m.mProps.layoutRecord(restart).forceBreak = true;
    if (ElementTable::isElement(currentElement))
        takeElementWidths(currentElement);
    if (head.LM != noIndent || head.RM != noIndent)
        takeOwnIndents(head);
    measuring = true;
    p = restart;
    // The pass goes on with a new line in the restarted paragraph.
    lineWidth = 0;
    breakPosition = 0;
    lineStartPending = true;
    paragraphBreakAt = h;
    capitals = measuresInCapitals(currentElement);
}

// Every break the pass has reached went through it, the last of them being paragraphBreakAt: a position
// past that is in its paragraph, and only one before it (an anchor) is looked up, a page of a paragraph
// of any length costing no walk back to the paragraph's start.
int LineWrapper::paragraphBreakOf(int position) const
{
    if (position >= paragraphBreakAt && paragraphBreakAt <= m.propsBound() &&
        m.characterFields(paragraphBreakAt).isLineBreak)
        return paragraphBreakAt;
    return m.getLastBreak(position);
}

void LineWrapper::pageBreak()
{
    ++m.Pages;
    y = pageTop + baseLineHeight;
    setPageAtLine(lineNumber, m.Pages);
    if (m.PageStartID.size() - 1 < m.Pages) {
        oldPageIDs.keep(m.PageStartID.size());
        m.PageStartID.append(pageStartPlaceholder);
    }
    pageJustStarted = true;
}

void LineWrapper::updateAnchors(int breakAt, int element)
{
    const int b = paragraphBreakAt;
    switch (element) {
    case ElementTable::SceneHeading:
    case ElementTable::Shot:
        headingBreak = breakAt;
        anchor = 0;
        break;
    case ElementTable::Character:
        cueBreak = breakAt;
        anchor = 0;
        break;
    case ElementTable::Action:
        anchor = headingBreak == b && breakAt < headingBreak + headingKeepLength ? headingBreak : 0;
        break;
    case ElementTable::Parenthetical:
        cueParenthetical = cueBreak == b;
        anchor = cueBreak == b ? cueBreak : 0;
        break;
    case ElementTable::Dialogue:
        if (cueBreak == b)
            anchor = cueBreak;
        else if (b >= 1 && b <= m.propsBound() &&
                 m.paragraphFormatOn(b).element == ElementTable::Parenthetical && cueParenthetical)
            anchor = cueBreak;
        else
            anchor = 0;
        break;
    default:
        break;
    }
}

void LineWrapper::newParagraphWidths(const charProps& breakRecord)
{
    const CharFormats::Entry& format = paragraphFormatKeptOn(breakRecord);
    if (m.ScriptFormat) {
        if (ElementTable::isElement(format.element))
            takeElementWidths(format.element);
    } else {
        leftIndent = defaultLeft;
        rightIndent = defaultRight;
        availableWidth = baseWidth - defaultLeft - defaultRight;
    }
    if (format.LM != noIndent || format.RM != noIndent)
        takeOwnIndents(format);
    else if (!m.ScriptFormat && !m.PrintWrap)
        availableWidth = savedWidth;
}

// ---- finishing ----

void LineWrapper::finishTables()
{
    payOwedLineShift();
    int bound = static_cast<int>(m.nLines.size()) - 1;
    const bool shifted = lineDelta != 0 || pageDelta != 0;
    if (pageStartMatched && stoppedEarly && (shifted || bound >= lineNumber + 1)) {
        if (shifted) {
            takeShiftedTail();
            bound = static_cast<int>(m.nLines.size()) - 1;
        } else {
            const int from = std::max(lineNumber, unchangedFromLine) + 1;
            startsRiseFrom = shiftRising(m.nLines.data(), from, bound, shift) ? from : 0;
        }
        // The tail's page numbers are raised where they fall below the line above, from the stop line on.
        int* const pages = m.PageAtLine.data();
        const int pageBound = std::min(bound, static_cast<int>(m.PageAtLine.size()) - 1);
        // Pages that moved rising fall nowhere past the lines the pass wrote.
        const int fallsTo = movedPagesRiseFrom >= 1 ? std::min(movedPagesRiseFrom - 1, pageBound) : pageBound;
        const int fall = firstFall(pages, lineNumber + 1, fallsTo);
        for (int j = fall > fallsTo ? pageBound + 1 : fall; j <= pageBound; ++j)
            pages[j] = std::max(pages[j], pages[j - 1]);
        pagesRiseFrom = lineNumber + 1;
        m.Pages = static_cast<int>(m.PageStartID.size()) - 1;
        lineNumber = bound;
    }
    bound = static_cast<int>(m.nLines.size()) - 1;
    if (bound < lineNumber + 1) {
        m.nLines.append(length + 1);
    } else {
        m.nLines[lineNumber + 1] = length + 1;
        m.nLines.resize(lineNumber + 2);
    }
    const int linesNow = static_cast<int>(m.nLines.size()) - 2;
    if (m.PageAtLine.size() - 1 > linesNow)
        m.PageAtLine.resize(linesNow + 1);
    // A page that the empty line after a closing return opens has no record to hold an identity. Left
    // with an earlier start's, it would name a record that no longer opens it.
    if (pageJustStarted)
        setPageStartID(m.Pages, pageStartPlaceholder);
    if (m.Pages < m.PageStartID.size() - 1)
        m.PageStartID.resize(m.Pages + 1);
    m.lines = linesNow;
    // A pass that ran to the end after finding a page start only by a shift laid out every line: its
    // blank lines at the end hold as a pass that found nothing would have them.
    if (!pageStartMatched || (shifted && !stoppedEarly)) {
        if (m.PrintWrap) {
            m.blanklines = std::max(
                static_cast<int>(std::floor(static_cast<double>(pageBottom - y) / baseLineHeight)), 0);
            m.linesPerPage =
                static_cast<int>(std::floor(static_cast<double>(pageBottom - pageTop) / baseLineHeight));
        } else {
            m.blanklines = 0;
        }
    }
    rebuildSceneNumbers();
}

bool LineWrapper::tablesAddUp() const
{
    const int lines = m.lines;
    const int closing = length + 1;
    if (lines < 1 || m.nLines.size() != lines + 2 || m.nLines[lines + 1] != closing ||
        m.PageAtLine.size() != lines + 1)
        return false;
    const int from = std::clamp(startLine - 1, 1, lines);
    // The starts the walk that moved them found rising, and the pages finishTables raised, rise from the
    // line before them on: the last of them is the one left to bound.
    const int startsTo = startsRiseFrom >= 1 ? std::clamp(startsRiseFrom - 1, from, lines + 1) : lines + 1;
    const int pagesTo = pagesRiseFrom >= 1 ? std::clamp(pagesRiseFrom - 1, from, lines) : lines;
    return risesWithin(m.nLines.constData() + from, startsTo - from + 1, closing) &&
           m.nLines[lines] <= closing &&
           risesWithin(m.PageAtLine.constData() + from, pagesTo - from + 1, m.Pages) &&
           m.PageAtLine[lines] <= m.Pages;
}

// The old tail after the stop, moved by the lines and pages the edit added or removed: its line starts by
// the characters, its records' line numbers by the lines, its pages, which keep their identities, by the
// pages.
void LineWrapper::takeShiftedTail()
{
    const int newLast = static_cast<int>(oldStarts.size()) - 2 + lineDelta;
    const int kept = std::max(lineNumber, unchangedFromLine);
    startsRiseFrom = moveTail(m.nLines, oldStarts, kept, newLast, lineDelta, shift) ? kept + 1 : 0;
    movedPagesRiseFrom = moveTail(m.PageAtLine, oldPages, kept, newLast, lineDelta, pageDelta) ? kept + 1 : 0;
    m.mProps.shiftLineNumbers(stopAt, std::min(length, m.propsBound()), lineDelta);
    if (pageDelta == 0)
        return;
    const int lastPage = static_cast<int>(oldPageIDs.size()) - 1 + pageDelta;
    moveTail(m.PageStartID, oldPageIDs, m.Pages, lastPage, pageDelta, PageMark{0});
}

void LineWrapper::rebuildSceneNumbers()
{
    m.sceneNumbers = {0};
    if (!m.ScriptFormat || !(m.sceneNumberLeft || m.sceneNumberRight))
        return;
    const int bound = static_cast<int>(m.nLines.size()) - 1;
    const int count = m.FullContentMode ? bound - 2 : bound - 1;
    SceneIndex scenes(m.textOpening().opensWithSharedBreak());
    int lastReturn = 0;
    int scanned = 1;
    for (int j = 1; j <= count; ++j) {
        for (; scanned <= m.nLines[j] - 1; ++scanned) {
            if (codeAt(scanned) == returnCode)
                lastReturn = scanned;
        }
        const int h = lastReturn < 1 ? 1 : lastReturn;
        // An emptied first paragraph is line 1 alone, on the record before the text: a heading there is
        // numbered as an empty heading lower down is, and the break after it heads the next paragraph.
        const int record = m.lineFormatRecord(m.nLines[j], h);
        scenes.noteLine(record, record <= m.propsBound() &&
                                    m.paragraphFormatOn(record).element == ElementTable::SceneHeading);
    }
    m.sceneNumbers = scenes.records();
}

// ---- helpers ----

void LineWrapper::recordLine(int line, int start)
{
    setLineStart(line, start);
    setPageAtLine(line, m.Pages);
}

// The lines taken from the old table in one walk, written in one run: nothing the walk reads between
// them is the line tables themselves, and a key of a long script takes thousands of them as its added
// line moves each page's last line onto the next.
void LineWrapper::recordLinesFromTable(int firstLine, int lastLine, int delta)
{
    if (firstLine > lastLine)
        return;
    oldStarts.keep(firstLine);
    oldStarts.keep(lastLine);
    oldPages.keep(firstLine);
    oldPages.keep(lastLine);
    const int moved = tableShift();
    growTo(m.nLines, lastLine, oldStarts[firstLine - delta] + moved);
    growTo(m.PageAtLine, lastLine, m.Pages);
    oldStarts.copyTo(m.nLines.data() + firstLine, firstLine - delta, lastLine - firstLine + 1, moved);
    int* const pages = m.PageAtLine.data();
    std::fill(pages + firstLine, pages + lastLine + 1, m.Pages);
}

void LineWrapper::setLineStart(int line, int start)
{
    oldStarts.keep(line);
    setOrAppend(m.nLines, line, start);
}

void LineWrapper::setPageAtLine(int line, int page)
{
    oldPages.keep(line);
    setOrAppend(m.PageAtLine, line, page);
}

void LineWrapper::setPageStartID(int page, PageMark id)
{
    oldPageIDs.keep(page);
    setOrAppend(m.PageStartID, page, id);
}

double LineWrapper::measuredWidth(int position, const CharacterFields& r)
{
    const QChar c(static_cast<char16_t>(codeAt(position)));
    if (c.isLowSurrogate())
        return 0;
    const int style = widthTableStyle(r);
    if (c.isHighSurrogate())
        return m.wideWidth(m.mText.mid(position - 1, 2), style);
    const QChar shown = capitals ? upperCase(c) : c;
    const int tableCode = shown.unicode();
    // A style's first character measures its table, which the pass then reads like the others.
    WidthTable& table = widthTables[style];
    if (table.size <= 1)
        table = tableOf(m.wrapWidths(style));
    if (tableCode < table.size)
        return table.widths[tableCode];
    if (tableCode < m.WrapregWidths.size())
        return m.WrapregWidths[tableCode];
    return m.wideWidth(QString(shown), style);
}

inline int LineWrapper::lineHeightOf(float spacing) const
{
    if (spacing == 0)
        return baseLineHeight;
    if (spacing == 1.0F)
        return oneAndHalfLineHeight;
    return 2 * baseLineHeight;
}

int LineWrapper::lineOf(int position) const
{
    if (position < 1 || position > m.propsBound())
        return 0;
    const int recorded = m.characterFields(position).linenum;
    return position >= owedLines.from && position <= owedLines.to ? recorded + owedLines.delta : recorded;
}

inline bool LineWrapper::measuresInCapitals(int element) const
{
    return m.ScriptFormat && ElementTable::showsCapitals(element);
}
