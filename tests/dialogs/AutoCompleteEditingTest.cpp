/*
 * Tests typing, undo and keyboard movement in the fields of the auto-complete dialog. The entry
 * field above a list edits the selected row as the text changes, so most tests type into a field
 * and then read both it and the list cell. Intros and times have a second field for the separator,
 * and activeField tells which of the pair was used last: 1 for the entry field, 2 for the
 * separator. Focus moves are checked after settle(), when queued focus changes have run.
 */
#include "AutoCompleteFixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using AutoCompleteEditing = AutoCompleteFixture;

} // namespace

TEST_F(AutoCompleteEditing, theFieldEditsTheSelectedRowLiveInUpperCase)
{
    CanvasFieldGlobals::ACCharacters = {QStringLiteral("ann"), QStringLiteral("BOB"), QStringLiteral("CY")};
    ACWindow& w = open();
    // A stored lower-case row stays as it is until typed into.
    EXPECT_EQ(w.CharacterField->Text(), QStringLiteral("ann"));
    clickRow(*w.CharacterList, 1);
    EXPECT_EQ(w.CharacterField->Text(), QStringLiteral("BOB"));
    EXPECT_FALSE(w.CharacterField->ReadOnly);
    EXPECT_EQ(w.focusWidget(), w.CharacterField);
    // Puts the caret after "BOB", so the typed "by" makes "BOBBY" whatever was selected before.
    QTest::keyClick(w.CharacterField, Qt::Key_End);
    QTest::keyClicks(w.CharacterField, QStringLiteral("by"));
    EXPECT_EQ(w.CharacterList->Cell(1, 0), QStringLiteral("BOBBY"));
    EXPECT_EQ(w.CharacterList->Cell(0, 0), QStringLiteral("ann"));
}

TEST_F(AutoCompleteEditing, separatorsKeepTheirCaseAndEveryFieldItsLimit)
{
    // One empty row in each list gives the fields something to edit; with no rows the entry field
    // is read-only.
    CanvasFieldGlobals::ACCharacters = {QString()};
    CanvasFieldGlobals::ACIntros = {QString()};
    ACWindow& w = open();
    // 75 letters against a limit of 70: the last five are refused.
    type(w.CharacterField, QString(75, QLatin1Char('a')));
    EXPECT_EQ(w.CharacterField->Text(), QString(70, QLatin1Char('A')));
    showTab(2);
    // Removes the default separator, so that the count below starts from zero.
    w.IntroSepField->setText(QString(), false);
    w.IntroSepField->setFocus();
    type(w.IntroSepField, QStringLiteral("ab"));
    EXPECT_EQ(w.IntroSepField->Text(), QStringLiteral("ab"));
    // A paste is cut to what still fits.
    QGuiApplication::clipboard()->setText(QString(30, QLatin1Char('x')));
    w.IntroSepField->_EditPaste_Action();
    settle();
    // The limit is 25 and two characters are there already, so 23 of the 30 pasted ones fit. The
    // "z" typed next finds the field full.
    EXPECT_EQ(w.IntroSepField->Text(), QStringLiteral("ab") + QString(23, QLatin1Char('x')));
    type(w.IntroSepField, QStringLiteral("z"));
    EXPECT_EQ(w.IntroSepField->Text().size(), 25);
}

TEST_F(AutoCompleteEditing, undoTakesFieldAndRowBackTogetherButNeverAcrossASelection)
{
    CanvasFieldGlobals::ACLocations = {QStringLiteral("PARK"), QStringLiteral("BEACH")};
    ACWindow& w = open();
    showTab(3);
    QTest::keyClick(w.LocationField, Qt::Key_End);
    type(w.LocationField, QStringLiteral("s"));
    EXPECT_EQ(w.LocationList->Cell(0, 0), QStringLiteral("PARKS"));
    // Asserted first, so the undo below is known to have something to take back.
    ASSERT_TRUE(w.uMgr->HasUndo());
    w.EditUndo();
    settle();
    EXPECT_EQ(w.LocationField->Text(), QStringLiteral("PARK"));
    EXPECT_EQ(w.LocationList->Cell(0, 0), QStringLiteral("PARK"));
    type(w.LocationField, QStringLiteral("X"));
    // Selecting another row drops the history. An undo kept across it would put the text of "PARK"
    // into the row of "BEACH".
    clickRow(*w.LocationList, 1);
    EXPECT_FALSE(w.uMgr->HasUndo());
}

TEST_F(AutoCompleteEditing, aClickUnderTheLastRowSelectsTheRowChosenLast)
{
    CanvasFieldGlobals::ACTransitions = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    ACWindow& w = open();
    showTab(5);
    clickRow(*w.TransitionList, 2);
    // The point at y = 200 lies below the three short rows but inside the list, so it hits no
    // item.
    QTest::mouseClick(w.TransitionList->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(50, 200));
    settle();
    EXPECT_EQ(w.TransitionList->ListIndex(), 2);
    EXPECT_EQ(w.TransitionField->Text(), QStringLiteral("C"));
}

