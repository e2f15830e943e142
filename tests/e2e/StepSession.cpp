/*
 * Drives the outline and script pages by clicks, keys and menu commands, and checks the result by
 * comparing the script field's paragraphs. The helpers pass nothing to each other but the window's
 * state, so a cut or an undo acts on whatever view, caret and history the calls before it left.
 */
#include "StepSession.h"

#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoableListbox.h"

using ProjectView::Paragraph;
using ProjectView::paragraphs;

void StepSession::clickStep(int row)
{
    showPage(OutlinePages::outline);
    clickRow(*window().OutlineList, row);
    showPage(OutlinePages::script);
    settle();
}

void StepSession::toStepOnesFirstLine(bool fullScript)
{
    chooseView(fullScript);
    clickStep(0);
    // Row 0 is step 1. The full script holds other steps too, so the caret must travel to this
    // one; alone in the field, the step starts at the top.
    if (fullScript)
        toStartOfStep(1);
    else
        caretToTop();
}

void StepSession::cutToEndOfLine()
{
    press(Qt::Key_End, Qt::ShiftModifier);
    ASSERT_TRUE(choose(QStringLiteral("EditCut")));
    settle();
}

QList<Paragraph> StepSession::fullScriptFromTheSteps()
{
    chooseView(false);
    chooseView(true);
    return paragraphs(scriptField());
}

void StepSession::undoAll()
{
    // The cap ends the loop should the menu item never turn disabled; a history over 200 commands
    // would be undone only in part.
    for (int i = 0; i < 200 && itemEnabled(QStringLiteral("EditUndo")); ++i)
        undo();
    settle();
}

void StepSession::redoAll()
{
    for (int i = 0; i < 200 && itemEnabled(QStringLiteral("EditRedo")); ++i)
        redo();
    settle();
}

void StepSession::addThirdStepOpeningWithTheCue(const QString& cue)
{
    openSample(OutlinePages::outline);
    clickRow(*window().OutlineList, 1);
    answerTipOfTheDay();
    clickButton(*window().bottomToolbar, QStringLiteral("add"));
    settle();
    showPage(OutlinePages::script);
    click(scriptField(), QPoint(scriptField().width() / 2, 10));
    press(Qt::Key_3, Qt::ControlModifier);
    type(cue);
}

void StepSession::expectSavedAndReopened(const QList<Paragraph>& expected)
{
    saveAndReopenInTheFullScript(QStringLiteral("Edge.slp"));
    EXPECT_EQ(paragraphs(scriptField()), expected);
}

void StepSession::expectUndoneAndRedone(const QList<Paragraph>& before, const QList<Paragraph>& after)
{
    // One undo must span the whole difference between the two lists.
    undo();
    settle();
    EXPECT_EQ(paragraphs(scriptField()), before);
    redo();
    settle();
    EXPECT_EQ(paragraphs(scriptField()), after);
}
