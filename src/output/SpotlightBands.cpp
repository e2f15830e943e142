#include "output/SpotlightBands.h"

#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <cmath>

namespace {

bool isHeading(const QString& line)
{
    return line.startsWith(QLatin1String("Step"));
}

bool isVoiceOver(const QString& line)
{
    return line.startsWith(QLatin1String("VO: "));
}

// A heading or voice-over line with a colon: its label in the interface font and the rest beside it.
bool isLabelled(const QString& line, const SpotlightPicture::Fonts& fonts)
{
    return !fonts.useDefaultSystemFont && (isHeading(line) || isVoiceOver(line)) &&
           line.contains(QLatin1Char(':'));
}

// The font a whole line is drawn in when it has no label.
QString plainFont(const QString& line, const SpotlightPicture::Fonts& fonts)
{
    if (fonts.useDefaultSystemFont)
        return fonts.scriptFont;
    return line == SpotlightCollector::noDialogue ? fonts.displayFont : fonts.customFont;
}

int wrapWidthOf(int width)
{
    return width - 20;
}

} // namespace

SpotlightBands::SpotlightBands(SpotlightLines lines, int width, SpotlightPicture::Fonts fonts)
    : mLines(std::move(lines)), mWidth(width), mFonts(std::move(fonts))
{
    Picture scratch(1, 1);
    Graphics& g = scratch.graphics();
    g.TextSize = mFonts.scriptSize;
    g.TextFont = mFonts.scriptFont;
    const int ascent = static_cast<int>(g.TextAscent());
    mBottoms.reserve(mLines.lines.size());
    for (qsizetype j = 0; j < mLines.lines.size(); ++j) {
        const QString& line = mLines.lines.at(j);
        const int y = mLines.ys.at(j);
        // A labelled line's rest is kept inside its entry; its label is a line or two at most.
        int drawn = mLines.heights.value(j, mLines.lineHeight);
        g.Bold = isHeading(line);
        if (!isLabelled(line, mFonts)) {
            g.TextFont = plainFont(line, mFonts);
            drawn = std::max(drawn, static_cast<int>(std::ceil(g.StringHeight(line, wrapWidthOf(mWidth)))));
        }
        // A text line's descenders and the frame's own row below.
        mBottoms << y - ascent + drawn + 2 * std::max(mLines.lineHeight, 1);
    }
}

int SpotlightBands::height() const
{
    return qMax(1, mLines.pictureHeight);
}

std::shared_ptr<Picture> SpotlightBands::draw(int top, int rows) const
{
    // A new picture is white: painting it white again would pass over every pixel once more.
    auto picture = std::make_shared<Picture>(mWidth, qMax(1, rows));
    Graphics& g = picture->graphics();
    g.ForeColor = SpotlightPicture::frameColour;
    g.DrawRect(0, -top, mWidth, height());
    g.TextFont = mFonts.scriptFont;
    g.TextSize = mFonts.scriptSize;
    const int ascent = static_cast<int>(g.TextAscent());
    // Nothing of a line shows above its first text line's top, less a line for accents.
    const int bandBottom = top + rows + ascent + mLines.lineHeight;
    for (qsizetype j = 0; j < mLines.lines.size() && mLines.ys.at(j) < bandBottom; ++j) {
        if (mBottoms.at(j) > top)
            drawLine(g, j, top, ascent);
    }
    g.flush();
    return picture;
}

// A line at its y less top; a labelled line's rest wrapped in the room its label leaves and kept inside
// the height its entry was measured at.
void SpotlightBands::drawLine(Graphics& g, qsizetype j, int top, int ascent) const
{
    const QString& line = mLines.lines.at(j);
    const int y = mLines.ys.at(j) - top;
    const int wrapWidth = wrapWidthOf(mWidth);
    g.Bold = isHeading(line);
    g.ForeColor = isVoiceOver(line) ? SpotlightPicture::voiceOverColour : QColor(Qt::black);
    if (isLabelled(line, mFonts)) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        const QString label = line.left(colon + 1);
        g.TextFont = mFonts.displayFont;
        g.DrawString(label, SpotlightCollector::textLeft, y, wrapWidth);
        const int labelWidth = static_cast<int>(g.StringWidth(label));
        g.TextFont = mFonts.customFont;
        g.SetClip(QRect(0, y - ascent, g.Width(), mLines.heights.value(j, mLines.lineHeight)));
        g.DrawString(line.mid(colon + 1), SpotlightCollector::textLeft + labelWidth, y,
                     qMax(1, wrapWidth - labelWidth));
        g.ClearClip();
    } else {
        g.TextFont = plainFont(line, mFonts);
        g.DrawString(line, SpotlightCollector::textLeft, y, wrapWidth);
    }
    g.Bold = false;
}
