/*
 * Checks where preview pages land on the canvas and how they are painted there. The origin
 * functions and compose take the same input, so the positions proved in the first test explain the
 * pixels sampled in the other two. Pages are blank white images, which lets the black frame, the
 * shadow and the background be told apart by colour alone.
 */
#include "output/PreviewCanvasPicture.h"

#include <gtest/gtest.h>

namespace {

QImage pageOf(int width, int height)
{
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

const QColor background(111, 139, 169);

} // namespace

// A page is centred while it leaves more than 20 pixels of height: (462 - 400) / 2 gives 31. At
// 442 high or more it starts at 15. Shown bars subtract their values from that start, so 15 - 30
// and 15 - 40 give (-15, -25).
TEST(PreviewCanvasPicture, placesThePagesAsTheBarsAndTheViewSay)
{
    struct PlaceCase
    {
        const char* name;
        QSize canvas;
        QSize page;
        bool twoPages;
        bool vShown;
        int vValue;
        bool hShown;
        int hValue;
        QPoint first;
    };
    // clang-format off
    const PlaceCase cases[] = {
        {"centred",                  {780, 462}, {600, 400},  false, false, 0,  false, 0,  {90, 31}},
        {"20 less tall: not centred", {780, 462}, {600, 442},  false, false, 0,  false, 0,  {90, 15}},
        {"tall without a bar",       {780, 462}, {600, 900},  false, false, 0,  false, 0,  {90, 15}},
        {"scrolled both ways",       {761, 443}, {918, 1188}, false, true,  40, true,  30, {-15, -25}},
        {"two pages",                {780, 462}, {300, 400},  true,  false, 0,  false, 0,  {80, 31}},
        {"two wide pages, cut",      {780, 462}, {500, 400},  true,  false, 0,  true,  50, {-120, 31}},
    };
    // clang-format on
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewCanvasPicture::Input input;
        input.canvas = c.canvas;
        input.firstPage = pageOf(c.page.width(), c.page.height());
        // Without a second image the input describes the single page view.
        if (c.twoPages)
            input.secondPage = pageOf(c.page.width(), c.page.height());
        input.vScrollShown = c.vShown;
        input.vScrollValue = c.vValue;
        input.hScrollShown = c.hShown;
        input.hScrollValue = c.hValue;
        EXPECT_EQ(PreviewCanvasPicture::firstPageOrigin(input), c.first);
        if (c.twoPages) {
            // The right page starts 10 pixels past the middle of the canvas, 780 / 2 + 10,
            // whatever its width. The left page ends 20 pixels before it: 400 - 20 - 300 gives 80,
            // and 400 - 20 - 500 gives -120.
            EXPECT_EQ(PreviewCanvasPicture::secondPageOrigin(input), QPoint(400, c.first.y()));
        }
    }
}

// Samples both sides of each edge, so a shift of one pixel in frame or shadow fails the test.
TEST(PreviewCanvasPicture, framesAndShadowsEachPageOnTheBackground)
{
    PreviewCanvasPicture::Input input;
    input.canvas = {780, 462};
    input.firstPage = pageOf(600, 400);
    const QImage canvas = PreviewCanvasPicture::compose(input);
    ASSERT_EQ(canvas.size(), QSize(780, 462));
    // The frame spans 90 to 689 across and 31 to 430 down; the shadow reaches 693 and 434.
    EXPECT_EQ(canvas.pixelColor(90, 31), QColor(Qt::black));
    EXPECT_EQ(canvas.pixelColor(689, 430), QColor(Qt::black));
    EXPECT_EQ(canvas.pixelColor(91, 32), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(693, 434), QColor(Qt::black));
    EXPECT_EQ(canvas.pixelColor(694, 434), background);
    EXPECT_EQ(canvas.pixelColor(693, 34), background) << "the shadow starts four pixels down";
    // The canvas has a grey edge of its own, distinct from the background inside it.
    EXPECT_EQ(canvas.pixelColor(0, 0), QColor(128, 128, 128));
    EXPECT_EQ(canvas.pixelColor(10, 10), background);
}

// The left page covers 80 to 379 and its shadow 380 to 383. That leaves 384 to 399 as background
// before the right page's frame at 400.
TEST(PreviewCanvasPicture, twoPagesLeaveAGapPartlyShadowed)
{
    PreviewCanvasPicture::Input input;
    input.canvas = {780, 462};
    input.firstPage = pageOf(300, 400);
    input.secondPage = pageOf(300, 400);
    const QImage canvas = PreviewCanvasPicture::compose(input);
    EXPECT_EQ(canvas.pixelColor(80, 100), QColor(Qt::black));
    EXPECT_EQ(canvas.pixelColor(379, 100), QColor(Qt::black));
    EXPECT_EQ(canvas.pixelColor(383, 100), QColor(Qt::black)) << "the left page's shadow";
    EXPECT_EQ(canvas.pixelColor(384, 100), background);
    EXPECT_EQ(canvas.pixelColor(399, 100), background);
    EXPECT_EQ(canvas.pixelColor(400, 100), QColor(Qt::black));
    EXPECT_EQ(canvas.pixelColor(401, 100), QColor(Qt::white));
}
