#include "app/FakeMainWindow.h"
#include "controls/PaintCounter.h"

#include "app/MethodsDisplay.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsStatus.h"
#include "controls/StatusBarClass.h"
#include "platform/FlagGuard.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

const QColor progressFill(110, 82, 151);

// The main window's status bar, shown, behind the methods the long operations call.
class StatusBarProgress : public ::testing::Test
{
protected:
    StatusBarProgress()
    {
        bar.resize(780, 20);
        bar.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&bar));
        window->statusBarOverride = &bar;
    }

    // The first two steps of a progress display: an empty display, then its total.
    void start(int maximum)
    {
        Methods::ShowStatusBar(false);
        bar.setMaximum(maximum);
        counter.paints = 0;
    }

    bool filledAt(int x) { return bar.grab().toImage().pixelColor(x, 10) == progressFill; }

    InstalledFakeMainWindow window;
    StatusBarClass bar;
    PaintCounter counter{bar};
};

} // namespace

TEST_F(StatusBarProgress, redrawsEveryTwoHundredthPartOfTheWay)
{
    struct Case
    {
        int maximum;
        int step;
        int calls;
        int value;
        int redraws;
    };
    const Case cases[] = {
        {1000, 1, 4, 4, 0},                                                // redraw step 5
        {1000, 1, 5, 5, 1}, {1000, 1, 1000, 1000, 200}, {200, 1, 3, 3, 3}, // up to 200 every unit redraws
        {1000, 7, 1, 7, 1}, {10, 15, 1, 10, 1}, // a step past the end stops at the maximum and redraws
        {10, 4, 4, 10, 3},                      // a step at the maximum that moves nothing leaves the bar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("maximum %1, %2 x %3").arg(c.maximum).arg(c.calls).arg(c.step).toStdString());
        start(c.maximum);
        for (int i = 0; i < c.calls; ++i)
            Methods::updateProgressBar(c.step);
        EXPECT_EQ(bar.Value(), c.value);
        EXPECT_EQ(counter.paints, c.redraws);
    }
}

// Entering the full script steps through every scene on a bar narrower than the count of scenes.
TEST_F(StatusBarProgress, repaintsOnlyWhenTheFillMovesByAPixel)
{
    bar.resize(100, 20);
    start(200);
    for (int i = 0; i < 200; ++i)
        Methods::updateProgressBar(1);
    EXPECT_EQ(counter.paints, 100);
    EXPECT_TRUE(filledAt(99));

    // A new colour is a new picture, though the fill stays one pixel wide.
    start(400);
    Methods::updateProgressBar(2);
    bar.changeColor = !bar.changeColor;
    Methods::updateProgressBar(2);
    EXPECT_EQ(counter.paints, 2);
}

TEST_F(StatusBarProgress, aStatusTextEndsTheProgressDisplay)
{
    start(100);
    Methods::updateProgressBar(60);
    EXPECT_TRUE(bar.ProgressActive);
    EXPECT_TRUE(filledAt(200));

    Methods::setStatusBar(QStringLiteral("Dragging Step 3 to insert at Step 5"));
    EXPECT_FALSE(bar.ProgressActive);
    EXPECT_EQ(bar.label(), QStringLiteral("Dragging Step 3 to insert at Step 5"));
    Methods::updateProgressBar(20);
    EXPECT_EQ(bar.Value(), 80);
    EXPECT_FALSE(filledAt(200));

    Methods::setStatusBar(QString());
    EXPECT_TRUE(bar.label().isEmpty());
    start(100);
    EXPECT_TRUE(bar.ProgressActive);
    EXPECT_EQ(bar.Value(), 0);
}

TEST_F(StatusBarProgress, theFillCoversItsShareOfTheBarForLargeTotals)
{
    // Ten million characters: value times width would pass the largest int.
    start(10'000'000);
    Methods::updateProgressBar(5'000'000);
    EXPECT_TRUE(filledAt(2));
    EXPECT_TRUE(filledAt(389)); // Round(0.5 x 776) columns from x = 2
    EXPECT_FALSE(filledAt(391));
}

TEST_F(StatusBarProgress, nothingIsDrawnOverZuzodIvudsPicture)
{
    const FlagGuard helpOpen(Methods::HelpOpen, true);
    start(10);
    Methods::updateProgressBar(10);
    Methods::setStatusBar(QStringLiteral("Switch Mode"));
    EXPECT_EQ(counter.paints, 0);
}
