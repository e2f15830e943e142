/*
 * Turns keys and mouse actions into scrolling, card clicks, drags and double clicks. A press on a
 * card appends a smaller copy to mPics as dragCard, moves shift that copy and redraw the grid, and
 * the release takes it out and emits the drop at the insertPos of the last redraw. The Qt handlers
 * pass on drags and releases just when the press asked for it, which mFollowing remembers. Pointer
 * positions become content coordinates by adding the scroll value, while the dragged copy's own y
 * stays relative to the view.
 */
#include "controls/DragCanvas.h"

#include "app/MethodsState.h"
#include "controls/KeyboardState.h"
#include "controls/ScrollKeys.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace {

// The largest distance in X and in Y between two releases of one double-click.
constexpr int doubleClickDistance = 5;
const QColor shadow(120, 120, 120);

// Counts sixtieths of a second, the unit doubleClickTime is compared in: 500 ms are 30 ticks.
qint64 ticksNow()
{
    return DragCanvas::tickCount ? DragCanvas::tickCount() : QDateTime::currentMSecsSinceEpoch() * 60 / 1000;
}

} // namespace

bool DragCanvas::Event_KeyDown(const QString& key)
{
    if (myScrollbar)
        ScrollKeys::scroll(*myScrollbar, key);
    return true;
}

DragPic* DragCanvas::picHit(int x, int y) const
{
    if (maximized && hitCard)
        return hitCard.get();
    // Runs backwards, so that where cards overlap the one drawn last is hit.
    for (auto card = mPics.rbegin(); card != mPics.rend(); ++card) {
        const DragPic& c = **card;
        if (!c.hTag && c.x <= x && x <= c.x + c.width && c.y <= y && y <= c.y + c.height)
            return card->get();
    }
    return nullptr;
}

int DragCanvas::stepOf(const DragPic& card) const
{
    return SceneMode && host ? host->sceneStep(card.index) : card.index;
}

// The result tells the caller whether to follow the pointer. It is true for a new drag and for an
// enlarged card, whose release still has to reach the icons and the double-click test.
bool DragCanvas::Event_MouseDown(int x, int y, bool contextual)
{
    if (showingHelpTag)
        clearHelpTag();
    if (contextual && Menu) {
        setFocus();
        openMenu();
        return false;
    }
    y += scrollValue();
    if (animating)
        return false;
    const bool shift = KeyboardState::instance().shift();
    if (maximized) {
        if (shift && hitCard)
            Q_EMIT cardClick(stepOf(*hitCard));
        return true;
    }
    hitCard = cardAt(x, y);
    if (hitCard) {
        if (shift) {
            Q_EMIT cardClick(stepOf(*hitCard));
        } else {
            dragCard = createDragCard(*hitCard, x, y - scrollValue());
            mPics.push_back(dragCard);
        }
    }
    mLastX = x;
    mLastY = y;
    return dragCard != nullptr;
}

std::shared_ptr<DragPic> DragCanvas::createDragCard(const DragPic& card, int pointerX, int pointerY)
{
    clearHelpTag();
    // The copy has two thirds of the card's size: 150 by 120 becomes 100 by 80.
    const int w = int(card.width / 1.5);
    const int h = int(card.height / 1.5);
    auto picture = std::make_shared<Picture>(w + 4, h + 4);
    Graphics& g = picture->graphics();
    g.ForeColor = Qt::white;
    g.FillRect(0, 0, w + 4, h + 4);
    if (!card.image)
        drawCard(const_cast<DragPic&>(card));
    g.drawImage(card.image->image().scaled(std::max(w, 1), std::max(h, 1)), 0, 0);
    g.ForeColor = shadow;
    g.DrawRect(0, 0, w, h);
    auto copy = std::make_shared<DragPic>(card);
    // The copy shows about 84 % opaque.
    copy->image = withShadow(*picture, w, h, QColor(40, 40, 40));
    copy->width = w;
    copy->height = h;
    copy->row = 0;
    copy->hTag = false;
    copy->x = pointerX - w / 2;
    copy->y = pointerY - h / 2;
    return copy;
}

