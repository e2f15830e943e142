#include "SpotlightScript.h"

#include "output/SpotlightBands.h"
#include "output/SpotlightPicture.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

namespace {

using SpotlightPicture::frameColour;
using SpotlightPicture::voiceOverColour;

SpotlightPicture::Fonts fonts(bool useDefaultSystemFont)
{
    // The custom font is wider than the script's, so a rest drawn in it needs more lines than were measured.
    return {QStringLiteral("Times"), 12, useDefaultSystemFont, QStringLiteral("Courier"),
            QStringLiteral("Arial")};
}

// The lines laid out as the collection lays them, measured in the script's font.
SpotlightLines laidOut(const QStringList& lines, int width = 453, int height = 318)
{
    SpotlightLines result;
    const SpotlightMetrics metrics = SpotlightMetrics::forFont(QStringLiteral("Times"), 12, width);
    result.lineHeight = metrics.lineHeight();
    int y = SpotlightCollector::firstY;
    for (const QString& line : lines) {
        const int h = metrics.stringHeight(line, width - 20);
        result.lines << line;
        result.ys << y;
        result.heights << qMax(h, result.lineHeight);
        y += qMax(h, result.lineHeight) + result.lineHeight;
    }
    result.pictureHeight = qMax(height, y);
    return result;
}

// Rows holding a pixel of the colour, and the rightmost column holding one.
struct Ink
{
    int top = INT_MAX;
    int bottom = -1;
    int right = -1;
};

// Smoothed text blends its colour with the white around it: a pixel well on the colour's side counts.
bool nearColour(const QColor& pixel, const QColor& colour)
{
    const auto near = [](int value, int target) { return qAbs(value - target) <= (255 - target) / 2; };
    return near(pixel.red(), colour.red()) && near(pixel.green(), colour.green()) &&
           near(pixel.blue(), colour.blue());
}

// The collection's whole picture, drawn as one band.
std::shared_ptr<Picture> whole(const SpotlightLines& lines, const SpotlightPicture::Fonts& fonts)
{
    return SpotlightBands(lines, 453, fonts).draw(0, lines.pictureHeight);
}

Ink inkOf(const QImage& image, const QColor& colour)
{
    Ink ink;
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x)
            if (nearColour(image.pixelColor(x, y), colour)) {
                ink.top = qMin(ink.top, y);
                ink.bottom = qMax(ink.bottom, y);
                ink.right = qMax(ink.right, x);
            }
    return ink;
}

TEST(SpotlightPictureTest, FramesTheWholePictureOnWhite)
{
    for (const bool systemFont : {false, true}) {
        const SpotlightLines lines =
            laidOut({QStringLiteral("Step 1: Park"), QStringLiteral("\"Hi.\"")}, 453, 318);
        const auto picture = whole(lines, fonts(systemFont));
        const QImage& image = picture->image();
        ASSERT_EQ(image.size(), QSize(453, 318));
        for (int x = 0; x < 453; ++x) {
            EXPECT_EQ(image.pixelColor(x, 0), frameColour);
            EXPECT_EQ(image.pixelColor(x, 317), frameColour);
        }
        for (int y = 0; y < 318; ++y) {
            EXPECT_EQ(image.pixelColor(0, y), frameColour);
            EXPECT_EQ(image.pixelColor(452, y), frameColour);
        }
        EXPECT_EQ(image.pixelColor(400, 300), QColor(Qt::white));
    }
}

TEST(SpotlightPictureTest, DrawsVoiceOverLinesInTheirColourAndHeadingsBold)
{
    const QString heading = QStringLiteral("Step 1: Park");
    const SpotlightLines lines =
        laidOut({heading, QStringLiteral("VO: Far away."), QStringLiteral("\"Near.\"")});
    const auto picture = whole(lines, fonts(true));
    const QImage& image = picture->image();
    const Ink voiceOver = inkOf(image, voiceOverColour);
    ASSERT_GE(voiceOver.bottom, 0);
    EXPECT_GT(voiceOver.top, lines.ys.at(0));
    EXPECT_LE(voiceOver.bottom, lines.ys.at(2) - lines.lineHeight);

    // The heading as a bold line of the script's font draws the same pixels.
    Picture reference(453, 318);
    Graphics& g = reference.graphics();
    g.ForeColor = Qt::white;
    g.FillRect(0, 0, 453, 318);
    g.ForeColor = Qt::black;
    g.TextFont = QStringLiteral("Times");
    g.TextSize = 12;
    g.Bold = true;
    g.DrawString(heading, SpotlightCollector::textLeft, lines.ys.at(0));
    const QImage& expected = reference.image();
    for (int y = 1; y < lines.ys.at(1) - lines.lineHeight; ++y)
        for (int x = 1; x < 452; ++x)
            ASSERT_EQ(image.pixelColor(x, y), expected.pixelColor(x, y)) << x << "," << y;
}

