/*
 * Paints a picture over a backdrop, both unscaled from the top left corner, and passes presses,
 * releases and keys on as signals without data.
 */
#include "app/picCanvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

picCanvas::picCanvas(QWidget* parent) : QWidget(parent)
{
    // Qt does not clear the widget before painting, so its pixels have to come from the two
    // images.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void picCanvas::setPic(const QImage& picture)
{
    mPic = picture;
}

void picCanvas::drawPic()
{
    update();
}

void picCanvas::setBackdrop(const QImage& backdrop)
{
    mBackdrop = backdrop;
    update();
}

void picCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!mBackdrop.isNull())
        painter.drawImage(0, 0, mBackdrop);
    if (!mPic.isNull())
        painter.drawImage(0, 0, mPic);
}

void picCanvas::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press is what brings the matching release here.
    event->accept();
    Q_EMIT mouseDown();
}

void picCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    Q_EMIT mouseUp();
}

void picCanvas::keyPressEvent(QKeyEvent* event)
{
    // An ignored key event goes on to the parent widget, besides raising the signal.
    event->ignore();
    Q_EMIT keyDown();
}
