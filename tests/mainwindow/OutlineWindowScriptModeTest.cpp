/*
 * Switches the script field between one step and the full script, and checks text, caret, step
 * numbers, formats, undo names and tab titles on both sides. Entering joins the outline's steps,
 * closing each with a carriage return; leaving puts the caret's step back in the field and selects
 * it in the outline if needed. Switches can be undone, so some tests also walk the undo list and
 * compare saved text and style. Positions count from 1, and position p in a step starting at s
 * becomes p - s + 1.
 */
#include "ScriptViewFixture.h"

#include "controls/StatusBarClass.h"
#include "controls/pTabClass.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/VerticalScrollbar.h"
#include "support/StoredFormat.h"

#include <QApplication>
#include <QRandomGenerator>

namespace {

class ScriptModes : public ScriptViewFixture
{
protected:
    QString tabTitle(int index) const
    {
        return window->commandSurface().panelToolbar->Tabs[static_cast<std::size_t>(index)]->Text;
    }
};

// The progress value the status bar shows at each of its paints, and the paints of a widget on the page.
class PaintWatch : public QObject
{
public:
    PaintWatch(StatusBarClass& bar, QWidget& onPage) : mBar(bar), mOnPage(onPage)
    {
        bar.installEventFilter(this);
        onPage.installEventFilter(this);
    }

    // A filter runs before the widget handles the event, so the value noted is the one about to be
    // drawn; returning false lets the paint go on.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == &mBar)
            barValues << mBar.getValue();
        else if (event->type() == QEvent::Paint && watched == &mOnPage)
            ++pagePaints;
        return false;
    }

    QList<int> barValues;
    int pagePaints = 0;

private:
    StatusBarClass& mBar;
    QWidget& mOnPage;
};

} // namespace

TEST_F(ScriptModes, enteringShowsEveryProgressStepAndPaintsThePageOnceAfterTheJoin)
{
    makeSteps({{"INT. HOUSE", 1}, {"Bob runs.", 2}, {"EXT. YARD", 1}, {"Rain.", 2}, {"", 2}}, 0);
    window->resize(1000, 800);
    // Shown and painted before the watch starts, so the first exposure is not counted as part of
    // the switch.
    window->show();
    QApplication::processEvents();
    PaintWatch watch(*window->StatusBar, *window->scriptPage().ScriptvScrollbar);
    switchMode(true);
    EXPECT_EQ(watch.barValues, QList<int>({1, 2, 3, 4})) << "the last step leaves the full bar as it is";
    // The page has not painted by the time the switch returns; its paint waits for the event loop
    // below.
    EXPECT_EQ(watch.pagePaints, 0);
    QApplication::processEvents();
    EXPECT_GE(watch.pagePaints, 1);
}

TEST_F(ScriptModes, enteringJoinsTheWorkedExampleAsOneUndoEntry)
{
    makeSteps({{"INT. HOUSE", 1}, {"Bob runs.", 2}}, 0);
    switchMode(true);

    EXPECT_EQ(script->Text(), QStringLiteral("INT. HOUSE\rBob runs.\r"));
    QList<int> expectedSteps;
    // "INT. HOUSE\r" fills 1-11 and "Bob runs.\r" 12-21; a step's closing break counts as part of
    // that step.
    for (int k = 1; k <= 21; ++k)
        expectedSteps << (k <= 11 ? 1 : 2);
    EXPECT_EQ(stepNumbers(), expectedSteps);
    const charProps& end1 = script->wholeRecord(11);
    EXPECT_TRUE(end1.isLineBreak);
    // A break carries the format of the paragraph after it: the one at 11 ends a heading but holds
    // element 2 for "Bob runs.".
    EXPECT_EQ(storedFormat(end1).element, 2);
    EXPECT_FALSE(script->characterFields(12).isLineBreak);
    EXPECT_TRUE(script->characterFields(21).isLineBreak);
    // No paragraph follows the last break. It holds element 2 here, while the join of a single
    // step in the last test expects element 1.
    EXPECT_EQ(storedFormat(script->wholeRecord(21)).element, 2);
    EXPECT_EQ(undoNames(), QStringList{"Script Mode Change"});
    EXPECT_TRUE(script->FullContentMode);
    EXPECT_TRUE(window->stepCardsPanel().CardCanvas->SceneMode);
    EXPECT_EQ(tabTitle(1), "Full Script");
    EXPECT_EQ(tabTitle(8), "Scene Cards");
    EXPECT_TRUE(Methods::ProjectModified);
    // The scene list follows at once: one heading, one step starting with action.
    ASSERT_EQ(window->scriptPage().sceneListPanel().SceneList->ListCount(), 2);
    EXPECT_EQ(window->scriptPage().sceneListPanel().SceneList->Cell(0, 2), "INT. HOUSE");
    // Column 4 holds the scene's first position in the joined text, 11 + 1, and column 5 its step
    // number.
    EXPECT_EQ(window->scriptPage().sceneListPanel().SceneList->Cell(1, 4), "12");
    EXPECT_EQ(window->scriptPage().sceneListPanel().SceneList->Cell(1, 5), "2");
}

