#include "SpotlightScript.h"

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
        const auto picture = SpotlightPicture::draw(lines, 453, fonts(systemFont));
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
    const auto picture = SpotlightPicture::draw(lines, 453, fonts(true));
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
    const auto picture = SpotlightPicture::draw(lines, 453, fonts(false));
    const QImage& image = picture->image();
    const Ink voiceOver = inkOf(image, voiceOverColour);
    ASSERT_GE(voiceOver.bottom, 0);
    EXPECT_LT(voiceOver.right, 453 - 1);
    // Nothing of the voice-over line reaches below the height it was measured at.
    EXPECT_LT(voiceOver.bottom, lines.ys.at(1) - lines.lineHeight);
    EXPECT_EQ(lines.ys, ysBefore);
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
    const auto missing = SpotlightPicture::drawEmpty(359, 282, nullptr, 0);
    EXPECT_EQ(missing->image().pixelColor(100, 100), QColor(Qt::white));
}

} // namespace
