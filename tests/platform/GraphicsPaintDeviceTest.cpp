#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

namespace {

double measured(Graphics& g, const QString& text)
{
    g.TextFont = QStringLiteral("Courier");
    g.TextSize = 12;
    return g.StringWidth(text);
}

// On any device a font of size N is N units: a PDF page at its own resolution measures what a picture
// does, whether the Graphics paints through its own painter or through the one the page's owner keeps,
// scaled to points.
TEST(GraphicsPaintDevice, MeasuresAndDrawsInTheUnitsOfItsPainter)
{
    Picture picture(10, 10);
    const double expected = measured(picture.graphics(), QStringLiteral("Storyloom"));
    ASSERT_GT(expected, 60);

    QBuffer own;
    own.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&own);
        Graphics g(writer);
        EXPECT_NEAR(measured(g, QStringLiteral("Storyloom")), expected, 1);
        g.DrawString(QStringLiteral("Storyloom"), 10, 20);
        g.flush();
    }
    EXPECT_TRUE(own.data().startsWith("%PDF"));

    QBuffer kept;
    kept.open(QIODevice::WriteOnly);
    QPdfWriter writer(&kept);
    QPainter painter(&writer);
    const double pointsToDots = writer.resolution() / 72.0;
    painter.scale(pointsToDots, pointsToDots);
    Graphics g(writer, painter);
    EXPECT_NEAR(measured(g, QStringLiteral("Storyloom")), expected, 1);
    EXPECT_NEAR(g.Width(), writer.width() / pointsToDots, 1);
    g.DrawRect(10, 10, 100, 50);
    g.flush();
    EXPECT_TRUE(painter.isActive()) << "the owner's painter stays the owner's";
    painter.end();
    EXPECT_TRUE(kept.data().startsWith("%PDF"));
}

} // namespace
