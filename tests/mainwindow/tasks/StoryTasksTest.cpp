#include "../ShellFixture.h"

#include "editor/CanvasField.h"
#include "mainwindow/tasks/StoryTasks.h"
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
    type(*window->STTitleField, "First");
    StoryTasks::addTask(*window);
    EXPECT_EQ(titles(), QStringList({"First", ""}));
    EXPECT_EQ(window->STList->ListIndex(), 1);
    type(*window->STTitleField, "Second");
    StoryTasks::addTask(*window);
    EXPECT_EQ(titles(), QStringList({"First", "Second", ""}));
    StoryTasks::deleteTask(*window);
    EXPECT_EQ(titles(), QStringList({"First", "Second"}));
    EXPECT_EQ(window->STList->ListIndex(), 1);
    EXPECT_EQ(undoTexts(), QStringList({"Add Task", "Add Task", "Delete Task"}));
}

TEST_F(StoryTaskList, theOnlyTaskIsEmptiedAndKeepsItsMark)
{
    window->STList->setCellCheck(0, 0, true);
    type(*window->STTitleField, "Settle the ending");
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
    type(*window->STTitleField, "One");
    StoryTasks::addTask(*window);
    window->EditUndo();
    EXPECT_EQ(window->STList->ListCount(), 1);
    EXPECT_EQ(window->STList->ListIndex(), 0);
    EXPECT_EQ(window->STTitleField->Text(), "One");
}
