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

int CanvasField::getWidth() const
{
    if (PageView || PrintWrap)
        return NumberText::toInt32(PageWidth * zoomratio);
    if (!Multiline) {
        // A single-line field's picture reaches a whole control past its text, so scrolling to the end
        // still shows the text against a clear field.
        double textWidth = 0;
        for (const QChar c : mText)
            textWidth += regWidths.value(c.unicode(), WrapregWidths.value(c.unicode()));
        return NumberText::toInt32(std::ceil(textWidth)) + 2 * Padding + width();
    }
    return std::max(width(), MinWrapWidth);
}

int CanvasField::sideMargin(int margin) const
{
    if (PrintWrap)
        return NumberText::toInt32(margin * zoomratio);
    if (!Multiline && margin > 0)
        return margin;
    return Padding;
}

int CanvasField::getLeftMargin() const
{
    return sideMargin(LeftMargin);
}

int CanvasField::getRightMargin() const
{
    return sideMargin(RightMargin);
}

int CanvasField::getHeight() const
{
    return PrintWrap ? NumberText::toInt32(PageHeight * Zoom) : height();
}

int CanvasField::getTopMargin() const
{
    if (!PrintWrap)
        return Padding;
    return NumberText::toInt32(TopMargin * Zoom + getHeaderOffset(true));
}

int CanvasField::getBottomMargin() const
{
    if (!PrintWrap)
        return Padding;
    return NumberText::toInt32(BottomMargin * Zoom + getFooterOffset(true));
}

int CanvasField::getYStart(int line)
{
    return withTrail("CanvasField.getYStart", [&] {
        NoBorder = false;
        ascent = textAscent();
        const int at = line == 0 ? firstline : line;
        if (PrintWrap && at > 0 && beginsPage(at)) {
            // Too short to show the top margin: the page's first line goes to the top.
            NoBorder = height() - getTopMargin() - Padding < Lineheight;
            return NoBorder ? Padding + ascent : getTopMargin() + BorderOffset + ascent;
        }
        if (!Multiline && CenterVertical)
            return NumberText::toInt32((height() - 2.0 * Padding) / 2 + ascent / 2.0 +
                                       (Lineheight - ascent) / 2.0);
        return Padding + ascent;
    });
}

bool CanvasField::lineVisible(int line) const
{
    if (firstline <= line && line <= lastline)
        return true;
    if (line > lines)
        return false;
    return (firstLineVisible && line == firstline - 1) || (lastLineVisible && line == lastline + 1);
}

int CanvasField::getlsValue(int position) const
{
    return withTrail("CanvasField.getlsValue", [&] {
        if (position < 1 || position > propsBound())
            return 0;
        const charProps& paragraph = props[getLastBreak(position)];
        if (!paragraph.isLineBreak || paragraph.linespacing() == 0)
            return 0;
        if (paragraph.linespacing() == 1.0F)
            return NumberText::toInt32(Lineheight * 0.5);
        return Lineheight;
    });
}