// Closing the completion list gives the field it was offered in the focus back. The script field, which
// then loses the focus while it still holds the full script, must not store it as the current step.
TEST_F(ScriptModes, aFocusLostAsTheCompletionListClosesStoresNoStep)
{
    makeSteps({{"INT. ONE", 1}, {"Two.", 2}}, 0);
    switchMode(true);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* offering = new CanvasField(window->TabsPanel->currentWidget());
    offering->show();
    script->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), script);
    CanvasFieldGlobals::ACField = offering;
    CanvasFieldGlobals::autoCompleting = true;

    script->FullContentMode = false; // as a double click on the scene list asks
    window->scriptPage().setScriptMode(true, true, true, false, true, false, 1);
    EXPECT_EQ(QApplication::focusWidget(), script) << "the switch ends in the script";
    // Had the focus loss been stored with FullContentMode already false, step 1 would now hold the
    // joined "INT. ONE\rTwo.\r".
    EXPECT_EQ(window->OutlineList->Cell(0, 6), QStringLiteral("INT. ONE"));
    EXPECT_EQ(window->OutlineList->Cell(1, 6), QStringLiteral("Two."));
    EXPECT_EQ(script->Text(), QStringLiteral("INT. ONE"));
    EXPECT_FALSE(window->scriptPage().settingScriptMode);
    CanvasFieldGlobals::ACField = nullptr;
    window->hide();
}

TEST_F(ScriptModes, theCaretKeepsItsPlaceInTheCurrentStep)
{
    makeSteps({{QString(39, QLatin1Char('a')), 2}, {"Bob runs away.", 2}}, 1);
    script->updateCharPos(5, false);
    switchMode(true);
    // Step 1 takes 39 letters and a break, so step 2 starts at 41 and the fifth place in it is 41
    // + 5 - 1 = 45.
    EXPECT_EQ(script->SelStart, 45);

    // Back again: p - s + 1 in the current step.
    switchMode(false);
    EXPECT_EQ(script->Text(), "Bob runs away.");
    EXPECT_EQ(script->SelStart, 5);
    EXPECT_EQ(undoNames(), QStringList({"Script Mode Change", "Script Mode Change"}));
}

TEST_F(ScriptModes, leavingInAnotherStepMovesTheOutlineThere)
{
    makeSteps({{"INT. ONE", 1}, {"Two.", 2}, {"Three.", 2}}, 1);
    switchMode(true);
    // Position 3 lies in step 1 (1-9) while step 2 is the selected one, so leaving has to change
    // the step as well.
    script->updateCharPos(3, false);
    switchMode(false);

    EXPECT_EQ(window->OutlineList->ListIndex(), 0);
    EXPECT_EQ(undoNames(), QStringList({"Script Mode Change", "Script Mode Change", "Change Step"}));
    // After a change of step the caret stands at the start; the 3 is not carried over.
    EXPECT_EQ(script->SelStart, 1);
    EXPECT_FALSE(script->FullContentMode);
    EXPECT_EQ(tabTitle(1), "Script");
    EXPECT_EQ(tabTitle(8), "Step Cards");
}

