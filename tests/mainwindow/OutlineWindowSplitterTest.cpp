/*
 * Checks the splitter between the pages and the step list: where it starts, how it drags, docks
 * and is stored, and how pages and lists are laid out around it. The fixture fixes the window's
 * width at 780, and the expected numbers follow from that. The splitter takes 9 pixels, so the
 * list gets 780 minus the position minus 9, and the docked position is 771. Preferences store the
 * distance from the right edge instead of the position.
 */
#include "ShellFixture.h"

#include "platform/FlagGuard.h"
#include "platform/Listbox.h"
#include "undo/UndoableListbox.h"

#include <QPainter>

namespace {

class Splitter : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        window->setControls();
        // Needed after the base set-up: at another width the positions expected below would not
        // hold.
        window->resize(780, window->height());
    }

    WindowSplitter& splitter() { return *window->WindowSplitter1; }
};

} // namespace

TEST_F(Splitter, startsFromThePreferences)
{
    // A stored 227 gives 780 - 227 = 553. The small values 5 and 10 dock the splitter, and so does
    // an empty one. 700 would leave only 80 pixels for the pages and is refused, so the position
    // of 551 set beforehand stays.
    struct Case
    {
        const char* position;
        bool docked;
        int expected;
        bool endsDocked;
    };
    const Case cases[] = {{"227", false, 553, false}, {"5", false, 771, true},
                          {"10", false, 771, true},   {"227", true, 771, true},
                          {"700", false, 551, false}, {nullptr, false, 771, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position ? c.position : "missing");
        // Undocked and moved first, so each case starts from the same place whatever the one
        // before it left.
        splitter().Undock();
        splitter().setPosition(551);
        App::instance().MakePreferences();
        if (c.position)
            prefs().PutString(QStringLiteral("SplitterPos"), QLatin1String(c.position));
        else
            prefs().PutString(QStringLiteral("SplitterPos"), QString());
        prefs().PutBoolean(QStringLiteral("SplitterDocked"), c.docked);
        window->panelSplitter().WindowSplitter1_InitialPosition();
        EXPECT_EQ(splitter().Position(), c.expected);
        EXPECT_EQ(splitter().IsDocked(), c.endsDocked);
        EXPECT_EQ(window->TabsPanel->width(), c.expected);
        EXPECT_EQ(window->ListPanel->x(), c.expected + 9);
    }
}

TEST_F(Splitter, aPressSavesFirstAndTheDragGoesOn)
{
    {
        // Held only while the row is made and selected; the block ends before the title is edited.
        const FlagGuard building(Methods::ProcessingData, true);
        window->OutlineList->AddRow(QStringList(window->OutlineList->ColumnCount()));
        window->OutlineList->setListIndex(0);
    }
    window->show();
    editTitleUnsaved(QStringLiteral("Edited"));
    splitter().setPosition(551);
    QTest::mousePress(&splitter(), Qt::LeftButton, {}, QPoint(4, 100));
    // Checked before the move, so it is the press itself that saved the title.
    EXPECT_EQ(savedTitle(), QStringLiteral("Edited"));
    // Carries the held left button and lies 100 pixels left of the grab point, so the splitter
    // goes from 551 to 451.
    QMouseEvent move(QEvent::MouseMove, QPointF(4 - 100, 100), splitter().mapToGlobal(QPointF(4 - 100, 100)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&splitter(), &move);
    // Relative to the splitter, which has moved along, so x is 4 again.
    QTest::mouseRelease(&splitter(), Qt::LeftButton, {}, QPoint(4, 100));
    EXPECT_EQ(splitter().Position(), 451);
    EXPECT_EQ(window->TabsPanel->width(), 451);
    EXPECT_EQ(window->ListPanel->width(), 780 - 460);
}

TEST_F(Splitter, movesWhileStartingChangeNothingElse)
{
    Methods::startingUp = true;
    splitter().setPosition(400);
    // During start-up a move leaves no record of laid-out pages; only the move after it creates
    // one.
    EXPECT_FALSE(window->resizeDict.has_value());
    Methods::startingUp = false;
    splitter().setPosition(420);
    ASSERT_TRUE(window->resizeDict.has_value());
    EXPECT_TRUE(window->resizeDict->value(0));
}

TEST_F(Splitter, doubleClickDocksAndReveals)
{
    window->show();
    splitter().setPosition(551);
    QTest::mouseDClick(&splitter(), Qt::LeftButton, {}, QPoint(4, 50));
    EXPECT_TRUE(splitter().IsDocked());
    EXPECT_EQ(window->ListPanel->width(), 0);
    QTest::mouseDClick(&splitter(), Qt::LeftButton, {}, QPoint(4, 50));
    EXPECT_FALSE(splitter().IsDocked());
    // Revealing brings back the position held before docking.
    EXPECT_EQ(splitter().Position(), 551);
}

TEST_F(Splitter, theTitlePageStoresTheSplitterAsItStoodBefore)
{
    splitter().setPosition(500);
    // Showing the title page docks the splitter by itself, which must not be taken for the user's
    // choice.
    window->TabsPanel->setCurrentIndex(10);
    ASSERT_TRUE(splitter().IsDocked());
    window->show();
    window->close();
    // The position before docking counts: 780 - 500 = 280.
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("SplitterPos")), 280);
    EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("SplitterDocked")));
}

