/*
 * Paints a shared picture and passes painting, opening and mouse events on to the owner as
 * signals, with positions rounded to whole pixels.
 */
#include "controls/picCanvas.h"

#include "platform/Picture.h"

#include <QMouseEvent>
#include <QPainter>

picCanvas::picCanvas(QWidget* parent) : FailureGuarded(parent)
{
    // The picture and the owner cover the canvas; nothing is erased underneath first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void picCanvas::setPic(std::shared_ptr<Picture> pic)
{
    myPic = std::move(pic);
}

void picCanvas::drawPic()
{
    // repaint() paints at once instead of queueing an update. Without a picture nothing is
    // repainted, so a picture just cleared stays on screen until the next paint.
    if (myPic)
        repaint();
}

void picCanvas::drawPicture(QPainter& g)
{
    if (myPic)
        g.drawImage(0, 0, myPic->image());
}

void picCanvas::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Event_Open();
}

void picCanvas::Event_Open()
{
    // The flag is set before the signal goes out, so a slot that shows the canvas again cannot
    // cause a second Open.
    if (!std::exchange(mOpened, true))
        Q_EMIT Open();
}

void picCanvas::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    drawPicture(g);
    Q_EMIT Paint(g);
}

void picCanvas::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    Q_EMIT MouseDown(at.x(), at.y());
    event->accept();
}

void picCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    Q_EMIT MouseUp(at.x(), at.y());
}