TEST_F(ScriptModes, leavingWithNoSelectedStepLoadsTheCaretsStepQuietly)
{
    makeSteps({{"INT. ONE", 1}, {"Two words.", 2}}, 0);
    switchMode(true);
    {
        const FlagGuard unselecting(Methods::ProcessingData, true);
        window->OutlineList->setListIndex(-1);
        window->OutlineList->lastSetIndex = -1;
    }
    script->updateCharPos(9 + 5, false); // the fifth character of step 2
    switchMode(false);

    EXPECT_EQ(script->Text(), "Two words.");
    // Step 2 starts at 10, so 14 - 10 + 1 = 5; unlike in the test above, the place is kept and no
    // "Change Step" entry appears.
    EXPECT_EQ(script->SelStart, 5);
    EXPECT_EQ(window->OutlineList->ListIndex(), 1);
    EXPECT_EQ(undoNames(), QStringList({"Script Mode Change", "Script Mode Change"}));
}

TEST_F(ScriptModes, undoAndRedoBringTheViewBack)
{
    makeSteps({{"INT. HOUSE", 1}, {"Bob runs.", 2}}, 0);
    switchMode(true);
    const QString full = script->Text();
    const QList<int> steps = stepNumbers();

    window->uMgr->Undo();
    EXPECT_EQ(script->Text(), "INT. HOUSE");
    EXPECT_FALSE(script->FullContentMode);
    EXPECT_FALSE(window->stepCardsPanel().CardCanvas->SceneMode);
    EXPECT_EQ(tabTitle(1), "Script");

    window->uMgr->Redo();
    EXPECT_EQ(script->Text(), full);
    EXPECT_EQ(stepNumbers(), steps);
    EXPECT_TRUE(script->FullContentMode);
    EXPECT_TRUE(window->stepCardsPanel().CardCanvas->SceneMode);
    EXPECT_EQ(tabTitle(1), "Full Script");
}

TEST_F(ScriptModes, randomOutlinesComeBackExactlyThroughUndoAndRedo)
{
    // The fixed seed repeats the same six outlines on each run, and the braces in the append below
    // fix the order of the draws: the word before the element.
    QRandomGenerator random(17);
    const QStringList words{"INT. ROOM", "Bob runs.", "", "\rLate.", "JOHN", "Hello there."};
    for (int round = 0; round < 6; ++round) {
        QList<std::pair<QString, int>> scripts;
        const int count = 1 + random.bounded(5);
        for (int k = 0; k < count; ++k)
            scripts.append({words[random.bounded(words.size())], 1 + random.bounded(6)});
        makeSteps(scripts, random.bounded(count));
        const QString stepText = script->Text();
        switchMode(true);
        const QString full = script->Text();
        const QList<int> steps = stepNumbers();
        const QString style = script->getStyle();
        switchMode(false);
        EXPECT_EQ(script->Text(), stepText);
        // The first Undo takes back the leaving, the second the entering, and the Redo enters
        // again. Comparing the style as well catches formats lost on the way even when the text
        // matches.
        window->uMgr->Undo();
        EXPECT_EQ(script->Text(), full);
        EXPECT_EQ(stepNumbers(), steps);
        EXPECT_EQ(script->getStyle(), style);
        window->uMgr->Undo();
        EXPECT_EQ(script->Text(), stepText);
        window->uMgr->Redo();
        EXPECT_EQ(script->Text(), full);
        EXPECT_EQ(script->getStyle(), style);
    }
}

TEST_F(ScriptModes, theCardsPageRecordsASceneModeChange)
{
    makeSteps({{"INT. HOUSE", 1}, {"Bob runs.", 2}}, 0, 8);
    switchMode(true, 8);
    // The undo name follows the page: page 8 gives this one, the script page "Script Mode Change".
    EXPECT_EQ(undoNames(), QStringList{"Scene Mode Change"});
    EXPECT_EQ(window->ActiveField, 14);
}