TEST_F(Splitter, theHelpTagSaysWhatADoubleClickDoes)
{
    QStringList texts;
    window->panelSplitter().WindowSplitter1_MouseEnter();
    texts << helpTag();
    splitter().Dock(false);
    window->panelSplitter().WindowSplitter1_MouseEnter();
    texts << helpTag();
    window->TabsPanel->setCurrentIndex(10);
    // The exit comes first, so a tag left by the previous entry cannot be mistaken for a new one.
    window->panelSplitter().WindowSplitter1_MouseExit();
    window->panelSplitter().WindowSplitter1_MouseEnter();
    texts << helpTag();
    EXPECT_EQ(texts, QStringList({QStringLiteral("Double-Click to collapse or drag to resize"),
                                  QStringLiteral("Double-Click to reveal or drag to resize"),
                                  QStringLiteral("(hidden)")}))
        << "the docked title page shows no tag";
}

TEST_F(Splitter, onlyThePageOnShowIsLaidOutAgain)
{
    window->TabsPanel->setCurrentIndex(6);
    window->resizeFields();
    // The default of true makes a page without an entry fail as well: each hidden page must be
    // marked as not yet laid out.
    for (int page : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10})
        EXPECT_FALSE(window->resizeDict->value(page, true)) << page;
    // The page on show gets no such mark.
    EXPECT_FALSE(window->resizeDict->contains(6));
    for (int i = 0; i < 2; ++i) {
        window->TabsPanel->setCurrentIndex(7);
        EXPECT_FALSE(window->resizeDict->value(7, true)) << "PowerView is laid out again at each showing";
        window->TabsPanel->setCurrentIndex(0);
    }
    EXPECT_TRUE(window->resizeDict->value(0));
}

TEST_F(Splitter, theFrameIsRememberedTopFirst)
{
    prefs().PutBoolean(QStringLiteral("maximized"), false);
    window->setGeometry(10, 22, 1024, 700);
    window->Event_Resized();
    // Top comes before left, so x 10 and y 22 are stored as 22:10.
    EXPECT_EQ(prefs().GetString(QStringLiteral("winSettings")), QStringLiteral("22:10:1024:700"));
    prefs().PutBoolean(QStringLiteral("maximized"), true);
    window->setGeometry(0, 0, 1200, 800);
    window->Event_Resized();
    // While maximized the earlier frame is kept, ready for the return to normal size.
    EXPECT_EQ(prefs().GetString(QStringLiteral("winSettings")), QStringLiteral("22:10:1024:700"));
}

TEST_F(Splitter, theListsKeepTheirSelectionInView)
{
    window->show();
    Listbox& steps = *window->OutlineList;
    for (int i = 2; i <= 100; ++i)
        steps.AddRow(QStringList{QString::number(i) + QLatin1Char('.')});
    steps.setListIndex(80);
    window->setListBoxes();
    const int rowHeight = window->OutlineList->rowheight;
    // The row height is a divisor below.
    ASSERT_GT(rowHeight, 0);
    // With a height of 410 and rows of 20, 82 - 20.5 = 61.5 gives 61. The list then shows rows
    // from 61 on, with the selected row 80 close to the bottom. The division must be in floating
    // point: whole numbers would give 62.
    EXPECT_EQ(steps.ScrollPosition(), static_cast<int>(82 - double(steps.height()) / rowHeight));
    EXPECT_EQ(steps.columnWidth(1), steps.width());
    {
        // Left to itself the list would select the current step again.
        const FlagGuard editing(Methods::ProcessingData, true);
        steps.setListIndex(-1);
    }
    window->setListBoxes();
    // With no selection the same sum starts from 1 instead of 82 and falls below zero in a list
    // taller than one row.
    EXPECT_EQ(steps.ScrollPosition(), 0) << "clamped";
}
