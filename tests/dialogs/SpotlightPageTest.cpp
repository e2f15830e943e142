/*
 * Tests the spotlight page as hosted by the export and the print wizard. The fixture builds one
 * page for each on a host of fixed size, so that positions can be compared as numbers. One test
 * checks the layout and the empty state. The other makes a run fail midway and expects the page to
 * be left without data or progress.
 */
#include "../mainwindow/ShellFixture.h"
#include "../output/SpotlightScript.h"
#include "SpotlightSteps.h"

#include "controls/StatusBarClass.h"
#include "dialogs/spotlight/SpotlightCanvas.h"
#include "dialogs/spotlight/SpotlightPage.h"
#include "output/ExportModule.h"
#include "platform/FlagGuard.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"
#include "undo/UndoableListbox.h"

#include <QComboBox>
#include <QScrollBar>

using namespace SpotlightScript;

namespace {

// A page whose record writer fails at the given line, as a full disk or a bad step would midway.
class FailingPage : public SpotlightPage
{
public:
    using SpotlightPage::SpotlightPage;
    // The count of lines cannot be -1, so by default no run fails.
    int failAt = -1;

protected:
    SpotlightCollector::Sinks runSinks() override
    {
        SpotlightCollector::Sinks sinks = SpotlightPage::runSinks();
        // The base writer is copied into the capture before the sink is replaced, so the new one
        // can still call it.
        sinks.lineWritten = [this, write = sinks.lineWritten](const QString& line, int y) {
            // The check comes before the write: with failAt 1 the first line is stored, and the
            // second throws without being stored.
            if (spotlightLines.size() == failAt)
                throw RuntimeException(QStringLiteral("midway"));
            write(line, y);
        };
        return sinks;
    }
};

class SpotlightPageTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // The characters are in place before open(), and the test expects them in the menu with
        // one further row: 3 in all.
        for (const char* name : {"John", "Mary"})
            window->characterPanel().CharacterList->AddRow(
                {QLatin1String(name), QString(), QLatin1String(name)});
        exportPage = std::make_unique<FailingPage>(SpotlightPage::Wizard::Export, &exportHost);
        printPage = std::make_unique<FailingPage>(SpotlightPage::Wizard::Print, &printHost);
        for (auto* page : {exportPage.get(), printPage.get()}) {
            page->window()->resize(397, 341);
            page->window()->show();
            page->open();
        }
    }

    void TearDown() override
    {
        exportPage.reset();
        printPage.reset();
        ShellFixture::TearDown();
    }

    void setSteps(const QList<SpotlightRow>& rows) { setSpotlightSteps(*window, rows); }

    // The hosts are declared before the pages, so they are destroyed after them even if TearDown
    // has not reset the pages.
    QWidget exportHost;
    QWidget printHost;
    std::unique_ptr<FailingPage> exportPage;
    std::unique_ptr<FailingPage> printPage;
};

const QList<SpotlightRow> outline{
    step(QStringLiteral("Park"),
         {{Cue, "JOHN"}, {Speech, "Hi caf\u00e9."}, {Cue, "JOHN (V.O.)"}, {Speech, "Far."}}),
    step(QStringLiteral("Road"), {{Cue, "MARY"}, {Speech, "Go."}}),
};

TEST_F(SpotlightPageTest, OpensOnTheEmptyStateAtTheWizardsPlaces)
{
    // The menus' row starts at the wizard's place; the preview below keeps its left, width and bottom.
    for (const FailingPage* page : {exportPage.get(), printPage.get()}) {
        EXPECT_EQ(page->CharacterMenu->pos(), QPoint(6, 14));
        const QRect canvas = page->spotlightCanvas()->geometry();
        EXPECT_EQ(canvas.left(), 6);
        EXPECT_EQ(canvas.width(), 359);
        // QRect::bottom() is top plus height minus 1, here 327.
        EXPECT_EQ(canvas.bottom(), 46 + 282 - 1);
        // The scroll bar begins where the canvas ends: 6 + 359 = 365.
        EXPECT_EQ(page->DialogueScrollbar->geometry(),
                  QRect(365, canvas.top(), page->DialogueScrollbar->width(), canvas.height()));
    }
    EXPECT_EQ(exportPage->DialogueScrollbar->width(), 19);
    EXPECT_EQ(printPage->DialogueScrollbar->width(), 16);
    EXPECT_EQ(exportPage->CharacterMenu->count(), 3);
    EXPECT_EQ(exportPage->DialogueScrollbar->maximum(), 0);
    EXPECT_FALSE(exportPage->dataAvailable);
    ASSERT_TRUE(exportPage->spotlightCanvas()->myPic);
    EXPECT_EQ(exportPage->spotlightCanvas()->myPic->Width(), 359);
    EXPECT_EQ(exportPage->spotlightCanvas()->myPic->Height(), exportPage->spotlightCanvas()->height());
}

TEST_F(SpotlightPageTest, ARunFailingMidwayLeavesNothingToOutputAndNoProgressBehind)
{
    setSteps(outline);
    exportPage->CharacterMenu->setCurrentIndex(1);
    exportPage->parseScript();
    // A good run first, so that the failing one has available data to withdraw.
    ASSERT_TRUE(exportPage->dataAvailable);

    exportPage->failAt = 1;
    // Set by hand to show that a failed run clears it as well.
    exportPage->talkingToAction = true;
    try {
        exportPage->parseScript();
        FAIL() << "the failure was swallowed";
    } catch (const RuntimeException& failure) {
        // The exception is passed on with a carriage return and the method's name added to its
        // message.
        EXPECT_EQ(failure.Message,
                  QStringLiteral("midway") + QChar(13) + QStringLiteral("ExportWindow.parseScript"));
    }
    EXPECT_FALSE(exportPage->dataAvailable);
    EXPECT_FALSE(exportPage->talkingToAction);
    EXPECT_FALSE(window->StatusBar->ProgressActive);
    // The line written before the failure stays in the list, so dataAvailable, not the list, tells
    // whether there is something to output.
    EXPECT_EQ(exportPage->spotlightLines, QStringList{"Step 1: Park"});
}

} // namespace
