#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QRawFont>

#include <gtest/gtest.h>

namespace {

// The characters drawn one DrawString each, at the x positions given: what DrawCharacters must match.
struct Look
{
    const char* font;
    double size;
    bool bold;
    bool underline;
};

void applyLook(Graphics& g, const Look& look)
{
    g.TextFont = QLatin1String(look.font);
    g.TextSize = look.size;
    g.Bold = look.bold;
    g.Underline = look.underline;
}

QImage oneByOne(const Look& look, const QString& text, const QList<double>& xs)
{
    Picture picture(300, 40);
    Graphics& g = picture.graphics();
    applyLook(g, look);
    g.ForeColor = QColor(72, 72, 255);
    qsizetype n = 0;
    for (qsizetype k = 0; k < text.size(); ++n) {
        const qsizetype units = text[k].isHighSurrogate() ? 2 : 1;
        g.DrawString(text.mid(k, units), xs[n], 25);
        k += units;
    }
    g.flush();
    return picture.image().copy();
}

QImage together(const Look& look, const QString& text, const QList<double>& xs)
{
    Picture picture(300, 40);
    Graphics& g = picture.graphics();
    applyLook(g, look);
    g.ForeColor = QColor(72, 72, 255);
    g.DrawCharacters(text, xs, 25);
    g.flush();
    return picture.image().copy();
}

// Each letter of a word drawn alone at the x DrawCharacters gives it.
QList<QImage> lettersAlone(const QString& word, const QList<double>& xs)
{
    QList<QImage> letters;
    for (qsizetype n = 0; n < word.size(); ++n) {
        Picture picture(120, 30);
        Graphics& g = picture.graphics();
        g.TextFont = QStringLiteral("Liberation Sans");
        g.TextSize = 12;
        g.DrawString(word.mid(n, 1), xs[n], 20);
        g.flush();
        letters << picture.image().copy();
    }
    return letters;
}

// Two letters drawn alone cover more than the whole of some pixel between them: their ink overlaps there.
// (Ink side by side shares a pixel at most, its two parts adding up to no more than the pixel.)
bool overlap(const QImage& one, const QImage& other)
{
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            if ((255 - qGray(one.pixel(x, y))) + (255 - qGray(other.pixel(x, y))) > 255 + 24)
                return true;
    return false;
}

} // namespace

// Letters, an accent, a character of a script the fonts lack and a surrogate pair, at uneven positions
// roomier than the fonts' own advances; an underline runs under the characters themselves. The looks are
// drawn in turn, so glyphs kept for one font or size would show in the next.
TEST(GraphicsCharacters, drawEveryCharacterWhereDrawingItAloneWould)
{
    const QString text = QStringLiteral("Aé 字x\U0001F600q");
    const QList<double> xs{4, 16, 28, 34, 52, 60, 80};
    for (const char* font : {"Courier", "DejaVu Sans", "System"})
        for (const bool bold : {false, true})
            for (const bool underline : {false, true})
                for (const double size : {13.0, 9.0}) {
                    const Look look{font, size, bold, underline};
                    SCOPED_TRACE(std::string(font) + " " + QString::number(size).toStdString() +
                                 (bold ? " bold" : "") + (underline ? " underlined" : ""));
                    const QImage expected = oneByOne(look, text, xs);
                    ASSERT_NE(expected, Picture(300, 40).image().copy()) << "something was drawn";
                    EXPECT_EQ(together(look, text, xs), expected);
                }
}

// The horizontal bounds of each letter's outline placed at its x.
QList<std::pair<double, double>> outlines(Graphics& g, const QString& word, const QList<double>& xs)
{
    const QRawFont raw = QRawFont::fromFont(g.currentFont());
    QList<std::pair<double, double>> bounds;
    const QList<quint32> glyphs = raw.glyphIndexesForString(word);
    for (qsizetype n = 0; n < glyphs.size(); ++n) {
        const QRectF ink = raw.pathForGlyph(glyphs[n]).boundingRect();
        bounds.append({xs[n] + ink.left(), xs[n] + ink.right()});
    }
    return bounds;
}

// Whole-pixel widths fall short of Liberation Sans's own advances: placed at the table's x, the two r of
// "arrives" touch and read as an m. Spread, a blank stays between each letter's outline and the next one's,
// no pixel holds more than a whole pixel of ink from two neighbours, the first and the last letter stay
// where the widths put them, and every letter is drawn exactly there.
TEST(GraphicsCharacters, lettersOfTightWidthsNeverCollideAndTheWordEndsWhereTheWidthsSay)
{
    const QString word = QStringLiteral("arrives");
    Picture picture(120, 30);
    Graphics& g = picture.graphics();
    g.TextFont = QStringLiteral("Liberation Sans");
    g.TextSize = 12;
    QList<double> table{10};
    for (qsizetype n = 0; n + 1 < word.size(); ++n)
        table << table.last() + static_cast<int>(g.StringWidth(word.mid(n, 1)));
    const auto crowded = outlines(g, word, table);
    EXPECT_GE(crowded[1].second, crowded[2].first) << "at the table's x the two r touch";

    const QList<double> xs = g.CharacterPositions(word, table);
    ASSERT_EQ(xs.size(), word.size());
    EXPECT_EQ(xs.first(), table.first());
    EXPECT_EQ(xs.last(), table.last());
    const auto spread = outlines(g, word, xs);
    const QList<QImage> letters = lettersAlone(word, xs);
    for (qsizetype n = 0; n + 1 < word.size(); ++n) {
        SCOPED_TRACE(word.mid(n, 2).toStdString());
        EXPECT_LT(spread[n].second, spread[n + 1].first);
        EXPECT_FALSE(overlap(letters[n], letters[n + 1]));
    }

    g.DrawCharacters(word, table, 20);
    g.flush();
    Picture expected(120, 30);
    Graphics& e = expected.graphics();
    e.TextFont = QStringLiteral("Liberation Sans");
    e.TextSize = 12;
    for (qsizetype n = 0; n < word.size(); ++n)
        e.DrawString(word.mid(n, 1), xs[n], 20);
    e.flush();
    EXPECT_EQ(picture.image(), expected.image());
}

// Every character of a width table measures what the same character laid out as a text of its own
// measures (a tab its first stop), in the faces and styles the fields, lists and cards use.
TEST(GraphicsCharacters, aCharacterAloneIsAsWideAsItsOwnText)
{
    constexpr double tabStop = 60;
    Picture picture(10, 10);
    Graphics& g = picture.graphics();
    for (const char* face : {"Courier Prime", "Courier", "System", "Liberation Sans", "DejaVu Sans"}) {
        for (const int style : {0, 1, 2, 3}) {
            g.TextFont = QLatin1String(face);
            g.TextSize = style == 3 ? 14.5 : 12;
            g.Bold = style & 1;
            g.Italic = style & 2;
            g.Underline = style == 3;
            const QFontMetricsF laidOut(g.currentFont(), &picture.image());
            for (char16_t code = 0; code <= 256; ++code) {
                const QString text(QChar{code});
                const double expected = code == u'\t' ? tabStop : laidOut.horizontalAdvance(text);
                ASSERT_EQ(g.StringWidth(text), expected)
                    << face << " style " << style << " code " << int(code);
            }
        }
    }
}
