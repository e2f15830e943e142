#include "OutputSession.h"
#include "ProjectView.h"
#include "WriterSession.h"

#include "controls/StatusBarClass.h"
#include "dialogs/find/FindWindow.h"
#include "editor/CanvasField.h"
#include "editor/FieldViewport.h"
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

// A Final Draft script of that many scenes, each about a page long.
QByteArray finalDraftScript(int scenes)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
                     "<FinalDraft DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>\n";
    const auto paragraph = [&xml](const char* type, const QString& text) {
        xml +=
            "<Paragraph Type=\"" + QByteArray(type) + "\"><Text>" + text.toUtf8() + "</Text></Paragraph>\n";
    };
    for (int scene = 1; scene <= scenes; ++scene) {
        paragraph("Scene Heading", QStringLiteral("INT. ROOM %1 - DAY").arg(scene));
        for (int beat = 1; beat <= 4; ++beat) {
            paragraph("Action",
                      QStringLiteral("Anna crosses the room once more, beat %1, and stops at the window, "
                                     "where the light of the street falls on the floor.")
                          .arg(beat));
            paragraph("Character", QStringLiteral("ANNA"));
            paragraph("Dialogue", QStringLiteral("Nobody comes up these stairs at this hour, not even you."));
        }
    }
    return xml + "</Content></FinalDraft>\n";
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

// A script imported in steps, then a scene heading typed at the end of the full script: Go To and a click
// on a row of the scene list still bring their scene into view, with its step in the status bar.
WRITER_SCENARIO_OF(OutputSession, FullScript, followsGoToAndTheSceneListAfterAHeadingTypedAtTheEnd)
{
    constexpr int imported = 12;
    const QString path = documents() + QStringLiteral("/Long.fdx");
    writeBytes(path, finalDraftScript(imported));
    ASSERT_EQ(importThroughDialog(path, finalDraftRow).text, QString());
    OutlineWindow& w = window();
    ASSERT_EQ(w.OutlineList->ListCount(), imported);
    ASSERT_TRUE(choose(QStringLiteral("ScriptViewFullScript")));
    settle();
    CanvasField& script = *w.scriptPage().ScriptField;
    ASSERT_TRUE(script.FullContentMode);

    // The writer pauses after each Return, long enough for the scene list to catch up.
    clickToEnd(script);
    press(Qt::Key_Return);
    settle();
    type(QStringLiteral("INT. GARAGE - NIGHT"));
    press(Qt::Key_Return);
    settle();
    type(QStringLiteral("The engine ticks as it cools."));
    settle();

    Listbox& scenes = *w.scriptPage().sceneListPanel().SceneList;
    ASSERT_EQ(scenes.ListCount(), imported + 1) << "the typed heading starts a scene";
    const auto rowOfStep = [&scenes](int step) {
        for (int row = 0; row < scenes.ListCount(); ++row)
            if (scenes.Cell(row, 3).toInt() == step)
                return row;
        return -1;
    };
    // The scene's heading is on screen, the caret in its step and the status bar names that step.
    const auto shows = [&](int step) {
        SCOPED_TRACE(step);
        const int row = rowOfStep(step);
        EXPECT_EQ(scenes.ListIndex(), row);
        EXPECT_EQ(script.getStepNumber(script.SelStart), step);
        const auto [first, last] = script.viewport().linesInView();
        const int heading = script.getLine(scenes.Cell(row, 4).toInt());
        EXPECT_TRUE(heading >= first && heading <= last)
            << "the heading's line " << heading << " lies outside lines " << first << " to " << last;
        EXPECT_TRUE(w.StatusBar->label().startsWith(QStringLiteral("Step %1:").arg(step)))
            << w.StatusBar->label().toStdString();
    };

    press(Qt::Key_G, Qt::ControlModifier);
    FindWindow& find = FindWindow::instance();
    ASSERT_TRUE(waitUntil([&find] { return find.isActiveWindow(); }));
    type(QStringLiteral("6"));
    press(Qt::Key_Return);
    settle();
    shows(6);

    clickRow(scenes, rowOfStep(3));
    shows(3);
}
