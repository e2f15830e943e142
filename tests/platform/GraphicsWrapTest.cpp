/*
 * Checks that wrapping, the measured height and the drawn text agree on where lines break, with
 * widths counted in characters of a monospaced font. Each test makes its own Mono and wraps at
 * 10.5 cells, so ten characters fit and eleven do not. The font fields may change between calls,
 * and the next wrap has to follow them.
 */
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

namespace {

// Courier is monospaced: every character is as wide as "M", so where a line breaks follows from counts.
struct Mono
{
    Mono() : picture(400, 400), g(picture.graphics())
    {
        g.TextFont = QStringLiteral("Courier");
        g.TextSize = 12;
        // Measured after the font is set, since a cell is only valid for that face and size.
        cell = g.StringWidth(QStringLiteral("M"));
    }
    // Declared before g, which refers to this picture's Graphics: members are constructed in
    // declaration order.
    Picture picture;
    Graphics& g;
    double cell = 0;
};

TEST(GraphicsWrap, breaksAtSpacesAndLineBreaksAndSplitsOnlyWordsWiderThanALine)
{
    Mono mono;
    const double tenCharacters = 10.5 * mono.cell;
    // "one two three" would be 13 characters, so the line ends after 7 and the space at the break
    // is dropped; "three four" is exactly ten.
    EXPECT_EQ(mono.g.WrapLines(QStringLiteral("one two three four"), tenCharacters),
              (QStringList{"one two", "three four"}));
    EXPECT_EQ(mono.g.WrapLines(QStringLiteral("ab\rcd"), tenCharacters), (QStringList{"ab", "cd"}));
    // The 23 letters split as 10, 10 and 3, and the remainder still shares its line with the next
    // word.
    EXPECT_EQ(mono.g.WrapLines(QStringLiteral("abcdefghijklmnopqrstuvw xy"), tenCharacters),
              (QStringList{"abcdefghij", "klmnopqrst", "uvw xy"}));
    // A surrogate pair is never cut in two.
    const QStringList emoji =
        mono.g.WrapLines(QString(12, u'a') + QStringLiteral("\U0001F600"), tenCharacters);
    for (const QString& line : emoji)
        EXPECT_FALSE(line.back().isHighSurrogate()) << qPrintable(line);
    EXPECT_EQ(emoji.join(QString()), QString(12, u'a') + QStringLiteral("\U0001F600"));
    // An empty text gives one empty line, not an empty list.
    EXPECT_EQ(mono.g.WrapLines(QString(), tenCharacters), QStringList{QString()});
}

TEST(GraphicsWrap, aWordIsMeasuredAgainInEachFont)
{
    Mono mono;
    const QString text = QStringLiteral("one two three four");
    const double tenCharacters = 10.5 * mono.cell;
    const QStringList small{"one two", "three four"};
    EXPECT_EQ(mono.g.WrapLines(text, tenCharacters), small);
    // Twice the size: five characters to a line.
    mono.g.TextSize = 24;
    // The same width now holds 5.25 characters, so "three" just fits and no two words share a
    // line.
    EXPECT_EQ(mono.g.WrapLines(text, tenCharacters), (QStringList{"one", "two", "three", "four"}));
    mono.g.TextSize = 12;
    EXPECT_EQ(mono.g.WrapLines(text, tenCharacters), small);
}

TEST(GraphicsWrap, theHeightIsTheLinesDrawn)
{
    Mono mono;
    const QString text = QStringLiteral("one two three four five six");
    const double width = 10.5 * mono.cell;
    EXPECT_DOUBLE_EQ(mono.g.StringHeight(text, width), 3 * mono.g.TextHeight());
    mono.g.DrawString(text, 0, mono.g.TextAscent(), width);
    const QImage& image = mono.picture.image();
    int lowest = -1;
    // Rows are scanned downwards, so the last hit is the lowest; with nothing drawn, -1 fails the
    // check below.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white) && image.pixelColor(x, y).alpha() > 0)
                lowest = y;
    EXPECT_GT(lowest, int(2 * mono.g.TextHeight()));
    EXPECT_LT(lowest, int(3 * mono.g.TextHeight()) + 2);
}

} // namespace
