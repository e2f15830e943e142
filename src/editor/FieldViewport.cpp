/*
 * Works out where a field's lines fall on the screen: page sizes and margins, the height each line
 * adds, the lines a screen can hold, the scroll position that shows the caret or selection, and
 * the caret's height. The core is measureScreen, which walks down from a top line and leaves
 * firstline, lastline and linesperscreen set to what it found; callers that only want an answer
 * wrap it in ScreenKept. The walks read heightAvailable, set by validScroll and linesInView, and
 * the line height and ascent, refreshed by refreshLineMetrics and setYPos, so these must be
 * current first. setYPos repeats the same walk for the caret, and its steps have to match
 * measureScreen's.
 */
#include "editor/FieldViewport.h"

#include "app/CanvasFieldGlobals.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/VerticalScrollbar.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

#include <cmath>
#include <limits>

namespace {

// The view scrolls once the end of the screen lies this many lines past the end of the text.
constexpr int scrollSlack = 4;

} // namespace

FieldViewport::FieldViewport(CanvasField& field) : mField(field), mRulerLink(field) {}

void FieldViewport::setVerticalScrollbar(VerticalScrollbar* bar)
{
    mVerticalScrollbar = bar;
}

void FieldViewport::setHorizontalScrollbar(HorizontalScrollBar* bar)
{
    mHorizontalScrollbar = bar;
}

// Pages scale sideways by zoomratio, while getHeight and the top and bottom margins scale by Zoom.
// A single-line field with text 120.3 wide, a padding of 4 and a control 200 wide gets 121 + 8 +
// 200 = 329.
int FieldViewport::getWidth() const
{
    if (mField.PageView || mField.PrintWrap)
        return NumberText::toInt32(mField.PageWidth * zoomratio);
    if (!mField.Multiline) {
        // A single-line field's picture reaches a whole control past its text, so scrolling to the end
        // still shows the text against a clear field.
        double textWidth = 0;
        // The widths measured for display come first; a character that has none there falls back
        // to the width the wrapper uses.
        for (const QChar c : mField.mText)
            textWidth +=
                mField.renderer().regWidths.value(c.unicode(), mField.WrapregWidths.value(c.unicode()));
        return NumberText::toInt32(std::ceil(textWidth)) + 2 * mField.Padding + mField.width();
    }
    return std::max(mField.width(), mField.MinWrapWidth);
}

// Only paged fields scale the margin, and only single-line fields take a positive one as it
// stands. An unpaged multi-line field ignores the margin given and uses its padding.
int FieldViewport::sideMargin(int margin) const
{
    if (mField.PrintWrap)
        return NumberText::toInt32(margin * zoomratio);
    if (!mField.Multiline && margin > 0)
        return margin;
    return mField.Padding;
}

int FieldViewport::getLeftMargin() const
{
    return sideMargin(mField.LeftMargin);
}

int FieldViewport::getRightMargin() const
{
    return sideMargin(mField.RightMargin);
}

int FieldViewport::getHeight() const
{
    return mField.PrintWrap ? NumberText::toInt32(mField.PageHeight * mField.Zoom) : mField.height();
}

int FieldViewport::getTopMargin() const
{
    if (!mField.PrintWrap)
        return mField.Padding;
    // Zoom applies to the margin alone; the header's offset is added to the scaled value as it is,
    // and getBottomMargin treats the footer's the same way.
    return NumberText::toInt32(mField.TopMargin * mField.Zoom + mField.getHeaderOffset(true));
}

int FieldViewport::getBottomMargin() const
{
    if (!mField.PrintWrap)
        return mField.Padding;
    return NumberText::toInt32(mField.BottomMargin * mField.Zoom + mField.getFooterOffset(true));
}

