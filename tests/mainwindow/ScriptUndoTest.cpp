#include "ScriptViewFixture.h"

#include "mainwindow/OutlinePages.h"

// Undo and Redo of the script field's entries in the main window: the field, the step row and the view.
class ScriptUndo : public ScriptViewFixture
{
};

TEST_F(ScriptUndo, anElementChangeUndoesAndRedoesIntoTheStepRow)
{
    makeSteps({{"BOB", 3}}, 0);
    script->updateCharPos(4, false);
    script->formatting().elements().changeElement(QString(QChar(13)));
    ASSERT_EQ(undoNames(), QStringList{"Element Change"});
    const QString opened = script->Text();

    // The replay leaves no scene update of its own raised: the flag is as it found it, or held by a
    // rebuild of the scene list that its timer started meanwhile on a slow machine.
    const bool updatingBefore = Methods::updatingScenes;
    window->uMgr->Undo();
    EXPECT_EQ(script->Text(), QStringLiteral("BOB"));
    EXPECT_EQ(window->OutlineList->Cell(0, 6), QStringLiteral("BOB"));
    EXPECT_TRUE(Methods::updatingScenes == updatingBefore ||
                window->scriptPage().sceneListPanel().SceneListThread->isRunning());

    window->uMgr->Redo();
    EXPECT_EQ(script->Text(), opened);
    EXPECT_EQ(window->OutlineList->Cell(0, 6), opened);
    EXPECT_EQ(undoNames(), QStringList{"Element Change"});
}

TEST_F(ScriptUndo, aScriptModeChangeTogglesTheModeBothWays)
{
    makeSteps({{"INT. HOUSE", 1}, {"Bob runs.", 2}}, 0);
    switchMode(true);
    const QString whole = script->Text();

    window->uMgr->Undo();
    EXPECT_FALSE(script->FullContentMode);
    EXPECT_EQ(script->Text(), QStringLiteral("INT. HOUSE"));
    window->uMgr->Redo();
    EXPECT_TRUE(script->FullContentMode);
    EXPECT_EQ(script->Text(), whole);
    EXPECT_EQ(undoNames(), QStringList{"Script Mode Change"});
}

// The text put back by Undo reaches the window as typing does: the cards and PowerView are stale again.
TEST_F(ScriptUndo, undoneTypingMarksTheViewsOfTheTextStale)
{
    makeSteps({{"BOB", 3}}, 0);
    script->updateCharPos(4, false);
    QTest::keyClicks(script, QStringLiteral("BY"));
    ASSERT_EQ(script->Text(), QStringLiteral("BOBBY"));
    for (const bool undo : {true, false}) {
        SCOPED_TRACE(undo ? "undo" : "redo");
        Methods::ProjectModified = false;
        Methods::setViews[OutlinePages::cards] = true;
        Methods::setViews[OutlinePages::powerView] = true;
        undo ? window->uMgr->Undo() : window->uMgr->Redo();
        EXPECT_EQ(script->Text(), QLatin1String(undo ? "BOB" : "BOBBY"));
        EXPECT_TRUE(Methods::ProjectModified);
        EXPECT_FALSE(Methods::setViews.value(OutlinePages::cards));
        EXPECT_FALSE(Methods::setViews.value(OutlinePages::powerView));
    }
}
