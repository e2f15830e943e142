/*
 * Exercises the find window's three tabs over a main window: its starting state, how it adapts to
 * the page on show, the go-to box, find and replace, and the texts kept between openings. Much of
 * the state is shared through Methods, such as findWord, FindOpen and SearchStartIndex, so the
 * fixture resets part of it before a test and closes an open window after it. Find and Replace All
 * do their work in the event loop, after the click has returned.
 */
#include "../../mainwindow/ShellFixture.h"

#include "app/MethodsOutlineState.h"
#include "app/MsgWindow.h"
#include "dialogs/DialogsLayer.h"
#include "dialogs/find/FindWindow.h"
#include "dialogs/find/SmartSearchSheet.h"
#include "editor/CanvasField.h"
#include "mainwindow/UpperLayers.h"
#include "undo/UndoableListbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

// The real find window over a real main window.
class FindWindowTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        DialogsLayer::install();
        ShellFixture::SetUp();
        UpperLayers::requireAll();
        Methods::refAvailable = true;
        // Closing the window stores its texts in these shared words and the next opening shows
        // them, so they are emptied to keep one test's text out of another.
        Methods::findWord.clear();
        Methods::replaceWord.clear();
        Methods::smartWord.clear();
        window->referencePanel().RefScriptView = false;
    }

    void TearDown() override
    {
        // An open window is ended properly before its instance is released, since ending it also
        // clears shared flags such as FindOpen.
        if (Methods::FindOpen)
            FindWindow::instance().endWindow();
        if (ImplicitInstance<FindWindow>::exists())
            ImplicitInstance<FindWindow>::release();
        Methods::refAvailable = false;
        ShellFixture::TearDown();
    }

    FindWindow& open(int tab)
    {
        window->upperLayers().find().showFind(tab);
        return FindWindow::instance();
    }

    void steps(int count)
    {
        // Builds rows that hold nothing but their step number, and sets Methods::Steps to match,
        // since the count is kept separately from the list.
        UndoableListbox& list = *window->OutlineList;
        list.DeleteAllRows();
        for (int s = 1; s <= count; ++s) {
            QStringList cells(list.ColumnCount());
            cells[0] = QStringLiteral("%1.").arg(s);
            list.AddRow(cells);
        }
        Methods::Steps = count;
    }

    // Asks the window's key handler directly, without sending the key to a control. True means the
    // window swallows the key, false that the control may have it.
    static bool key(FindWindow& f, Qt::Key k, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        return f.Event_KeyDown(FindWindow::keyCode(press));
    }
};

TEST_F(FindWindowTest, OpensWithItsThirtyControlsInTheirDesignState)
{
    FindWindow& f = open(0);
    EXPECT_EQ(f.controls().size(), 30u);
    EXPECT_EQ(f.size(), QSize(452, 225));
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Find & Replace"));
    EXPECT_TRUE(Methods::FindOpen);
    EXPECT_EQ(f.FindField->options().Limit, 50);
    EXPECT_TRUE(f.GotoMenu->isEditable());
    // Qt gives an editable combo box a completer by default; without it, typed digits are not
    // extended to a listed step number.
    EXPECT_EQ(f.GotoMenu->completer(), nullptr);
    for (QPushButton* b : {f.FindButton, f.ReplaceButton, f.ReplaceAllButton, f.StartOverButton})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(f.wholeWordCheckbox->isChecked());
    EXPECT_TRUE(f.GotoStepRadioButton->isChecked());
    // The field sits in a nested parent, so the expected window position 117, 49 is first mapped
    // into that parent's coordinates.
    EXPECT_EQ(f.FindField->geometry().topLeft(),
              f.FindField->parentWidget()->mapFrom(f.centralWidget(), QPoint(117, 49)));
}

