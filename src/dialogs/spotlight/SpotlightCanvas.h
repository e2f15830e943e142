#pragma once

#include "controls/picCanvas.h"

// The spotlight's canvas: shows the band of its tall picture that starts offset rows from the top, framed.
// Every paint draws the band at the stored offset, so an expose never jumps back to the top.
class SpotlightCanvas : public picCanvas
{
    Q_OBJECT

public:
    explicit SpotlightCanvas(QWidget* parent = nullptr);

    // Stores the offset and draws the band now.
    void showBand(int offset);
    int bandOffset() const { return mOffset; }

protected:
    void drawPicture(QPainter& g) override;

private:
    int mOffset = 0;
};
