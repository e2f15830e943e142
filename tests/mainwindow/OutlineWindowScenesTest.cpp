/*
 * Drives the commands that add, delete and reorder scenes in the full script, and checks the
 * joined text, the undo entry and the messages they leave. The fixture joins three steps into one
 * text and replaces both modal dialogs: refusals land in shownMessages, and the delete question is
 * counted and answered from the answer field. Deleting is asynchronous, so a test calls
 * waitForTheAnswer before it looks at the text. On the cards page the card is maximised first,
 * with the deletion parked in GlitchAction.
 */
#include "ScriptViewFixture.h"

#include "app/MethodsMessages.h"
#include "app/MsgWindow.h"
#include "controls/DragCanvas.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

namespace {

// The full script of three steps: "INT. ONE\r" 1-9, "Bob runs.\r" 10-19, "EXT. THREE\r" 20-30.
class Scenes : public ScriptViewFixture
{
protected:
    void SetUp() override
    {
        ScriptViewFixture::SetUp();
        makeSteps({{"INT. ONE", 1}, {"Bob runs.", 2}, {"EXT. THREE", 1}}, 0);
        switchMode(true);
        // Entering full script mode records an undo entry of its own; the reset leaves undoNames()
        // with just what the tested command adds.
        window->uMgr->Reset();
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            shownMessages << box.TitleText->text() + QStringLiteral(" / ") + box.ExplanationText->text();
        });
        // Clicks the button whose text equals answer, read when the box opens, so a test can
        // change answer between two questions.
        Methods::setConfirmRunner([this](QMessageBox& box) {
            ++questions;
            for (QAbstractButton* button : box.buttons())
                if (button->text() == answer)
                    button->click();
        });
    }

    void TearDown() override
    {
        // Both runners capture this fixture and would outlive it if they were not emptied here.
        Methods::setConfirmRunner({});
        MsgWindow::setModalRunner({});
        ScriptViewFixture::TearDown();
    }

    // The question is put once the caller has returned; it has been answered when none is pending.
    void waitForTheAnswer()
    {
        // qWaitFor keeps the event loop running, which the posted question needs, and gives up
        // after five seconds with a failure.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window->scriptPage().sceneDeletePending; }, 5000));
    }

    QStringList shownMessages;
    QString answer = QStringLiteral("Yes");
    int questions = 0;
};

} // namespace

TEST_F(Scenes, aNewHeadingStartsAfterTheChosenScene)
{
    struct Case
    {
        int chosen;
        QString text;
    };
    // Row 1 is a step that opens with action, not a heading, yet it has a row of its own: the new
    // empty paragraph goes in after its break at 19.
    const Case cases[] = {
        {0, "INT. ONE\r\rBob runs.\rEXT. THREE\r"},
        {1, "INT. ONE\rBob runs.\r\rEXT. THREE\r"}, // beside the last row: before its scene
        {2, "INT. ONE\rBob runs.\rEXT. THREE\r\r"},
    };
    for (const Case& c : cases) {
        makeSteps({{"INT. ONE", 1}, {"Bob runs.", 2}, {"EXT. THREE", 1}}, 0);
        switchMode(true);
        window->uMgr->Reset();
        window->scriptPage().sceneListPanel().SceneList->setListIndex(c.chosen);
        window->scriptPage().addScene();
        EXPECT_EQ(script->Text().replace(QChar(13), u'|').toStdString(),
                  QString(c.text).replace(QChar(13), u'|').toStdString())
            << c.chosen;
        EXPECT_EQ(script->formatting().elements().getCurrentElement(), 1) << c.chosen;
        EXPECT_EQ(undoNames(), QStringList{"Element Change"}) << c.chosen;
    }
}

TEST_F(Scenes, commandsOutsideScriptModeAreRefused)
{
    script->ScriptFormat = false;
    const QString text = script->Text();
    window->scriptPage().addScene();
    window->scriptPage().deleteScene(true);
    window->scriptPage().sceneListPanel().SceneList->setListIndex(0);
    // The drag handler returns true for a refused move as well, so the result does not tell
    // whether a scene moved; the flag and the text do.
    EXPECT_TRUE(window->scriptPage().SceneList_DragReorderRows(2));
    EXPECT_EQ(
        shownMessages,
        QStringList(
            {"Add Scene Disabled / You cannot add a scene unless the script field is in Script Mode.",
             "Delete Scene Disabled / You cannot delete a scene unless the script field is in Script "
             "Mode.",
             "Move Scene Disabled / You cannot move a scene unless the script field is in Script Mode."}));
    EXPECT_FALSE(window->scriptPage().sceneListPanel().dragReorderScenes);
    EXPECT_EQ(script->Text(), text);
    EXPECT_TRUE(undoNames().isEmpty());
}

TEST_F(Scenes, deletingAsksOnceAndNoKeepsTheText)
{
    const QString text = script->Text();
    script->updateCharPos(23, false);
    answer = QStringLiteral("No");
    window->scriptPage().deleteScene(true);
    window->scriptPage().deleteScene(true); // Ctrl+L held: the next tick while the question waits
    waitForTheAnswer();
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(script->Text(), text);
    EXPECT_FALSE(script->TextSelected);

    answer = QStringLiteral("Yes");
    window->scriptPage().deleteScene(true);
    waitForTheAnswer();
    EXPECT_EQ(questions, 2);
    EXPECT_FALSE(script->Text().contains(QLatin1String("THREE")));
    EXPECT_EQ(undoNames(), QStringList{"Delete Scene"});
}

