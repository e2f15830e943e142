/*
 * Drives the Mores & Continueds window as a user would and checks what OK, Cancel and the close
 * box leave in the preferences, the script field's page settings and the project's modified flag.
 * A test writes the preferences it needs before open(), acts on the controls, and calls settle()
 * before it reads results. The window is one shared instance, so the fixture releases any that is
 * left before its own base is torn down.
 */
#include "PageSetupFixture.h"

#include "app/FloatingPalettes.h"
#include "dialogs/pagelayout/MoreWindow.h"

#include <QCheckBox>
#include <QPushButton>

class MoresContinueds : public PageSetupFixture
{
protected:
    // The instance outlives a single test body, so it is released here, and before the base
    // teardown, while the things the base fixture set up still stand. Asking exists() first covers
    // a test that leaves no instance.
    void TearDown() override
    {
        if (ImplicitInstance<MoreWindow>::exists())
            ImplicitInstance<MoreWindow>::release();
        PageSetupFixture::TearDown();
    }

    // Hides the base fixture's open(), hence the qualified call inside. The instance is fetched
    // anew on each call, so a loop can open, close and open again without keeping a pointer from
    // the round before.
    MoreWindow& open()
    {
        PageSetupFixture::open(&DialogsHost::showMoreWindow);
        dialog = &MoreWindow::instance();
        return *dialog;
    }

    // Needs open() first, because dialog is null until then.
    void ok()
    {
        dialog->OKButton->click();
        settle();
    }

    MoreWindow* dialog = nullptr;
};

TEST_F(MoresContinueds, opensOnTheFirstRunValues)
{
    MoreWindow& w = open();
    for (QCheckBox* box : {w.DPageBottomCheckbox, w.DPageTopCheckbox, w.SPageBottomCheckbox,
                           w.SPageTopCheckbox, w.SContinuedCheckbox})
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(w.DBottomField->Text(), QStringLiteral("(MORE)"));
    EXPECT_EQ(w.DTopField->Text(), QStringLiteral("(cont'd)"));
    EXPECT_EQ(w.SBottomField->Text(), QStringLiteral("(CONTINUED)"));
    EXPECT_EQ(w.STopField->Text(), QStringLiteral("CONTINUED:"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Mores & Continueds"));
    EXPECT_EQ(undoText(), QStringLiteral("Can't Undo"));
}

// Both states of the flag are tried: with false alone, an OK that wrongly cleared the flag would
// still pass.
TEST_F(MoresContinueds, okUnchangedKeepsTheModifiedStateAndFocusesTheScript)
{
    for (const bool modified : {false, true}) {
        Methods::ProjectModified = modified;
        open();
        ok();
        EXPECT_FALSE(MoreWindow::isOpen());
        EXPECT_EQ(Methods::ProjectModified, modified);
        EXPECT_EQ(window->focusWidget(), window->scriptPage().ScriptField) << modified;
    }
}

// Only one switch is turned off; showDBottom is read as well to show that a neighbouring setting
// stays on.
TEST_F(MoresContinueds, aSwitchChangeMarksModifiedAndReachesTheScript)
{
    MoreWindow& w = open();
    w.SContinuedCheckbox->setChecked(false);
    ok();
    EXPECT_TRUE(Methods::ProjectModified);
    EXPECT_EQ(prefs().GetString(QStringLiteral("SceneContinueds")), QStringLiteral("0"));
    EXPECT_FALSE(window->scriptPage().ScriptField->pageSettings().numberContinueds);
    EXPECT_TRUE(window->scriptPage().ScriptField->pageSettings().showDBottom);
}

// "(MORE)" and "(more)" differ only in case. That is enough to update the store and the script,
// but not to flag the project as modified.
TEST_F(MoresContinueds, aChangeOfCaseIsStoredAndAppliedWithoutMarkingModified)
{
    MoreWindow& w = open();
    typeOver(w.DBottomField, QStringLiteral("(more)"));
    ok();
    EXPECT_FALSE(Methods::ProjectModified);
    EXPECT_EQ(prefs().GetString(QStringLiteral("DBottomLabel")), QStringLiteral("(more)"));
    EXPECT_EQ(window->scriptPage().ScriptField->pageSettings().DBottomLabel, QStringLiteral("(more)"));
}

// The second round also depends on the first leaving nothing behind, since it expects the same
// first-run values again.
TEST_F(MoresContinueds, cancelAndTheCloseBoxKeepStoreAndScript)
{
    for (const bool closeBox : {false, true}) {
        MoreWindow& w = open();
        w.DPageTopCheckbox->setChecked(false);
        typeOver(w.STopField, QStringLiteral("ON:"));
        if (closeBox)
            w.close();
        else
            w.CancelButton->click();
        settle();
        EXPECT_FALSE(MoreWindow::isOpen());
        EXPECT_TRUE(prefs().GetBoolean(QStringLiteral("DialogueTop")));
        EXPECT_EQ(prefs().GetString(QStringLiteral("STopLabel")), QStringLiteral("CONTINUED:"));
        EXPECT_EQ(window->scriptPage().ScriptField->pageSettings().STopLabel, QStringLiteral("CONTINUED:"));
        EXPECT_FALSE(Methods::ProjectModified);
    }
}

TEST_F(MoresContinueds, theDisplayFontReachesTheLabelFieldsOnly)
{
    prefs().PutBoolean(QStringLiteral("UseDefaultSystemFont"), false);
    prefs().PutString(QStringLiteral("DSFont"), QStringLiteral("Courier New"));
    MoreWindow& w = open();
    EXPECT_EQ(w.STopField->TextFont, QStringLiteral("Courier New"));
    EXPECT_EQ(w.STopField->TextSize, 12);
    EXPECT_NE(w.SContinuedCheckbox->font().family(), QStringLiteral("Courier New"));
}

TEST_F(MoresContinueds, returnCyclesTheLabelsAndTabGoesOnToTheButtons)
{
    MoreWindow& w = open();
    // QApplication::focusWidget() reports focus in the active window only, so the focus checks
    // below mean nothing until this window is active.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Each pair is the field Return is pressed in and the field that must get focus; the last pair
    // closes the circle.
    const std::pair<CanvasField*, CanvasField*> returns[] = {
        {w.DBottomField, w.DTopField},
        {w.DTopField, w.SBottomField},
        {w.SBottomField, w.STopField},
        {w.STopField, w.DBottomField},
    };
    for (const auto& step : returns) {
        step.first->setFocus();
        QTest::keyClick(step.first, Qt::Key_Return);
        settle();
        EXPECT_EQ(QApplication::focusWidget(), step.second) << step.first->objectName().toStdString();
        EXPECT_TRUE(MoreWindow::isOpen());
    }
    w.STopField->setFocus();
    QTest::keyClick(w.STopField, Qt::Key_Tab);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), w.OKButton);
    w.STopField->setFocus();
    // Shift is set in KeyboardState as well as on the key event, and put back at once so that
    // later key presses are not taken as shifted.
    KeyboardState::instance().setModifiers(Qt::ShiftModifier);
    QTest::keyClick(w.STopField, Qt::Key_Backtab, Qt::ShiftModifier);
    KeyboardState::instance().setModifiers(Qt::NoModifier);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), w.SBottomField);
    // Neither Return nor Tab may have typed anything into the field.
    EXPECT_EQ(w.STopField->Text(), QStringLiteral("CONTINUED:"));
}

