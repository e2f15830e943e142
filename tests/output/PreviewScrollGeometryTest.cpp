/*
 * Checks the arithmetic that fits scroll bars and canvas around a page picture, without creating a
 * window. Each test fills an input through windowOf, constructs the geometry from it and reads the
 * results from its fields. The vertical bar works in one of two modes: it turns pages when the
 * picture fits the room, and scrolls by pixels when it does not. Its range, value and steps depend
 * on that mode.
 */
#include "output/PreviewScrollGeometry.h"

#include <gtest/gtest.h>

namespace {

// The design sizes of the preview window: toolbar 36 high with the canvas under it, status bar 27 high,
// both bars 19 thick.
PreviewScrollGeometry::Input windowOf(QSize window, QSize picture, int currentPage, int pagesViewed,
                                      int pageCount)
{
    PreviewScrollGeometry::Input input;
    input.window = window;
    input.toolbarHeight = 36;
    input.statusHeight = 27;
    input.canvasTop = 36;
    input.vBarWidth = 19;
    input.hBarHeight = 19;
    input.picture = picture;
    input.currentPage = currentPage;
    input.pagesViewed = pagesViewed;
    input.pageCount = pageCount;
    // The vertical pixel steps are multiples of this height, scaled by the zoom.
    input.lineHeight = 15;
    return input;
}

// One picture and page position with the layout expected for it. A hidden bar is parked at the
// window's edge, so vLeft is then 800 and hTop 600.
struct BarsCase
{
    const char* name;
    QSize picture;
    int currentPage, pagesViewed, pageCount;
    bool vShown, pageMode, hShown;
    int canvasWidth, canvasHeight;
    int vLeft, vMaximum, vValue;
    int hTop, hMaximum;
};

} // namespace

// The canvas gets 600 - 36 - 27 = 537 pixels of height, and a picture needs 20 spare each way, so
// 780 by 517 just fits. A picture 790 wide brings in the horizontal bar, which cuts the room to
// 537 - 19 - 20 = 498. The height of 510 no longer fits, so the vertical bar follows with a range
// of 12.
TEST(PreviewScrollGeometry, placesTheBarsAndTheCanvasForThePicture)
{
    const QSize window(800, 600);
    // clang-format off
    const BarsCase cases[] = {
        {"one small page",             {600, 400},  1, 1, 1, false, false, false, 800, 537, 800, 0,   0, 600, 0},
        {"small page of five",         {600, 400},  3, 1, 5, true,  true,  false, 781, 537, 781, 5,   3, 600, 0},
        {"exactly as tall and wide",   {780, 517},  1, 1, 1, false, false, false, 800, 537, 800, 0,   0, 600, 0},
        {"two wide pages",             {1000, 400}, 1, 2, 4, true,  true,  false, 781, 537, 781, 4,   1, 600, 0},
        {"tall page of five",          {918, 1188}, 1, 1, 5, true,  false, true,  781, 518, 781, 690, 0, 554, 157},
        {"wide page forces vertical",  {790, 510},  1, 1, 1, true,  false, true,  781, 518, 781, 12,  0, 554, 29},
    };
    // clang-format on
    for (const BarsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PreviewScrollGeometry bars(
            windowOf(window, c.picture, c.currentPage, c.pagesViewed, c.pageCount));
        EXPECT_EQ(bars.vShown, c.vShown);
        EXPECT_EQ(bars.hShown, c.hShown);
        EXPECT_EQ(bars.canvasWidth, c.canvasWidth);
        EXPECT_EQ(bars.canvasHeight, c.canvasHeight);
        EXPECT_EQ(bars.vLeft, c.vLeft);
        EXPECT_EQ(bars.hTop, c.hTop);
        if (c.vShown) {
            EXPECT_EQ(bars.pageMode, c.pageMode);
            EXPECT_EQ(bars.vTop, 36);
            EXPECT_EQ(bars.vHeight, 537) << "the bar runs down to the status bar";
            EXPECT_EQ(bars.vMaximum, c.vMaximum);
            // The value is compared only when it is a page number; the zeros in the pixel rows are
            // not checked.
            if (c.pageMode) {
                EXPECT_EQ(bars.vValue, c.vValue);
            }
        }
        if (c.hShown) {
            EXPECT_EQ(bars.hLeft, 0);
            EXPECT_EQ(bars.hWidth, c.canvasWidth) << "the bar ends where the vertical one begins";
            EXPECT_EQ(bars.hMaximum, c.hMaximum);
        }
    }
}

// With both bars shown, each direction loses 19 for a bar and 20 for the margin: 800 - 39 = 761
// and 537 - 39 = 498.
TEST(PreviewScrollGeometry, tallPageAvailableRoomAndPageStep)
{
    const PreviewScrollGeometry bars(windowOf({800, 600}, {918, 1188}, 1, 1, 5));
    EXPECT_EQ(bars.availableWidth, 761);
    EXPECT_EQ(bars.availableHeight, 498);
    EXPECT_EQ(bars.hPageStep, 183);
}

// When turning pages, a line step is the number of pages viewed and a page step ten times that. In
// pixels, 15 * 1.5 = 22.5 is cut to 22, and the page step is 225. The horizontal step follows its
// own ratio: 10 * 1.26 gives 12.
TEST(PreviewScrollGeometry, stepsFollowTheViewAndTheZoom)
{
    struct StepCase
    {
        QSize picture;
        int pagesViewed;
        double zoom, widthZoom;
        int vLine, vPage, hLine;
    };
    // clang-format off
    const StepCase cases[] = {
        {{600, 400},   1, 1.0,  1.0,  1,  10,  10},
        {{600, 400},   2, 1.0,  1.0,  2,  20,  10},
        {{918, 1188},  1, 1.5,  1.26, 22, 225, 12},
        {{918, 1188},  1, 0.75, 0.75, 11, 112, 7},
    };
    // clang-format on
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.zoom);
        auto input = windowOf({800, 600}, c.picture, 1, c.pagesViewed, 5);
        input.zoomRatio = c.zoom;
        input.widthZoomRatio = c.widthZoom;
        const PreviewScrollGeometry bars(input);
        EXPECT_EQ(bars.vLineStep, c.vLine);
        EXPECT_EQ(bars.vPageStep, c.vPage);
        // The small pictures show no horizontal bar, so their hLine values are not compared.
        if (bars.hShown) {
            EXPECT_EQ(bars.hLineStep, c.hLine);
        }
    }
}

// The picture is exactly as high as the room, 537 - 20 = 517, which leaves 0 pixels to scroll. The
// bar is still needed to reach the other pages, so it runs to 3 and stands at 2.
TEST(PreviewScrollGeometry, aPageAsTallAsTheRoomAmongSeveralPagesTurnsPages)
{
    const PreviewScrollGeometry bars(windowOf({800, 600}, {600, 517}, 2, 1, 3));
    EXPECT_TRUE(bars.vShown);
    EXPECT_TRUE(bars.pageMode) << "pixel mode would have a range below its minimum";
    EXPECT_EQ(bars.vMaximum, 3);
    EXPECT_EQ(bars.vValue, 2);
}
