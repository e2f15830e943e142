/*
 * Runs the factor graph print job against a scripted desktop and checks what reaches the printer
 * page, the preview and the shared state. The fixture fills an outline, ticks one factor and hands
 * out a RecordingPage whenever the job asks for a printer page; the cancel and fails flags steer
 * that answer. Printing tests read the recorded drawings, while preview tests compare the run's
 * pictures before and after zooming, resizing or updating. The last test stands apart and writes a
 * real PDF through PrinterPage.
 */
#include "output/PreviewWindow.h"
#include "output/PrintModule.h"
#include "output/StandInPageSetup.h"

#include "../app/FakeMainWindow.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "output/ZeruDezeri.h"
#include "platform/Graphics.h"
#include "platform/ImplicitInstance.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"
#include "support/ScriptedOutputDesktop.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrinter>

#include <gtest/gtest.h>

namespace {

// A printer page that keeps what the job drew on it, and can refuse to draw.
class RecordingPage : public PrintPage
{
public:
    // One call of drawPicture: the picture's image and the position of its top left corner.
    struct Drawn
    {
        QImage image;
        QPoint at;
    };

    // The job owns the page and may destroy it before the test looks, so the results go to a list
    // and a counter that belong to the fixture and are held here by reference.
    RecordingPage(std::vector<Drawn>& drawn, int& ended, bool fails)
        : mDrawn(drawn), mEnded(ended), mFails(fails)
    {}

    void drawPicture(Picture& picture, int x, int y) override
    {
        // A failing page throws before it records anything, so the list stays empty.
        if (mFails)
            throw RuntimeException::io(QStringLiteral("The printer is gone."));
        mDrawn.push_back({picture.image(), {x, y}});
    }
    Graphics& graphics() override { return mSheet.graphics(); }
    void end() override { ++mEnded; }

private:
    std::vector<Drawn>& mDrawn;
    int& mEnded;
    bool mFails;
    // Gives graphics() a Letter-sized surface to draw on. What is drawn there is not added to the
    // recorded list.
    Picture mSheet{612, 792};
};

class ZeruDezeriPrint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int row = 0; row < 5; ++row) {
            host->outline->AddRow(QString::number(row + 1));
            // Of the twelve values only the last, at index 11, is not zero, and printFactors[11]
            // below ticks that same index.
            host->outline->setCell(row, ZeruDezeri::userLevelsColumn,
                                   QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:7"));
        }
        run->printFactors[11] = true;
        run->gathered.action = QStringLiteral("ZeruDezeri");
        run->gathered.options = {};
        run->gathered.options.setValue(QStringLiteral("ref"), true);
        standInPageSetup().page = {};
        // The flags are read when the job asks for its page, not here, so a test can still set
        // them after SetUp. A null page stands for a cancelled dialog.
        desktop->printerPage = [this]() -> std::unique_ptr<PrintPage> {
            if (cancel)
                return nullptr;
            return std::make_unique<RecordingPage>(drawn, ended, fails);
        };
        Methods::ProjectTitle = QStringLiteral("Story");
        // A starting value that differs from the "010" a finished job stores, so a test can tell
        // whether the options were written.
        prefs().PutString(QStringLiteral("PrintZeruDezeri"), QStringLiteral("100"));
    }

    void TearDown() override
    {
        // The page setup, the Methods fields and the preview window are shared between tests and
        // have to go back to their empty state here.
        standInPageSetup().page = {};
        run->g.reset();
        run->previewPic.reset();
        Methods::ProcessingData = false;
        Methods::ProjectTitle.clear();
        if (PreviewWindow::exists())
            ImplicitInstance<PreviewWindow>::release();
    }

    static PrefContainer& prefs() { return App::instance().prefs(); }

    // Members are built in this order and destroyed in reverse, so the host window is there before
    // the desktop and the run, and outlasts them.
    InstalledFakeMainWindow host;
    std::vector<RecordingPage::Drawn> drawn;
    int ended = 0;
    bool cancel = false;
    bool fails = false;
    const ScopedOutputDesktop desktop;
    // The run the print wizard would start, its factor ticked.
    const std::shared_ptr<PrintRun> run = std::make_shared<PrintRun>();
};