TEST_F(Scenes, deletingBeforeTheFirstSceneFindsNone)
{
    // The first heading starts at 11, after "Bob runs.\r", so position 2 has no heading before it
    // and the command ends in a message, with no question to wait for.
    makeSteps({{"Bob runs.", 2}, {"INT. TWO", 1}}, 0);
    switchMode(true);
    script->updateCharPos(2, false);
    window->scriptPage().deleteScene(true);
    EXPECT_EQ(shownMessages, QStringList{"Cannot Delete Scene / This step has no scenes."});
}

TEST_F(Scenes, deletingOnTheCardsPageMaximisesTheCardFirst)
{
    window->TabsPanel->setCurrentIndex(8);
    window->scriptPage().sceneListPanel().SceneList->setListIndex(2);
    window->scriptPage().deleteScene(true);
    EXPECT_FALSE(window->scriptPage().sceneDeletePending) << "no question before the card is maximised";
    EXPECT_EQ(window->deferredActions().GlitchAction, "DeleteSceneCard");
    EXPECT_TRUE(window->stepCardsPanel().CardCanvas->animating) << "the card is being maximised";
    EXPECT_EQ(questions, 0);

    // The animation's end posts the second phase.
    window->stepCardsPanel().CardCanvas->maximized = true;
    // The argument false marks the second phase: with the card maximised it goes on to the
    // question instead of starting another animation.
    window->scriptPage().deleteScene(false);
    waitForTheAnswer();
    EXPECT_EQ(questions, 1);
    EXPECT_NE(window->deferredActions().GlitchAction, "DeleteSceneCard");
    EXPECT_FALSE(script->Text().contains(QLatin1String("THREE")));
    EXPECT_EQ(undoNames(), QStringList{"Delete Scene Card"});
    window->stepCardsPanel().CardCanvas->maximized = false;
}

TEST_F(Scenes, draggingARowMovesItsScene)
{
    // One step of three scenes: rows at 1, 15 and 29.
    const QString text = QStringLiteral("INT. ONE\rOne.\rEXT. TWO\rTwo.\rINT. THREE\rThree.");
    // A format record sits on the break before the paragraph it describes. The break at 9 ends
    // "INT. ONE", so its element 2 applies to "One." from 10; the break at 14 carries element 1
    // for the heading at 15. The opening paragraph has no break before it, hence firstRecord(1).
    QString style = firstRecord(1);
    for (const auto& [position, element] : {std::pair{9, 2}, {14, 1}, {23, 2}, {28, 1}, {39, 2}})
        style += QString::number(position) + QStringLiteral("|0000000000000") + QString::number(element) +
                 QStringLiteral("100100.000.00¬");
    struct Case
    {
        int dragged;
        int target;
        QString text;
    };
    const Case cases[] = {
        {1, 0, "EXT. TWO\rTwo.\rINT. ONE\rOne.\rINT. THREE\rThree.\r"},
        {0, 1,
         "EXT. TWO\rTwo.\rINT. ONE\rOne.\rINT. THREE\rThree.\r"}, // beside the last row: before its scene
    };
    for (const Case& c : cases) {
        makeSteps({{text, 1}}, 0);
        // The style must be in column 7 before the switch, since the join works from the stored
        // steps; the three rows checked below depend on the headings it marks.
        window->OutlineList->setCell(0, 7, style);
        switchMode(true);
        window->uMgr->Reset();
        ASSERT_EQ(window->scriptPage().sceneListPanel().SceneList->ListCount(), 3);
        window->scriptPage().sceneListPanel().SceneList->setListIndex(c.dragged);
        EXPECT_TRUE(window->scriptPage().SceneList_DragReorderRows(c.target));
        EXPECT_TRUE(window->scriptPage().sceneListPanel().dragReorderScenes);
        EXPECT_EQ(script->Text().replace(QChar(13), u'|').toStdString(),
                  QString(c.text).replace(QChar(13), u'|').toStdString())
            << c.dragged << " to " << c.target;
        EXPECT_EQ(undoNames(), QStringList{"Move Scene"});
        // A move leaves this flag set; lowered by hand, it shows a fresh result in the next round
        // and in the drop below.
        window->scriptPage().sceneListPanel().dragReorderScenes = false;
    }
    // A drop onto its own row does nothing.
    const QString before = script->Text();
    window->scriptPage().sceneListPanel().SceneList->setListIndex(1);
    EXPECT_TRUE(window->scriptPage().SceneList_DragReorderRows(1));
    EXPECT_EQ(script->Text(), before);
    EXPECT_FALSE(window->scriptPage().sceneListPanel().dragReorderScenes);
}

TEST_F(Scenes, theDeferredSecondPhaseDeletesTheSceneAtTheCaretNotTheChosenCard)
{
    window->TabsPanel->setCurrentIndex(8);
    window->stepCardsPanel().CardCanvas->maximized = true;
    // The card index names the first scene while the caret stands in the third, so the text that
    // disappears shows which of the two decides.
    window->stepCardsPanel().CardCanvas->currentIndex = 0;
    script->updateCharPos(23, false);
    window->deferredActions().GlitchAction = QStringLiteral("DeleteSceneCard");
    window->GlitchTimer_Action();
    waitForTheAnswer();
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(script->Text().contains(QLatin1String("INT. ONE")));
    EXPECT_FALSE(script->Text().contains(QLatin1String("THREE")));
    EXPECT_EQ(undoNames(), QStringList{"Delete Scene Card"});
    window->stepCardsPanel().CardCanvas->maximized = false;
}
