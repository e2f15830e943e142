#include "output/SpotlightPicture.h"

#include "output/SpotlightCollector.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

namespace SpotlightPicture {

namespace {

void frame(Graphics& g)
{
    g.ForeColor = frameColour;
    g.DrawRect(0, 0, g.Width(), g.Height());
}

// A heading or voice-over line: the label up to its first colon in the interface font, the rest beside
// it in the custom font, wrapped in the room left and kept inside the height the entry was measured at.
void drawLabelled(Graphics& g, const QString& line, int y, int wrapWidth, int entryTop, int entryHeight,
                  const Fonts& fonts)
{
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    const QString label = line.left(colon + 1);
    g.TextFont = fonts.displayFont;
    g.DrawString(label, SpotlightCollector::textLeft, y, wrapWidth);
    const int labelWidth = static_cast<int>(g.StringWidth(label));
    g.TextFont = fonts.customFont;
    g.SetClip(QRect(0, entryTop, g.Width(), entryHeight));
    g.DrawString(line.mid(colon + 1), SpotlightCollector::textLeft + labelWidth, y,
                 qMax(1, wrapWidth - labelWidth));
    g.ClearClip();
}

} // namespace

std::shared_ptr<Picture> draw(const SpotlightLines& lines, int width, const Fonts& fonts)
{
    // A new picture is white: painting it white again would pass over every pixel of a tall picture.
    auto picture = std::make_shared<Picture>(width, qMax(1, lines.pictureHeight));
    Graphics& g = picture->graphics();
    frame(g);
    g.TextFont = fonts.scriptFont;
    g.TextSize = fonts.scriptSize;
    const int ascent = static_cast<int>(g.TextAscent());
    const int wrapWidth = width - 20;
    for (qsizetype j = 0; j < lines.lines.size(); ++j) {
        const QString& line = lines.lines.at(j);
        const int y = lines.ys.at(j);
        const bool heading = line.startsWith(QLatin1String("Step"));
        const bool voiceOver = line.startsWith(QLatin1String("VO: "));
        g.Bold = heading;
        g.ForeColor = voiceOver ? voiceOverColour : QColor(Qt::black);
        if (fonts.useDefaultSystemFont) {
            g.TextFont = fonts.scriptFont;
            g.DrawString(line, SpotlightCollector::textLeft, y, wrapWidth);
        } else if ((heading || voiceOver) && line.contains(QLatin1Char(':'))) {
            drawLabelled(g, line, y, wrapWidth, y - ascent, lines.heights.value(j, lines.lineHeight), fonts);
        } else {
            g.TextFont = line == SpotlightCollector::noDialogue ? fonts.displayFont : fonts.customFont;
            g.DrawString(line, SpotlightCollector::textLeft, y, wrapWidth);
        }
        g.Bold = false;
    }
    g.flush();
    return picture;
}

std::shared_ptr<Picture> drawEmpty(int width, int height, Picture* art, int artLeft)
{
    auto picture = std::make_shared<Picture>(width, height);
    Graphics& g = picture->graphics();
    if (art)
        g.DrawPicture(*art, artLeft, 0);
    frame(g);
    g.flush();
    return picture;
}

} // namespace SpotlightPicture
