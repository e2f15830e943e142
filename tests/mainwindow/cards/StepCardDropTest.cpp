/*
 * Emits the card canvas's dropCard signal and checks what a drop does to the outline list, the
 * undo stack and the script text. The fixture fills the list and then clears the undo stack, so
 * the actions a test finds there come from its own drops. A drop names a row and a gap, both
 * counted from 0 before the row is taken out. The last two tests cover the status bar wording and
 * a scene drop that is refused.
 */
#include "../ShellFixture.h"

#include "app/MethodsOutlineState.h"
#include "app/MsgWindow.h"
#include "controls/DragCanvas.h"
#include "editor/CanvasField.h"
#include "mainwindow/cards/StepCards.h"
#include "platform/FlagGuard.h"
#include "undo/MoveAction.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

#include <random>

namespace {

class StepCardDrop : public ShellFixture
{
protected:
    // Steps "1." to "N." titled "Step N", the third column holding a Tab, the selection on a row.
    void makeSteps(int count, int selected)
    {
        UndoableListbox& list = *window->OutlineList;
        {
            // Rows are filled with ProcessingData held true; the inner scope ends the guard before
            // setFieldsData runs.
            const FlagGuard building(Methods::ProcessingData, true);
            list.DeleteAllRows();
            for (int i = 1; i <= count; ++i) {
                QStringList cells(12);
                cells[0] = QString::number(i) + QLatin1Char('.');
                cells[1] = QStringLiteral("Step %1").arg(i);
                cells[3] = QStringLiteral("left\tright %1").arg(i);
                list.AddRow(cells);
            }
            Methods::Steps = count;
            list.setListIndex(selected);
            list.lastSetIndex = selected;
        }
        window->setFieldsData(true, true);
        window->uMgr->Reset();
    }

    QStringList column(int c) const
    {
        QStringList cells;
        for (int row = 0; row < window->OutlineList->ListCount(); ++row)
            cells << window->OutlineList->Cell(row, c);
        return cells;
    }

    void drop(int dragged, int insertAt)
    {
        Q_EMIT window->stepCardsPanel().CardCanvas->dropCard(dragged, insertAt);
    }
};

} // namespace

TEST_F(StepCardDrop, aDroppedCardMovesItsStepAsOneUndoableAction)
{
    const struct
    {
        // A gap below the dragged row moves up by one once that row is out: 2 to gap 5 lands on
        // row 4, while 4 to gap 1 lands on row 1. Gap 6 lies behind the last row. Dropping 3 at 3
        // keeps the order but still records an action.
        int dragged, insertAt;
        QStringList order;
        int target;
    } cases[] = {
        {2, 5, {"Step 1", "Step 2", "Step 4", "Step 5", "Step 3", "Step 6"}, 4},
        {4, 1, {"Step 1", "Step 5", "Step 2", "Step 3", "Step 4", "Step 6"}, 1},
        {1, 6, {"Step 1", "Step 3", "Step 4", "Step 5", "Step 6", "Step 2"}, 5},
        {3, 3, {"Step 1", "Step 2", "Step 3", "Step 4", "Step 5", "Step 6"}, 3},
    };
    for (const auto& c : cases) {
        makeSteps(6, 0);
        drop(c.dragged, c.insertAt);
        EXPECT_EQ(column(1), c.order) << c.dragged << " to " << c.insertAt;
        EXPECT_EQ(column(0), QStringList({"1.", "2.", "3.", "4.", "5.", "6."}));
        EXPECT_EQ(window->OutlineList->ListIndex(), c.target);
        // The text moves with its title, Tab included: for 2 to 5, row 4 must hold the text
        // numbered 3.
        EXPECT_EQ(window->OutlineList->Cell(c.target, 3),
                  QStringLiteral("left\tright %1").arg(c.dragged + 1));
        ASSERT_EQ(window->uMgr->actions.size(), 1u);
        const auto* move = dynamic_cast<const MoveAction*>(window->uMgr->actions.front().get());
        ASSERT_NE(move, nullptr);
        EXPECT_EQ(window->uMgr->actions.front()->menuText, "Drag Step Card");
        EXPECT_EQ(move->oldPos, c.dragged);
        EXPECT_EQ(move->newPos, c.target);
        EXPECT_EQ(move->originalPos, 0);
    }
}

TEST_F(StepCardDrop, randomDropsUndoneGiveTheStepsBackCellForCell)
{
    makeSteps(7, 2);
    const QStringList titles = column(1);
    const QStringList texts = column(3);
    // A fixed seed gives the same twelve drops on each run.
    std::mt19937 random(35);
    for (int k = 0; k < 12; ++k) {
        const int dragged = int(random() % 7);
        // There is one gap more than there are rows, so 7 stands for the place behind the last
        // card.
        drop(dragged, int(random() % 8));
    }
    while (window->uMgr->HasUndo())
        window->EditUndo();
    EXPECT_EQ(column(1), titles);
    EXPECT_EQ(column(3), texts);
}

TEST_F(StepCardDrop, theStatusBarFollowsTheDrag)
{
    // Rows count from 0 and the shown numbers from 1. A gap of -1 means no insertion point, and a
    // gap equal to the step count, here 6, is worded as after the last step.
    EXPECT_EQ(StepCards::dragText(2, -1, 6), "Dragging Step 3");
    EXPECT_EQ(StepCards::dragText(2, 6, 6), "Dragging Step 3 to insert after last Step.");
    EXPECT_EQ(StepCards::dragText(2, 4, 6), "Dragging Step 3 to insert at Step 5");
}

TEST_F(StepCardDrop, aSceneDropOutsideScriptModeIsRefused)
{
    QStringList shown;
    // The runner refers to a local list, so it is cleared before the test returns.
    MsgWindow::setModalRunner([&shown](MsgWindow& box) { shown << box.windowTitle(); });
    window->TabsPanel->setCurrentIndex(8);
    window->scriptPage().ScriptField->FullContentMode = true;
    window->scriptPage().ScriptField->ScriptFormat = false;
    const QString before = window->scriptPage().ScriptField->Text();
    drop(0, 1);
    EXPECT_EQ(shown, QStringList({"Move Scene Disabled"}));
    EXPECT_EQ(window->scriptPage().ScriptField->Text(), before);
    MsgWindow::setModalRunner({});
    window->scriptPage().ScriptField->FullContentMode = false;
}