TEST_F(FindWindowTest, UpdateControlsFollowsTheMainWindowsPage)
{
    FindWindow& f = open(0);
    // What the window should show for one page of the main window. The field reference tells
    // whether the reference outline becomes the chosen one, and pages whether going to a page
    // number is offered.
    struct Row
    {
        int page;
        const char* field;
        const char* startCaption;
        bool radiosShown;
        bool reference;
        bool pages;
    };
    // Pages without a field of their own fall back to "Outline". Page numbers are offered for 1
    // and 10, page 5 turns to the reference outline, 9 and 10 speak of tasks instead of steps, and
    // 10 alone disables the search from the current step.
    const Row rows[] = {
        {0, "Outline", "Search From Step 1", true, false, false},
        {1, "Script", "Search From Step 1", true, false, true},
        {2, "Notes", "Search From Step 1", true, false, false},
        {3, "Outline", "Search From Step 1", true, false, false},
        {4, "Outline", "Search From Step 1", true, false, false},
        {5, "Outline", "Search From Step 1", true, true, false},
        {6, "Outline", "Search From Step 1", true, false, false},
        {7, "Outline", "Search From Step 1", true, false, false},
        {8, "Outline", "Search From Step 1", true, false, false},
        {9, "Story Tasks", "Search From First Task", true, false, false},
        {10, "Title Page", "Search From First Task", false, false, true},
    };
    for (const Row& r : rows) {
        // Both values are set away from their reset state before each call, so the checks at the
        // end of the loop prove that updateControls clears them.
        Methods::FoundWord = true;
        Methods::SearchStartIndex = 4;
        f.updateControls(r.page);
        EXPECT_EQ(f.FieldMenu->currentText(), QLatin1String(r.field)) << r.page;
        EXPECT_EQ(f.StartRadioButton->text(), QLatin1String(r.startCaption)) << r.page;
        EXPECT_EQ(f.StepRadioButton->isEnabled(), r.radiosShown) << r.page;
        EXPECT_EQ(f.RefRadioButton->isChecked(), r.reference) << r.page;
        EXPECT_EQ(f.GotoPageRadioButton->isEnabled(), r.pages) << r.page;
        EXPECT_FALSE(Methods::FoundWord);
        EXPECT_EQ(Methods::SearchStartIndex, 0);
    }
    // The loop ended on page 10 with the step choice disabled, so this shows that it comes back.
    f.updateControls(0);
    EXPECT_TRUE(f.StartRadioButton->isEnabled() && f.StepRadioButton->isEnabled());
    EXPECT_EQ(f.StepRadioButton->text(), QStringLiteral("Search From Current Step"));

    // Page 3 has no text of its own: localeMenu keeps the "Notes" chosen for page 2, while
    // FieldMenu returns to "Outline".
    f.updateControls(2);
    f.updateControls(3);
    EXPECT_EQ(f.localeMenu->currentText(), QStringLiteral("Notes"));
    EXPECT_EQ(f.FieldMenu->currentText(), QStringLiteral("Outline"));

    // On page 5 the reference panel's own view decides: its script view selects "Script" and
    // offers page numbers, as page 1 does.
    window->referencePanel().RefScriptView = true;
    f.updateControls(5);
    EXPECT_EQ(f.localeMenu->currentText(), QStringLiteral("Script"));
    EXPECT_TRUE(f.GotoPageRadioButton->isEnabled());
    window->referencePanel().RefScriptView = false;
    // The page choice is checked just before it becomes unavailable; the step choice must take
    // over, so that no disabled button stays selected.
    f.GotoPageRadioButton->setChecked(true);
    f.updateControls(5);
    EXPECT_EQ(f.localeMenu->currentText(), QStringLiteral("Outline"));
    EXPECT_FALSE(f.GotoPageRadioButton->isEnabled());
    EXPECT_TRUE(f.GotoStepRadioButton->isChecked());
}

TEST_F(FindWindowTest, WithoutAReferenceOutlineTheReferenceChoiceStaysOff)
{
    // Set after SetUp turned it on and before the window opens. Page 5 would otherwise choose the
    // reference outline.
    Methods::refAvailable = false;
    FindWindow& f = open(0);
    EXPECT_FALSE(f.RefRadioButton->isEnabled());
    f.updateControls(5);
    EXPECT_TRUE(f.UserRadioButton->isChecked());
}

