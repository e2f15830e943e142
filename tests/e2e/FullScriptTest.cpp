#include "ProjectView.h"
#include "WriterSession.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoableListbox.h"

namespace {

const QStringList scenes = {QStringLiteral("INT. STATION - NIGHT\rA train pulls in."),
                            QStringLiteral("EXT. PLATFORM - NIGHT\rAnna waits."),
                            QStringLiteral("INT. CAFE - DAY\rCoffee steams.")};

// Every paragraph of the steps, in an order of their own: a move changes where they are, never what.
QStringList paragraphsOf(const QStringList& steps)
{
    QStringList all = steps.join(QLatin1Char('\r')).split(QLatin1Char('\r'), Qt::SkipEmptyParts);
    all.sort();
    return all;
}

} // namespace

WRITER_SCENARIO(FullScript, eachStepKeepsItsOwnScriptThroughEditsAMovedSceneAndUndo)
{
    using ProjectView::fullScriptSteps;
    using ProjectView::stepScripts;
    OutlineWindow& w = window();
    CanvasField& script = *w.scriptPage().ScriptField;

    // Three steps, one scene each, written step by step on the script page.
    showPage(OutlinePages::script);
    for (int step = 0; step < scenes.size(); ++step) {
        if (step == 1)
            answerTipOfTheDay();
        if (step > 0)
            hold(Qt::Key_K, Qt::ControlModifier);
        const QStringList lines = scenes.at(step).split(QLatin1Char('\r'));
        type(lines.at(0));
        press(Qt::Key_Return);
        type(lines.at(1));
    }

    choose(QStringLiteral("ScriptViewFullScript"));
    settle();
    ASSERT_TRUE(script.FullContentMode);
    EXPECT_EQ(fullScriptSteps(script), scenes);
    EXPECT_EQ(w.scriptPage().sceneListPanel().SceneList->ListCount(), 3);
    const QString joined = script.Text();

    // A paragraph added at the end of the first step stays in that step.
    press(Qt::Key_Home, Qt::ControlModifier);
    press(Qt::Key_Down);
    press(Qt::Key_End);
    press(Qt::Key_Return);
    type(QStringLiteral("Doors open."));
    EXPECT_EQ(fullScriptSteps(script).value(0), scenes.at(0) + QStringLiteral("\rDoors open."));
    EXPECT_EQ(fullScriptSteps(script).mid(1), scenes.mid(1));

    // A deletion from the first step into the second leaves three steps, the third untouched.
    press(Qt::Key_Left);
    for (int i = 0; i < 5 + 1 + 5; ++i)
        press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_Delete);
    const QStringList afterDeletion = fullScriptSteps(script);
    ASSERT_EQ(afterDeletion.size(), 3);
    EXPECT_EQ(afterDeletion.at(2), scenes.at(2));
    EXPECT_FALSE(afterDeletion.join(QString()).contains(QStringLiteral("open.")));

    // The last scene moved up with the console.
    clickRow(*w.scriptPage().sceneListPanel().SceneList, 2);
    clickButton(*w.bottomToolbar, QStringLiteral("up"));
    const QStringList afterMove = fullScriptSteps(script);
    const QString moved = afterMove.join(QLatin1Char('\r'));
    EXPECT_LT(moved.indexOf(QStringLiteral("INT. CAFE")), moved.indexOf(QStringLiteral("Anna waits.")))
        << afterDeletion.join(QStringLiteral(" | ")).toStdString() << " => " << moved.toStdString();
    EXPECT_EQ(paragraphsOf(afterMove), paragraphsOf(afterDeletion));

    // Back to step by step: each step holds exactly its part of the full script.
    choose(QStringLiteral("ScriptViewStepByStep"));
    settle();
    ASSERT_FALSE(script.FullContentMode);
    EXPECT_EQ(stepScripts(w), afterMove);
    EXPECT_EQ(script.Text(), afterMove.value(w.OutlineList->ListIndex()));

    // Undo takes the mode change, the move, the deletion and the typing back.
    QStringList undone;
    for (int i = 0; i < 40 && stepScripts(w) != scenes && itemEnabled(QStringLiteral("EditUndo")); ++i)
        undone << undo();
    EXPECT_EQ(stepScripts(w), scenes) << undone.join(QStringLiteral(", ")).toStdString();
    if (script.FullContentMode) {
        EXPECT_EQ(script.Text(), joined);
    }
}
