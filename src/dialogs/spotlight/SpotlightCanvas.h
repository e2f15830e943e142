#pragma once

#include "controls/picCanvas.h"

#include <QList>

#include <memory>
#include <utility>

class SpotlightBands;

// The spotlight's canvas: shows the band of the collection's tall picture that starts offset rows from the
// top, framed. Every paint draws the band at the stored offset, so an expose never jumps back to the top.
// The tall picture is never made whole: the canvas draws it in bands of fixed height as they come into
// view and keeps the last few, so memory follows the canvas, not the outline.
class SpotlightCanvas : public picCanvas
{
    Q_OBJECT

public:
    explicit SpotlightCanvas(QWidget* parent = nullptr);

    // Stores the offset and draws the band now.
    void showBand(int offset);
    int bandOffset() const { return mOffset; }

    // The collection to show in place of the stored picture; nullptr shows the stored picture again.
    void setBands(std::shared_ptr<const SpotlightBands> bands);
    const SpotlightBands* bands() const { return mBands.get(); }

protected:
    void drawPicture(QPainter& g) override;

private:
    const QImage& band(int index);

    int mOffset = 0;
    std::shared_ptr<const SpotlightBands> mBands;
    // The bands drawn lately, by index, the latest first.
    QList<std::pair<int, std::shared_ptr<Picture>>> mDrawn;
};
