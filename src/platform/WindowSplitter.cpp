/*
 * Keeps a divider and the controls on both sides of it fitted to the parent's width. Dragging,
 * docking, undocking and setPosition all end in moveTo, which places the divider, resizes both
 * sides around it and then emits SplitterMoved. mDragOffset is -1 outside a drag, so moves and
 * releases do nothing until a left press sets it.
 */
#include "platform/WindowSplitter.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

WindowSplitter::WindowSplitter(QWidget* parent) : FailureGuarded(parent)
{
    setCursor(Qt::SplitHCursor);
    setAttribute(Qt::WA_Hover);
}

void WindowSplitter::AddControl(QWidget* control, bool before)
{
    (before ? mBefore : mAfter).emplace_back(control);
}

int WindowSplitter::farthest() const
{
    return parentWidget() ? std::max(0, parentWidget()->width() - thickness) : x();
}

void WindowSplitter::setPosition(int position)
{
    moveTo(std::clamp(position, 0, farthest()));
}

void WindowSplitter::Dock(bool before)
{
    // Docking while already docked keeps the earlier undocked position instead of overwriting it
    // with an edge.
    if (!mDocked)
        mUndockedPosition = Position();
    mDocked = true;
    moveTo(before ? 0 : farthest());
}

void WindowSplitter::Undock()
{
    if (!mDocked)
        return;
    mDocked = false;
    // Clamped again because the parent may have narrowed while the splitter was docked.
    moveTo(std::clamp(mUndockedPosition, 0, farthest()));
}

void WindowSplitter::moveTo(int position)
{
    const int previous = x();
    // mPlaced lets the first call through even at an unchanged position, so the controls are laid
    // out at least once.
    if (position == previous && mPlaced)
        return;
    mPlaced = true;
    place(this, QRect(position, y(), thickness, height()));
    placeAreas();
    Q_EMIT SplitterMoved(position, previous);
}

void WindowSplitter::placeAreas()
{
    const int right = parentWidget() ? parentWidget()->width() : x() + thickness;
    for (const auto& control : mBefore)
        if (control)
            place(control,
                  QRect(control->x(), control->y(), std::max(0, x() - control->x()), control->height()));
    // In a parent 800 wide with the splitter at 300, these start at 309 and are 491 wide.
    for (const auto& control : mAfter)
        if (control)
            place(control, QRect(x() + thickness, control->y(), std::max(0, right - x() - thickness),
                                 control->height()));
}

void WindowSplitter::place(QWidget* control, const QRect& rect)
{
    if (placer)
        placer(control, rect);
    else
        control->setGeometry(rect);
}

void WindowSplitter::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Later shows stop here, so InitialPosition is emitted once.
    if (std::exchange(mInitialised, true))
        return;
    Q_EMIT InitialPosition();
}

void WindowSplitter::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    Q_EMIT Paint(g, mDocked);
}

void WindowSplitter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    const QPoint at = event->position().toPoint();
    if (MouseDownHandler && MouseDownHandler(at.x(), at.y()))
        return;
    mDragOffset = at.x();
}

void WindowSplitter::mouseMoveEvent(QMouseEvent* event)
{
    if (mDragOffset < 0)
        return;
    // Measured in the parent, as the splitter itself moves during the drag: grabbed at 4, a
    // pointer at 214 there gives 210.
    const int wanted = mapToParent(event->position().toPoint()).x() - mDragOffset;
    mDocked = false;
    setPosition(wanted);
}

void WindowSplitter::mouseReleaseEvent(QMouseEvent*)
{
    if (mDragOffset < 0)
        return;
    mDragOffset = -1;
    // Dropped close enough to an edge where it may dock, it docks there.
    if (DockAfter && farthest() - Position() < DockAfterSize)
        Dock(false);
    else if (DockBefore && Position() < DockBeforeSize)
        Dock(true);
}

void WindowSplitter::mouseDoubleClickEvent(QMouseEvent*)
{
    if (DoubleClickAction != 2 || !isEnabled())
        return;
    mDragOffset = -1;
    if (mDocked)
        Undock();
    else
        Dock(!DockAfter);
}

void WindowSplitter::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    Q_EMIT MouseEnter();
}

void WindowSplitter::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    Q_EMIT MouseExit();
}