TEST_F(ZeruDezeriPrint, PrintsTheGraphTurnedUprightInsideTheMargins)
{
    run->printPreview = false;
    PrintModule::printZeruDezeri(run);
    ASSERT_EQ(drawn.size(), 1u);
    // Letter with inch margins: a 648 x 468 landscape graph, turned to 468 x 648, filling the margins.
    EXPECT_EQ(drawn[0].image.size(), QSize(468, 648));
    // With 72-point margins the turned graph starts at (72, 72) and ends at (540, 720), which
    // leaves the same margin on the far sides of a 612 x 792 page.
    EXPECT_EQ(drawn[0].at, QPoint(72, 72));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(run->g, nullptr);
    // Turned clockwise: the graph's dark title band now runs down the right-hand edge.
    EXPECT_LT(drawn[0].image.pixelColor(468 - 12, 324).lightness(), 130);
    // Both samples lie 12 pixels in from an edge at half height, 324 of 648. A graph turned the
    // other way would have its dark band on the left and fail both checks.
    EXPECT_GT(drawn[0].image.pixelColor(12, 324).lightness(), 130);
    EXPECT_EQ(prefs().GetString(QStringLiteral("PrintZeruDezeri")), QStringLiteral("010"));
    EXPECT_FALSE(Methods::ProcessingData);
    EXPECT_TRUE(host->bar.calls.contains(QStringLiteral("resetSections grey")));
}

TEST_F(ZeruDezeriPrint, ACancelledDialogEndsTheJobUntouched)
{
    cancel = true;
    run->printPreview = false;
    PrintModule::printZeruDezeri(run);
    EXPECT_TRUE(drawn.empty());
    // A cancelled job must not touch the status bar or replace the stored options.
    EXPECT_TRUE(host->bar.calls.isEmpty());
    EXPECT_EQ(prefs().GetString(QStringLiteral("PrintZeruDezeri")), QStringLiteral("100"));
}

TEST_F(ZeruDezeriPrint, AFailedJobFreesTheWindowButKeepsNoOptions)
{
    fails = true;
    Methods::ProcessingData = false;
    run->printPreview = false;
    try {
        PrintModule::printZeruDezeri(run);
        // Reached only if the job returns normally. The exception has to come through to the
        // caller, with the job's own name at the end of its message.
        FAIL() << "the failure was swallowed";
    } catch (const RuntimeException& failure) {
        EXPECT_TRUE(failure.Message.endsWith(QStringLiteral("Print Failed: PrintModule.printZeruDezeri")))
            << failure.Message.toStdString();
    }
    // The clean-up has to happen on the failing path too: the flag is down, the graphics are gone
    // and the bar is reset. Only the options keep their old value.
    EXPECT_FALSE(Methods::ProcessingData);
    EXPECT_EQ(run->g, nullptr);
    EXPECT_TRUE(host->bar.calls.contains(QStringLiteral("resetSections grey")));
    EXPECT_EQ(prefs().GetString(QStringLiteral("PrintZeruDezeri")), QStringLiteral("100"));
}