TEST_F(AutoCompleteEditing, returnHopsBetweenTheIntroFieldAndItsSeparatorAndTabGoesOnToTheList)
{
    CanvasFieldGlobals::ACIntros = {QStringLiteral("INT")};
    ACWindow& w = open();
    showTab(2);
    EXPECT_EQ(w.focusWidget(), w.IntroField);
    EXPECT_EQ(w.activeField, 1);
    // Each key is sent to whatever has the focus, so the steps form one chain: Return to the
    // separator, Return back, Tab to the separator, Tab on to the list.
    const std::pair<Qt::Key, QWidget*> hops[] = {
        {Qt::Key_Return, w.IntroSepField},
        {Qt::Key_Return, w.IntroField},
        {Qt::Key_Tab, w.IntroSepField},
        {Qt::Key_Tab, w.IntroList},
    };
    for (const auto& [key, target] : hops) {
        QTest::keyClick(w.focusWidget(), key);
        settle();
        EXPECT_EQ(w.focusWidget(), target);
    }
    // Return was used for moving and did not press the dialog's OK button. The row below shows
    // that neither key left a character in the text.
    EXPECT_TRUE(!gone());
    EXPECT_EQ(w.IntroList->Cell(0, 0), QStringLiteral("INT"));
}

TEST_F(AutoCompleteEditing, onTimesReturnHopsThroughTheHandlerAndTabGoesOnFromTheSeparator)
{
    CanvasFieldGlobals::ACTimes = {QStringLiteral("DAY")};
    ACWindow& w = open();
    showTab(4);
    QTest::keyClick(w.TimeField, Qt::Key_Return);
    settle();
    EXPECT_EQ(w.focusWidget(), w.TimeSepField);
    // The hop has to update activeField as well as the focus.
    EXPECT_EQ(w.activeField, 2);
    QTest::keyClick(w.TimeSepField, Qt::Key_Tab);
    settle();
    EXPECT_EQ(w.focusWidget(), w.TimeList);
}

TEST_F(AutoCompleteEditing, theTabBarHandsTheFocusBackToTheFieldUsedLast)
{
    CanvasFieldGlobals::ACIntros = {QStringLiteral("INT")};
    ACWindow& w = open();
    showTab(2);
    w.IntroSepField->setFocus();
    settle();
    // The tab bar does not keep the focus but passes it to the separator, the field used last on
    // this page.
    w.ACPanel->tabBar()->setFocus();
    settle();
    EXPECT_EQ(w.focusWidget(), w.IntroSepField);
    // Changing the page starts again at its entry field, although the separator was used on the
    // page before.
    showTab(4);
    EXPECT_EQ(w.focusWidget(), w.TimeField);
    EXPECT_EQ(w.activeField, 1);
}

TEST_F(AutoCompleteEditing, returnInAReadOnlyFieldPressesNothing)
{
    ACWindow& w = open();
    // The character list is empty, which makes its field read-only.
    ASSERT_TRUE(w.CharacterField->ReadOnly);
    w.CharacterField->setFocus();
    QTest::keyClick(w.CharacterField, Qt::Key_Return);
    settle();
    EXPECT_FALSE(gone());
    // OK would have closed the dialog; the project must not count as changed either.
    EXPECT_FALSE(Methods::ProjectModified);
}

TEST_F(AutoCompleteEditing, theOtherFieldOfThePairLosesItsSelection)
{
    CanvasFieldGlobals::ACIntros = {QStringLiteral("INT")};
    ACWindow& w = open();
    showTab(2);
    w.IntroField->_EditSelectAll_Action();
    // Makes sure there was a selection to lose before the focus moves on.
    EXPECT_GT(w.IntroField->SelLength, 0);
    w.IntroSepField->setFocus();
    settle();
    EXPECT_EQ(w.IntroField->SelLength, 0);
}

TEST_F(AutoCompleteEditing, theDialogsOwnUndoShortcutWalksItsHistoryOnly)
{
    CanvasFieldGlobals::ACCharacters = {QStringLiteral("ANN")};
    ACWindow& w = open();
    QTest::keyClick(w.CharacterField, Qt::Key_End);
    type(w.CharacterField, QStringLiteral("e"));
    EXPECT_EQ(w.CharacterList->Cell(0, 0), QStringLiteral("ANNE"));
    // Sent to the field as a real shortcut, unlike the direct call to EditUndo() in the undo test
    // above. Field and row must go back together here too.
    QTest::keyClick(w.CharacterField, Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_EQ(w.CharacterField->Text(), QStringLiteral("ANN"));
    EXPECT_EQ(w.CharacterList->Cell(0, 0), QStringLiteral("ANN"));
    EXPECT_FALSE(gone());
}
