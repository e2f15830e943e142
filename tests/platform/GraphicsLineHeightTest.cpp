#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "support/InkedRows.h"

#include <QBuffer>
#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

namespace {

// The rows the text inks on a white picture, the first and the one after the last.
std::pair<int, int> drawnInkRows(const QString& font, double size, const QString& text, int baseline)
{
    Picture picture(300, 2 * baseline);
    Graphics& g = picture.graphics();
    g.TextFont = font;
    g.TextSize = size;
    g.DrawString(text, 10, baseline);
    const QImage image = picture.image();
    const InkedRows rows = inkedRows(image, image.rect(), Qt::white);
    return {rows.top, rows.bottom + 1};
}

struct SolidCase
{
    const char* font;
    double size;
};

// A script in Courier 12 runs at six lines an inch: a line of the typewriter faces is as tall as their
// size, at every zoom, with the capitals and the tails below the baseline inside it.
TEST(GraphicsLineHeight, typewriterFacesAreSetSolid)
{
    const SolidCase cases[] = {
        {"Courier", 12},     {"Courier", 10},         {"Courier", 18}, {"Courier", 15},
        {"courier new", 12}, {"Liberation Mono", 12}, // the face drawn for "Courier", named as itself
    };
    for (const SolidCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.font << " " << c.size);
        Picture picture(1, 1);
        Graphics& g = picture.graphics();
        g.TextFont = QLatin1String(c.font);
        g.TextSize = c.size;
        EXPECT_EQ(g.TextHeight(), c.size);
        const int baseline = 50;
        const double lineTop = baseline - g.TextAscent();
        const auto [capitalTop, capitalBottom] =
            drawnInkRows(g.TextFont, c.size, QStringLiteral("HMW"), baseline);
        const auto [tailTop, tailBottom] = drawnInkRows(g.TextFont, c.size, QStringLiteral("gjpqy"), baseline);
        EXPECT_GE(capitalTop, lineTop) << "the capitals stand inside the line";
        EXPECT_GT(tailBottom, baseline) << "the tails hang below the baseline";
        EXPECT_LE(tailBottom, lineTop + g.TextHeight()) << "and inside the line";
    }
}

// On paper, through the painter a print keeps scaled to points, a line is as tall as on a picture.
TEST(GraphicsLineHeight, aTypewriterLineOnPaperIsItsSizeInPoints)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    QPainter painter(&writer);
    const double pointsToDots = writer.resolution() / 72.0;
    painter.scale(pointsToDots, pointsToDots);
    Graphics g(writer, painter);
    g.TextFont = QStringLiteral("Courier");
    g.TextSize = 12;
    EXPECT_EQ(g.TextHeight(), 12);
    painter.end();
}

// Every other face keeps the height its designer gave it.
TEST(GraphicsLineHeight, otherFacesKeepTheirOwnTextHeight)
{
    for (const char* font : {"Arial", "Helvetica", "Times", "System"}) {
        SCOPED_TRACE(font);
        Picture picture(1, 1);
        Graphics& g = picture.graphics();
        g.TextFont = QLatin1String(font);
        g.TextSize = 12;
        QImage device = picture.image();
        const QFontMetricsF own(g.currentFont(), &device);
        EXPECT_EQ(g.TextHeight(), own.height());
        EXPECT_EQ(g.TextAscent(), own.ascent());
        EXPECT_GT(g.TextHeight(), 12) << "taller than a solid line";
    }
}

} // namespace
