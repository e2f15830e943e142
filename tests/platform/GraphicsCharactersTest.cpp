#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

namespace {

// The characters drawn one DrawString each, at the x positions given: what DrawCharacters must match.
struct Look
{
    const char* font;
    bool bold;
    bool underline;
};

void applyLook(Graphics& g, const Look& look)
{
    g.TextFont = QLatin1String(look.font);
    g.TextSize = 13;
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

} // namespace

// Letters, an accent, a character of a script the fonts lack and a surrogate pair, at uneven positions;
// an underline runs under the characters themselves.
TEST(GraphicsCharacters, drawEveryCharacterWhereDrawingItAloneWould)
{
    const QString text = QStringLiteral("Aé 字x\U0001F600q");
    const QList<double> xs{4, 13, 21, 27, 45, 52, 70};
    for (const char* font : {"Courier", "DejaVu Sans", "System"})
        for (const bool bold : {false, true})
            for (const bool underline : {false, true}) {
                const Look look{font, bold, underline};
                SCOPED_TRACE(std::string(font) + (bold ? " bold" : "") + (underline ? " underlined" : ""));
                const QImage expected = oneByOne(look, text, xs);
                ASSERT_NE(expected, Picture(300, 40).image().copy()) << "something was drawn";
                EXPECT_EQ(together(look, text, xs), expected);
            }
}