// Gives the baseline, not the top edge, of a line drawn first on the screen; 0 stands for the
// current first line. It also sets NoBorder and the field's ascent on the way, so a call made only
// to ask still changes both.
int FieldViewport::getYStart(int line)
{
    return withTrail("CanvasField.getYStart", [&] {
        NoBorder = false;
        mField.ascent = mField.renderer().textAscent();
        const int at = line == 0 ? mField.firstline : line;
        if (mField.PrintWrap && at > 0 && beginsPage(at)) {
            // Too short to show the top margin: the page's first line goes to the top.
            NoBorder = mField.height() - getTopMargin() - mField.Padding < mField.Lineheight;
            return NoBorder ? mField.Padding + mField.ascent
                            : getTopMargin() + mField.options().BorderOffset + mField.ascent;
        }
        // The ascent cancels out, leaving half the inner height plus half a line. With a height of
        // 40, a padding of 5, a line height of 20 and an ascent of 15 this is 15 + 7.5 + 2.5 = 25.
        if (!mField.Multiline && mField.options().CenterVertical)
            return NumberText::toInt32((mField.height() - 2.0 * mField.Padding) / 2 + mField.ascent / 2.0 +
                                       (mField.Lineheight - mField.ascent) / 2.0);
        return mField.Padding + mField.ascent;
    });
}

// Beyond the measured range, one line on either side can still count, when the flags say that a
// part of it shows.
bool FieldViewport::lineVisible(int line) const
{
    if (mField.firstline <= line && line <= mField.lastline)
        return true;
    if (line > mField.lines)
        return false;
    return (firstLineVisible && line == mField.firstline - 1) ||
           (lastLineVisible && line == mField.lastline + 1);
}

int FieldViewport::getlsValue(int position) const
{
    return withTrail("CanvasField.getlsValue", [&] {
        if (position < 1 || position > mField.propsBound())
            return 0;
        return spacingOf(mField.getLastBreak(position));
    });
}

// The extra height below a line, from the paragraph's line spacing: 0 adds nothing, exactly 1 adds
// half a line and any other value a whole one. With a line height of 18 that is 0, 9 or 18. A
// record that is no paragraph break adds nothing.
int FieldViewport::spacingOf(int record) const
{
    const float spacing = mField.paragraphFormatOn(record).linespacing;
    if (!mField.isParagraphBreak(record) || spacing == 0)
        return 0;
    if (spacing == 1.0F)
        return NumberText::toInt32(mField.Lineheight * 0.5);
    return mField.Lineheight;
}

// The text's first line is formatted by record 1, or by record 0 while the text keeps an emptied first
// paragraph: record 1 is then the break that formats the paragraph below.
int FieldViewport::openingRecord(int lineStart) const
{
    return mField.lineFormatRecord(lineStart, lineStart > 1 ? lineStart - 1 : 1);
}

// A lineStart of 0, which lineSpacingOf passes for a line missing from nLines, becomes position -1
// here, and getlsValue answers 0 for it.
int FieldViewport::lineSpacingAt(int lineStart) const
{
    if (lineStart != 1)
        return getlsValue(lineStart - 1);
    return mField.propsBound() >= 1 ? spacingOf(openingRecord(1)) : 0;
}

// The paragraph's space before counts in lines: 2 at a line height of 18 gives 36. It can be
// negative, which screenReach has to allow for.
int FieldViewport::spaceBeforeAt(int lineStart) const
{
    return mField.paragraphFormatOn(openingRecord(lineStart)).spacebefore * mField.Lineheight;
}

// The blank height left on the page below a line, found by adding up the lines from the page's
// first through this one. With a limit of 1000, a top margin of 100 and plain lines of 20, the
// page's third line ends at 100 + 20 + 40 = 160 and leaves 840.
int FieldViewport::getPageBreak(int line) const
{
    return withTrail("CanvasField.getPageBreak", [&] {
        if (line < 1)
            return 0;
        const CanvasFieldModel::BreakWalkScope walk(mField);
        // The wrapper fits lines at the unzoomed text height; the display line height differs from the
        // zoomed text height, and the page bottom moves by that difference over a page of lines.
        const double perLine = mField.Lineheight - static_cast<double>(mField.wrapTextHeight) * mField.Zoom;
        // If a display line is half a pixel taller than the zoomed wrap height and a page holds 54
        // lines, the limit moves down by 27, so that a page the wrapper filled still fits.
        const int limit =
            getHeight() - getBottomMargin() + NumberText::toInt32(perLine * mField.linesPerPage);
        int i = line - mField.getLineOnPage(line) + 1;
        int bottom = getTopMargin() + mField.Lineheight;
        int spacing = i <= mField.lines ? lineSpacingOf(i) : 0;
        for (; i < line; ++i) {
            // Space before counts only between lines of one page; a paragraph that starts a new
            // page has none above it.
            const int sameBefore = i < mField.lines && onSamePage(i, i + 1) ? spaceBeforeOf(i + 1) : 0;
            spacing = spacingAfter(i, spacing);
            bottom += mField.Lineheight + sameBefore + spacing;
            if (limit < bottom)
                return 0;
        }
        // A line that itself runs past the limit leaves no blank space, rather than a negative one that
        // would pull the next page up over it.
        return std::max(limit - bottom, 0);
    });
}

