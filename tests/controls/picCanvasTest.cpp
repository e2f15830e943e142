/*
 * Checks how picCanvas paints and reports the mouse. Grabbing the widget forces a paint, so the
 * tests can read pixels and count Paint signals without waiting for the screen.
 */
#include "controls/picCanvas.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(picCanvas, paintsThePictureFromTheTopLeftThenLetsTheOwnerDraw)
{
    picCanvas canvas;
    canvas.resize(20, 10);
    // Larger than the 20 x 10 canvas both ways, so red in the far corner pixel (19, 9) shows that
    // the picture fills the canvas unscaled or cut.
    auto picture = std::make_shared<Picture>(30, 30);
    picture->graphics().ForeColor = Qt::red;
    picture->graphics().FillRect(0, 0, 30, 30);
    canvas.setPic(picture);
    QObject::connect(&canvas, &picCanvas::Paint, [](QPainter& g) { g.fillRect(0, 0, 2, 2, Qt::blue); });
    const QImage shown = canvas.grab().toImage();
    EXPECT_EQ(shown.size(), QSize(20, 10)) << "cut at the canvas's edges";
    EXPECT_EQ(shown.pixelColor(19, 9), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::blue)) << "the owner draws over the picture";

    canvas.setPic(nullptr);
    // The spy starts after setPic(), so an earlier paint is not counted.
    QSignalSpy painted(&canvas, &picCanvas::Paint);
    canvas.grab();
    EXPECT_EQ(painted.count(), 1) << "no picture, and the owner still paints";
}

TEST(picCanvas, everyPressGetsItsRelease)
{
    picCanvas canvas;
    canvas.resize(50, 50);
    canvas.show();
    QSignalSpy up(&canvas, &picCanvas::MouseUp);
    QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(7, 8));
    ASSERT_EQ(up.count(), 1);
    // The signal carries the release point, not the press point (5, 6).
    EXPECT_EQ(up.at(0), QVariantList({7, 8}));
}
