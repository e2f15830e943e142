#pragma once

#include "output/SpotlightCollector.h"
#include "output/SpotlightPicture.h"

#include <QList>

#include <memory>

class Graphics;
class Picture;

// The collected dialogue as the one tall picture the spotlight scrolls through, drawn a band at a time on
// demand: any rows of it come out exactly as they would in the whole picture, while memory follows the
// rows asked for, not the length of the outline.
class SpotlightBands
{
public:
    SpotlightBands(SpotlightLines lines, int width, SpotlightPicture::Fonts fonts);

    // The rows a canvas draws at a time: a canvas's height is a band or two.
    static constexpr int bandHeight = 256;

    int width() const { return mWidth; }
    // The whole picture's height: the collection's, at least one row.
    int height() const;
    const SpotlightLines& lines() const { return mLines; }

    // Rows top .. top + rows - 1 of the whole picture, framed as the whole is, on white.
    std::shared_ptr<Picture> draw(int top, int rows) const;

private:
    void drawLine(Graphics& g, qsizetype j, int top, int ascent) const;

    SpotlightLines mLines;
    int mWidth;
    SpotlightPicture::Fonts mFonts;
    // The lowest row each line's drawing can reach: a line drawn in a wider font than it was measured in
    // runs past its own entry.
    QList<int> mBottoms;
};