// A paragraph's indent in display pixels: its own, else (its own reading exactly "0.00") its element's in
// a script field, else the field's margin. Only that exact text defers: "0", "0.0" and "" are indents of
// 0. A position without a record, and a script paragraph of no known element, have no indent; the record
// before the text is one only while it keeps the text's emptied first paragraph.
int FieldViewport::indentPixels(int position, bool left) const
{
    if (!mField.holdsParagraphFormat(position))
        return 0;
    const CharFormats::Entry& format = mField.paragraphFormatOn(position);
    QString inches = left ? format.LM : format.RM;
    if (inches == QLatin1String("0.00")) {
        if (!mField.ScriptFormat)
            return left ? getLeftMargin() : getRightMargin();
        inches = left ? mField.getElementLM(format.element) : mField.getElementRM(format.element);
    }
    return NumberText::toInt32(marginInches(inches) * CanvasFieldGlobals::screenDPI *
                               static_cast<double>(zoomratio));
}

// Keeps each margin text with its parsed number, since a walk over the lines asks for the same few
// texts repeatedly. A full cache is emptied whole; the entries are simply parsed again when next
// needed.
double FieldViewport::marginInches(const QString& inches) const
{
    if (const auto known = parsedMargins.constFind(inches); known != parsedMargins.constEnd())
        return *known;
    if (parsedMargins.size() >= maxParsedMargins)
        parsedMargins.clear();
    return *parsedMargins.insert(inches, val(inches));
}

int FieldViewport::getLM(int position) const
{
    return withTrail("CanvasField.getLM", [&] { return indentPixels(position, true); });
}

int FieldViewport::getRM(int position) const
{
    return withTrail("CanvasField.getRM", [&] { return indentPixels(position, false); });
}

// Has to run before a measurement that follows a font or zoom change, because the walks count in
// the line height set here.
void FieldViewport::refreshLineMetrics()
{
    const auto metrics = mField.renderer().lineMetrics();
    mField.Lineheight = metrics.height;
    mField.ascent = metrics.ascent;
    Graphics& g = mField.renderer().pageBands().hfPicture().graphics();
    mField.renderer().useFieldFont(g);
    // Read before the styles are switched off below, so the caret's height follows the font just
    // as useFieldFont left it.
    mField.CaretHeight = NumberText::toInt32(g.TextHeight());
    g.Bold = g.Italic = g.Underline = false;
    const double bottom = getBottomMargin() + mField.options().BorderOffset * mField.Zoom;
    // The bottom margin counted in lines, rounded up so that it can be scrolled fully into view:
    // 100 pixels at a line height of 18 make 6. Unpaged fields count one line.
    pagebottom = mField.PrintWrap ? static_cast<int>(std::ceil(bottom / mField.Lineheight)) : 1;
}

