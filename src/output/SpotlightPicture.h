#pragma once

#include <QColor>
#include <QString>

#include <memory>

class Picture;

// The dialogue spotlight's pictures: the fonts and colours of the collected lines (drawn band by band,
// SpotlightBands), and the empty state shown before a character is chosen. Both are framed.
namespace SpotlightPicture {

inline const QColor frameColour(127, 157, 185);
inline const QColor voiceOverColour(62, 6, 206);

// The fonts the lines are drawn in.
struct Fonts
{
    QString scriptFont;
    int scriptSize = 12;
    // True: every line whole in the script's font; otherwise labels in the interface font and the rest in
    // the custom interface font.
    bool useDefaultSystemFont = false;
    QString customFont;
    QString displayFont;
};

// The illustration at x artLeft on its backdrop (the colour of its top-left pixel), framed; a missing
// illustration leaves the picture white.
std::shared_ptr<Picture> drawEmpty(int width, int height, Picture* art, int artLeft);

} // namespace SpotlightPicture