int CanvasField::getPageBreak(int line) const
{
    return withTrail("CanvasField.getPageBreak", [&] {
        if (line < 1)
            return 0;
        const BreakWalkScope walk(*this);
        // The wrapper fits lines at the unzoomed text height; the display line height differs from the
        // zoomed text height, and the page bottom moves by that difference over a page of lines.
        const double perLine = Lineheight - static_cast<double>(wrapTextHeight) * Zoom;
        const int limit = getHeight() - getBottomMargin() + NumberText::toInt32(perLine * linesPerPage);
        int i = line - getLineOnPage(line) + 1;
        int bottom = getTopMargin() + Lineheight;
        int spacing = i <= lines ? lineSpacingOf(i) : 0;
        for (; i < line; ++i) {
            const int sameBefore = i < lines && onSamePage(i, i + 1) ? spaceBeforeOf(i + 1) : 0;
            spacing = spacingAfter(i, spacing);
            bottom += Lineheight + sameBefore + spacing;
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
// 0. A position without a record, and a script paragraph of no known element, have no indent.
int CanvasField::indentPixels(int position, bool left) const
{
    if (position < 1 || position > propsBound())
        return 0;
    const charProps& r = props[position];
    QString inches = left ? r.LM() : r.RM();
    if (inches == QLatin1String("0.00")) {
        if (!ScriptFormat)
            return left ? getLeftMargin() : getRightMargin();
        inches = left ? getElementLM(r.element()) : getElementRM(r.element());
    }
    return NumberText::toInt32(marginInches(inches) * CanvasFieldGlobals::screenDPI *
                               static_cast<double>(zoomratio));
}

double CanvasField::marginInches(const QString& inches) const
{
    if (const auto known = parsedMargins.constFind(inches); known != parsedMargins.constEnd())
        return *known;
    if (parsedMargins.size() >= maxParsedMargins)
        parsedMargins.clear();
    return *parsedMargins.insert(inches, val(inches));
}

int CanvasField::getLM(int position) const
{
    return withTrail("CanvasField.getLM", [&] { return indentPixels(position, true); });
}

int CanvasField::getRM(int position) const
{
    return withTrail("CanvasField.getRM", [&] { return indentPixels(position, false); });
}

void CanvasField::refreshLineMetrics()
{
    const LineMetrics metrics = lineMetrics();
    Lineheight = metrics.height;
    ascent = metrics.ascent;
    Graphics& g = hfPic->graphics();
    useFieldFont(g);
    CaretHeight = NumberText::toInt32(g.TextHeight());
    g.Bold = g.Italic = g.Underline = false;
    const double bottom = getBottomMargin() + BorderOffset * Zoom;
    pagebottom = PrintWrap ? static_cast<int>(std::ceil(bottom / Lineheight)) : 1;
}

CanvasField::ScreenMeasure CanvasField::measureScreen(int top)
{
    const BreakWalkScope walk(*this);
    firstline = top;
    ScreenMeasure measure;
    const int pageBound = static_cast<int>(PageAtLine.size()) - 1;
    const int bottomMargin = getBottomMargin();
    const int topMargin = getTopMargin();
    int y = getYStart(0);
    int spacing = 0;
    if (top <= lines) {
        const int d = nLines[top];
        spacing = d - 1 < 1 ? getlsValue(d) : getlsValue(d - 1);
    }
    int d = 0;
    int bottomLines = 0;
    int j = top;
    for (;; ++j) {
        const int n = j + 1;
        const bool pageTurn = PrintWrap && j < lines && n <= pageBound && PageAtLine[j] < PageAtLine[n];
        if (j <= lines) {
            d = nLines[n];
            ++measure.textLines;
            if (PrintWrap && n <= pageBound && PageAtLine[j] < PageAtLine[n])
                y += getPageBreak(j) + bottomMargin + BorderOffset + topMargin + ascent - Lineheight + 3;
        }
        if (!PrintWrap && j >= lines && Lineheight < heightAvailable - y)
            ++measure.blankSlots;
        const int p = d - 1;
        const bool opensParagraph =
            (p > 1 || (p == 1 && charAt(1) == paragraphBreak)) && p <= propsBound() && props[p].isLineBreak;
        const bool spaceApplies =
            PrintWrap ? j < lines && n <= pageBound && PageAtLine[j] == PageAtLine[n] : j <= lines;
        int spaceBefore = 0;
        if (spaceApplies && d == 1)
            spaceBefore = props[1].spacebefore() * Lineheight;
        else if (spaceApplies && opensParagraph)
            spaceBefore = props[p].spacebefore() * Lineheight;
        if (j < lines) {
            if (d == 1)
                spacing = getlsValue(1);
            else if (opensParagraph)
                spacing = getlsValue(p);
        } else {
            spacing = 0;
        }
        const int next = y + Lineheight + spaceBefore + (pageTurn ? 0 : spacing);
        if (lines + blanklines < n && bottomLines < pagebottom)
            ++bottomLines;
        if (next >= heightAvailable || heightAvailable - y < Lineheight)
            break;
        y = next;
    }
    measure.endIndex = j + 1;
    measure.lastline = lines + blanklines < measure.endIndex ? lines + blanklines : j;
    measure.linesperscreen =
        PrintWrap ? measure.lastline - top + bottomLines : measure.textLines + measure.blankSlots;
    lastline = measure.lastline;
    linesperscreen = measure.linesperscreen;
    return measure;
}

// The most lines past its top line that the measure of a screen topped by any line from first to last can
// walk, or no bound where a line of the walk may advance less than that bound assumes. Every line
// advances the walk by a line height, or at a page turn by the margins and the gap between the pages, unless
// a paragraph's space before is negative. The text's ascent only adds to both, so it is left out.
int CanvasField::screenReach(int first, int last) const
{
    constexpr int unbounded = std::numeric_limits<int>::max() / 2;
    const int topMargin = getTopMargin();
    const int pageTurn = getBottomMargin() + BorderOffset + topMargin + 3;
    const int advance = PrintWrap ? std::min(Lineheight, pageTurn) : Lineheight;
    if (advance < 1)
        return unbounded;
    const int topY = PrintWrap ? std::min(Padding, topMargin + BorderOffset) : Padding;
    const int reach = std::max(heightAvailable - topY, 0) / advance + 2;
    for (int line = first + 1; line <= std::min(last + reach + 1, lines + 1); ++line)
        if (spaceBeforeOf(line) < 0)
            return unbounded;
    return reach;
}

void CanvasField::scrollCheck(int targetLine)
{
    withTrail("CanvasField.scrollCheck", [&] {
        if (!Multiline || !myVerticalScrollbar)
            return;
        refreshLineMetrics();
        const ScreenMeasure current = measureScreen(firstline);

        bool fitMode = false;
        const bool caretOffScreen = currentline < firstline || lastline < currentline;
        const bool selectionOffScreen = lastline < startline || endline < firstline;
        if (Pages < lastPageCount) {
            lastPageCount = Pages;
        } else if (!TextSelected && caretOffScreen) {
        } else if (!TextSelected && !PrintWrap && !caretOffScreen &&
                   lines + current.blankSlots - current.textLines >= myVerticalScrollbar->maximum()) {
            fitMode = true;
        } else if (TextSelected && (selectionOffScreen || targetLine > 0)) {
        } else {
            return;
        }

        const int screen = current.linesperscreen;
        const int lead = static_cast<int>(std::floor(screen / 5.0 + 0.5));
        int target = currentline;
        if (!fitMode)
            target = TextSelected ? (targetLine >= 1 ? targetLine : startline) - lead : currentline - lead;
        target = std::max(target, 1);

        const int savedFirst = firstline;
        const int savedLast = lastline;
        const int savedScreen = linesperscreen;
        const int from = std::max(1, target - screen);
        const int to = std::min(lines, target + screen);
        ScreenMeasure last = current;
        firstline = from;
        const int end = lines + blanklines + pagebottom;
        const int reach = screenReach(from, to);
        for (int f = from; f <= to; ++f) {
            // A top line whose screen cannot reach the end of the text is passed over unmeasured: only
            // the line the walk stops at leaves its measure.
            if (f != target && f != to && f + reach < end) {
                firstline = f + 1;
                continue;
            }
            last = measureScreen(f);
            if (f == target || last.endIndex >= end)
                break;
            firstline = f + 1;
        }

        if (lines + blanklines + pagebottom - linesperscreen <= 0) {
            myVerticalScrollbar->setMaximum(1);
            myVerticalScrollbar->setValue(1);
            return;
        }
        if (fitMode) {
            if (lines + last.blankSlots == linesperscreen) {
                myVerticalScrollbar->setValue(firstline);
            } else {
                firstline = savedFirst;
                lastline = savedLast;
                linesperscreen = savedScreen;
            }
            return;
        }
        int top = firstline;
        if (!TextSelected && (currentline < firstline || lastline < currentline))
            top = currentline;
        else if (TextSelected && (lastline < startline || endline < firstline))
            top = startline;
        if (myVerticalScrollbar->maximum() < top && current.lastline < currentline)
            myVerticalScrollbar->setMaximum(top);
        myVerticalScrollbar->setValue(top);
    });
}

bool CanvasField::scrollBeforePicture()
{
    const int top = myVerticalScrollbar ? myVerticalScrollbar->value() : 0;
    const FlagGuard pictureFollows(pictureAfterScroll, true);
    scrollCheck(0);
    return myVerticalScrollbar && myVerticalScrollbar->value() != top;
}

bool CanvasField::caretInView() const
{
    return !TextSelected && firstline <= currentline && currentline <= lastline;
}

void CanvasField::keepACAtCaret()
{
    if (caretInView() && CanvasFieldGlobals::ACOpen && CanvasFieldGlobals::ACField)
        CanvasFieldGlobals::ACField->rePosAC();
}

void CanvasField::validScroll(int top)
{
    withTrail("CanvasField.validScroll", [&] {
        heightAvailable = height() - Padding;
        const int savedFirst = firstline;
        const int savedLast = lastline;
        const int savedScreen = linesperscreen;
        // A first line past the last possible one always measures past the end, so the count starts
        // there: a far request costs no more than a near one.
        const int lastPossible = lines + blanklines + pagebottom + scrollSlack;
        int f = std::clamp(top, 1, std::max(lastPossible, 1));
        while (f > 1 && measureScreen(f).endIndex - 1 > lines + blanklines + pagebottom + scrollSlack)
            --f;
        newScrollValue = std::max(f, 1);
        firstline = savedFirst;
        lastline = savedLast;
        linesperscreen = savedScreen;
    });
}

void CanvasField::setYPos()
{
    withTrail("CanvasField.setYPos", [&] {
        const LineMetrics metrics = lineMetrics();
        Lineheight = metrics.height;
        ascent = textpic ? metrics.ascent : 0;
        const int pageStep = getTopMargin() + getBottomMargin() + BorderOffset + 3;
        int y = getYStart(0);
        if (firstline <= lines) {
            // The caret line just above the view keeps this value unless the walk reaches it.
            if (!PrintWrap)
                YPos = y - Lineheight;
            else if (currentline == firstline - 1)
                YPos = beginsPage(firstline) ? -Lineheight : y - Lineheight;
        } else if (PageView) {
            YPos = -Lineheight;
        }
        int spacing = firstline <= lines ? lineSpacingOf(firstline) : 0;
        for (int i = firstline;; ++i) {
            const bool pageEnd = PrintWrap && i >= 1 && i < lines && beginsPage(i + 1);
            if (i <= lines && i == currentline)
                YPos = y;
            if (i <= lines && pageEnd)
                y += getPageBreak(i) + pageStep - Lineheight + ascent;
            const bool spaceApplies = PrintWrap ? i < lines && onSamePage(i, i + 1) : i <= lines;
            const int before = spaceApplies ? spaceBeforeOf(i + 1) : 0;
            spacing = spacingAfter(i, spacing);
            const int next = y + Lineheight + before + (pageEnd ? 0 : spacing);
            if (next >= heightAvailable && i + 1 <= lines && i + 1 == currentline)
                YPos = next; // the caret line is the first one below the view
            if (next >= heightAvailable || heightAvailable - y < Lineheight)
                break;
            y = next;
        }
    });
}

int CanvasField::textAscent()
{
    return textpic ? lineMetrics().ascent : 0;
}

CanvasField::LineMetrics CanvasField::lineMetrics()
{
    if (!hfPic)
        hfPic = std::make_unique<Picture>(1, 1);
    Graphics& g = hfPic->graphics();
    useFieldFont(g);
    const Graphics::InkRows ink = g.TextInkRows();
    LineMetrics metrics;
    metrics.ascent = NumberText::toInt32(g.TextAscent());
    metrics.height = std::max(NumberText::toInt32(zoomlineheight + static_cast<double>(zoomratio)), 1);
    metrics.ink.above = std::max(ink.above - metrics.ascent, 0);
    metrics.ink.below = std::max(ink.below - (metrics.height - metrics.ascent), 0);
    g.Bold = g.Italic = g.Underline = false;
    return metrics;
}

bool CanvasField::beginsPage(int line) const
{
    return line >= 1 && line < PageAtLine.size() && PageAtLine[line - 1] < PageAtLine[line];
}

bool CanvasField::onSamePage(int line, int other) const
{
    return PageAtLine.value(line, -1) == PageAtLine.value(other, -2);
}

bool CanvasField::startsParagraph(int line) const
{
    const int before = nLines.value(line) - 1;
    return before >= 1 && opensParagraphAt(before, propsBound());
}

int CanvasField::spaceBeforeOf(int line) const
{
    const int start = nLines.value(line);
    if (start == 1 && propsBound() >= 1)
        return props[1].spacebefore() * Lineheight;
    return startsParagraph(line) ? props[start - 1].spacebefore() * Lineheight : 0;
}

int CanvasField::lineSpacingOf(int line) const
{
    const int start = nLines.value(line);
    return getlsValue(start == 1 ? 1 : start - 1);
}

int CanvasField::spacingAfter(int line, int spacing) const
{
    if (line >= lines)
        return 0;
    const int next = line + 1;
    return startsParagraph(next) || nLines.value(next) == 1 ? lineSpacingOf(next) : spacing;
}
