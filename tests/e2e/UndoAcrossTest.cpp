/*
 * Plays one long run of edits, first on the steps and then in the script, and checks that the Edit
 * menu can take all of it back and bring it again. Two snapshots of the project's content frame
 * the run: one before the first key, one after the last edit. Undoing until the menu offers
 * nothing must give the first, redoing until it offers nothing must give the second, and the names
 * collected on the way must match the order of the edits.
 */
#include "ProjectView.h"
#include "WriterSession.h"

#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoableListbox.h"

WRITER_SCENARIO(UndoAcross, everyActionGoesBackAndComesAgainThroughTheEditMenu)
{
    using ProjectView::content;
    OutlineWindow& w = window();
    const QStringList fresh = content(w);
    EXPECT_EQ(itemText(QStringLiteral("EditUndo")), QStringLiteral("Can't Undo"));

    type(QStringLiteral("Winter"));
    answerTipOfTheDay();
    hold(Qt::Key_K, Qt::ControlModifier);
    type(QStringLiteral("Spring"));
    clickButton(*w.bottomToolbar, QStringLiteral("up"));
    EXPECT_EQ(w.OutlineList->ListIndex(), 0) << "the moved step stays selected";

    showPage(OutlinePages::script);
    type(QStringLiteral("INT. BARN - DAY"));
    press(Qt::Key_Return);
    type(QStringLiteral("Snow falls on the old roof"));
    // The last word, selected from the keyboard and deleted.
    press(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_Delete);
    // A new paragraph made a Character by its element shortcut.
    press(Qt::Key_Return);
    press(Qt::Key_3, Qt::ControlModifier);
    type(QStringLiteral("BEN"));
    // The name made italic, copied, and pasted with its style into the next paragraph.
    press(Qt::Key_Home, Qt::ShiftModifier);
    clickButton(*w.commandSurface().topToolbar, QStringLiteral("italic"));
    press(Qt::Key_C, Qt::ControlModifier);
    // End drops the selection that the copy needed, so Return starts a paragraph after the name.
    press(Qt::Key_End);
    press(Qt::Key_Return);
    press(Qt::Key_V, Qt::ControlModifier);
    const QList<ProjectView::Paragraph> paragraphs = ProjectView::paragraphs(*w.scriptPage().ScriptField);
    // Stops the test here on a wrong count, since the at() calls below need indexes 1 to 3.
    ASSERT_EQ(paragraphs.size(), 4);
    EXPECT_EQ(paragraphs.at(1).text, QStringLiteral("Snow falls on the old"))
        << "the deletion takes its space";
    EXPECT_EQ(paragraphs.at(2), (ProjectView::Paragraph{3, QStringLiteral("BEN")}));
    EXPECT_EQ(paragraphs.at(3).text, QStringLiteral("BEN"));
    EXPECT_TRUE(w.scriptPage().ScriptField->characterFields(w.scriptPage().ScriptField->textLength()).italic)
        << "the paste keeps the copy's style";
    // A paragraph setting from the Format menu.
    choose(QStringLiteral("LineSpacing3"));
    settle();

    // A look at the outline page has the window keep what the script page shows.
    showPage(OutlinePages::outline);
    const QStringList written = content(w);
    // If the snapshot missed the edits, the two comparisons with it and with the fresh one would
    // prove nothing.
    ASSERT_NE(written, fresh);

    QStringList undone;
    // The bound ends the loop should the menu never run out; 15 undos are expected.
    for (int i = 0; i < 60 && itemEnabled(QStringLiteral("EditUndo")); ++i) {
        undone << undo();
        EXPECT_TRUE(itemEnabled(QStringLiteral("FileSave"))) << "after " << undone.last().toStdString();
    }
    EXPECT_EQ(itemText(QStringLiteral("EditUndo")), QStringLiteral("Can't Undo"));
    // Newest first. Return counts as an Element Change of its own, so Return and then Ctrl+3 give
    // two in a row before BEN is typed, while selecting and copying leave no entry.
    const QStringList named = {"Undo Line Spacing",   "Undo Paste",    "Undo Element Change",
                               "Undo Italic",         "Undo Typing",   "Undo Element Change",
                               "Undo Element Change", "Undo Delete",   "Undo Typing",
                               "Undo Element Change", "Undo Typing",   "Undo Move Step Up",
                               "Undo Typing",         "Undo Add Step", "Undo Typing"};
    EXPECT_EQ(undone, named);
    EXPECT_EQ(content(w), fresh);

    QStringList redone;
    for (int i = 0; i < 60 && itemEnabled(QStringLiteral("EditRedo")); ++i)
        redone << redo();
    EXPECT_EQ(itemText(QStringLiteral("EditRedo")), QStringLiteral("Can't Redo"));
    QStringList renamed;
    // Redo runs oldest first, so the list is walked backwards: it begins with "Redo Typing" for
    // Winter and ends with "Redo Line Spacing".
    for (auto name = named.crbegin(); name != named.crend(); ++name)
        renamed << QString(*name).replace(QStringLiteral("Undo "), QStringLiteral("Redo "));
    EXPECT_EQ(redone, renamed);
    showPage(OutlinePages::outline);
    EXPECT_EQ(content(w), written);
}
