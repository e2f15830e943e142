/*
 * Paints a window of the canvas's height onto a picture too tall to hold whole. showBand() moves
 * the offset, and each paint fetches the bands that cover it from band(), which draws the absent
 * ones and drops the one unused longest.
 */
#include "dialogs/spotlight/SpotlightCanvas.h"

#include "output/SpotlightBands.h"
#include "output/SpotlightPicture.h"
#include "platform/Picture.h"

#include <QPainter>

namespace {

// Enough for a canvas's height and a scroll back and forth across a band's edge.
constexpr qsizetype keptBands = 4;

} // namespace

SpotlightCanvas::SpotlightCanvas(QWidget* parent) : picCanvas(parent) {}

void SpotlightCanvas::showBand(int offset)
{
    mOffset = offset;
    // repaint() paints before it returns, so the picture keeps up with the scroll bar.
    if (isVisible())
        repaint();
    else
        update();
}

void SpotlightCanvas::setBands(std::shared_ptr<const SpotlightBands> bands)
{
    mBands = std::move(bands);
    // Kept bands are known by index alone, so those of the former collection would be taken for
    // the new one's.
    mDrawn.clear();
    if (mBands)
        setPic(nullptr);
}

// The reference points into a kept band and must be used before further calls can drop that band.
const QImage& SpotlightCanvas::band(int index)
{
    for (qsizetype k = 0; k < mDrawn.size(); ++k) {
        if (mDrawn.at(k).first == index) {
            mDrawn.move(k, 0);
            return mDrawn.front().second->image();
        }
    }
    if (mDrawn.size() >= keptBands)
        mDrawn.removeLast();
    constexpr int rows = SpotlightBands::bandHeight;
    mDrawn.prepend({index, mBands->draw(index * rows, rows)});
    return mDrawn.front().second->image();
}

void SpotlightCanvas::drawPicture(QPainter& g)
{
    // What the picture leaves, or a missing picture, is white.
    g.fillRect(rect(), Qt::white);
    if (mBands) {
        constexpr int rows = SpotlightBands::bandHeight;
        // If bands had 100 rows, offset 250 and height 282 would draw bands 2 to 5, the first at y
        // -50.
        const int bottom = std::min(mOffset + height(), mBands->height());
        for (int index = std::max(mOffset, 0) / rows; index * rows < bottom; ++index)
            g.drawImage(QPoint(0, index * rows - mOffset), band(index));
    } else if (myPic) {
        g.drawImage(QPoint(0, 0), myPic->image(), QRect(0, mOffset, width(), height()));
    }
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(SpotlightPicture::frameColour);
    g.setBrush(Qt::NoBrush);
    // The outline covers one pixel more than the size given, hence the -1 to keep the right and
    // bottom edges inside.
    g.drawRect(0, 0, width() - 1, height() - 1);
}
