/*
 * Drives the copy and paste commands of the main window's command surface, for steps on the
 * outline and for tasks on the story tasks page. A copy writes the selected row as text, a TAB
 * after each cell, into one of two static buffers, stepCopyData or taskCopyData, and a paste turns
 * that text back into a row below the selection. The page shown decides which list and buffer are
 * used. Since the buffers, the step count and the flags are static, the fixture clears the copy
 * state around each test, and makeSteps ends with an empty history and no modified mark.
 */
#include "ShellFixture.h"

#include "app/MethodsOutlineState.h"
#include "mainwindow/OutlinePages.h"
#include "platform/FlagGuard.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

namespace {

class CopyStep : public ShellFixture
{
protected:
    // Tips are off here so that a paste brings up no tip window; the one test about tips switches
    // them on again.
    void SetUp() override
    {
        ShellFixture::SetUp();
        prefs().PutBoolean(QStringLiteral("Tips"), false);
        Methods::stepCopyData.clear();
        Methods::taskCopyData.clear();
        Methods::TipsDone = false;
        Methods::tipArray.clear();
    }

    void TearDown() override
    {
        Methods::stepCopyData.clear();
        Methods::taskCopyData.clear();
        Methods::tipArray.clear();
        ShellFixture::TearDown();
    }

    // Steps "1." to "N." with their titles, a NUL in the characters column of each, the selection on
    // the given row, the history empty.
    void makeSteps(int count, int selected)
    {
        UndoableListbox& list = *window->OutlineList;
        {
            // The flag covers only the building of the list. It is released at the end of this
            // block, before the fields are loaded, so the commands under test run with change
            // handling on.
            const FlagGuard building(Methods::ProcessingData, true);
            list.DeleteAllRows();
            for (int i = 1; i <= count; ++i) {
                QStringList cells(12);
                cells[0] = QString::number(i) + QLatin1Char('.');
                cells[1] = QStringLiteral("Step %1").arg(i);
                cells[10] = QStringLiteral("Ann^") + QChar(0) + QStringLiteral("^ABC|") + QChar(0) + u'|';
                cells[11] = QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:%1").arg(i);
                list.AddRow(cells);
            }
            Methods::Steps = count;
            list.setListIndex(selected);
            list.lastSetIndex = selected;
        }
        // The shown page holds the current step, as it always does.
        window->setFieldsData(true, true);
        // The reset and the cleared mark come last, after the list and fields are filled. Whatever
        // the set-up recorded is dropped, so the undo texts and ProjectModified show only what the
        // commands did.
        window->uMgr->Reset();
        Methods::ProjectModified = false;
    }

    // Gives one column from top to bottom, so a single comparison checks the number of rows, their
    // order and their contents.
    QStringList column(int c) const
    {
        QStringList cells;
        for (int row = 0; row < window->OutlineList->ListCount(); ++row)
            cells << window->OutlineList->Cell(row, c);
        return cells;
    }

    // Takes the entries in the order the stack holds them, so an unwanted entry between two pastes
    // would show in the comparison.
    QStringList undoTexts() const
    {
        QStringList texts;
        for (const auto& action : window->uMgr->actions)
            texts << action->menuText;
        return texts;
    }
};

} // namespace

TEST_F(CopyStep, theBufferHoldsEveryCellFollowedByATab)
{
    makeSteps(3, 1);
    window->commandSurface()._EditCopyStep_Action();
    QString expected;
    // Empty cells count too. Row 1 gives "2.", TAB, "Step 2", TAB, then eight bare TABs for cells
    // 2 to 9, then cells 10 and 11, each with its TAB.
    for (int c = 0; c < 12; ++c)
        expected += window->OutlineList->Cell(1, c) + QLatin1Char('\t');
    EXPECT_EQ(Methods::stepCopyData, expected);
    EXPECT_TRUE(Methods::stepCopyData.contains(QChar(0))) << "character records keep their NULs";
    EXPECT_TRUE(Methods::taskCopyData.isEmpty());
    EXPECT_FALSE(Methods::ProjectModified);
    EXPECT_TRUE(undoTexts().isEmpty());
}

