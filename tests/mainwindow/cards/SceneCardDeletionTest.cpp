#include "../ScriptViewFixture.h"

#include "app/MethodsMessages.h"
#include "app/MsgWindow.h"
#include "controls/DragCanvas.h"
#include "controls/DragTimer.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

namespace {

// The full script of three scenes on the scene cards, the third chosen; questions answered "Yes".
class SceneCardDeletion : public ScriptViewFixture
{
protected:
    void SetUp() override
    {
        ScriptViewFixture::SetUp();
        makeSteps({{"INT. ONE", 1}, {"Bob runs.", 2}, {"EXT. THREE", 1}}, 0);
        switchMode(true);
        window->uMgr->Reset();
        Methods::setConfirmRunner([this](QMessageBox& box) {
            ++questions;
            for (QAbstractButton* button : box.buttons())
                if (button->text() == QLatin1String("Yes"))
                    button->click();
        });
        cards = window->stepCardsPanel().CardCanvas;
        cards->setGeometry(0, 0, 400, 300);
        cards->Event_Open();
        window->TabsPanel->setCurrentIndex(8);
        window->scriptPage().sceneListPanel().SceneList->setListIndex(2);
        window->stepCardsPanel().loadCards(true);
    }

    void TearDown() override
    {
        Methods::setConfirmRunner({});
        ScriptViewFixture::TearDown();
    }

    // Lets the event loop run until the condition holds, within a bound no loaded machine reaches.
    template <class Condition> bool waitFor(Condition condition) { return QTest::qWaitFor(condition, 5000); }

    DragCanvas* cards = nullptr;
    int questions = 0;
};

} // namespace

TEST_F(SceneCardDeletion, theQuestionWaitsForTheCardToGrow)
{
    ASSERT_TRUE(cards->SceneMode);
    window->scriptPage().deleteScene(true);
    EXPECT_TRUE(cards->animating);
    EXPECT_EQ(questions, 0);
    ASSERT_TRUE(waitFor([this] { return questions == 1; }));
    EXPECT_NE(window->deferredActions().GlitchAction, QStringLiteral("DeleteSceneCard"));
    EXPECT_FALSE(script->Text().contains(QLatin1String("THREE")));
}

TEST_F(SceneCardDeletion, aRefillDuringTheGrowKeepsEveryCardAndTheDeletionWaiting)
{
    window->scriptPage().deleteScene(true);
    ASSERT_TRUE(cards->animating);
    window->stepCardsPanel().loadCards(true);
    // With its timer stopped the grow can no longer end in a maximised card or a question.
    EXPECT_FALSE(cards->myTimer->isActive());
    EXPECT_FALSE(cards->animating);
    EXPECT_FALSE(cards->maximized);
    EXPECT_EQ(cards->cards().size(), 3u);
    EXPECT_EQ(window->deferredActions().GlitchAction, QStringLiteral("DeleteSceneCard"));
    EXPECT_EQ(questions, 0);
    EXPECT_TRUE(script->Text().contains(QLatin1String("THREE")));
}
