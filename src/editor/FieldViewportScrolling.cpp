/*
 * Moves the visible part of a text field, either on request or to keep the caret in sight. Wheel
 * input becomes steps per axis, which go to the vertical and horizontal scrolls, and these change
 * a scrollbar's value. The caret check works in two ways: it sets XPageOffset itself for
 * single-line and narrow unwrapped fields, and moves the horizontal scrollbar for print-wrapped
 * ones.
 */
#include "editor/FieldViewport.h"

#include "editor/CanvasField.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/VerticalScrollbar.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

#include <QWheelEvent>

void FieldViewport::verticalScroll(int delta)
{
    withTrail("CanvasField.verticalScroll", [&] {
        if (!mVerticalScrollbar || mVerticalScrollbar->maximum() <= 1)
            return;
        int target = mVerticalScrollbar->value() + delta;
        const int pageBound = static_cast<int>(mField.PageAtLine.size()) - 1;
        const bool crossesIntoLaterPage =
            mField.PrintWrap && mField.firstline >= 1 && mField.firstline <= pageBound && target >= 1 &&
            target <= pageBound && mField.PageAtLine[mField.firstline] < mField.PageAtLine[target];
        if (crossesIntoLaterPage) {
            // A scroll down stops at the top of the page it reaches.
            int line = mField.firstline;
            while (mField.PageAtLine[line] != mField.PageAtLine[target])
                ++line;
            target = line;
        }
        mVerticalScrollbar->setValue(target);
    });
}

void FieldViewport::horizontalScroll(int delta)
{
    if (mHorizontalScrollbar)
        mHorizontalScrollbar->setValue(mHorizontalScrollbar->value() +
                                       delta * mHorizontalScrollbar->singleStep());
}

void FieldViewport::wheelScroll(QWheelEvent& event)
{
    const QPoint steps = wheelSteps.take(event);
    if (steps.y() != 0)
        verticalScroll(steps.y());
    if (steps.x() != 0)
        horizontalScroll(steps.x());
    event.accept();
}

void FieldViewport::resetScroll()
{
    withTrail("CanvasField.resetScroll", [&] {
        if (!mField.Multiline || !mVerticalScrollbar || mVerticalScrollbar->maximum() <= 1 ||
            mField.currentline != mField.lastline + 1)
            return;
        mVerticalScrollbar->setValue(1);
        if (mField.renderer().textOnline.contains(mField.currentline) ||
            !mField.renderer().temptextOnLine.contains(mField.currentline))
            return;
        const QString text = mField.renderer().temptextOnLine.value(mField.currentline);
        mField.renderer().textOnline.insert(mField.currentline, text);
        mField.caret().setCaret();
        // Set again because setCaret() ran in between, so that SetPic() finds this text. The entry
        // is only lent and goes away afterwards.
        mField.renderer().textOnline.insert(mField.currentline, text);
        mField.SetPic();
        mField.renderer().textOnline.remove(mField.currentline);
    });
}

void FieldViewport::XScrollCheck()
{
    withTrail("CanvasField.XScrollCheck", [&] {
        if (!mField.renderer().textpic)
            return;
        const int h =
            NumberText::toInt32(mField.renderer().textpic->graphics().StringWidth(QStringLiteral("H")));
        const int lm = getLeftMargin();
        const int rm = getRightMargin();
        const int W = mField.width();
        if (!mField.Multiline || (!mField.PrintWrap && W < mField.MinWrapWidth)) {
            // With W 200, both margins 5 and no offset, the right limit is 195. A caret at 198 is
            // less than 10 past it and moves the offset by 10; one at 260 jumps to 260 + 5 + 5 -
            // 200 = 70.
            const bool leftOfRight = XPos < W + XPageOffset - rm;
            const bool visible = leftOfRight && XPageOffset < XPos - h;
            if (!visible && leftOfRight)
                XPageOffset = XPos < W - mField.Padding ? 0 : XPos + lm + rm - W;
            else if (!visible)
                XPageOffset = XPos < W + XPageOffset - rm + 10 ? XPageOffset + 10 : XPos + lm + rm - W;
            else if (W - rm >= XPos)
                XPageOffset = 0;
            XPageOffset = std::max(XPageOffset, 0);
            return;
        }
        if (!mField.PrintWrap || !mHorizontalScrollbar)
            return;
        const int o = XPageOffset;
        const bool leftOfRight = h + XPos < W + o - mField.Padding;
        if (leftOfRight && o < XPos - h)
            return;
        // A caret just past the right edge nudges the bar by 10 zoomed units; one further out
        // lands 20 units inside the left edge.
        int v = 0;
        if (leftOfRight)
            v = XPos >= W - mField.Padding ? NumberText::toInt32(XPos - mField.Zoom * 80) : 0;
        else if (XPos < (W + o - mField.Padding) + mField.Zoom * 10)
            v = NumberText::toInt32(mHorizontalScrollbar->value() + mField.Zoom * 10);
        else
            v = NumberText::toInt32(XPos - mField.Zoom * 20);
        if (v != mHorizontalScrollbar->value())
            mHorizontalScrollbar->setValue(v);
    });
}
