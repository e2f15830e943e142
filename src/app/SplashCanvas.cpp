/*
 * Paints the picture over the backdrop and turns mouse and key events into signals, leaving their
 * meaning to the owner.
 */
#include "app/SplashCanvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

SplashCanvas::SplashCanvas(QWidget* parent) : FailureGuarded(parent)
{
    // Qt no longer clears the widget before painting, so the images must cover it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void SplashCanvas::setPic(const QImage& picture)
{
    mPic = picture;
}

void SplashCanvas::drawPic()
{
    update();
}

void SplashCanvas::setBackdrop(const QImage& backdrop)
{
    mBackdrop = backdrop;
    update();
}

void SplashCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!mBackdrop.isNull())
        painter.drawImage(0, 0, mBackdrop);
    if (!mPic.isNull())
        painter.drawImage(0, 0, mPic);
    // Ended first, so that slots of painted run with no painter active on the widget.
    painter.end();
    Q_EMIT painted();
}

void SplashCanvas::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press is what brings the matching release here.
    event->accept();
    Q_EMIT mouseDown();
}

void SplashCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    Q_EMIT mouseUp();
}

void SplashCanvas::keyPressEvent(QKeyEvent* event)
{
    // Ignored, the key also travels on to the parent widget.
    event->ignore();
    Q_EMIT keyDown();
}
