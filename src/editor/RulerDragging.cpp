/*
 * Turns a press, moves and a release into a marker drag: the press picks a marker and fixes its
 * inner limit, moves draw the line or hold it at a limit, and the release stores lastX as the new
 * position. Pointer positions are zoomed pixels, while LeftPos, RightPos and lastX are unzoomed,
 * so values are multiplied or divided by zoom at each crossing. The two Dragging flags carry the
 * state between events; a move with neither set only emits MouseDrag.
 */
#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "editor/Ruler.h"
#include "platform/FailureTrail.h"
#include "platform/Picture.h"

#include <cmath>
#include <cstdlib>

// Dragging the indent markers: each stays within its limits, a dotted line follows it on the ruler and
// across the field, and the drop tells the host the new and the former position.

bool Ruler::Event_MouseDown(int x, int)
{
    return withTrail("ruler.MouseDown", [&] {
        getOffset();
        const int X = x + XOffset;
        const double T = rulertab ? rulertab->Width() : 11;
        const auto hits = [&](int position) {
            // The marker is centred on its position: at zoom 2, position 100 and an 11-pixel
            // marker, ruler x 195 to 205 hits.
            const double left = position * zoom - T / 2;
            return left <= X && X <= left + T;
        };
        if (LeftTab && hits(LeftPos)) {
            // The left marker stays at least an inch left of the right one, and the right one likewise.
            LeftMaxRight = static_cast<float>(RightPos - rulerDPI);
            DraggingLeft = true;
            startDrag(x, X);
        } else if (RightTab && hits(RightPos)) {
            // Measured from the page's right edge: with width 816, 96 dpi and LeftPos 144 it is
            // 576, so the right marker stops at 816 - 576 = 240, an inch right of the left one.
            RightMaxLeft = static_cast<float>(rulerWidth - LeftPos - rulerDPI);
            DraggingRight = true;
            startDrag(x, X);
        }
        return true;
    });
}

void Ruler::startDrag(int x, int rulerX)
{
    buildRuler();
    drawDrag(rulerX);
    // A release with no move in between stores this value, the press point rather than the
    // marker's former place.
    lastX = static_cast<int>(rulerX / zoom);
    if (myCanvas)
        updateCanvas(x - 1);
    lastPos = x - 1;
}

void Ruler::Event_MouseDrag(int x, int y)
{
    withTrail("ruler.MouseDrag", [&] {
        const double Z = zoom;
        const double D = rulerDPI;
        const double W = rulerWidth;
        const double T = rulertab ? rulertab->Width() : 11;
        const int X = x + XOffset;
        const double leftLowest = DefaultLeft * D * Z;
        const double leftHighest = LeftMaxRight * Z;
        const double rightHighest = W * Z - DefaultRight * D * Z;
        const double rightLowest = W * Z - RightMaxLeft * Z;
        if (AutoScroll && myScrollbar) {
            // A marker pulled towards the other one stops scrolling the bar once the pointer is
            // more than two marker widths past its limit.
            if (x < 1 && (DraggingLeft || (DraggingRight && X >= rightLowest - 2 * T)))
                myScrollbar->setValue(myScrollbar->value() - 5);
            else if (x >= width() && (DraggingRight || (DraggingLeft && X <= leftHighest + 2 * T)))
                myScrollbar->setValue(myScrollbar->value() + 5);
        }
        if ((AutoScroll || (x >= 1 && x < width())) && (DraggingLeft || DraggingRight)) {
            const bool within =
                DraggingLeft ? leftLowest <= X && X <= leftHighest : rightLowest <= X && X <= rightHighest;
            if (within) {
                if (!Snap || checkInterval(X)) {
                    drawDrag(X);
                    lastX = static_cast<int>(X / Z);
                    if (x - 1 != lastPos) {
                        Q_EMIT Dragging(x - 1);
                        if (myCanvas)
                            updateCanvas(x - 1);
                    }
                    lastPos = x - 1;
                }
                // Back within the limits, the next overshoot may draw its field line once more.
                NoUpdate = false;
            } else {
                holdAtLimit(X);
            }
        }
        Q_EMIT MouseDrag(x, y);
    });
}

// Beyond a limit the drag line stays at the limit; the field line is drawn there once.
void Ruler::holdAtLimit(int rulerX)
{
    const double Z = zoom;
    const double D = rulerDPI;
    const double W = rulerWidth;
    const bool leftLow = DraggingLeft && rulerX < DefaultLeft * D * Z;
    const bool rightHigh = DraggingRight && rulerX > W * Z - DefaultRight * D * Z;
    // The caller has ruled out the allowed range, so a marker not past its outer limit is past the
    // inner one. With zoom 1.5, 96 dpi and DefaultLeft 0.25, lastX becomes 24 and the drag line
    // stays at 36.
    if (DraggingLeft)
        lastX = static_cast<int>(leftLow ? DefaultLeft * D : LeftMaxRight);
    else
        lastX = static_cast<int>(rightHigh ? W - DefaultRight * D : W - RightMaxLeft);
    drawDrag(static_cast<int>(lastX * Z));
    const int limitPos = static_cast<int>(std::floor(lastX * Z - 1));
    getOffset();
    const int controlX = static_cast<int>(lastX * Z - 1 - XOffset);
    const bool moved = myCanvas && lastPos != limitPos;
    const auto drawOnce = [&] {
        if (myCanvas && !NoUpdate) {
            updateCanvas(controlX);
            NoUpdate = true;
        }
    };
    if (leftLow || rightHigh) {
        // Scrolled away from the end the line follows; at the end it is drawn once.
        const int value = myScrollbar ? myScrollbar->value() : 0;
        const bool atEnd = myScrollbar && (leftLow ? value == 0 : value == myScrollbar->maximum());
        const bool scrolledAway = !myScrollbar || (leftLow ? value > 0 : value < myScrollbar->maximum());
        if (moved && scrolledAway)
            updateCanvas(controlX);
        if (atEnd)
            drawOnce();
    } else if (moved) {
        drawOnce();
    }
    lastPos = static_cast<int>(lastX * Z - 1);
}

void Ruler::Event_MouseUp(int x, int y)
{
    withTrail("ruler.MouseUp", [&] {
        if (DraggingLeft) {
            // The flag is cleared and the position stored before the signal, so its handlers and
            // renderRuler find the drag finished.
            DraggingLeft = false;
            const int former = LeftPos;
            LeftPos = lastX;
            Q_EMIT MovedLeftTab(static_cast<float>(lastX), static_cast<float>(former));
        } else if (DraggingRight) {
            DraggingRight = false;
            const int former = RightPos;
            RightPos = lastX;
            Q_EMIT MovedRightTab(static_cast<float>(lastX), static_cast<float>(former));
        }
        NoUpdate = false;
        renderRuler();
        restorePic();
        const qint64 now = ticks();
        // Time and place are compared with the previous release, and both distances must be within
        // 5 pixels.
        if (now - lastClickTicks <= Methods::doubleClickTime && std::abs(x - lastClickX) <= 5 &&
            std::abs(y - lastClickY) <= 5)
            Q_EMIT DoubleClickAction();
        lastClickTicks = now;
        lastClickX = x;
        lastClickY = y;
        Q_EMIT MouseUp(x, y);
    });
}