TEST_F(FindWindowTest, TheGoToBoxTakesThreeDigitsAndEditingKeysOnly)
{
    // With 120 steps the box has entries of up to three digits.
    steps(120);
    window->OutlineList->setListIndex(0);
    FindWindow& f = open(1);
    ASSERT_EQ(f.GotoMenu->count(), 120);
    // Opening on this tab leaves the box empty and must not move the selection in the outline.
    EXPECT_EQ(f.GotoMenu->currentText(), QString());
    EXPECT_EQ(window->OutlineList->ListIndex(), 0);

    // Editing and cursor keys are let through to the box.
    for (Qt::Key k :
         {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End})
        EXPECT_FALSE(key(f, k)) << k;
    // Letters, spaces, Tab and Up are swallowed; a digit passes while there is room for it.
    EXPECT_TRUE(key(f, Qt::Key_A, QStringLiteral("a")));
    EXPECT_TRUE(key(f, Qt::Key_Space, QStringLiteral(" ")));
    EXPECT_TRUE(key(f, Qt::Key_Tab, QStringLiteral("\t")));
    EXPECT_TRUE(key(f, Qt::Key_Up));
    EXPECT_FALSE(key(f, Qt::Key_5, QStringLiteral("5")));
    // Three digits fill the box. A fourth is refused even with all the text selected, although
    // typing it would have replaced the selection.
    f.GotoMenu->setEditText(QStringLiteral("123"));
    f.GotoMenu->lineEdit()->selectAll();
    EXPECT_TRUE(key(f, Qt::Key_4, QStringLiteral("4")));

    // Keys on the other tabs are the fields' own.
    f.FindPanel->setCurrentIndex(0);
    EXPECT_FALSE(key(f, Qt::Key_A, QStringLiteral("a")));
}

TEST_F(FindWindowTest, ReturnJumpsOnceToTheTypedStep)
{
    steps(20);
    window->OutlineList->setListIndex(0);
    FindWindow& f = open(1);
    // Step 12 is row 11, because rows count from 0. The key goes through the combo box here, so
    // the whole path from key press to jump is covered.
    f.GotoMenu->setEditText(QStringLiteral("12"));
    QTest::keyClick(f.GotoMenu, Qt::Key_Return);
    EXPECT_EQ(window->OutlineList->ListIndex(), 11);
    // Empty box: step -1 and page 0 go nowhere.
    f.GotoMenu->setEditText(QString());
    // Return is swallowed even when there is no step to go to, and the selection stays where it
    // was.
    EXPECT_TRUE(key(f, Qt::Key_Return));
    EXPECT_EQ(window->OutlineList->ListIndex(), 11);
}

TEST_F(FindWindowTest, ClosingKeepsBothTextsAndTheNextOpeningShowsThem)
{
    FindWindow& f = open(0);
    f.FindField->setText(QStringLiteral("hello"), false);
    f.ReplaceField->setText(QStringLiteral("bye"), false);
    // The help tag is opened so that endWindow has one to close.
    f.InfoCanvas_MouseUp();
    EXPECT_TRUE(Methods::helpTagOpen);
    f.endWindow();
    EXPECT_FALSE(Methods::FindOpen);
    EXPECT_FALSE(Methods::helpTagOpen);
    EXPECT_EQ(Methods::findWord, QStringLiteral("hello"));
    EXPECT_EQ(Methods::replaceWord, QStringLiteral("bye"));

    // On reopening, the search text is selected, ready to be typed over, and the replacement is
    // not.
    FindWindow& again = open(0);
    EXPECT_EQ(again.FindField->Text(), QStringLiteral("hello"));
    EXPECT_TRUE(again.FindField->TextSelected);
    EXPECT_EQ(again.ReplaceField->Text(), QStringLiteral("bye"));
    EXPECT_FALSE(again.ReplaceField->TextSelected);
}

// A selection equal to its upper-case form raises the whole replacement, one that merely starts
// with a capital raises the first letter, and the rest leave it as typed. "H" counts as all
// capitals, so it gives "BYE" and not "Bye". "42" has no letters to differ from its upper-case
// form and gives "BYE" too. "hELLO" starts small and changes nothing, and "World" keeps its own
// capital.
TEST_F(FindWindowTest, TheSingleReplaceRaisesCaseByTheSelection)
{
    const struct
    {
        const char* selected;
        const char* replace;
        const char* expected;
    } cases[] = {{"HELLO", "bye", "BYE"}, {"Hello", "bye", "Bye"},     {"hello", "bye", "bye"},
                 {"hELLO", "bye", "bye"}, {"hello", "World", "World"}, {"42", "bye", "BYE"},
                 {"H", "bye", "BYE"}};
    for (const auto& c : cases)
        EXPECT_EQ(FindWindow::replacementFor(QLatin1String(c.selected), QLatin1String(c.replace)),
                  QLatin1String(c.expected))
            << c.selected;
}

