/*
 * Exercises the list buttons and the option boxes of the auto-complete dialog. A test fills the
 * global lists or the preferences first, since the dialog shows what it finds on opening, then
 * presses buttons and compares rows, selection, field text and button states. Changes are read
 * back from the globals and preferences after OK. Tests that loop close the dialog at the end of a
 * pass, so the next open() starts from a new state.
 */
#include "AutoCompleteFixture.h"

#include "undo/UndoableListbox.h"

#include <QEnterEvent>

namespace {

using AutoCompleteCommands = AutoCompleteFixture;

// click() does nothing on a disabled button, so a wrongly disabled button shows up as a missing
// effect. The events are run afterwards to let queued work finish before the test looks.
void press(QPushButton* button)
{
    button->click();
    QCoreApplication::processEvents();
}

// Sends the enter event directly, so the pointer need not move and the hover text can be read as
// soon as this returns.
void hover(QPushButton* button)
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(button, &enter);
}

} // namespace

// Tests the static rule alone, without opening a dialog. Across the cases the first two flags hold
// on tabs 0 to 5, the third needs a selected row, the fourth and sixth need at least one row, and
// the fifth holds on tabs 1, 2, 4 and 5, the ones with default entries to go back to. Tab 6 has
// everything off, even with 4 rows and a selection.
TEST_F(AutoCompleteCommands, buttonStatesFollowTheTabTheRowsAndTheSelection)
{
    using S = ACWindow::ButtonStates;
    struct Case
    {
        int tab, count, selected;
        S states;
    };
    // The case {2, 2, -1} separates the row count from the selection: with two rows and none
    // selected the third flag is off while the fourth and sixth stay on.
    const Case cases[] = {
        {0, 0, -1, {true, true, false, false, false, false}},
        {0, 3, 1, {true, true, true, true, false, true}},
        {1, 0, -1, {true, true, false, false, true, false}},
        {2, 2, -1, {true, true, false, true, true, true}},
        {3, 5, 0, {true, true, true, true, false, true}},
        {4, 0, -1, {true, true, false, false, true, false}},
        {5, 1, 0, {true, true, true, true, true, true}},
        {6, 4, 2, {false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        EXPECT_EQ(ACWindow::buttonStates(c.tab, c.count, c.selected), c.states);
    }
}

TEST_F(AutoCompleteCommands, addAppendsAnEmptySelectedRowEvenForADuplicateOrTwice)
{
    ACWindow& w = open();
    // The list starts empty, so the first Add makes row 0, and that row being selected is what
    // enables Delete.
    press(w.AddButton);
    EXPECT_EQ(w.CharacterList->ListCount(), 1);
    EXPECT_EQ(w.CharacterList->ListIndex(), 0);
    EXPECT_TRUE(w.DeleteButton->isEnabled());
    EXPECT_TRUE(w.ClearButton->isEnabled());
    // Typing goes into the selected empty row in upper case. The next Add leaves "ANN" at row 0
    // and selects a new empty row 1; the same again gives a second "ANN" and an empty row 2, so
    // equal entries are not merged.
    type(w.CharacterField, QStringLiteral("ann"));
    press(w.AddButton);
    EXPECT_TRUE(w.CharacterField->Text().isEmpty());
    type(w.CharacterField, QStringLiteral("ann"));
    press(w.AddButton);
    EXPECT_EQ(rows(*w.CharacterList), (QStringList{"ANN", "ANN", ""}));
    EXPECT_EQ(w.CharacterList->ListIndex(), 2);
    EXPECT_EQ(w.lastIndex(0), 2);
}

TEST_F(AutoCompleteCommands, deleteSelectsTheFollowingRowOrTheNewLast)
{
    struct Case
    {
        int removed;
        QStringList left;
        int selected;
    };
    // The selection keeps its index where a row moves up into it: removing row 1 of A B C D
    // selects C, now at 1. Removing the last row, 3, leaves nothing there, so it falls back to row
    // 2.
    const Case cases[] = {
        {0, {"B", "C", "D"}, 0},
        {1, {"A", "C", "D"}, 1},
        {3, {"A", "B", "C"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        // Set anew for each pass, before open(), because the dialog loads its rows from here.
        CanvasFieldGlobals::ACLocations = {"A", "B", "C", "D"};
        ACWindow& w = open();
        showTab(3);
        clickRow(*w.LocationList, c.removed);
        press(w.DeleteButton);
        EXPECT_EQ(rows(*w.LocationList), c.left);
        EXPECT_EQ(w.LocationList->ListIndex(), c.selected);
        EXPECT_EQ(w.lastIndex(3), c.selected);
        EXPECT_EQ(w.LocationField->Text(), c.left[c.selected]);
        // The next pass needs a new dialog, so this one has to be closed first.
        press(w.CancelButton);
    }
}

TEST_F(AutoCompleteCommands, deletingTheOnlyRowLeavesAnEmptyClosedPage)
{
    CanvasFieldGlobals::ACCharacters = {QStringLiteral("ANN")};
    ACWindow& w = open();
    // No click is needed before this: with a row to show, the dialog opens with row 0 of the
    // characters selected.
    press(w.DeleteButton);
    EXPECT_EQ(w.CharacterList->ListCount(), 0);
    EXPECT_EQ(w.CharacterList->ListIndex(), -1);
    EXPECT_TRUE(w.CharacterField->Text().isEmpty());
    EXPECT_TRUE(w.CharacterField->ReadOnly);
    EXPECT_TRUE(w.AddButton->isEnabled());
    // These three need rows to work on, while Add must stay available as the way out of an empty
    // page.
    for (QPushButton* b : {w.DeleteButton, w.ClearButton, w.AlphaButton})
        EXPECT_FALSE(b->isEnabled());
}

TEST_F(AutoCompleteCommands, clearAllEmptiesTheVisibleListOnly)
{
    CanvasFieldGlobals::ACCharacters = {QStringLiteral("ANN")};
    CanvasFieldGlobals::ACTimes = {QStringLiteral("DAY"), QStringLiteral("NIGHT")};
    ACWindow& w = open();
    showTab(4);
    clickRow(*w.TimeList, 1);
    press(w.ClearButton);
    EXPECT_EQ(w.TimeList->ListCount(), 0);
    EXPECT_TRUE(w.TimeField->Text().isEmpty());
    EXPECT_TRUE(w.TimeField->ReadOnly);
    EXPECT_FALSE(w.ClearButton->isEnabled());
    // The characters were loaded into the same dialog, so they would show it if clearing reached
    // beyond the visible page.
    EXPECT_EQ(rows(*w.CharacterList), QStringList{"ANN"});
    // Tab still leaves the closed field for its separator.
    w.TimeField->setFocus();
    QTest::keyClick(w.TimeField, Qt::Key_Tab);
    settle();
    EXPECT_EQ(w.focusWidget(), w.TimeSepField);
}

// Compares without case and with a stable sort: "bob", "Bob" and "BOB" count as equal and stay in
// the order they were stored, between "ANN" and "cy".
TEST_F(AutoCompleteCommands, alphabetizeIgnoresCaseKeepsEqualsInOrderAndPicksItsRow)
{
    CanvasFieldGlobals::ACCharacters = {"bob", "ANN", "Bob", "cy", "BOB"};
    CanvasFieldGlobals::ACIntros = {"INT", "EXT", "I/E"};
    ACWindow& w = open();
    press(w.AlphaButton);
    EXPECT_EQ(rows(*w.CharacterList), (QStringList{"ANN", "bob", "Bob", "BOB", "cy"}));
    EXPECT_EQ(w.CharacterList->ListIndex(), 0);
    EXPECT_EQ(w.CharacterField->Text(), QStringLiteral("ANN"));
    // The row left selected differs between the two pages. The characters end on row 0, "ANN"; the
    // intros end on row 2, "INT", and the field follows the selected row in both cases.
    showTab(2);
    press(w.AlphaButton);
    // "I/E" comes before "INT" because the slash sorts ahead of the letters.
    EXPECT_EQ(rows(*w.IntroList), (QStringList{"EXT", "I/E", "INT"}));
    EXPECT_EQ(w.IntroList->ListIndex(), 2);
    EXPECT_EQ(w.IntroField->Text(), QStringLiteral("INT"));
    // The new order reaches the global list through OK.
    press(w.OKButton);
    EXPECT_EQ(CanvasFieldGlobals::ACIntros, (QStringList{"EXT", "I/E", "INT"}));
}

TEST_F(AutoCompleteCommands, resetPutsBackTheDefaultsAndItsOwnSeparatorOnly)
{
    struct Case
    {
        int tab;
        int count;
        const char* first;
        const char* last;
    };
    // Row count with the first and last entry for each tab that has defaults. Tabs 0 and 3 are
    // left out, as their Reset button is disabled.
    const Case cases[] = {
        {1, 5, "(V.O.)", "(SUBTITLE)"},
        {2, 4, "INT", "C.U"},
        {4, 15, "DAY", "INTERCUT"},
        {5, 13, "CUT TO:", "BACK TO:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // Neither value is a default, so a separator that Reset touched can be told from one it
        // left alone.
        CanvasFieldGlobals::ACIntroSeparator = QStringLiteral("/");
        CanvasFieldGlobals::ACTimeSeparator = QStringLiteral("|");
        ACWindow& w = open();
        showTab(c.tab);
        // Adds an extra empty row, which Reset has to drop for the count to match.
        press(w.AddButton);
        // A second Reset must replace the rows again and not append: tab 1 stays at 5 entries and
        // does not grow to 10.
        for (int twice = 0; twice < 2; ++twice) {
            press(w.ResetButton);
            Listbox& list = *w.list(c.tab);
            EXPECT_EQ(list.ListCount(), c.count);
            EXPECT_EQ(list.Cell(0, 0), QLatin1String(c.first));
            EXPECT_EQ(list.Cell(c.count - 1, 0), QLatin1String(c.last));
            EXPECT_EQ(list.ListIndex(), 0);
            EXPECT_EQ(w.entryField(c.tab)->Text(), QLatin1String(c.first));
            EXPECT_EQ(w.focusWidget(), w.entryField(c.tab));
        }
        // Tab 2 restores the intro separator and tab 4 the time separator. On tabs 1 and 5 both
        // keep the values set above.
        EXPECT_EQ(w.IntroSepField->Text(), c.tab == 2 ? QStringLiteral(". ") : QStringLiteral("/"));
        EXPECT_EQ(w.TimeSepField->Text(), c.tab == 4 ? QStringLiteral(" - ") : QStringLiteral("|"));
        press(w.CancelButton);
    }
    // Entries from the middle of the lists, which the first and last rows checked above would not
    // cover.
    EXPECT_EQ(ACWindow::defaultEntries(1)[3], QStringLiteral("(CONT'D)"));
    EXPECT_EQ(ACWindow::defaultEntries(5)[4], QStringLiteral("FADE OUT."));
    EXPECT_EQ(ACWindow::defaultEntries(5)[5], QStringLiteral("FADE TO BLACK."));
}

TEST_F(AutoCompleteCommands, theOptionsTabHidesTheListButtons)
{
    ACWindow& w = open();
    showTab(6);
    // Checked as disabled as well as hidden.
    for (QPushButton* b : {w.AddButton, w.DeleteButton, w.ClearButton, w.ResetButton, w.AlphaButton}) {
        EXPECT_FALSE(b->isVisible());
        EXPECT_FALSE(b->isEnabled());
    }
    EXPECT_TRUE(w.OKButton->isVisible());
    // Going back to a list page has to bring the buttons back.
    showTab(1);
    EXPECT_TRUE(w.AddButton->isVisible());
    EXPECT_TRUE(w.ResetButton->isEnabled());
}

// The text depends on the tab showing at the time of the hover, so each check hovers again after a
// change of tab. The time list is empty here, which leaves Delete, Clear and Alphabetize disabled,
// and they still get their texts.
TEST_F(AutoCompleteCommands, hoverTextsNameTheVisibleList)
{
    ACWindow& w = open();
    showTab(4);
    const std::pair<QPushButton*, const char*> times[] = {
        {w.AddButton, "Add New Scene Time"},      {w.DeleteButton, "Delete Selected Scene Time"},
        {w.ClearButton, "Clear Time List"},       {w.AlphaButton, "Alphabetize Scene Time List"},
        {w.ResetButton, "Reset Scene Time List"},
    };
    for (const auto& [button, text] : times) {
        hover(button);
        EXPECT_EQ(button->toolTip(), QLatin1String(text));
    }
    showTab(1);
    hover(w.ResetButton);
    EXPECT_EQ(w.ResetButton->toolTip(), QStringLiteral("Reset Character Extension List"));
    hover(w.ClearButton);
    EXPECT_EQ(w.ClearButton->toolTip(), QStringLiteral("Clear Character Extension List"));
    // The button still carries the text from tab 1. Hovering on the characters page, which has no
    // defaults to reset to, must remove it.
    showTab(0);
    hover(w.ResetButton);
    EXPECT_TRUE(w.ResetButton->toolTip().isEmpty());
}

// Follows the options through several openings: the defaults as first shown, stored colours that
// are incomplete, a colour from the picker, and finally a reset colour with two boxes cleared.
TEST_F(AutoCompleteCommands, optionsShowTheStoreAndOkAppliesThem)
{
    ACWindow& first = open();
    for (QCheckBox* box : first.findChildren<QCheckBox*>())
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(first.ColorButton->GetColor(), QColor(128, 128, 128));
    press(first.CancelButton);

    // Missing parts of a stored colour read as 0: "255,0" gives red with no blue, and an empty
    // text gives black.
    const std::pair<const char*, QColor> colours[] = {{"255,0", QColor(255, 0, 0)}, {"", QColor(0, 0, 0)}};
    for (const auto& [stored, shown] : colours) {
        prefs().Put(QStringLiteral("ACColor"), QLatin1String(stored));
        ACWindow& w = open();
        EXPECT_EQ(w.ColorButton->GetColor(), shown);
        press(w.OKButton);
    }
    // OK writes the colour back in full, so the empty text from the last pass becomes "0,0,0".
    EXPECT_EQ(prefs().GetString(QStringLiteral("ACColor")), QStringLiteral("0,0,0"));
    EXPECT_EQ(CanvasFieldGlobals::ACColor, QColor(0, 0, 0));

    ACWindow& picked = open();
    showTab(6);
    // The fixture's picker reads this when called, so it has to be set before the button is
    // clicked.
    pickedColour = QColor(1, 2, 3);
    QTest::mouseClick(picked.ColorButton, Qt::LeftButton);
    settle();
    EXPECT_EQ(picked.ColorButton->GetColor(), QColor(1, 2, 3));
    press(picked.OKButton);
    EXPECT_EQ(prefs().GetString(QStringLiteral("ACColor")), QStringLiteral("1,2,3"));
    EXPECT_EQ(CanvasFieldGlobals::ACColor, QColor(1, 2, 3));

    ACWindow& w = open();
    showTab(6);
    press(w.ResetColorButton);
    EXPECT_EQ(w.ColorButton->GetColor(), QColor(128, 128, 128));
    w.ACWindowCheckbox->setChecked(false);
    w.SeparatorCheckbox->setChecked(false);
    press(w.OKButton);
    EXPECT_EQ(prefs().GetString(QStringLiteral("ACColor")), QStringLiteral("128,128,128"));
    // This box governs the script field alone. The step title field has its own box, still
    // checked, and so keeps its window.
    EXPECT_FALSE(window->scriptPage().ScriptField->showACWindow);
    EXPECT_TRUE(window->stepFields().TitleField->showACWindow);
    EXPECT_FALSE(CanvasFieldGlobals::useACTimeSeparator);
    EXPECT_EQ(prefs().GetString(QStringLiteral("ACWindow")), QStringLiteral("0"));
}

// Each box shows and stores its own key: a box bound to another's key would show and store the wrong one.
TEST_F(AutoCompleteCommands, eachOptionBoxShowsAndStoresItsOwnKey)
{
    const std::pair<const char*, const char*> boxes[] = {
        {"Auto-Complete Character", "ACCharacter"},
        {"Auto-Complete Scene Heading", "ACSlug"},
        {"Auto-Complete Transition", "ACTransition"},
        {"Guess Next Character", "ACGuessCharacter"},
        {"Tab from Character to Extension", "ACExtension"},
        {"Automatically add Time Separator to Location Auto-Complete", "ACSeparator"},
        {"Show Script Auto-Complete Window", "ACWindow"},
        {"Step Title Auto-Complete", "TitleAC"},
        {"Show Step Title Auto-Complete Window", "TitleACWindow"},
    };
    // Finds a box by its caption with the mnemonic marks taken out, so the test does not depend on
    // member names. Returns null when no caption matches.
    const auto boxCaptioned = [](ACWindow& w, const char* caption) -> QCheckBox* {
        for (QCheckBox* box : w.findChildren<QCheckBox*>())
            if (box->text().remove(QLatin1Char('&')) == QLatin1String(caption))
                return box;
        return nullptr;
    };
    for (const auto& [caption, key] : boxes) {
        SCOPED_TRACE(key);
        // Reading: just the key under test is false, so exactly one box, the one bound to it, may
        // show unchecked.
        for (const auto& [otherCaption, otherKey] : boxes)
            prefs().PutBoolean(QLatin1String(otherKey), otherKey != key);
        ACWindow& shown = open();
        for (const auto& [otherCaption, otherKey] : boxes) {
            QCheckBox* box = boxCaptioned(shown, otherCaption);
            ASSERT_NE(box, nullptr) << otherCaption;
            EXPECT_EQ(box->isChecked(), otherKey != key) << otherCaption;
        }
        press(shown.CancelButton);

        // Writing: all keys start true again and one box is cleared, so after OK a single key may
        // have turned false. Without this step the false value from the reading half would hide a
        // box that stores nothing.
        for (const auto& [otherCaption, otherKey] : boxes)
            prefs().PutBoolean(QLatin1String(otherKey), true);
        ACWindow& stored = open();
        boxCaptioned(stored, caption)->setChecked(false);
        press(stored.OKButton);
        for (const auto& [otherCaption, otherKey] : boxes)
            EXPECT_EQ(prefs().GetBoolean(QLatin1String(otherKey)), otherKey != key) << otherKey;
    }
}

TEST_F(AutoCompleteCommands, clearingStepTitleCompletionSwitchesTheTitleFieldOff)
{
    // Switched on by hand first, so that the check after OK sees a real change from on to off.
    window->stepFields().TitleField->options().AutoCompletable = true;
    ACWindow& w = open();
    w.TitleACCheckbox->setChecked(false);
    press(w.OKButton);
    EXPECT_FALSE(window->stepFields().TitleField->options().AutoCompletable);
    EXPECT_EQ(prefs().GetString(QStringLiteral("TitleAC")), QStringLiteral("0"));
    // The second round shows that the stored choice is read back, and that pressing OK without
    // touching anything does not switch completion on again.
    ACWindow& again = open();
    EXPECT_FALSE(again.TitleACCheckbox->isChecked());
    press(again.OKButton);
    EXPECT_FALSE(window->stepFields().TitleField->options().AutoCompletable);
}

TEST_F(AutoCompleteCommands, rowsAreTintedAndTheSelectionDrawnAsAGradient)
{
    CanvasFieldGlobals::ACCharacters = {"ANN", "BOB", "CY"};
    window->OutlineList->rowheight = 16;
    ACWindow& w = open();
    Listbox& list = *w.CharacterList;
    clickRow(list, 1);
    // Takes the focus away from the list and its field before the picture is taken.
    w.OKButton->setFocus();
    settle();
    const QImage shot = list.viewport()->grab().toImage();
    // Samples 3 pixels in from the right edge, clear of the short names, at a given distance below
    // the top of the row.
    const auto at = [&](int row, int dy) {
        const QRect rect = list.visualItemRect(list.topLevelItem(row));
        return shot.pixelColor(shot.width() - 3, rect.top() + dy);
    };
    EXPECT_EQ(at(0, 3), QColor(232, 235, 255));
    EXPECT_EQ(at(2, 3), QColor(232, 235, 255));
    // Taken on the row's top line because a gradient changes colour further down; the plain tint
    // of the other rows can be read anywhere inside them.
    EXPECT_EQ(at(1, 0), QColor(15, 145, 224));
    const QRect below = list.visualItemRect(list.topLevelItem(2));
    // 6 pixels under the last row the list's own background must show, so the tint stops where the
    // rows end.
    EXPECT_EQ(shot.pixelColor(shot.width() - 3, below.bottom() + 6), list.palette().base().color());
}