TEST_F(CopyStep, pastesGoRightAfterTheSelectedRowAndRenumber)
{
    makeSteps(3, 1);
    window->commandSurface()._EditCopyStep_Action();
    // Copying from row 1 and pasting at row 2 tells the selected row apart from the copied one.
    // The first paste lands in row 3 and becomes the selection, so the second lands in row 4.
    window->OutlineList->setListIndex(2); // the last row
    window->commandSurface()._EditPasteStep_Action();
    window->commandSurface()._EditPasteStep_Action();
    EXPECT_EQ(column(0), (QStringList{"1.", "2.", "3.", "4.", "5."}));
    EXPECT_EQ(column(1), (QStringList{"Step 1", "Step 2", "Step 3", "Step 2", "Step 2"}));
    EXPECT_EQ(window->OutlineList->Cell(4, 10), window->OutlineList->Cell(1, 10));
    // Only the number in column 0 follows the new position. The rest is taken over as copied, so
    // row 4 is "5." but still ends in the 2 of step 2.
    EXPECT_EQ(window->OutlineList->Cell(4, 11), QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:2"));
    EXPECT_EQ(window->OutlineList->ListIndex(), 4);
    EXPECT_EQ(Methods::Steps, 5);
    EXPECT_EQ(undoTexts(), (QStringList{"Paste Step", "Paste Step"})) << "no Change Step between them";
    EXPECT_TRUE(Methods::ProjectModified);
    EXPECT_FALSE(Methods::ProcessingData);

    // One undo takes back one paste, from five rows to four.
    window->EditUndo();
    EXPECT_EQ(window->OutlineList->ListCount(), 4);
}

TEST_F(CopyStep, theCopyOutlivesTheProjectAndTheTipShowsOnce)
{
    makeSteps(2, 0);
    window->commandSurface()._EditCopyStep_Action();
    const QString copied = Methods::stepCopyData;
    // makeSteps does not touch the copy buffers, so a changed buffer here would come from loading
    // the steps.
    makeSteps(1, 0); // another project
    EXPECT_EQ(Methods::stepCopyData, copied);

    takeCalls();
    // TipsDone is still false from SetUp. The first paste shows the tip and sets it, and the
    // second finds it set, which gives one call for two pastes.
    prefs().PutBoolean(QStringLiteral("Tips"), true);
    Methods::tipArray = {QStringLiteral("A tip")};
    window->commandSurface()._EditPasteStep_Action();
    window->commandSurface()._EditPasteStep_Action();
    EXPECT_EQ(takeCalls().count(QStringLiteral("OutlineWindow.showTipWindow")), 1);
    EXPECT_TRUE(Methods::TipsDone);
    EXPECT_EQ(column(1), (QStringList{"Step 1", "Step 1", "Step 1"}));
}

// Two separate cases: first a selected step with an empty buffer, then a filled task buffer with
// no task selected.
TEST_F(CopyStep, nothingHappensWithoutACopyOrASelection)
{
    makeSteps(2, 0);
    window->commandSurface()._EditPasteStep_Action();
    EXPECT_EQ(window->OutlineList->ListCount(), 2);
    window->TabsPanel->setCurrentIndex(9);
    // The buffer is filled by hand, so the paste that follows can fail only for want of a
    // selection.
    Methods::taskCopyData = QStringLiteral("FALSE\tCopied\t");
    {
        // Only code can leave the task list without a selection; its change handling puts one back.
        const FlagGuard byCode(Methods::ProcessingData, true);
        window->STList->setListIndex(-1);
    }
    // The paste must add no row, and the copy must not overwrite the buffer with an empty one.
    window->commandSurface()._EditPasteStep_Action();
    window->commandSurface()._EditCopyStep_Action();
    EXPECT_EQ(window->STList->ListCount(), 1);
    EXPECT_EQ(Methods::taskCopyData, QStringLiteral("FALSE\tCopied\t"));
    EXPECT_FALSE(Methods::ProjectModified);
}

// A failure in the insert must not leave the step count, or the list's change handling, switched off.
TEST_F(CopyStep, aFailedPasteLeavesTheCountAndTheFlagsAsTheListIs)
{
    makeSteps(2, 0);
    window->commandSurface()._EditCopyStep_Action();
    // Loading the pasted step into the reference page fails in the project layer.
    window->TabsPanel->setCurrentIndex(OutlinePages::reference);
    // The exception is thrown in the middle of the paste, while the window loads the pasted step,
    // and has to reach the caller.
    UpperLayerStandIns::standInProjectFile(*window).settingReference = [] {
        throw RuntimeException(QStringLiteral("no memory"));
    };
    EXPECT_THROW(window->commandSurface()._EditPasteStep_Action(), RuntimeException);
    // Compared with the list itself, not with a fixed number: the count has to agree with the rows
    // whether or not the new row stayed.
    EXPECT_EQ(Methods::Steps, window->OutlineList->ListCount());
    EXPECT_FALSE(Methods::ProcessingData);
}

TEST_F(CopyStep, tasksCopyAndPasteWithTheirDoneMark)
{
    window->TabsPanel->setCurrentIndex(9);
    UndoableListbox& tasks = *window->STList;
    {
        const FlagGuard building(Methods::ProcessingData, true);
        tasks.DeleteAllRows();
        tasks.AddRow(QStringList{QString(), QStringLiteral("Call agent"), QString(), QStringLiteral("Monday"),
                                 QString(), QString()});
        tasks.AddRow(QStringList{QString(), QStringLiteral("Rewrite act two"), QString(), QString(),
                                 QString(), QString()});
        // The done mark is a check state, not cell text. The copy writes it as TRUE in the first
        // cell, and the paste has to turn that back into a check.
        tasks.setCellCheck(0, 0, true);
        tasks.setListIndex(0);
    }
    // The task fields hold the selected task, as they always do.
    window->setFieldsData(true, true);
    window->uMgr->Reset();
    // Seeds the step buffer and keeps a second copy, to show below that copying a task leaves it
    // alone.
    const QString steps = Methods::stepCopyData = QStringLiteral("1.\tStep\t");
    window->commandSurface()._EditCopyStep_Action();
    const QStringList cells = Methods::taskCopyData.split(QLatin1Char('\t'));
    // Splitting after the last TAB yields one more, empty piece, hence seven for six cells.
    ASSERT_EQ(cells.size(), 7) << "six cells, each followed by a TAB";
    EXPECT_EQ(cells[0], QStringLiteral("TRUE"));
    EXPECT_EQ(cells[1], QStringLiteral("Call agent"));
    EXPECT_EQ(cells[3], QStringLiteral("Monday"));
    EXPECT_EQ(cells[6], QString());
    EXPECT_EQ(Methods::stepCopyData, steps);
    // With the last of two tasks selected, the paste has to land in row 2.
    tasks.setListIndex(1);
    window->commandSurface()._EditPasteStep_Action();
    ASSERT_EQ(tasks.ListCount(), 3);
    EXPECT_EQ(tasks.Cell(2, 1), QStringLiteral("Call agent"));
    EXPECT_TRUE(tasks.CellCheck(2, 0));
    EXPECT_EQ(tasks.ListIndex(), 2);
    EXPECT_EQ(undoTexts(), QStringList{QStringLiteral("Paste Task")});
    EXPECT_TRUE(Methods::ProjectModified);
}