TEST_F(MoresContinueds, aLabelTakesFourteenTypedCharactersButLoadsALongerOneWhole)
{
    // Twenty characters, six over the typing limit, and loaded uncut; of the fifteen typed below,
    // the last is dropped.
    const QString stored = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    prefs().PutString(QStringLiteral("DTopLabel"), stored);
    MoreWindow& w = open();
    EXPECT_EQ(w.DTopField->Text(), stored);
    typeOver(w.DBottomField, QStringLiteral("123456789012345"));
    EXPECT_EQ(w.DBottomField->Text(), QStringLiteral("12345678901234"));
}

TEST_F(MoresContinueds, undoWalksTheDialogsTypingOnlyAndFloatingWindowsComeBack)
{
    auto palette = std::make_unique<QWidget>(nullptr, Qt::Tool);
    FloatingPalettes::join(palette.get());
    palette->show();
    // Taken before the window opens, to show at the end that its typing went to its own undo
    // manager and not to the main window's.
    const std::size_t mainHistory = window->uMgr->actions.size();
    MoreWindow& w = open();
    EXPECT_FALSE(palette->isVisible());
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.SPageTopCheckbox->setChecked(false);
    // A checkbox change leaves no undo step, so the Undo below can only take back the typed "x",
    // and the box stays unchecked.
    EXPECT_FALSE(w.uMgr->HasUndo());
    w.DTopField->setFocus();
    QTest::keyClick(w.DTopField, Qt::Key_End);
    QTest::keyClicks(w.DTopField, QStringLiteral("x"));
    settle();
    ASSERT_EQ(w.DTopField->Text(), QStringLiteral("(cont'd)x"));
    QTest::keyClick(w.DTopField, Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_EQ(w.DTopField->Text(), QStringLiteral("(cont'd)"));
    QTest::keyClick(w.DTopField, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    EXPECT_EQ(w.DTopField->Text(), QStringLiteral("(cont'd)x"));
    EXPECT_FALSE(w.SPageTopCheckbox->isChecked());
    EXPECT_EQ(window->uMgr->actions.size(), mainHistory);
    w.CancelButton->click();
    settle();
    EXPECT_EQ(undoText(), QStringLiteral("Can't Undo"));
    EXPECT_EQ(redoText(), QStringLiteral("Can't Redo"));
    EXPECT_TRUE(palette->isVisible());
}
