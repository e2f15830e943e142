#include "platform/Canvas.h"

#include <QMouseEvent>
#include <QPainter>

Canvas::Canvas(QWidget* parent) : FailureGuarded(parent) {}

void Canvas::Event_Open()
{
    if (!std::exchange(mOpened, true))
        Q_EMIT Open();
}

void Canvas::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Event_Open();
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    Q_EMIT Paint(g);
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (MouseDownHandler && MouseDownHandler(at.x(), at.y()))
        event->accept();
    else
        event->ignore();
}

void Canvas::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    Q_EMIT MouseEnter();
}