TEST(SpotlightPictureTest, KeepsASplitRestInsideThePictureAndItsEntry)
{
    QString speech;
    for (int i = 0; i < 40; ++i)
        speech += QStringLiteral("Wide words wander ");
    const SpotlightLines lines = laidOut({QStringLiteral("VO: ") + speech, QStringLiteral("\"Next.\"")});
    const QList<int> ysBefore = lines.ys;
    const auto picture = whole(lines, fonts(false));
    const QImage& image = picture->image();
    const Ink voiceOver = inkOf(image, voiceOverColour);
    ASSERT_GE(voiceOver.bottom, 0);
    EXPECT_LT(voiceOver.right, 453 - 1);
    // Nothing of the voice-over line reaches below the height it was measured at.
    EXPECT_LT(voiceOver.bottom, lines.ys.at(1) - lines.lineHeight);
    EXPECT_EQ(lines.ys, ysBefore);
}

// Any band, wherever it cuts the lines, holds exactly the rows of the whole picture: headings, voice-over
// rests kept in their entries, and speeches drawn in a wider font than they were measured in.
TEST(SpotlightPictureTest, EveryBandHoldsTheWholePicturesRows)
{
    QStringList collected;
    for (int i = 0; i < 12; ++i) {
        collected << QStringLiteral("Step %1: The hall").arg(i + 1)
                  << QStringLiteral("\"Wide words wander \"").repeated(1 + i % 5)
                  << QStringLiteral("VO: ") + QStringLiteral("Far and wide ").repeated(2 + i % 7);
    }
    const SpotlightLines lines = laidOut(collected);
    for (const bool systemFont : {false, true}) {
        const SpotlightBands bands(lines, 453, fonts(systemFont));
        const QImage full = bands.draw(0, bands.height())->image();
        ASSERT_EQ(full.height(), lines.pictureHeight);
        for (const int top : {0, 1, 37, 256, 300, lines.pictureHeight - 100, lines.pictureHeight - 3}) {
            SCOPED_TRACE(top);
            const QImage band = bands.draw(top, 100)->image();
            for (int y = 0; y < 100; ++y) {
                for (int x = 0; x < 453; ++x) {
                    const QColor expected = top + y < full.height() ? full.pixelColor(x, top + y) : Qt::white;
                    ASSERT_EQ(band.pixelColor(x, y), expected) << x << "," << top + y;
                }
            }
        }
    }
}

TEST(SpotlightPictureTest, TheEmptyStateShowsTheIllustrationFramed)
{
    Picture art(453, 318);
    art.graphics().ForeColor = QColor(10, 20, 30);
    art.graphics().FillRect(0, 0, 453, 318);
    const auto inWindow = SpotlightPicture::drawEmpty(453, 318, &art, 0);
    EXPECT_EQ(inWindow->image().pixelColor(1, 1), QColor(10, 20, 30));
    EXPECT_EQ(inWindow->image().pixelColor(0, 5), frameColour);
    const auto inWizard = SpotlightPicture::drawEmpty(359, 282, &art, -50);
    EXPECT_EQ(inWizard->image().pixelColor(358, 281), frameColour);
    EXPECT_EQ(inWizard->image().pixelColor(357, 280), QColor(10, 20, 30));
    // A window grown past the illustration shows its backdrop there, not white.
    art.graphics().ForeColor = QColor(200, 0, 0);
    art.graphics().FillRect(100, 100, 10, 10);
    const auto grown = SpotlightPicture::drawEmpty(560, 318, &art, 0);
    EXPECT_EQ(grown->image().pixelColor(105, 105), QColor(200, 0, 0));
    EXPECT_EQ(grown->image().pixelColor(500, 200), QColor(10, 20, 30));
    const auto missing = SpotlightPicture::drawEmpty(359, 282, nullptr, 0);
    EXPECT_EQ(missing->image().pixelColor(100, 100), QColor(Qt::white));
}

} // namespace