FieldViewport::ScreenMeasure FieldViewport::measureScreen(int top)
{
    const CanvasFieldModel::BreakWalkScope walk(mField);
    mField.firstline = top;
    ScreenMeasure measure;
    // Stays one before top when not even the top line fits whole.
    measure.lastWhole = top - 1;
    const int pageBound = static_cast<int>(mField.PageAtLine.size()) - 1;
    const int bottomMargin = getBottomMargin();
    const int topMargin = getTopMargin();
    int y = getYStart(0);
    int spacing = 0;
    if (top <= mField.lines)
        spacing = lineSpacingAt(mField.nLines[top]);
    int d = 0;
    int bottomLines = 0;
    int j = top;
    for (;; ++j) {
        const int n = j + 1;
        const bool pageTurn = mField.PrintWrap && j < mField.lines && n <= pageBound &&
                              mField.PageAtLine[j] < mField.PageAtLine[n];
        // y is the line's baseline until a page turn below it moves it on to the next page.
        if (j <= mField.lines && y + mField.Lineheight - mField.ascent <= mField.height())
            measure.lastWhole = j;
        if (j <= mField.lines) {
            // Read for the last line too, so nLines must hold one entry past the text's lines: the
            // start of the line that would follow.
            d = mField.nLines[n];
            ++measure.textLines;
            // The line height is taken off here because the common step below adds it again for
            // every line. The sum leads from this baseline to the first one on the next page.
            if (mField.PrintWrap && n <= pageBound && mField.PageAtLine[j] < mField.PageAtLine[n])
                y += getPageBreak(j) + bottomMargin + mField.options().BorderOffset + topMargin +
                     mField.ascent - mField.Lineheight + 3;
        }
        if (!mField.PrintWrap && j >= mField.lines && mField.Lineheight < heightAvailable - y)
            ++measure.blankSlots;
        const int p = d - 1;
        // At position 1 the record's flag is not enough and the character itself must be a break,
        // because record 1 can also format the text's first line.
        const bool opensParagraph = (p > 1 || (p == 1 && mField.charAt(1) == paragraphBreak)) &&
                                    p <= mField.propsBound() && mField.characterFields(p).isLineBreak;
        const bool spaceApplies = mField.PrintWrap ? j < mField.lines && n <= pageBound &&
                                                         mField.PageAtLine[j] == mField.PageAtLine[n]
                                                   : j <= mField.lines;
        const bool opensLine = d == 1 || opensParagraph;
        const int spaceBefore = spaceApplies && opensLine ? spaceBeforeAt(d) : 0;
        // Spacing belongs to the paragraph, so the value carries over from line to line until a
        // new paragraph opens, and ends with the text.
        if (j >= mField.lines)
            spacing = 0;
        else if (opensLine)
            spacing = lineSpacingAt(d);
        const int next = y + mField.Lineheight + spaceBefore + (pageTurn ? 0 : spacing);
        // Slots below the text stand for the bottom margin, but at most pagebottom of them count
        // towards linesperscreen.
        if (mField.lines + mField.blanklines < n && bottomLines < pagebottom)
            ++bottomLines;
        if (next >= heightAvailable || heightAvailable - y < mField.Lineheight)
            break;
        y = next;
    }
    measure.endIndex = j + 1;
    // The smaller of the last line walked and the end of the text with its blank lines, so
    // lastline does not point into the bottom margin.
    measure.lastline =
        mField.lines + mField.blanklines < measure.endIndex ? mField.lines + mField.blanklines : j;
    measure.linesperscreen =
        mField.PrintWrap ? measure.lastline - top + bottomLines : measure.textLines + measure.blankSlots;
    mField.lastline = measure.lastline;
    linesperscreen = measure.linesperscreen;
    return measure;
}

// The most lines past its top line that the measure of a screen topped by any line from first to last can
// walk, or no bound where a line of the walk may advance less than that bound assumes. Every line
// advances the walk by a line height, or at a page turn by the margins and the gap between the pages, unless
// a paragraph's space before is negative. The text's ascent only adds to both, so it is left out.
int FieldViewport::screenReach(int first, int last) const
{
    // Half the largest int, so that scrollCheck can add a top line to it without overflow.
    constexpr int unbounded = std::numeric_limits<int>::max() / 2;
    const int topMargin = getTopMargin();
    const int pageTurn = getBottomMargin() + mField.options().BorderOffset + topMargin + 3;
    const int advance = mField.PrintWrap ? std::min(mField.Lineheight, pageTurn) : mField.Lineheight;
    if (advance < 1)
        return unbounded;
    const int topY = mField.PrintWrap ? std::min(mField.Padding, topMargin + mField.options().BorderOffset)
                                      : mField.Padding;
    // With 600 available, a start at 5 and an advance of 17 this is 595 / 17 + 2 = 37. The 2
    // covers the remainder the division drops and endIndex lying one past the last line walked.
    const int reach = std::max(heightAvailable - topY, 0) / advance + 2;
    for (int line = first + 1; line <= std::min(last + reach + 1, mField.lines + 1); ++line)
        if (spaceBeforeOf(line) < 0)
            return unbounded;
    return reach;
}

