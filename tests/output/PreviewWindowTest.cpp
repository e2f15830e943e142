#include "output/PreviewWindow.h"

#include "controls/KillerToolBar.h"
#include "controls/StatusBarClass.h"
#include "controls/picCanvas.h"
#include "output/PrintModule.h"
#include "platform/ImplicitInstance.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

class PreviewWindowTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (PreviewWindow::exists())
            ImplicitInstance<PreviewWindow>::release();
    }

    // The window at a size, showing a page picture of one page of pageCount of a run.
    PreviewWindow& windowWith(QSize window, QSize picture, int currentPage, int pageCount)
    {
        PreviewWindow& preview = PreviewWindow::instance();
        // A run laid out on no page: a render the bars ask for fails and leaves the run's measures as they
        // are.
        auto run = std::make_shared<PrintRun>();
        run->pageWidth = run->pageHeight = 0;
        run->gathered.action = QStringLiteral("Script");
        preview.showRun(run);
        preview.resize(window);
        preview.currentPage = currentPage;
        preview.pageCount = pageCount;
        run->previewPic = std::make_shared<Picture>(picture.width(), picture.height());
        preview.setScrollbars();
        return preview;
    }
};

} // namespace

TEST_F(PreviewWindowTest, isBuiltAtItsDesignSizeAndCannotShrink)
{
    PreviewWindow& preview = PreviewWindow::instance();
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Storyloom - Print Preview"));
    EXPECT_EQ(preview.size(), QSize(780, 525));
    EXPECT_EQ(preview.PreviewToolbar->geometry(), QRect(0, 0, 780, 36));
    EXPECT_EQ(preview.previewCanvas->geometry(), QRect(0, 36, 780, 462));
    EXPECT_EQ(preview.statusBar->geometry(), QRect(0, 498, 780, 27));
    EXPECT_EQ(preview.PreviewToolbar->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(preview.testAttribute(Qt::WA_QuitOnClose));
    preview.resize(500, 400);
    EXPECT_EQ(preview.size(), QSize(780, 525));
}

TEST_F(PreviewWindowTest, aTallPageGetsBothBarsInPixels)
{
    PreviewWindow& preview = windowWith({800, 600}, {918, 1188}, 1, 5);
    EXPECT_EQ(preview.vScrollbar->geometry(), QRect(781, 36, 19, 537));
    EXPECT_TRUE(preview.vScrollbar->isVisibleTo(&preview));
    EXPECT_EQ(preview.vScrollbar->maximum(), 690);
    EXPECT_EQ(preview.previewCanvas->size(), QSize(781, 518));
    EXPECT_EQ(preview.hScrollbar->geometry(), QRect(0, 554, 781, 19));
    EXPECT_EQ(preview.hScrollbar->maximum(), 157);
    EXPECT_EQ(preview.hScrollbar->pageStep(), 183);

    // Scrolling within the page moves it and turns no page; a new fit keeps the position.
    preview.vScrollbar->setValue(300);
    EXPECT_EQ(preview.currentPage, 1);
    preview.setScrollbars();
    EXPECT_EQ(preview.vScrollbar->value(), 300);
}

TEST_F(PreviewWindowTest, aFittingPageOfSeveralTurnsPagesWithTheBar)
{
    PreviewWindow& preview = windowWith({800, 600}, {918, 1188}, 2, 5);
    preview.vScrollbar->setValue(300);

    // The fit that follows a zoom out switches to pages: the bar's new range turns no page.
    preview.run->previewPic = std::make_shared<Picture>(600, 400);
    preview.setScrollbars();
    EXPECT_EQ(preview.currentPage, 2);
    EXPECT_EQ(preview.vScrollbar->maximum(), 5);
    EXPECT_EQ(preview.vScrollbar->value(), 2);
    EXPECT_FALSE(preview.noRenderPreview);
    EXPECT_FALSE(preview.hScrollbar->isVisibleTo(&preview));
    EXPECT_EQ(preview.hScrollbar->y(), 600);

    preview.vScrollbar->setValue(4);
    EXPECT_EQ(preview.currentPage, 4);

    // One step forward in the two-page view turns to the next pair.
    preview.pagesViewed = 2;
    preview.currentPage = 1;
    preview.setScrollbars();
    EXPECT_EQ(preview.vScrollbar->singleStep(), 2);
    preview.vScrollbar->setValue(2);
    EXPECT_EQ(preview.currentPage, 3);
}

TEST_F(PreviewWindowTest, oneSmallPageHidesBothBars)
{
    PreviewWindow& preview = windowWith({800, 600}, {600, 400}, 1, 1);
    EXPECT_FALSE(preview.vScrollbar->isVisibleTo(&preview));
    EXPECT_FALSE(preview.vScrollbar->isEnabled());
    EXPECT_EQ(preview.vScrollbar->x(), 800);
    EXPECT_FALSE(preview.hScrollbar->isEnabled());
    EXPECT_EQ(preview.previewCanvas->size(), QSize(800, 537));

    preview.refreshPreview();
    ASSERT_NE(preview.previewCanvas->myPic, nullptr);
    const QImage canvas = preview.previewCanvas->myPic->image();
    EXPECT_EQ(canvas.size(), QSize(800, 537));
    EXPECT_EQ(canvas.pixelColor((800 - 600) / 2, (537 - 400) / 2), QColor(Qt::black));
}

// Every fit and scroll needs the page picture: without it they fail with their trail, and once the picture
// is back the bar turns pages again (no flag of theirs is left set).
TEST_F(PreviewWindowTest, aFailedFitOrScrollCarriesItsTrailAndLeavesTheBarTurningPages)
{
    PreviewWindow& preview = windowWith({800, 600}, {600, 400}, 2, 5);
    const std::shared_ptr<Picture> page = preview.run->previewPic;
    preview.run->previewPic.reset();
    try {
        preview.vScrollbar_ValueChanged();
        ADD_FAILURE() << "a bar without a page picture";
    } catch (const RuntimeException& failure) {
        EXPECT_TRUE(
            failure.Message.endsWith(QChar(13) + QStringLiteral("PreviewWindow.vScrollbarValueChanged")))
            << failure.Message.toStdString();
    }
    EXPECT_THROW(preview.setScrollbars(), RuntimeException);
    EXPECT_FALSE(preview.noRenderPreview);

    preview.run->previewPic = page;
    preview.setScrollbars();
    preview.vScrollbar->setValue(4);
    EXPECT_EQ(preview.currentPage, 4);
}