TEST_F(ZeruDezeriPrint, PreviewRendersTheLandscapePageAndReusesItAtTheSameZoom)
{
    run->printPreview = true;
    PrintModule::printZeruDezeri(run);
    ASSERT_TRUE(PreviewWindow::exists());
    PreviewWindow& preview = PreviewWindow::instance();
    EXPECT_FALSE(Methods::ProcessingData) << "the job finishes while the preview stays open";
    EXPECT_TRUE(drawn.empty());

    // At half size the 792 x 612 landscape page becomes 396 x 306, the 648 x 468 graph 324 x 234
    // and the 72-point margin 36 pixels. The graph's pixel (0, 0) therefore lies at (36, 36) on
    // the page, and (35, 35) is still white paper.
    preview.setZoom(0.5);
    ASSERT_NE(run->previewPic, nullptr);
    EXPECT_EQ(run->previewPic->image().size(), QSize(396, 306));
    ASSERT_NE(run->factorGraph, nullptr);
    EXPECT_EQ(run->factorGraph->image().size(), QSize(324, 234));
    EXPECT_EQ(run->lineHeight, 10);
    const QImage page = run->previewPic->image();
    const QImage graph = run->factorGraph->image();
    EXPECT_EQ(page.pixelColor(36, 36), graph.pixelColor(0, 0));
    EXPECT_EQ(page.pixelColor(36 + 100, 36 + 100), graph.pixelColor(100, 100));
    EXPECT_EQ(page.pixelColor(35, 35), QColor(Qt::white));

    // The addresses are only compared, never followed: the same address means that Update kept the
    // picture.
    const Picture* pageBefore = run->previewPic.get();
    const Picture* graphBefore = run->factorGraph.get();
    preview.Update();
    EXPECT_EQ(run->previewPic.get(), pageBefore);
    EXPECT_EQ(run->factorGraph.get(), graphBefore);

    // Page setup from the preview: the new margins at the same zoom.
    standInPageSetup().page = {612, 792, 36, 36, 36, 36};
    // The zoom has not changed, so the update is forced to make the new margins count. The graph
    // grows to 792 - 72 by 612 - 72, or 720 x 540, which is 360 x 270 at half size, while the page
    // stays as large as before.
    preview.forcePreview = true;
    preview.Update();
    preview.forcePreview = false;
    EXPECT_EQ(run->factorGraph->image().size(), QSize(360, 270));
    EXPECT_EQ(run->previewPic->image().size(), QSize(396, 306));
}

TEST_F(ZeruDezeriPrint, AResizeAtAChosenZoomRebuildsNothing)
{
    run->printPreview = true;
    PrintModule::printZeruDezeri(run);
    PreviewWindow& preview = PreviewWindow::instance();
    preview.fitPage = false;
    preview.setZoom(1.5);
    const Picture* page = run->previewPic.get();
    preview.resize(900, 600);
    // Lets a pending resize event reach the window before the zoom is checked.
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(preview.zoomRatio, 1.5);
    EXPECT_EQ(run->previewPic.get(), page);
    preview.PreviewToolbar_Action(QStringLiteral("FitWidth"));
    // About 1.07, from the new window width of 900 and the landscape page's 792. The changed zoom
    // calls for a new picture.
    EXPECT_DOUBLE_EQ(preview.zoomRatio, 900.0 / (792 + 50));
    EXPECT_NE(run->previewPic.get(), page);
}

TEST_F(ZeruDezeriPrint, PreviewZoomStaysWithinItsBounds)
{
    run->printPreview = true;
    PrintModule::printZeruDezeri(run);
    PreviewWindow& preview = PreviewWindow::instance();
    preview.setZoom(5.0);
    EXPECT_DOUBLE_EQ(preview.zoomRatio, 3.0);
    // Past the bound the zoom stands at: nothing renders, not even a forced page.
    const Picture* page = run->previewPic.get();
    // A request for 4.0 is cut to 3.0, the zoom already in force, so it counts as no change. The
    // request for 0.1 is cut to 0.25, which is a change, and the page is drawn anew.
    preview.forcePreview = true;
    preview.setZoom(4.0);
    EXPECT_EQ(run->previewPic.get(), page);
    preview.setZoom(0.1);
    preview.forcePreview = false;
    EXPECT_DOUBLE_EQ(preview.zoomRatio, 0.25);
    EXPECT_NE(run->previewPic.get(), page);
}

TEST_F(ZeruDezeriPrint, ClosingThePreviewAsksForTheWizardAgain)
{
    run->printPreview = true;
    PrintModule::printZeruDezeri(run);
    PreviewWindow::instance().PreviewToolbar_Action(QStringLiteral("Print"));
    // The button does not print by itself: it marks the run and sends the main window the action.
    EXPECT_TRUE(run->doPrint);
    EXPECT_TRUE(host->actions.contains(QStringLiteral("PrintPreview")));
}

TEST(PrinterPageTest, EndingThePageWritesTheJob)
{
    const QString path =
        TestEnvironment::makeFolder(QStringLiteral("printer-page")) + QStringLiteral("/page.pdf");
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    PrinterPage page(std::move(printer));
    Picture picture(468, 648);
    page.drawPicture(picture, 54, 54);
    page.end();
    // The page object, which owns the printer, is still alive here, so the file must have been
    // written by end() and not by a destructor.
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(4) == "%PDF");
}

} // namespace