// Moves the scroll bar only when there is a reason to. The empty branches below are reasons to go
// on, and the last else returns with the bar untouched. A targetLine of 0 asks for no particular
// line.
void FieldViewport::scrollCheck(int targetLine)
{
    withTrail("CanvasField.scrollCheck", [&] {
        if (!mField.Multiline || !mVerticalScrollbar)
            return;
        refreshLineMetrics();
        const ScreenMeasure current = measureScreen(mField.firstline);

        bool fitMode = false;
        const bool caretOffScreen =
            mField.currentline < mField.firstline || mField.lastline < mField.currentline;
        const bool selectionOffScreen =
            mField.lastline < mField.startline || mField.endline < mField.firstline;
        // The text has lost pages, so the old position may lie past its end. An undo replay puts
        // the earlier page count back into lastPageCount after wrapping, so that this test can see
        // the loss.
        if (mField.Pages < mField.lastPageCount) {
            mField.lastPageCount = mField.Pages;
        } else if (!mField.TextSelected && caretOffScreen) {
        } else if (!mField.TextSelected && !mField.PrintWrap && !caretOffScreen &&
                   mField.lines + current.blankSlots - current.textLines >= mVerticalScrollbar->maximum()) {
            fitMode = true;
        } else if (mField.TextSelected && (selectionOffScreen || targetLine > 0)) {
        } else {
            return;
        }

        const int screen = current.linesperscreen;
        const int lead = static_cast<int>(std::floor(screen / 5.0 + 0.5));
        int target = mField.currentline;
        if (!fitMode)
            target = mField.TextSelected ? (targetLine >= 1 ? targetLine : mField.startline) - lead
                                         : mField.currentline - lead;
        target = std::max(target, 1);

        const int savedFirst = mField.firstline;
        const int savedLast = mField.lastline;
        const int savedScreen = linesperscreen;
        // The search begins a screen above the target because an earlier top line may already show
        // the end. With 100 lines, a pagebottom of 1 and plain screens of 30, a target of 90 stops
        // at 71: that screen ends at 100 and its endIndex of 101 meets the end.
        const int from = std::max(1, target - screen);
        const int to = std::min(mField.lines, target + screen);
        ScreenMeasure last = current;
        mField.firstline = from;
        const int end = mField.lines + mField.blanklines + pagebottom;
        const int reach = screenReach(from, to);
        for (int f = from; f <= to; ++f) {
            // A top line whose screen cannot reach the end of the text is passed over unmeasured: only
            // the line the walk stops at leaves its measure.
            if (f != target && f != to && f + reach < end) {
                mField.firstline = f + 1;
                continue;
            }
            last = measureScreen(f);
            if (f == target || last.endIndex >= end)
                break;
            mField.firstline = f + 1;
        }

        // The whole text with its bottom margin fits on one screen, so the bar has nowhere to go.
        if (mField.lines + mField.blanklines + pagebottom - linesperscreen <= 0) {
            mVerticalScrollbar->setMaximum(1);
            mVerticalScrollbar->setValue(1);
            return;
        }
        if (fitMode) {
            if (mField.lines + last.blankSlots == linesperscreen) {
                mVerticalScrollbar->setValue(mField.firstline);
            } else {
                mField.firstline = savedFirst;
                mField.lastline = savedLast;
                linesperscreen = savedScreen;
            }
            return;
        }
        int top = mField.firstline;
        // If the top line found still leaves the caret or the selection off the screen, that line
        // itself becomes the top.
        if (!mField.TextSelected &&
            (mField.currentline < mField.firstline || mField.lastline < mField.currentline))
            top = mField.currentline;
        else if (mField.TextSelected &&
                 (mField.lastline < mField.startline || mField.endline < mField.firstline))
            top = mField.startline;
        // Raised before the value is set, so that the new value lies within the bar's range.
        if (mVerticalScrollbar->maximum() < top && current.lastline < mField.currentline)
            mVerticalScrollbar->setMaximum(top);
        mVerticalScrollbar->setValue(top);
    });
}

