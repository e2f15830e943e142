#include "app/CanvasFieldGlobals.h"
#include "editor/CanvasField.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/VerticalScrollbar.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

#include <cmath>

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
        int textWidth = 0;
        for (const QChar c : mText)
            textWidth += regWidths.value(c.unicode(), WrapregWidths.value(c.unicode()));
        return textWidth + 2 * Padding + width();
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
        ascent = textpic ? NumberText::toInt32(textpic->graphics().TextAscent()) : 0;
        const int at = line == 0 ? firstline : line;
        const bool opensPage = at >= 1 && at < PageAtLine.size() && PageAtLine[at - 1] < PageAtLine[at];
        if (PrintWrap && opensPage) {
            NoBorder = height() < getTopMargin() + BorderOffset + Lineheight;
            return NoBorder ? Padding + ascent : getTopMargin() + BorderOffset + ascent;
        }
        if (!Multiline && CenterVertical)
            return (height() - 2 * Padding) / 2 + ascent / 2 + (Lineheight - ascent) / 2;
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
    if (position < 1 || position > propsBound())
        return 0;
    for (int i = position; i >= 1; --i) {
        if (!props[i].isLineBreak)
            continue;
        if (props[i].linespacing == 0)
            return 0;
        if (props[i].linespacing == 1.0F)
            return NumberText::toInt32(Lineheight * 0.5);
        return Lineheight;
    }
    return 0;
}

int CanvasField::getPageBreak(int line) const
{
    return withTrail("CanvasField.getPageBreak", [&] {
        if (line < 1 || line > lines)
            return 0;
        const int correction = Lineheight - NumberText::toInt32(wrapTextHeight * Zoom);
        int remaining = NumberText::toInt32(PageHeight * Zoom) - getTopMargin() - getBottomMargin() +
                        correction * linesPerPage;
        int first = line;
        while (first > 1 && PageAtLine.value(first - 1) == PageAtLine.value(line))
            --first;
        for (int k = first; k <= line; ++k) {
            const int start = nLines[k];
            const int before = start - 1;
            const bool opensParagraph = before >= 1 && before <= propsBound() && props[before].isLineBreak;
            remaining -= Lineheight;
            if (k > first && opensParagraph)
                remaining -= props[before].spacebefore * Lineheight + getlsValue(before);
        }
        return std::max(remaining, 0);
    });
}

// A paragraph's indent in display pixels: its own, else its element's in a script field, else the
// field's margin.
int CanvasField::indentPixels(int position, bool left) const
{
    const charProps& r = props[std::clamp(position, 1, propsBound())];
    QString inches = left ? r.LM : r.RM;
    if (inches == QLatin1String("0.00"))
        inches = !ScriptFormat ? QString() : left ? getElementLM(r.element) : getElementRM(r.element);
    if (inches.isEmpty())
        return left ? getLeftMargin() : getRightMargin();
    return NumberText::toInt32(val(inches) * CanvasFieldGlobals::screenDPI * zoomratio);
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
    if (!hfPic)
        hfPic = std::make_unique<Picture>(1, 1);
    Graphics& g = hfPic->graphics();
    g.TextFont = TextFont;
    g.TextSize = TextSize * Zoom;
    g.Bold = Bold;
    g.Italic = Italic;
    g.Underline = Underline;
    Lineheight = std::max(NumberText::toInt32(zoomlineheight + zoomratio), 1);
    ascent = NumberText::toInt32(g.TextAscent());
    CaretHeight = NumberText::toInt32(g.TextHeight());
    g.Bold = g.Italic = g.Underline = false;
    const double bottom = getBottomMargin() + BorderOffset * Zoom;
    pagebottom = PrintWrap ? static_cast<int>(std::ceil(bottom / Lineheight)) : 1;
}

CanvasField::ScreenMeasure CanvasField::measureScreen(int top)
{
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
            (p > 1 || (p == 1 && charAt(1) == QChar(13))) && p <= propsBound() && props[p].isLineBreak;
        const bool spaceApplies =
            PrintWrap ? j < lines && n <= pageBound && PageAtLine[j] == PageAtLine[n] : j <= lines;
        int spaceBefore = 0;
        if (spaceApplies && d == 1)
            spaceBefore = props[1].spacebefore * Lineheight;
        else if (spaceApplies && opensParagraph)
            spaceBefore = props[p].spacebefore * Lineheight;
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
        for (int f = from; f <= to; ++f) {
            last = measureScreen(f);
            if (f == target || last.endIndex >= lines + blanklines + pagebottom)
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
        int y = getYStart(0);
        for (int line = firstline; line < currentline && line <= lines; ++line) {
            const int next = line + 1;
            const int before = nLines.value(next) - 1;
            const bool pageTurn =
                PrintWrap && next < PageAtLine.size() && PageAtLine[line] < PageAtLine[next];
            y += Lineheight;
            if (pageTurn) {
                y += getPageBreak(line) + getBottomMargin() + BorderOffset + getTopMargin() + ascent -
                     Lineheight + 3;
            } else if (before >= 1 && before <= propsBound() && props[before].isLineBreak) {
                y += props[before].spacebefore * Lineheight + getlsValue(before);
            }
        }
        YPos = y - ascent;
    });
}