TEST_F(ScriptModes, theModeMenuOffersTheOtherModeOfThePage)
{
    QStringList offered;
    std::function<void(const QString&)> answer;
    // Replaces the menu with a recorder that keeps the reply, so the test can choose an item after
    // the click has returned. It captures locals by reference, so it must be removed before they
    // go, at the end of the test.
    ScriptPage::chooseModeItem = [&](const QStringList& items, std::function<void(const QString&)> reply) {
        offered = items;
        answer = std::move(reply);
    };
    struct Case
    {
        int page;
        bool full;
        const char* label;
        const char* first;
    };
    for (const Case& c : {Case{1, false, "Step Mode", "Switch to Full Script Mode"},
                          Case{8, false, "Step Mode", "Switch to Scene Mode"},
                          Case{1, true, "Full Script Mode", "Switch to Step Mode"},
                          Case{8, true, "Scene Mode", "Switch to Step Mode"}}) {
        makeSteps({{"INT. HOUSE", 1}}, 0, c.page);
        script->FullContentMode = c.full;
        offered.clear();
        window->StatusBar_MouseClick(QLatin1String(c.label));
        EXPECT_EQ(offered, QStringList({c.first, "-", "Options"})) << c.label << " on " << c.page;
        answer(QLatin1String(c.first));
        EXPECT_EQ(script->FullContentMode, !c.full);
        // The reply flips FullContentMode at once and leaves a deferred action named by page; the
        // name is the same in both directions.
        EXPECT_EQ(window->deferredActions().GlitchAction,
                  QLatin1String(c.page == 8 ? "FullScriptModeScenes" : "FullScriptMode"));
    }
    offered.clear();
    window->StatusBar_MouseClick(QStringLiteral("Page 1 of 2"));
    EXPECT_TRUE(offered.isEmpty());
    ScriptPage::chooseModeItem = nullptr;
}

TEST_F(ScriptModes, setModeTogglesScriptModeAndRebuildsTheFullScript)
{
    makeSteps({{"INT. HOUSE", 1}, {"Bob runs.", 2}}, 0);
    switchMode(true);
    // The first call turns Script Mode off, in the field and in the stored preference; the second
    // turns it on again.
    window->scriptPage().setMode();
    EXPECT_FALSE(script->ScriptFormat);
    EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("ScriptMode")));
    // Without Script Mode the list holds one row per step, titled.
    ASSERT_EQ(window->scriptPage().sceneListPanel().SceneList->ListCount(), 2);
    EXPECT_EQ(window->scriptPage().sceneListPanel().SceneList->Cell(1, 2), "Step 2");
    window->scriptPage().setMode();
    EXPECT_TRUE(script->ScriptFormat);
}

TEST_F(ScriptModes, oneStepAndAnEmptyMiddleStepJoinWithTheirStepEnds)
{
    makeSteps({{"Bob runs.", 2}}, 0);
    switchMode(true);
    EXPECT_EQ(script->Text(), "Bob runs.\r");
    // the Scene Heading's values after the last step
    EXPECT_EQ(storedFormat(script->wholeRecord(10)).element, 1);
    EXPECT_EQ(storedFormat(script->wholeRecord(10)).alignment, script->getAlignment(1));

    makeSteps({{"INT. ONE", 1}, {"", 1}, {"\rLate.", 2}}, 0);
    switchMode(true);
    EXPECT_EQ(script->Text(), "INT. ONE\r\r\rLate.\r");
    // The empty step is just its closing break at 10; step 3 runs 11-17, its own opening break
    // included.
    EXPECT_EQ(stepNumbers(), QList<int>({1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(storedFormat(script->wholeRecord(9)).element, 1); // before the empty step: a Scene Heading
    EXPECT_TRUE(script->characterFields(11).isLineBreak);       // a step opening with a break keeps its flag
}