int FieldViewport::lastWholeLine(int top)
{
    const ScreenKept kept(*this);
    return measureScreen(top).lastWhole;
}

// The top line for paging up: it climbs while the screen above still shows line top - 1 whole.
// With 30 whole lines a screen, a top of 50 gives 20, whose screen ends at 49. The result is never
// below 1.
int FieldViewport::screenAbove(int top)
{
    const ScreenKept kept(*this);
    int first = top - 1;
    while (first > 1 && measureScreen(first - 1).lastWhole >= top - 1)
        --first;
    return std::max(first, 1);
}

// Tells whether the scroll check moved the bar, by comparing its value before and after. The guard
// holds the flag for the whole check, so whatever the bar's change sets off can see that a picture
// is still to come.
bool FieldViewport::scrollBeforePicture()
{
    const int top = mVerticalScrollbar ? mVerticalScrollbar->value() : 0;
    const FlagGuard pictureFollows(mField.editPass().pictureAfterScroll, true);
    scrollCheck(0);
    return mVerticalScrollbar && mVerticalScrollbar->value() != top;
}

bool FieldViewport::caretInView() const
{
    return !mField.TextSelected && mField.firstline <= mField.currentline &&
           mField.currentline <= mField.lastline;
}

void FieldViewport::takeUpcomingFirstLine()
{
    mField.firstline = upcomingFirstLine();
}

void FieldViewport::setLastLine(int line)
{
    mField.lastline = line;
}

void FieldViewport::keepACAtCaret()
{
    if (caretInView() && CanvasFieldGlobals::ACOpen && CanvasFieldGlobals::ACField)
        CanvasFieldGlobals::ACField->rePosAC();
}

// Turns a requested top line into the nearest allowed one and leaves it in newScrollValue; the
// current screen stays as it was. With 100 lines, a pagebottom of 1 and plain screens of 30, a
// request for 90 comes down to 76, whose last line walked is 105, the end plus the slack.
void FieldViewport::validScroll(int top)
{
    withTrail("CanvasField.validScroll", [&] {
        // Set before measuring, because measureScreen stops at this height.
        heightAvailable = mField.height() - mField.Padding;
        {
            const ScreenKept kept(*this);
            // A first line past the last possible one always measures past the end, so the count starts
            // there: a far request costs no more than a near one.
            const int lastPossible = mField.lines + mField.blanklines + pagebottom + scrollSlack;
            int f = std::clamp(top, 1, std::max(lastPossible, 1));
            while (f > 1 && measureScreen(f).endIndex - 1 >
                                mField.lines + mField.blanklines + pagebottom + scrollSlack)
                --f;
            newScrollValue = std::max(f, 1);
        }
        mField.spelling().markView(false);
    });
}

// Remembers the three values measureScreen overwrites and puts them back when the scope ends.
// NoBorder and the ascent, which getYStart sets during a measurement, are not among them.
FieldViewport::ScreenKept::ScreenKept(FieldViewport& viewport)
    : mViewport(viewport), mFirst(viewport.mField.firstline), mLast(viewport.mField.lastline),
      mScreen(viewport.linesperscreen)
{}

FieldViewport::ScreenKept::~ScreenKept()
{
    mViewport.mField.firstline = mFirst;
    mViewport.mField.lastline = mLast;
    mViewport.linesperscreen = mScreen;
}

int FieldViewport::upcomingFirstLine() const
{
    if (!mField.Multiline || !mVerticalScrollbar)
        return 1;
    // A newScrollValue of 0 means that none is set, which works because validScroll stores no
    // value below 1.
    return newScrollValue != 0 ? newScrollValue : mVerticalScrollbar->value();
}