void DragCanvas::Event_MouseDrag(int x, int y)
{
    if (maximized || !dragCard)
        return;
    y += scrollValue();
    // A resting pointer still counts as moved once the view has scrolled, because y includes the
    // scroll value. With the pointer at 300 and a scroll from 100 to 104, y goes from 400 to 404,
    // so the timer's next call scrolls on.
    if (x == mLastX && y == mLastY)
        return;
    DragPic& d = *dragCard;
    const int w = d.width;
    const int h = d.height;
    int newX = x + d.x - mLastX;
    // About half the copy may pass either side. In a canvas 600 wide a copy of 100 can reach x
    // 550, and drawMarker takes the overhang on the right as a wish to insert after the card.
    if (newX < padding - w / 2)
        newX = padding - w / 2;
    else if (newX + w > width() + w / 2)
        newX = width() - w / 2;
    int newY = y + d.y - mLastY;
    if (newY < padding) {
        if (myScrollbar && myScrollbar->value() > 0)
            setScrollbar(myScrollbar->value() - h / 20, false);
        newY = padding;
    } else if (newY + h > height() - padding) {
        if (myScrollbar && myScrollbar->value() < myScrollbar->maximum())
            setScrollbar(myScrollbar->value() + (h / 20.0 > 1 ? h / 20 : 2), false);
        newY = height() - h - padding;
    }
    d.x = newX;
    d.y = newY;
    // Has to precede the comparison below, because the redraw sets insertPos.
    drawPic();
    mLastX = x;
    mLastY = y;
    if (d.index != oldDragIndex || oldDropIndex != insertPos) {
        Q_EMIT dragInfo(d.index, insertPos);
        oldDragIndex = d.index;
        oldDropIndex = insertPos;
    }
}

void DragCanvas::Event_MouseUp(int x, int y)
{
    y += scrollValue();
    // A release on an icon acts on it and never counts towards a double click.
    bool handled = clickIcon(x, y);
    if (!handled) {
        const qint64 now = ticksNow();
        if (now - lastClickTicks <= Methods::doubleClickTime &&
            std::abs(x - lastClickX) <= doubleClickDistance &&
            std::abs(y - lastClickY) <= doubleClickDistance) {
            animateCard();
            Q_EMIT DoubleClickAction();
            handled = true;
        }
        lastClickTicks = now;
        lastClickX = x;
        lastClickY = y;
    }
    if (!dragCard)
        return;
    // The copy was appended, so the search runs from the end; next(found).base() is the forward
    // iterator to the same entry.
    const auto found = std::find(mPics.rbegin(), mPics.rend(), dragCard);
    if (found != mPics.rend())
        mPics.erase(std::next(found).base());
    // Cleared before the signals go out, so a slot that redraws the grid finds no drag in
    // progress.
    const std::shared_ptr<DragPic> dropped = std::exchange(dragCard, nullptr);
    if (insertPos >= 0)
        Q_EMIT dropCard(dropped->index, insertPos);
    Q_EMIT dragInfo(-1, -1);
    oldDragIndex = oldDropIndex = -1;
    if (!handled)
        drawPic();
}

void DragCanvas::keyPressEvent(QKeyEvent* event)
{
    Event_KeyDown(ScrollKeys::keyText(*event));
    event->accept();
}

void DragCanvas::mousePressEvent(QMouseEvent* event)
{
    mPointer = event->position().toPoint();
    mFollowing = Event_MouseDown(mPointer.x(), mPointer.y(), event->button() == Qt::RightButton);
    if (mFollowing && !maximized) {
        if (!mEdgeTimer) {
            // Qt sends no move while the pointer rests: the timer repeats the last step so the view
            // keeps scrolling at its edges.
            mEdgeTimer = new QTimer(this);
            mEdgeTimer->setInterval(50);
            connect(mEdgeTimer, &QTimer::timeout, this,
                    [this] { Event_MouseDrag(mPointer.x(), mPointer.y()); });
        }
        mEdgeTimer->start();
    }
    event->accept();
}

// Qt sends this in place of the second press; passing it on lets the release that follows reach
// the double-click test in Event_MouseUp.
void DragCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void DragCanvas::mouseMoveEvent(QMouseEvent* event)
{
    mPointer = event->position().toPoint();
    if (mFollowing)
        Event_MouseDrag(mPointer.x(), mPointer.y());
    else if (event->buttons() == Qt::NoButton)
        Event_MouseMove(mPointer.x(), mPointer.y());
}

void DragCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (mEdgeTimer)
        mEdgeTimer->stop();
    // Reset before Event_MouseUp, so one press leads to at most one handled release.
    if (!std::exchange(mFollowing, false))
        return;
    const QPoint at = event->position().toPoint();
    Event_MouseUp(at.x(), at.y());
}
