/*
 * Turns mouse and key events into list actions. A press finds the row under the mouse and, in the
 * left margin, toggles a parent row; a release is compared with the previous one to recognise a
 * double-click, which toggles the parent owning the row. The widget handlers unpack the event and
 * call the Event_ methods. The release works on the ListIndex left by the press, and lastSetIndex
 * remembers the row last reported.
 */
#include "controls/ListCanvas.h"

#include "app/MethodsState.h"
#include "controls/ScrollKeys.h"
#include "platform/FailureTrail.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// The largest distance in X and in Y between two releases of one double-click.
constexpr int doubleClickDistance = 5;

qint64 ticksNow()
{
    // Ticks are sixtieths of a second. Multiplying first keeps short times apart: 50 ms make 3
    // ticks, where dividing first would give 0.
    return ListCanvas::tickCount ? ListCanvas::tickCount() : QDateTime::currentMSecsSinceEpoch() * 60 / 1000;
}

} // namespace

bool ListCanvas::Event_KeyDown(const QString& key)
{
    if (myScrollbar)
        ScrollKeys::scroll(*myScrollbar, key);
    return true;
}

bool ListCanvas::Event_MouseDown(int x, int y)
{
    // Stays -1 when the press hits none of the rows from firstRow to lastRow.
    ListIndex = -1;
    for (int p = firstRow; p <= lastRow && p < ListCount; ++p) {
        const rowProps& row = rows[size_t(p)];
        // Both edges count, so a y shared by two rows goes to the upper one.
        if (y >= row.Y && y <= row.Y + row.height) {
            ListIndex = p;
            break;
        }
    }
    if (ListIndex >= 0 && x <= leftPadding && rows[size_t(ListIndex)].parent) {
        const rowProps& row = rows[size_t(ListIndex)];
        if (row.expanded)
            collapseRow(row.index);
        else
            expandRow(row.index, true);
    }
    if (ListIndex != lastSetIndex) {
        Q_EMIT Change();
        updateCanvas();
    }
    lastSetIndex = ListIndex;
    Q_EMIT MouseDown(x, y);
    return true;
}

void ListCanvas::Event_MouseUp(int x, int y)
{
    withTrail("ListCanvas.MouseUp", [&] {
        const qint64 now = ticksNow();
        const bool doubleClick = now - lastClickTicks <= Methods::doubleClickTime &&
                                 std::abs(x - lastClickX) <= doubleClickDistance &&
                                 std::abs(y - lastClickY) <= doubleClickDistance;
        if (doubleClick) {
            // The owner's index is read before the signal and its position after it, so a handler
            // that adds or removes rows leaves no stale position here.
            const int item = getParentIndex(ListIndex);
            Q_EMIT DoubleClickAction();
            const int header = getRowIndex(item);
            // Without a parent row to toggle (a plain list, or a gap left by an empty insert) the
            // double-click only raises its events.
            if (ListIndex >= 0 && x > leftPadding && header >= 0) {
                if (rows[size_t(header)].expanded)
                    collapseRow(item);
                else
                    expandRow(item, true);
                // Toggling shifts positions, so the selection moves to the parent: after a
                // double-click on row 7, a line of the parent at row 5, ListIndex becomes 5.
                ListIndex = getRowIndex(item);
                if (ListIndex != lastSetIndex) {
                    lastSetIndex = ListIndex;
                    Q_EMIT Change();
                    updateCanvas();
                }
            }
        }
        lastClickTicks = now;
        lastClickX = x;
        lastClickY = y;
        Q_EMIT MouseUp(x, y);
    });
}

void ListCanvas::keyPressEvent(QKeyEvent* event)
{
    Event_KeyDown(ScrollKeys::keyText(*event));
    event->accept();
}

void ListCanvas::mousePressEvent(QMouseEvent* event)
{
    // Set first, so that it is already right when the call below emits its signals.
    contextualPress = event->button() == Qt::RightButton;
    Event_MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
    event->accept();
}

// The framework reports the second press of a double-click as a press like any other.
void ListCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void ListCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    Event_MouseUp(event->position().toPoint().x(), event->position().toPoint().y());
    event->accept();
}