std::pair<int, int> FieldViewport::linesInView()
{
    heightAvailable = mField.height() - mField.Padding;
    const int top = upcomingFirstLine();
    const ScreenKept kept(*this);
    // The pair is built before kept puts the old screen back, so it holds the measured last line
    // while the field keeps its own.
    return {top, mField.Multiline ? measureScreen(top).lastline : top};
}

// Finds the caret line's baseline by the walk measureScreen makes. A change to one walk's steps
// must be made in the other too, or YPos would follow another layout than the one lastline came
// from.
void FieldViewport::setYPos()
{
    withTrail("CanvasField.setYPos", [&] {
        const auto metrics = mField.renderer().lineMetrics();
        mField.Lineheight = metrics.height;
        mField.ascent = mField.renderer().textpic ? metrics.ascent : 0;
        const int pageStep = getTopMargin() + getBottomMargin() + mField.options().BorderOffset + 3;
        int y = getYStart(0);
        if (mField.firstline <= mField.lines) {
            // The caret line just above the view keeps this value unless the walk reaches it.
            if (!mField.PrintWrap)
                YPos = y - mField.Lineheight;
            else if (mField.currentline == mField.firstline - 1)
                YPos = beginsPage(mField.firstline) ? -mField.Lineheight : y - mField.Lineheight;
        } else if (mField.PageView) {
            YPos = -mField.Lineheight;
        }
        int spacing = mField.firstline <= mField.lines ? lineSpacingOf(mField.firstline) : 0;
        for (int i = mField.firstline;; ++i) {
            const bool pageEnd = mField.PrintWrap && i >= 1 && i < mField.lines && beginsPage(i + 1);
            // Taken before the page turn below moves y on, so that a caret on a page's last line
            // stays on that page.
            if (i <= mField.lines && i == mField.currentline)
                YPos = y;
            if (i <= mField.lines && pageEnd)
                y += getPageBreak(i) + pageStep - mField.Lineheight + mField.ascent;
            const bool spaceApplies =
                mField.PrintWrap ? i < mField.lines && onSamePage(i, i + 1) : i <= mField.lines;
            const int before = spaceApplies ? spaceBeforeOf(i + 1) : 0;
            spacing = spacingAfter(i, spacing);
            const int next = y + mField.Lineheight + before + (pageEnd ? 0 : spacing);
            if (next >= heightAvailable && i + 1 <= mField.lines && i + 1 == mField.currentline)
                YPos = next; // the caret line is the first one below the view
            if (next >= heightAvailable || heightAvailable - y < mField.Lineheight)
                break;
            y = next;
        }
    });
}

bool FieldViewport::beginsPage(int line) const
{
    return line >= 1 && line < mField.PageAtLine.size() &&
           mField.PageAtLine[line - 1] < mField.PageAtLine[line];
}

bool FieldViewport::onSamePage(int line, int other) const
{
    // The two fallbacks differ so that two lines missing from the table do not pass for lines of
    // one page.
    return mField.PageAtLine.value(line, -1) == mField.PageAtLine.value(other, -2);
}

// False for the line at position 1, which has no character before it; spaceBeforeOf and
// spacingAfter therefore test for that start themselves.
bool FieldViewport::startsParagraph(int line) const
{
    const int before = mField.nLines.value(line) - 1;
    return before >= 1 && mField.renderer().opensParagraphAt(before, mField.propsBound());
}

int FieldViewport::spaceBeforeOf(int line) const
{
    const int start = mField.nLines.value(line);
    return (start == 1 && mField.propsBound() >= 1) || startsParagraph(line) ? spaceBeforeAt(start) : 0;
}

int FieldViewport::lineSpacingOf(int line) const
{
    return lineSpacingAt(mField.nLines.value(line));
}

// The spacing that applies after a line, given the running value: it is read anew only where the
// next line opens a paragraph or the text, and drops to 0 from the last line on.
int FieldViewport::spacingAfter(int line, int spacing) const
{
    if (line >= mField.lines)
        return 0;
    const int next = line + 1;
    return startsParagraph(next) || mField.nLines.value(next) == 1 ? lineSpacingOf(next) : spacing;
}
