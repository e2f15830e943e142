/*
 * Tests the story task list and its two edit fields: adding, deleting and undoing tasks, writing
 * field text back into rows, and drawing the status icon. A row keeps its check in column 0, title
 * in 1, title style in 2 and information in 3. Typed text reaches the selected row when a task is
 * added or a field sends LostFocus, which is why the tests set the field first and look at the
 * cells afterwards.
 */
#include "../ShellFixture.h"

#include "editor/CanvasField.h"
#include "mainwindow/tasks/StoryTasks.h"
#include "platform/Canvas.h"
#include "platform/FlagGuard.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

namespace {

class StoryTaskList : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        window->TabsPanel->setCurrentIndex(9);
        window->ListPanel->setCurrentIndex(3);
        // Cleared last, so undoTexts() starts empty even if the page changes recorded something.
        window->uMgr->Reset();
    }
    QStringList titles() const
    {
        QStringList cells;
        for (int row = 0; row < window->STList->ListCount(); ++row)
            cells << window->STList->Cell(row, 1);
        return cells;
    }
    QStringList undoTexts() const
    {
        QStringList texts;
        for (const auto& action : window->uMgr->actions)
            texts << action->menuText;
        return texts;
    }
    void type(CanvasField& field, const QString& text) { field.setText(text, false); }
};

} // namespace

TEST_F(StoryTaskList, typingIsKeptWhenATaskIsAddedOrDeleted)
{
    type(*window->storyTaskPanel().STTitleField, "First");
    StoryTasks::addTask(*window);
    // The list starts with one empty task, so the first add makes two rows and selects the new one
    // at index 1.
    EXPECT_EQ(titles(), QStringList({"First", ""}));
    EXPECT_EQ(window->STList->ListIndex(), 1);
    type(*window->storyTaskPanel().STTitleField, "Second");
    StoryTasks::addTask(*window);
    EXPECT_EQ(titles(), QStringList({"First", "Second", ""}));
    // Deletes the empty third row; the selection falls back from 2 to 1, the new last row.
    StoryTasks::deleteTask(*window);
    EXPECT_EQ(titles(), QStringList({"First", "Second"}));
    EXPECT_EQ(window->STList->ListIndex(), 1);
    EXPECT_EQ(undoTexts(), QStringList({"Add Task", "Add Task", "Delete Task"}));
}

TEST_F(StoryTaskList, theOnlyTaskIsEmptiedAndKeepsItsMark)
{
    window->STList->setCellCheck(0, 0, true);
    type(*window->storyTaskPanel().STTitleField, "Settle the ending");
    // The only row is not removed: its title goes, the check in column 0 stays, and one undo step
    // is recorded.
    StoryTasks::deleteTask(*window);
    ASSERT_EQ(window->STList->ListCount(), 1);
    EXPECT_EQ(titles(), QStringList({""}));
    EXPECT_TRUE(window->STList->CellCheck(0, 0));
    EXPECT_EQ(undoTexts(), QStringList({"Delete Task"}));
    EXPECT_TRUE(Methods::ProjectModified);
    window->uMgr->Reset();
    StoryTasks::deleteTask(*window);
    EXPECT_TRUE(undoTexts().isEmpty()) << "an empty only task is left alone";
}

TEST_F(StoryTaskList, undoingAnAddOnTheLastRowSelectsTheLastTask)
{
    type(*window->storyTaskPanel().STTitleField, "One");
    StoryTasks::addTask(*window);
    // Takes away row 1, which was selected, so the selection must move to row 0 and the title
    // field must show "One" again.
    window->EditUndo();
    EXPECT_EQ(window->STList->ListCount(), 1);
    EXPECT_EQ(window->STList->ListIndex(), 0);
    EXPECT_EQ(window->storyTaskPanel().STTitleField->Text(), "One");
}

TEST_F(StoryTaskList, leavingAFieldWritesItsTextIntoTheTaskWithoutUndo)
{
    type(*window->storyTaskPanel().STTitleField, "Title");
    type(*window->storyTaskPanel().STInfoField, "Information");
    Q_EMIT window->storyTaskPanel().STTitleField->LostFocus();
    EXPECT_EQ(window->STList->Cell(0, 1), "Title");
    EXPECT_EQ(window->STList->Cell(0, 2), window->storyTaskPanel().STTitleField->getStyle());
    EXPECT_EQ(window->STList->Cell(0, 3), QString()) << "the title field writes the title only";
    {
        // The guard ends with this block, and the same signal sent after it does write the cell.
        const FlagGuard processing(Methods::ProcessingData, true);
        Q_EMIT window->storyTaskPanel().STInfoField->LostFocus();
    }
    EXPECT_EQ(window->STList->Cell(0, 3), QString()) << "nothing while the lists are being processed";
    Q_EMIT window->storyTaskPanel().STInfoField->LostFocus();
    EXPECT_EQ(window->STList->Cell(0, 3), "Information");
    EXPECT_TRUE(undoTexts().isEmpty());
}

TEST_F(StoryTaskList, theStatusIconShowsWhetherTheTaskIsDone)
{
    const auto pixel = [this](int x, int y) {
        return QColor(window->storyTaskPanel().STArrowCanvas->grab().toImage().pixel(x, y));
    };
    window->STList->setCellCheck(0, 0, true);
    const QColor tick = pixel(22, 27);
    // Compares channels instead of exact colours, so the shading inside the icon doesn't matter.
    EXPECT_GT(tick.green(), tick.red());
    window->STList->setCellCheck(0, 0, false);
    const QColor arrow = pixel(30, 19);
    EXPECT_GT(arrow.red(), arrow.blue());
    EXPECT_EQ(pixel(5, 35), QColor(Qt::white));
    // In hex this is 0x7F9DB9, the same colour the task fields have as their BorderColor.
    EXPECT_EQ(pixel(0, 20), QColor(127, 157, 185));
}
