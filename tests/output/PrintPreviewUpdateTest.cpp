/*
 * Drives the print preview window and watches when it renders and what it shows. The fixture
 * gathers a text of several pages, opens the preview over the main window and sets the zoom to one
 * half; the tests then change the page, zoom, scroll bar, wheel or toolbar. Whether a render took
 * place is read from the address of the run's preview picture, which changes only when a new
 * picture is made. The window keeps the last rendered page and zoom, and the tests compare those
 * with the current ones.
 */
#include "PrintJobFixture.h"

#include "controls/StatusBarClass.h"
#include "controls/picCanvas.h"
#include "output/PreviewWindow.h"
#include "platform/ImplicitInstance.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

class PreviewUpdate : public PrintJobFixture
{
protected:
    void SetUp() override
    {
        PrintJobFixture::SetUp();
        QList<Para> paragraphs;
        // Enough paragraphs for more than two pages, which the tests that go to page 2 or 3 need.
        for (int k = 0; k < 120; ++k)
            paragraphs << Para{0, QStringLiteral("Paragraph %1 of the body.").arg(k + 1)};
        gatherParagraphs(run.gathered, paragraphs);
        previewPages();
        // Opened as the jobs open it, over a main window of the preview's design size.
        window->window().resize(PreviewWindow::designWidth, PreviewWindow::designHeight);
        PrintModule::showPreview(job);
        // Set after opening, because opening fits the page to the canvas and would replace an
        // earlier zoom.
        preview().zoomRatio = 0.5;
    }

    void TearDown() override
    {
        // The preview is a shared instance, so one left open would carry its page and zoom into
        // the next test.
        if (PreviewWindow::exists())
            ImplicitInstance<PreviewWindow>::release();
        PrintJobFixture::TearDown();
    }

    static PreviewWindow& preview() { return PreviewWindow::instance(); }
};

} // namespace

TEST_F(PreviewUpdate, rendersOnlyWhenThePageTheViewOrTheZoomChanged)
{
    PrintModule::updatePreview(run);
    ASSERT_GT(preview().pageCount, 2);
    // Half of the 612 by 792 page.
    EXPECT_EQ(run.previewPic->image().size(), QSize(306, 396));
    EXPECT_GE(run.widthZoomRatio, run.zoomRatio);
    // Kept only for comparing addresses and not read through, since a later render may release the
    // picture.
    const Picture* first = run.previewPic.get();
    ASSERT_NE(preview().previewCanvas->myPic, nullptr);
    const Picture* composed = preview().previewCanvas->myPic.get();

    PrintModule::updatePreview(run);
    EXPECT_EQ(run.previewPic.get(), first) << "nothing changed: no new pictures";
    EXPECT_NE(preview().previewCanvas->myPic.get(), composed) << "but the canvas is composed again";

    // Changing the page by itself draws nothing; the next update sees that it differs from
    // lastCurrentPage and renders again.
    preview().currentPage = 2;
    PrintModule::updatePreview(run);
    EXPECT_NE(run.previewPic.get(), first);
    EXPECT_EQ(preview().lastCurrentPage, 2);
    EXPECT_EQ(preview().vScrollbar->value(), 2) << "the bar turns pages while the page fits";
}

TEST_F(PreviewUpdate, theBarTurnsThePageAndTheRenderFollows)
{
    preview().Update();
    const Picture* first = run.previewPic.get();
    // No update is called here: moving the bar must by itself change the page and render it.
    preview().vScrollbar->setValue(3);
    EXPECT_EQ(preview().currentPage, 3);
    EXPECT_EQ(preview().lastCurrentPage, 3);
    EXPECT_NE(run.previewPic.get(), first);
}

TEST_F(PreviewUpdate, atFullSizeTheWidthZoomIsTheZoom)
{
    preview().zoomRatio = 1.0;
    PrintModule::updatePreview(run);
    EXPECT_EQ(run.widthZoomRatio, 1.0);
    EXPECT_EQ(run.previewPic->image().size(), QSize(612, 792));
}

TEST_F(PreviewUpdate, theStatusBarNamesThePageAndTheZoom)
{
    preview().currentPage = 2;
    preview().Update();
    EXPECT_EQ(preview().statusBar->label(), QStringLiteral("  Page 2 of %1").arg(preview().pageCount));
    ASSERT_FALSE(preview().statusBar->sections().empty());
    // The zoom is the last section of the status bar, so the list is checked for being empty
    // before its end is read.
    EXPECT_EQ(preview().statusBar->sections().back().label, QStringLiteral("50%"));
    EXPECT_EQ(preview().zoomValue, 50);
}

