#include "platform/Picture.h"
#include "platform/Graphics.h"

#include <gtest/gtest.h>

namespace {

QRect paintedBounds(Picture& picture)
{
    const QImage& image = picture.image();
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

TEST(Picture, rectangleOutlineCoversExactlyItsSize)
{
    Picture picture(40, 40);
    picture.graphics().DrawRect(5, 6, 10, 12);
    EXPECT_EQ(paintedBounds(picture), QRect(5, 6, 10, 12));
    EXPECT_EQ(picture.graphics().Pixel(10, 10), QColor(Qt::white)) << "outline only";
}

TEST(Picture, fillAndLinesUseThePixelGrid)
{
    Picture picture(40, 40);
    auto& g = picture.graphics();
    g.ForeColor = Qt::red;
    g.FillRect(1, 2, 3, 4);
    EXPECT_EQ(paintedBounds(picture), QRect(1, 2, 3, 4));
    g.ForeColor = Qt::blue;
    g.DrawLine(10, 20, 19, 20);
    EXPECT_EQ(g.Pixel(10, 20), QColor(Qt::blue));
    EXPECT_EQ(g.Pixel(19, 20), QColor(Qt::blue));
    EXPECT_EQ(g.Pixel(20, 20), QColor(Qt::white));
}

TEST(Picture, fontSizeIsPixelsAndTextSitsOnItsBaseline)
{
    Picture picture(200, 60);
    auto& g = picture.graphics();
    g.TextFont = QStringLiteral("DejaVu Sans");
    g.TextSize = 24;
    EXPECT_NEAR(g.currentFont().pointSizeF() * Picture::dotsPerInch / 72.0, 24, 0.05);
    g.DrawString(QStringLiteral("Hx"), 10, 40);
    const QRect ink = paintedBounds(picture);
    EXPECT_LE(ink.bottom(), 40);
    EXPECT_GE(ink.bottom(), 37);
    EXPECT_NEAR(ink.height(), 24 * 0.73, 3) << "cap height of a 24 pixel font";
    EXPECT_GT(g.StringWidth(QStringLiteral("Hx")), g.StringWidth(QStringLiteral("H")));
}

TEST(Picture, whiteIsTransparentWhenKeyed)
{
    Picture stamp(4, 4);
    stamp.graphics().ForeColor = Qt::black;
    stamp.graphics().FillRect(0, 0, 2, 4);
    stamp.Transparent = true;

    Picture target(4, 4);
    target.graphics().ForeColor = Qt::green;
    target.graphics().FillRect(0, 0, 4, 4);
    target.graphics().DrawPicture(stamp, 0, 0);
    EXPECT_EQ(target.graphics().Pixel(0, 0), QColor(Qt::black));
    EXPECT_EQ(target.graphics().Pixel(3, 3), QColor(Qt::green));
}
