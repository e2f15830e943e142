/*
 * Turns wheel steps, currentline and XPos into new scroll positions. The wheel handler feeds two
 * relative scroll methods that act through the scrollbars' values, while resetScroll and
 * XScrollCheck work from where the caret is. Single-line fields and narrow unwrapped ones have
 * XPageOffset changed directly; print-wrapped multiline fields move through the horizontal bar
 * instead.
 */
#include "editor/CanvasField.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/VerticalScrollbar.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

#include <QWheelEvent>

void CanvasField::verticalScroll(int delta)
{
    withTrail("CanvasField.verticalScroll", [&] {
        if (!myVerticalScrollbar || myVerticalScrollbar->maximum() <= 1)
            return;
        int target = myVerticalScrollbar->value() + delta;
        const int pageBound = static_cast<int>(PageAtLine.size()) - 1;
        // Both lines must lie in 1..pageBound before they index PageAtLine. The walk below relies
        // on page numbers that do not fall from line to line, so that it ends at target at the
        // latest.
        const bool crossesIntoLaterPage = PrintWrap && firstline >= 1 && firstline <= pageBound &&
                                          target >= 1 && target <= pageBound &&
                                          PageAtLine[firstline] < PageAtLine[target];
        if (crossesIntoLaterPage) {
            // A scroll down stops at the top of the page it reaches.
            int line = firstline;
            while (PageAtLine[line] != PageAtLine[target])
                ++line;
            target = line;
        }
        myVerticalScrollbar->setValue(target);
    });
}

void CanvasField::horizontalScroll(int delta)
{
    if (myHorizontalScrollbar)
        myHorizontalScrollbar->setValue(myHorizontalScrollbar->value() +
                                        delta * myHorizontalScrollbar->singleStep());
}

void CanvasField::wheelEvent(QWheelEvent* event)
{
    const QPoint steps = wheelSteps.take(*event);
    if (steps.y() != 0)
        verticalScroll(steps.y());
    if (steps.x() != 0)
        horizontalScroll(steps.x());
    event->accept();
}

void CanvasField::resetScroll()
{
    withTrail("CanvasField.resetScroll", [&] {
        if (!Multiline || !myVerticalScrollbar || myVerticalScrollbar->maximum() <= 1 ||
            currentline != lastline + 1)
            return;
        myVerticalScrollbar->setValue(1);
        // A line already held in textOnline is left alone, because the entry lent below for
        // drawing is removed again at the end.
        if (textOnline.contains(currentline) || !temptextOnLine.contains(currentline))
            return;
        const QString text = temptextOnLine.value(currentline);
        textOnline.insert(currentline, text);
        setCaret();
        textOnline.insert(currentline, text);
        SetPic();
        textOnline.remove(currentline);
    });
}

void CanvasField::XScrollCheck()
{
    withTrail("CanvasField.XScrollCheck", [&] {
        if (!textpic)
            return;
        const int h = NumberText::toInt32(textpic->graphics().StringWidth(QStringLiteral("H")));
        const int lm = getLeftMargin();
        const int rm = getRightMargin();
        const int W = width();
        if (!Multiline || (!PrintWrap && W < MinWrapWidth)) {
            const bool leftOfRight = XPos < W + XPageOffset - rm;
            const bool visible = leftOfRight && XPageOffset < XPos - h;
            if (!visible && leftOfRight)
                XPageOffset = XPos < W - Padding ? 0 : XPos + lm + rm - W;
            else if (!visible)
                XPageOffset = XPos < W + XPageOffset - rm + 10 ? XPageOffset + 10 : XPos + lm + rm - W;
            else if (W - rm >= XPos)
                XPageOffset = 0;
            // XPos + lm + rm - W can be negative when the margins are smaller than Padding.
            XPageOffset = std::max(XPageOffset, 0);
            return;
        }
        if (!PrintWrap || !myHorizontalScrollbar)
            return;
        const int o = XPageOffset;
        const bool leftOfRight = h + XPos < W + o - Padding;
        if (leftOfRight && o < XPos - h)
            return;
        // On the left, v is 0 if XPos fits an unscrolled view. On the right, with Zoom 1, W 500,
        // Padding 10 and offset 0, XPos 495 moves the bar on by 10 and XPos 600 sets it to 580.
        int v = 0;
        if (leftOfRight)
            v = XPos >= W - Padding ? NumberText::toInt32(XPos - Zoom * 80) : 0;
        else if (XPos < (W + o - Padding) + Zoom * 10)
            v = NumberText::toInt32(myHorizontalScrollbar->value() + Zoom * 10);
        else
            v = NumberText::toInt32(XPos - Zoom * 20);
        if (v != myHorizontalScrollbar->value())
            myHorizontalScrollbar->setValue(v);
    });
}