TEST_F(PreviewUpdate, twoPagesFitTheCanvasSideBySide)
{
    preview().pagesViewed = 2;
    preview().Update();
    const QSize canvas = preview().previewCanvas->size();
    // The smaller of the two ratios is taken so that both the height and the width fit. The height
    // allows 40 points beyond the page and the width 50 beyond two pages, and these allowances
    // shrink with the zoom.
    EXPECT_DOUBLE_EQ(preview().zoomRatio,
                     std::min(canvas.height() / (792.0 + 40), canvas.width() / (2 * 612.0 + 50)));
}

TEST(PreviewZoomPercent, aTypedZoomShowsAsTyped)
{
    struct PercentCase
    {
        double zoom;
        int percent;
    };
    // The percentage is cut, not rounded: 0.875 gives 87 and 0.5553 gives 55. A plain cut would
    // fail for 0.57 and 0.29, whose products with 100 fall just below 57 and 29 in floating point,
    // so these two check that such an error is absorbed.
    const PercentCase cases[] = {{0.57, 57}, {0.875, 87}, {0.5553, 55}, {1.5, 150}, {0.29, 29}};
    for (const PercentCase& c : cases) {
        SCOPED_TRACE(c.zoom);
        EXPECT_EQ(PreviewWindow::percentOf(c.zoom), c.percent);
    }
}

TEST_F(PreviewUpdate, theWheelTurnsOnePagePerNotchOverAFittingPage)
{
    preview().Update();
    const auto wheel = [](QPoint angle) {
        QWheelEvent event(QPointF(100, 100), QPointF(100, 100), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&preview(), &event);
    };
    // One notch is 120 units in Qt, and a negative vertical angle moves forward.
    wheel({0, -120});
    EXPECT_EQ(preview().currentPage, 2);
    wheel({120, 0});
    EXPECT_EQ(preview().currentPage, 1) << "a turn without vertical part turns one page back";
    // Three steps of 30 add up to 90, short of a notch. The amount must be kept between events, so
    // that the fourth step reaches 120 and turns the page.
    for (int quarter = 0; quarter < 3; ++quarter)
        wheel({0, -30});
    EXPECT_EQ(preview().currentPage, 1) << "a partial notch does nothing yet";
    wheel({0, -30});
    EXPECT_EQ(preview().currentPage, 2);
}

TEST_F(PreviewUpdate, fittingTakesThePagesHeightOrWidth)
{
    // A page of 816 by 1056 gives the divisors below: 1056 + 40 = 1096 for the height and 816 + 50
    // = 866 for the width.
    run.pageWidth = 816;
    run.pageHeight = 1056;
    preview().PreviewToolbar_Action(QStringLiteral("FitPage"));
    EXPECT_DOUBLE_EQ(preview().zoomRatio, 462.0 / 1096);
    preview().resize(900, 600);
    preview().PreviewToolbar_Action(QStringLiteral("FitWidth"));
    EXPECT_DOUBLE_EQ(preview().zoomRatio, 900.0 / 866);
}

TEST_F(PreviewUpdate, opensOnItsFirstPageFittedToTheCanvasWithItsPagesCounted)
{
    // The fixture has already opened a preview, so it is dropped to watch a new one open with the
    // larger page.
    ImplicitInstance<PreviewWindow>::release();
    window->script.PageWidth = 816;
    window->script.PageHeight = 1056;
    // Brings the script's new page size into the run before the preview opens and fits itself to
    // it.
    PrintModule::updateSettings(run, false);
    PrintModule::showPreview(job);
    EXPECT_FALSE(preview().openingPreview);
    EXPECT_EQ(preview().previewCanvas->height(), 462);
    EXPECT_DOUBLE_EQ(preview().zoomRatio, 462.0 / 1096);
    EXPECT_EQ(preview().lastZoomRatio, preview().zoomRatio) << "rendered at the opening zoom";
    // The height is cut to whole pixels: 1056 * 462 / 1096 is about 445.1, so 445.
    EXPECT_EQ(run.previewPic->Height(), int(1056 * 462.0 / 1096));
    EXPECT_GT(preview().pageCount, 1) << "the render counted the pages before the window showed";
    EXPECT_EQ(preview().statusBar->label(), QStringLiteral("  Page 1 of %1").arg(preview().pageCount));

    // Showing the window and its size coming to rest render nothing more: the opening's one picture stays.
    const Picture* rendered = run.previewPic.get();
    QCoreApplication::processEvents();
    preview().Event_Resized();
    EXPECT_EQ(run.previewPic.get(), rendered);
}

// The bar's value in page mode is the program's: setting it renders nothing.
TEST_F(PreviewUpdate, pageModeSetsTheBarWithoutARender)
{
    preview().Update();
    const Picture* rendered = run.previewPic.get();
    preview().currentPage = 3;
    preview().setScrollbars();
    EXPECT_EQ(preview().vScrollbar->value(), 3);
    EXPECT_EQ(run.previewPic.get(), rendered);
    // Still the page that was rendered, although currentPage and the bar already say 3.
    EXPECT_EQ(preview().lastCurrentPage, 1);
}