TEST_F(FindWindowTest, FindAndReplaceAllRunAfterTheHandlerWithTheOptions)
{
    // Only the last "cat" is the whole word in its letter case.
    steps(1);
    // "Cat" is ruled out by its capital once caseCheckBox is on, and "cats" by the whole word
    // option, which is on from the start.
    window->OutlineList->setCell(0, 1, QStringLiteral("Cat cats cat"));
    window->OutlineList->setListIndex(0);
    window->setFieldsData(true, true);
    // Message boxes return at once, so one raised by the search or the replacing cannot block the
    // test.
    MsgWindow::setModalRunner([](MsgWindow&) {});
    FindWindow& f = open(0);
    // The search is pointed by hand at the start of the title field, which makes the place of the
    // first hit predictable.
    Methods::SearchField = window->stepFields().TitleField;
    Methods::SearchStartIndex = 0;
    f.FindField->setText(QStringLiteral("cat"), false);
    f.FindField_TextChange();
    EXPECT_TRUE(f.FindButton->isEnabled());
    EXPECT_TRUE(f.ReplaceAllButton->isEnabled());
    f.ReplaceField->setText(QStringLiteral("dog"), false);
    f.caseCheckBox->setChecked(true);
    f.FindButton->click();
    // Nothing is selected until the event loop turns; the same holds for the cell after Replace
    // All below.
    EXPECT_FALSE(window->stepFields().TitleField->TextSelected);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->stepFields().TitleField->SelText, QStringLiteral("cat"));
    // "Cat cats " takes nine characters, so the hit starts at the tenth.
    EXPECT_EQ(window->stepFields().TitleField->SelStart, 10);
    f.ReplaceAllButton->click();
    EXPECT_EQ(window->OutlineList->Cell(0, 1), QStringLiteral("Cat cats cat"));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->OutlineList->Cell(0, 1), QStringLiteral("Cat cats dog"));
    // TearDown does not reset the message hook, so the test does it itself.
    MsgWindow::setModalRunner({});
}

TEST_F(FindWindowTest, TheSheetExplainsSmartSearchInFourParagraphs)
{
    // Paragraphs are parted by two carriage returns. The spaces that end the first two are part of
    // the text and are compared exactly.
    const QStringList paragraphs =
        SmartSearchSheet::infoText(QStringLiteral("smartSearch")).split(QStringLiteral("\r\r"));
    ASSERT_EQ(paragraphs.size(), 4);
    EXPECT_TRUE(paragraphs[0].endsWith(QStringLiteral("throughout your project.  ")));
    EXPECT_TRUE(paragraphs[1].startsWith(QStringLiteral("Simply enter")));
    EXPECT_TRUE(paragraphs[1].endsWith(QStringLiteral("bold blue text. ")));
    EXPECT_EQ(paragraphs[3],
              QStringLiteral("To clear the icons and highlighted text select \"Hide SmartSearch Results\" "
                             "from the PowerView Menu.  Click \"Show SmartSearch Results\" to display "
                             "them again."));
    // A topic other than smartSearch is drawn too, and the pixel sampled near the middle shows the
    // bare background colour.
    const QImage plain = SmartSearchSheet::showInfo(QStringLiteral("other"), QSize(433, 209));
    EXPECT_EQ(plain.pixelColor(200, 100), QColor(255, 255, 202));
}

TEST_F(FindWindowTest, TheReferenceOutlineHasNoNotesToSearch)
{
    FindWindow& f = open(2);
    // Row 2 is "Notes". Choosing the reference outline removes that row, so the menu is left with
    // two entries and falls back to "Outline".
    f.localeMenu->setCurrentIndex(2);
    f.RefRadioButton->setChecked(true);
    EXPECT_EQ(f.localeMenu->count(), 2);
    EXPECT_EQ(f.localeMenu->currentText(), QStringLiteral("Outline"));
    // Returning to the user's outline restores the "Notes" entry but not the earlier choice of it.
    f.UserRadioButton->setChecked(true);
    EXPECT_EQ(f.localeMenu->count(), 3);
    EXPECT_EQ(f.localeMenu->currentText(), QStringLiteral("Outline"));
    // "Script" exists for both outlines, so this choice survives the switch.
    f.localeMenu->setCurrentIndex(1);
    f.RefRadioButton->setChecked(true);
    EXPECT_EQ(f.localeMenu->currentText(), QStringLiteral("Script"));
}
