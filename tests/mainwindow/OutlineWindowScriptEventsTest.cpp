/*
 * Sends the script field's signals by hand and checks what the window does with them: storing the
 * step, marking views stale, resuming a spell check, updating the status bar and following the
 * caret in the scene list. The outcome depends on shared state, such as the static flags in
 * Methods, the field's FullContentMode and settingScriptMode, so the tests set these first and
 * compare results under different values.
 */
#include "ScriptViewFixture.h"

#include "controls/StatusBarClass.h"

namespace {

class ScriptEvents : public ScriptViewFixture
{
protected:
    void SetUp() override
    {
        ScriptViewFixture::SetUp();
        makeSteps({{"INT. HOUSE", 1}, {"Bob runs.", 2}}, 0);
        for (int position = 1; position <= 4; ++position)
            window->StatusBar->addSection(QString(), position, 100, false, false, false, QString(), false,
                                          QString(), QString());
    }
};

} // namespace

TEST_F(ScriptEvents, leavingTheFieldStoresTheStepsScript)
{
    script->setText(QStringLiteral("INT. GARDEN"), true);
    {
        // While ProcessingData is set a focus loss stores nothing; the inner scope ends the guard
        // before the second signal.
        const FlagGuard busy(Methods::ProcessingData, true);
        Q_EMIT script->LostFocus();
    }
    EXPECT_EQ(window->OutlineList->Cell(0, 6), "INT. HOUSE");
    Q_EMIT script->LostFocus();
    EXPECT_EQ(window->OutlineList->Cell(0, 6), "INT. GARDEN");
    EXPECT_EQ(window->OutlineList->Cell(0, 7), script->getStyle());

    // In full-script mode the changed steps go back through the step store, unless a switch runs.
    switchMode(true);
    script->setSelection(1, 0, false);
    // The marker differs from the field's text, so the cell shows whether a focus loss wrote the
    // step back.
    window->OutlineList->setCell(0, 6, QStringLiteral("stale"));
    window->scriptPage().settingScriptMode = true;
    Q_EMIT script->LostFocus();
    EXPECT_EQ(window->OutlineList->Cell(0, 6), "stale");
    window->scriptPage().settingScriptMode = false;
    Q_EMIT script->LostFocus();
    EXPECT_EQ(window->OutlineList->Cell(0, 6), "INT. GARDEN");
}

TEST_F(ScriptEvents, editsMarkTheViewsStale)
{
    // True means a view is up to date, false that it is stale. A format change clears entry 8 in
    // full script mode but not in step mode; a text change clears both 7 and 8.
    Methods::setViews[7] = Methods::setViews[8] = true;
    Q_EMIT script->FieldModified();
    EXPECT_TRUE(Methods::ProjectModified);
    EXPECT_TRUE(Methods::setViews[8]); // a format change in step mode leaves the cards
    Q_EMIT script->TextChange();
    EXPECT_FALSE(Methods::setViews[7]);
    EXPECT_FALSE(Methods::setViews[8]);
    script->FullContentMode = true;
    Methods::setViews[7] = Methods::setViews[8] = true;
    Q_EMIT script->FieldModified();
    EXPECT_TRUE(Methods::setViews[7]);
    EXPECT_FALSE(Methods::setViews[8]);
}

// The spelling window asks how to go on when the field it checks was edited meanwhile, the title page
// as much as the script.
TEST_F(ScriptEvents, anEditOfTheFieldUnderTheSpellCheckAsksTheCheckToResume)
{
    for (CanvasField* field : {window->scriptPage().ScriptField, window->titlePagePanel().TPField}) {
        const FlagGuard spelling(Methods::SpellOpen, true);
        Methods::spellCheckField = window->stepFields().TitleField;
        Methods::resumeCheck = false;
        Methods::setViews[7] = true;
        Q_EMIT field->TextChange();
        EXPECT_FALSE(Methods::resumeCheck);
        EXPECT_FALSE(Methods::setViews[7]);
        Methods::spellCheckField = field;
        Q_EMIT field->TextChange();
        EXPECT_TRUE(Methods::resumeCheck);
    }
    // These statics outlast the test, so the pointer to a field must not stay behind.
    Methods::spellCheckField = nullptr;
    Methods::resumeCheck = false;
}

TEST_F(ScriptEvents, pageInformationReachesTheStatusBarOnTheScriptPageOnly)
{
    Q_EMIT script->UpdateStatusBar(QStringLiteral("Page 1 of 3"));
    EXPECT_EQ(window->StatusBar->sections()[2].label, "Page 1 of 3");
    window->TabsPanel->setCurrentIndex(2);
    Q_EMIT script->UpdateStatusBar(QStringLiteral("Page 2 of 3"));
    EXPECT_EQ(window->StatusBar->sections()[2].label, "Page 1 of 3");
}

TEST_F(ScriptEvents, theCaretsSceneFollowsInFullScriptMode)
{
    switchMode(true);
    // The joined text is "INT. HOUSE\r" at 1-11 and "Bob runs.\r" at 12-21, so 15 falls in the
    // second row's scene and 2 in the first's.
    script->updateCharPos(15, false);
    Q_EMIT script->SelChange();
    EXPECT_EQ(window->scriptPage().sceneListPanel().SceneList->ListIndex(), 1);
    script->updateCharPos(2, false);
    Q_EMIT script->SelChange();
    EXPECT_EQ(window->scriptPage().sceneListPanel().SceneList->ListIndex(), 0);
}
