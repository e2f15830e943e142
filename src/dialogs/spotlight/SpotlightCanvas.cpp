#include "dialogs/spotlight/SpotlightCanvas.h"

#include "output/SpotlightPicture.h"
#include "platform/Picture.h"

#include <QPainter>

SpotlightCanvas::SpotlightCanvas(QWidget* parent) : picCanvas(parent) {}

void SpotlightCanvas::showBand(int offset)
{
    mOffset = offset;
    if (isVisible())
        repaint();
    else
        update();
}

void SpotlightCanvas::drawPicture(QPainter& g)
{
    // What the picture leaves, or a missing picture, is white.
    g.fillRect(rect(), Qt::white);
    if (myPic)
        g.drawImage(QPoint(0, 0), myPic->image(), QRect(0, mOffset, width(), height()));
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(SpotlightPicture::frameColour);
    g.setBrush(Qt::NoBrush);
    g.drawRect(0, 0, width() - 1, height() - 1);
}
