#include "WriterSession.h"

#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/tasks/StoryTaskPanel.h"
#include "undo/UndoableListbox.h"

// The status bar tells of the list as it stands once a command that edits the list has ended, not as
// the command found it.

namespace {

QStringList sectionTexts(const OutlineWindow& w)
{
    QStringList texts;
    for (const sbSection& section : w.StatusBar->sections())
        texts << section.label;
    return texts;
}

} // namespace

WRITER_SCENARIO(StatusAfterListEdits, aDeletedStoryTaskLeavesTheCountsOfTheTasksLeft)
{
    OutlineWindow& w = window();
    showPage(OutlinePages::storyTasks);
    // A project starts with one empty task.
    clickToEnd(*w.storyTaskPanel().STTitleField);
    type(QStringLiteral("Outline act one"));
    for (const char* task : {"Name the dog", "Research harbours", "Cut the prologue"}) {
        clickButton(*w.bottomToolbar, QStringLiteral("add"));
        type(QLatin1String(task));
    }
    ASSERT_EQ(w.STList->ListCount(), 4);
    clickRow(*w.STList, 1);
    EXPECT_TRUE(sectionTexts(w).contains(QStringLiteral("Task 2 of 4")));

    clickButton(*w.bottomToolbar, QStringLiteral("delete"));
    ASSERT_EQ(w.STList->ListCount(), 3);
    const QStringList texts = sectionTexts(w);
    const std::string shown = texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Task 2 of 3"))) << shown;
    EXPECT_TRUE(texts.contains(QStringLiteral("3 To Do"))) << shown;
}

// The pasted step is named under its own number once the steps are numbered again, and the paste stays
// one undo entry.
WRITER_SCENARIO(StatusAfterListEdits, aPastedStepIsNamedUnderItsOwnNumber)
{
    OutlineWindow& w = window();
    showPage(OutlinePages::outline);
    clickToEnd(*w.stepFields().TitleField);
    type(QStringLiteral("EXT. HARBOUR - NIGHT"));
    // The first added step brings the tip of the day, which is then out of the way.
    answerTipOfTheDay();
    hold(Qt::Key_K, Qt::ControlModifier);
    type(QStringLiteral("INT. OFFICE - DAY"));
    clickRow(*w.OutlineList, 0);

    ASSERT_TRUE(choose(QStringLiteral("EditCopyStep")));
    ASSERT_TRUE(choose(QStringLiteral("EditPasteStep")));
    settle();
    ASSERT_EQ(w.OutlineList->ListCount(), 3);
    EXPECT_EQ(w.OutlineList->ListIndex(), 1);
    EXPECT_EQ(w.StatusBar->label(), QStringLiteral("2.  EXT. HARBOUR - NIGHT"));

    EXPECT_EQ(undo(), QStringLiteral("Undo Paste Step"));
    EXPECT_EQ(w.OutlineList->ListCount(), 2);
}
