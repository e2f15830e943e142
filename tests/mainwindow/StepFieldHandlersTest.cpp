/*
 * Drives the title, content and notes fields with real focus changes, keys and clicks, and checks
 * what their handlers pass on to the step list's row, the toolbar, the spelling check and the find
 * window. Text travels both ways: leaving a field writes it into the current row's cells, and
 * choosing another row loads that row's cells into the fields. The tests need an active window,
 * because focus events are delivered only there, and they read ActiveField as the record of the
 * field last in use.
 */
#include "StepFieldsFixture.h"

#include "controls/KillerToolBar.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/VerticalScrollbar.h"
#include "platform/Picture.h"

#include <QApplication>

namespace {

// Adds a shown, active window and typing through the event system to the step fixture, so the
// fields' focus and key handlers run as they do for a user.
class StepFieldHandlers : public StepFieldsFixture
{
protected:
    void SetUp() override
    {
        StepFieldsFixture::SetUp();
        window->show();
        window->activateWindow();
        // A fatal failure in SetUp keeps the test body from running, so a window that never became
        // active is reported here and not as a puzzling focus failure later.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    void typeInto(CanvasField* field, const QString& text)
    {
        // Moving the focus first lets the handler of the field being left run before the first key
        // arrives.
        field->setFocus();
        QTest::keyClicks(field, text);
    }
};

} // namespace

// Columns 3 and 4 of a row hold the content and its style, column 1 the title. The click has to
// save while row 0 is still current: saved after the move, "Opening" would land in row 1 and
// replace "Title 2".
TEST_F(StepFieldHandlers, leavingAFieldWritesItIntoTheCurrentRowAndAClickOnTheListDoesSoBeforeMoving)
{
    makeSteps(3);
    window->TabsPanel->setCurrentIndex(0);
    window->stepFields().SceneField->setFocus();
    window->stepFields().SceneField->setTextAndStyle(QStringLiteral("A new content"), QString());
    window->stepFields().TitleField->setFocus();
    EXPECT_EQ(list->Cell(0, 3), QStringLiteral("A new content"));
    EXPECT_EQ(list->Cell(0, 4), window->stepFields().SceneField->getStyle());
    EXPECT_EQ(window->ActiveField, 1);

    window->stepFields().TitleField->setTextAndStyle(QStringLiteral("Opening"), QString());
    clickRow(1);
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(list->Cell(0, 1), QStringLiteral("Opening"));
    EXPECT_EQ(window->stepFields().TitleField->Text(), QStringLiteral("Title 2"));
    EXPECT_EQ(window->focusWidget(), window->stepFields().TitleField);
}

// Each part takes the focus from a field, or tells the field it lost it, in a state where the rows
// must stay as they were.
TEST_F(StepFieldHandlers, noWriteBackWithoutARowWhileTheListsAreEditedOrFromAStalePage)
{
    makeSteps(2);
    window->TabsPanel->setCurrentIndex(0);
    window->stepFields().TitleField->setFocus();
    window->stepFields().TitleField->setTextAndStyle(QStringLiteral("edited"), QString());
    {
        // The focus moves while the flag is up, so "edited" stays in the field and row 0 keeps
        // "Title 1".
        const FlagGuard editing(Methods::ProcessingData, true);
        window->stepFields().SceneField->setFocus();
    }
    EXPECT_EQ(list->Cell(0, 1), QStringLiteral("Title 1"));

    // Notes shown for step 1, then step 2 chosen on the outline page: the notes field is stale.
    window->TabsPanel->setCurrentIndex(2);
    window->TabsPanel->setCurrentIndex(0);
    // 4 is the code of the notes field, so the window takes the notes as the field in use although
    // their page is hidden.
    window->ActiveField = 4;
    {
        const FlagGuard user(window->ChangeSignal, true);
        list->setListIndex(1);
    }
    EXPECT_EQ(window->stepFields().NotesField->Text(), QStringLiteral("Notes 1"));
    // Whatever the toolkit makes of the focus asked for on a hidden page, the notes field leaving it
    // must not carry step 1's notes into step 2.
    window->stepFields().NotesField_LostFocus();
    EXPECT_EQ(list->Cell(0, 8), QStringLiteral("Notes 1"));
    EXPECT_EQ(list->Cell(1, 8), QStringLiteral("Notes 2"));
    // Showing the page again loads row 1's notes, so the row change must have left the page marked
    // as stale.
    window->TabsPanel->setCurrentIndex(2);
    EXPECT_EQ(window->stepFields().NotesField->Text(), QStringLiteral("Notes 2"));
    window->TabsPanel->setCurrentIndex(0);

    // With index -1 there is no current row. The row checked afterwards is the one selected just
    // before, where a stray write would most likely go.
    const FlagGuard building(Methods::ProcessingData, true);
    list->setListIndex(-1);
    window->stepFields().TitleField->setTextAndStyle(QStringLiteral("no row"), QString());
    window->stepFields().SceneField->setFocus();
    EXPECT_EQ(list->Cell(1, 1), QStringLiteral("Title 2"));
}

// The Tab is used up by the move between the fields. If it also reached the content as text, it
// would leave character 9 there.
TEST_F(StepFieldHandlers, returnInTheTitleGoesToTheContentAndTabComesBack)
{
    makeSteps(1);
    window->TabsPanel->setCurrentIndex(0);
    window->stepFields().TitleField->setFocus();
    QTest::keyClick(window->stepFields().TitleField, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window->stepFields().SceneField);
    EXPECT_EQ(window->ActiveField, 2);
    QTest::keyClick(window->stepFields().SceneField, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->stepFields().TitleField);
    EXPECT_FALSE(window->stepFields().SceneField->Text().contains(QChar(9)));
}

// The remembered style is held in StyleBold, StyleItalic and StyleColor. It is applied as the
// title gains the focus, and a title that already has text is left alone.
TEST_F(StepFieldHandlers, anEmptyTitleTakesTheRememberedStyleAndAFilledOneKeepsItsOwn)
{
    makeSteps(1);
    window->TabsPanel->setCurrentIndex(0);
    // The focus has to be elsewhere first, since setFocus on a field that already has it raises no
    // focus event.
    window->stepFields().SceneField->setFocus();
    window->stepFields().StyleBold = false;
    window->stepFields().StyleItalic = true;
    window->stepFields().StyleColor = QColor(200, 0, 0);
    list->setCell(0, 1, QString());
    window->stepFields().TitleField->setTextAndStyle(QString(), QString());
    window->stepFields().TitleField->setFocus();
    EXPECT_FALSE(window->stepFields().TitleField->SelBold);
    EXPECT_TRUE(window->stepFields().TitleField->SelItalic);
    // 200 is 0xC8, so QColor(200, 0, 0) comes back as 0xC80000.
    EXPECT_EQ(window->stepFields().TitleField->SelColor, ColorValue(0xC80000));

    window->stepFields().SceneField->setFocus();
    list->setCell(0, 1, QStringLiteral("Kept"));
    window->stepFields().TitleField->setTextAndStyle(QStringLiteral("Kept"), QString());
    // StyleItalic is still true here, so an italic selection after the focus change would mean the
    // remembered style had replaced the title's own.
    window->stepFields().TitleField->SelItalic = false;
    window->stepFields().TitleField->setFocus();
    EXPECT_FALSE(window->stepFields().TitleField->SelItalic);
}

// The check stands in the content field. Typing in the title raises spellCheckTitle and leaves
// resumeCheck down, while typing in the checked field itself raises resumeCheck.
TEST_F(StepFieldHandlers, aTitleEditDuringACheckOfTheContentStepsTheCheckBack)
{
    makeSteps(1);
    window->TabsPanel->setCurrentIndex(0);
    Methods::SpellOpen = true;
    Methods::spellCheckField = window->stepFields().SceneField;
    typeInto(window->stepFields().TitleField, QStringLiteral("x"));
    EXPECT_TRUE(Methods::spellCheckTitle);
    EXPECT_FALSE(Methods::resumeCheck);
    typeInto(window->stepFields().SceneField, QStringLiteral("y"));
    EXPECT_TRUE(Methods::resumeCheck);
    // TearDown lowers the spelling flags but does not touch this pointer, which would otherwise
    // still name a field of the released window.
    Methods::spellCheckField = nullptr;
}

TEST_F(StepFieldHandlers, replaceIsDisabledWhenTheSelectionIsNotTheFindText)
{
    makeSteps(1);
    window->TabsPanel->setCurrentIndex(0);
    Methods::FindOpen = true;
    UpperLayerStandIns::StandInFind& find = UpperLayerStandIns::standInFind(*window);
    find.typedFindText = QStringLiteral("content");
    find.replaceOn = true;
    CanvasField* content = window->stepFields().SceneField;
    content->setFocus();
    // Positions count from 1, so this selects "Content" out of "Content 1". It matches "content"
    // despite the capital, and the button is left as it is.
    content->setSelection(1, 7, true);
    EXPECT_TRUE(takeCalls().filter(QStringLiteral("Replace")).isEmpty());
    // "Cont" is not the find text. The earlier takeCalls emptied the list, so exactly one call,
    // the one that disables the button, may be found now.
    content->setSelection(1, 4, true);
    EXPECT_EQ(takeCalls().filter(QStringLiteral("Replace")),
              QStringList{QStringLiteral("FindWindow.ReplaceButton.setEnabled false")});
}

TEST_F(StepFieldHandlers, selectingInTheTitleShowsLeftAlignment)
{
    makeSteps(1);
    window->TabsPanel->setCurrentIndex(0);
    KillerToolBar* bar = window->commandSurface().topToolbar;
    for (const char* name : {"left", "center", "right", "justified"}) {
        const auto icon = std::make_shared<Picture>(16, 16);
        bar->CreateButton(QLatin1String(name), QLatin1String(name), QString(), icon, icon, icon, icon, true,
                          true, nullptr, true);
    }
    // Starting with "right" on and "left" off means both expectations below need the handler to
    // change something.
    bar->SelectButton(QStringLiteral("left"), false, false);
    bar->SelectButton(QStringLiteral("right"), true, false);
    window->stepFields().TitleField->setFocus();
    Q_EMIT window->stepFields().TitleField->SelChange();
    EXPECT_TRUE(bar->ButtonSelected(QStringLiteral("left")));
    EXPECT_FALSE(bar->ButtonSelected(QStringLiteral("right")));
}

TEST_F(StepFieldHandlers, eachFieldCarriesTheTwoExtraMenuEntriesOnce)
{
    // Comparing the whole list also catches entries added twice. The second entry is a single
    // string that names several commands, so the list has two items.
    for (CanvasField* field :
         {window->stepFields().TitleField, window->stepFields().SceneField, window->stepFields().NotesField})
        EXPECT_EQ(field->contextMenu().CustomMenu,
                  QStringList({QStringLiteral("SmartSearch"),
                               QStringLiteral("Selected Character>Edit Character Profile:Goto Last Step with "
                                              "Character:Goto Next Step with Character")}));
    // The scrollbars are compared by address: the field must drive the very scrollbar laid out
    // beside it.
    EXPECT_EQ(window->stepFields().SceneField->viewport().myVerticalScrollbar(),
              window->stepFields().OutlineScrollbar);
    EXPECT_EQ(window->stepFields().NotesField->viewport().myVerticalScrollbar(),
              window->stepFields().NotesScrollbar);
    EXPECT_EQ(window->stepFields().TitleField->options().BorderColor, ColorValue(0x7F9DB9));
}

// The writer's road: a step typed, another added, the first chosen again; notes written on their page
// come back after a step change.
TEST_F(StepFieldHandlers, whatIsTypedStaysWithItsStepAcrossStepChanges)
{
    makeSteps(1);
    window->TabsPanel->setCurrentIndex(0);
    // Typed text goes in after the text already loaded, which is why the title reads "Title
    // 1Heist" further down.
    typeInto(window->stepFields().TitleField, QStringLiteral("Heist"));
    typeInto(window->stepFields().SceneField, QStringLiteral("They plan it."));
    // Adding a step also selects it, so the typed text must be saved into row 0 before the fields
    // are emptied for row 1.
    window->outlineSteps().addStep();
    ASSERT_EQ(list->ListCount(), 2);
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_TRUE(window->stepFields().TitleField->Text().isEmpty());
    clickRow(0);
    EXPECT_EQ(window->stepFields().TitleField->Text(), QStringLiteral("Title 1Heist"));
    EXPECT_EQ(window->stepFields().SceneField->Text(), QStringLiteral("Content 1They plan it."));

    window->TabsPanel->setCurrentIndex(2);
    typeInto(window->stepFields().NotesField, QStringLiteral("Check the vault."));
    clickRow(1);
    EXPECT_TRUE(window->stepFields().NotesField->Text().isEmpty());
    clickRow(0);
    EXPECT_EQ(window->stepFields().NotesField->Text(), QStringLiteral("Notes 1Check the vault."));
    // The new step's notes cell must still be empty, or the first step's notes would have followed
    // the selection.
    EXPECT_EQ(list->Cell(1, 8), QString());
}
