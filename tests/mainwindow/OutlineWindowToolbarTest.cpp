/*
 * Drives the main window's top toolbar and checks what its buttons do to the window and to the
 * field being edited. A test either clicks a button with simulated mouse events or hands the
 * button's name straight to the command surface, which skips the toolbar's own handling. Many
 * commands act on the field held in the static CanvasFieldGlobals::WorkingCanvasField, so a test
 * sets that field first, then runs the command, then reads the field, the clipboard, the buttons
 * or the recorded calls. These statics outlive a window, which is why the fixture resets them
 * after each test.
 */
#include "ShellFixture.h"

#include "app/MethodsWindows.h"
#include "app/SavePrompt.h"
#include "controls/KillerToolBar.h"
#include "controls/ToolbarFixture.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "undo/UndoableAction.h"

#include <QClipboard>
#include <QLabel>

namespace {

// One expected toolbar entry. For a spacer only the visibility and the space flag are compared, so
// its caption and stickiness play no part.
struct CatalogueRow
{
    const char* name; // none: a spacer
    const char* caption;
    bool sticky;
};

} // namespace

class OutlineWindowToolbarTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // Points into the window that the base SetUp provides, so that call has to come first. A
        // test that releases the window must not use this pointer afterwards.
        bar = window->commandSurface().topToolbar;
    }

    void TearDown() override
    {
        // The working field belongs to the window, so the static pointer is dropped before the
        // base class takes its turn. Left set, it would carry one test's field into the next.
        CanvasFieldGlobals::WorkingCanvasField = nullptr;
        CanvasFieldGlobals::clipText.clear();
        // A test may install a lambda here that captures its own locals by reference. Those are
        // gone by now, so a later call through it would read dead variables.
        OutlineWindow::chooseColor = {};
        ShellFixture::TearDown();
    }

    // A real click on the named button; the window carries the command out once the click is over.
    void click(const char* name)
    {
        // The button positions read below are those that this update and repaint leave behind.
        bar->Update();
        bar->repaint();
        for (const auto& button : bar->ButtonsUsed) {
            if (button->Name == QLatin1String(name)) {
                // The middle of the button, so that the press and the release land clearly inside
                // it and not on a border shared with a neighbour.
                const int x = button->x + button->Width / 2;
                const int y = button->y + button->Height / 2;
                press(*bar, x, y);
                release(*bar, x, y);
                // Delivers the posted command before returning. Without this the checks after a
                // click would still see the state from before it.
                QCoreApplication::sendPostedEvents();
                return;
            }
        }
        // Reached when no button in use bears the name. The failure is recorded but does not stop
        // the test, so the checks that follow may fail as well.
        ADD_FAILURE() << "no button " << name;
    }

    // Collects the names in a fixed order, whatever order they were selected in. Two buttons
    // selected at once give two names, so a comparison with a one-name list also proves that the
    // others are off.
    QStringList selectedAlignments()
    {
        QStringList selected;
        for (const char* name : {"left", "center", "right", "justified"})
            if (bar->ButtonSelected(QLatin1String(name)))
                selected << QLatin1String(name);
        return selected;
    }

    // Makes the field the target of the toolbar commands and hands the same pointer back, so that
    // a test can set and name it in one line.
    CanvasField* workOn(CanvasField* field)
    {
        CanvasFieldGlobals::WorkingCanvasField = field;
        return field;
    }

    // The field holds the text with the characters from start (1-based) on selected.
    static void holdSelected(CanvasField& field, const QString& text, int start, int length)
    {
        // The text goes in first because the selection counts its characters. With "some words",
        // start 6 and length 5, the selection is "words".
        field.setText(text, false);
        field.setSelection(start, length, true);
    }

    KillerToolBar* bar = nullptr;
};

TEST_F(OutlineWindowToolbarTest, theCatalogueInOrderWithCaptionsAsTagsAndStickiness)
{
    const CatalogueRow rows[] = {
        {"new", "New Project", false},
        {"open", "Open Project", false},
        {"save", "Save Project", false},
        {"print", "Print", false},
        {nullptr, nullptr, false},
        {"cut", "Cut", false},
        {"copy", "Copy", false},
        {"paste", "Paste", false},
        {nullptr, nullptr, false},
        {"spellcheck", "Check Spelling", false},
        {"thesaurus", "Thesaurus", false},
        {nullptr, nullptr, false},
        {"find", "Find & Replace", false},
        {"smartsearch", "SmartSearch", false},
        {nullptr, nullptr, false},
        {"undo", "Undo", false},
        {"redo", "Redo", false},
        {nullptr, nullptr, false},
        {"bold", "Bold", true},
        {"italic", "Italic", true},
        {"underline", "Underline", true},
        {"color", "Text Color", false},
        {"case", "Toggle Case", false},
        {"strikeout", "Strikeout", true},
        {nullptr, nullptr, false},
        {"left", "Left Alignment", true},
        {"center", "Center Alignment", true},
        {"right", "Right Alignment", true},
        {"justified", "Justified Alignment", true},
        {nullptr, nullptr, false},
        {"zuzodivud", "ZuzodIvud", true},
    };
    // A fatal check, because the loop below indexes the toolbar's entries by the number of
    // expected rows and would run past the end of a shorter catalogue.
    ASSERT_EQ(bar->ButtonsAvail.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const KTBList& entry = bar->ButtonsAvail[i];
        SCOPED_TRACE(entry.Name.toStdString());
        EXPECT_TRUE(entry.Visible);
        if (!rows[i].name) {
            // A spacer's row has null pointers for name and caption, so the comparisons below are
            // skipped for it.
            EXPECT_TRUE(entry.IsSpace);
            continue;
        }
        EXPECT_EQ(entry.Name, QLatin1String(rows[i].name));
        EXPECT_EQ(entry.Caption, QLatin1String(rows[i].caption));
        EXPECT_EQ(entry.HelpTag, entry.Caption);
        EXPECT_EQ(entry.Sticky, rows[i].sticky);
        // The step title, opened after the toolbar, shows its left alignment.
        EXPECT_EQ(entry.Selected, entry.Name == QLatin1String("left"));
        // Fatal as well, since the next line dereferences the icon.
        ASSERT_NE(entry.Icon, nullptr);
        EXPECT_EQ(entry.Icon->Width(), 16);
    }
    EXPECT_EQ(bar->toolbarStyle(), 2) << "icons without captions";
    EXPECT_TRUE(bar->isPreference());
    EXPECT_EQ(bar->objectName(), QStringLiteral("topToolbar"));
}

// Compares the starting state of two new windows, one made with an empty clipboard and one with
// text on it.
TEST_F(OutlineWindowToolbarTest, pasteStartsEnabledOnlyWithTextOnTheClipboard)
{
    for (const bool text : {false, true}) {
        SCOPED_TRACE(text);
        // The window made by the fixture has already set up its buttons, so it is released and a
        // new one is made below. The clipboard has to be filled or emptied between the two steps.
        ImplicitInstance<OutlineWindow>::release();
        if (text)
            QGuiApplication::clipboard()->setText(QStringLiteral("words"));
        else
            QGuiApplication::clipboard()->clear();
        // The fixture's pointer is moved to the new window. The toolbar is then reached through
        // it, because the bar member still refers to the released one.
        window = &OutlineWindow::instance();
        EXPECT_EQ(window->commandSurface().topToolbar->ButtonEnabled(QStringLiteral("paste")), text);
        // Cut depends on a selection and not on the clipboard, so it is held against the window's
        // own flag in both rounds.
        EXPECT_EQ(window->commandSurface().topToolbar->ButtonEnabled(QStringLiteral("cut")),
                  window->SelectedText);
    }
}

// The cases form one sequence in which each click starts from the selection the click before it
// left. The alignments are numbered 0 left, 1 center, 2 right and 3 justified. The second click on
// "right" therefore turns 2 back into 0 and selects "left".
TEST_F(OutlineWindowToolbarTest, theAlignmentGroupKeepsOneButtonSelected)
{
    struct Case
    {
        const char* clicked;
        int alignment;
        QStringList selected;
    };
    const Case sequence[] = {
        {"center", 1, {QStringLiteral("center")}},       {"right", 2, {QStringLiteral("right")}},
        {"right", 0, {QStringLiteral("left")}}, // switched off: back to left
        {"left", 0, {QStringLiteral("left")}},  // a selected left stays selected
        {"justified", 3, {QStringLiteral("justified")}}, {"left", 0, {QStringLiteral("left")}},
    };
    CanvasField* field = workOn(window->stepFields().NotesField);
    for (const Case& c : sequence) {
        SCOPED_TRACE(c.clicked);
        click(c.clicked);
        EXPECT_EQ(field->SelAlignment, c.alignment);
        EXPECT_EQ(selectedAlignments(), c.selected);
    }
}

TEST_F(OutlineWindowToolbarTest, withoutAWorkingFieldAStickyButtonOnlyChangesItself)
{
    // The left button starts out selected. With no working field a click changes just the clicked
    // button, so without this line the list after the click on "center" would hold "left" too.
    bar->SelectButton(QStringLiteral("left"), false, false);
    click("bold");
    EXPECT_TRUE(bar->ButtonSelected(QStringLiteral("bold")));
    click("center");
    EXPECT_EQ(selectedAlignments(), QStringList{QStringLiteral("center")});
    // Both commands need a field to act on. With none they have to pass without a crash and
    // without a recorded call.
    click("paste");
    click("case");
    EXPECT_EQ(takeCalls(), QStringList());
}

// Runs the same two commands with the controls off and then on. The second half shows that they do
// have an effect in this setup, so the silence in the first half comes from the flag alone.
TEST_F(OutlineWindowToolbarTest, nothingHappensWhileControlsAreOff)
{
    CanvasField* field = workOn(window->stepFields().NotesField);
    holdSelected(*field, QStringLiteral("quiet"), 1, 5);
    // This flag is static and is set back further down. The checks in between are non-fatal, so a
    // failure there does not leave it off for other tests.
    Methods::Controls = false;
    window->commandSurface().topToolbar_Action(QStringLiteral("find"), QString());
    window->commandSurface().topToolbar_Action(QStringLiteral("case"), QString());
    EXPECT_EQ(takeCalls(), QStringList());
    EXPECT_EQ(field->Text(), QStringLiteral("quiet"));
    Methods::Controls = true;
    window->commandSurface().topToolbar_Action(QStringLiteral("find"), QString());
    window->commandSurface().topToolbar_Action(QStringLiteral("case"), QString());
    EXPECT_EQ(takeCalls(), QStringList{QStringLiteral("OutlineWindow.showFind 0")});
    EXPECT_EQ(field->Text(), QStringLiteral("QUIET"));
}

TEST_F(OutlineWindowToolbarTest, cutAndCopyNeedASelection)
{
    CanvasField* field = workOn(window->stepFields().NotesField);
    holdSelected(*field, QStringLiteral("some words"), 6, 5);
    // Emptied so that text found here later can only come from the copy command.
    QGuiApplication::clipboard()->clear();
    // Characters 6 to 10 of the field are still selected. It is the window's flag, and not the
    // field's selection, that holds cut and copy back here.
    window->SelectedText = false;
    window->commandSurface().topToolbar_Action(QStringLiteral("cut"), QString());
    window->commandSurface().topToolbar_Action(QStringLiteral("copy"), QString());
    EXPECT_EQ(field->Text(), QStringLiteral("some words"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
    window->SelectedText = true;
    // Paste is switched off by hand, so finding it enabled after the copy proves that the command
    // refreshed it.
    bar->EnableButton(QStringLiteral("paste"), false, false);
    window->commandSurface().topToolbar_Action(QStringLiteral("copy"), QString());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("words"));
    EXPECT_EQ(field->Text(), QStringLiteral("some words"));
    EXPECT_TRUE(bar->ButtonEnabled(QStringLiteral("paste"))) << "the clipboard was checked again";
    EXPECT_TRUE(window->menuItems().EditPaste()->isEnabled());
}

TEST_F(OutlineWindowToolbarTest, thePasteChoice)
{
    // One clipboard situation. Pasting as script takes both the field's script format and the
    // preference, and the last two rows each lack one of them.
    struct Case
    {
        const char* onClipboard;
        const char* ownCopy;
        bool scriptFormat;
        bool scriptPaste;
        const char* pasted; // none: pasted as script
    };
    // In the first row the clipboard equals the editor's own copy once its "\n" is read as "\r",
    // so the own copy is pasted although both script conditions hold. The second row differs from
    // it in case alone and is treated as text from another program.
    const Case cases[] = {
        {"JOHN\nenters", "JOHN\renters", true, true, "JOHN\renters"}, // the editor's own copy, styled
        {"john\nenters", "JOHN\renters", true, true, nullptr},        // case differs: foreign
        {"from elsewhere", "", true, true, nullptr},
        {"from elsewhere", "", true, false, "from elsewhere"},
        {"from elsewhere", "", false, true, "from elsewhere"},
    };
    CanvasField* field = workOn(window->scriptPage().ScriptField);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onClipboard);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.onClipboard));
        CanvasFieldGlobals::clipText = QString::fromLatin1(c.ownCopy);
        // Emptied in each round, so that the field's whole text afterwards is what was pasted.
        field->setText(QString(), false);
        field->ScriptFormat = c.scriptFormat;
        prefs().PutBoolean(QStringLiteral("scriptPaste"), c.scriptPaste);
        window->commandSurface().topToolbar_Action(QStringLiteral("paste"), QString());
        // The two ways of pasting are told apart by clipText, since a paste as script replaces it
        // and a plain one leaves it as set above.
        const bool asScript = !c.pasted;
        // The field's own paste as script rebuilds the editor's clipboard from the classified lines.
        EXPECT_EQ(CanvasFieldGlobals::clipText != QLatin1String(c.ownCopy), asScript);
        if (!asScript) {
            EXPECT_EQ(field->Text(), QLatin1String(c.pasted));
        }
    }
}

// Follows the "new" command through the prompt and the save up to the action it leaves for later.
// What decides at the end is whether the project still counts as modified, not which button was
// pressed.
TEST_F(OutlineWindowToolbarTest, newPostsOnlyWhenNothingIsLeftUnsaved)
{
    struct Case
    {
        const char* name;
        bool modified;
        int answer;
        bool saveWrites; // the save, when asked for, writes the project
        bool posted;
    };
    // In the last row a save would succeed if one were asked for, and "NewFile" would then be
    // posted. Its absence shows that Cancel does not go on to save. In the first row the answer
    // goes unused, because no prompt appears.
    const Case cases[] = {
        {"unchanged", false, SavePrompt::Cancel, false, true},
        {"save", true, SavePrompt::Save, true, true},
        {"save cancelled or failed", true, SavePrompt::Save, false, false},
        {"don't save", true, SavePrompt::DontSave, false, true},
        {"cancel", true, SavePrompt::Cancel, true, false},
    };
    QStringList asked;
    // Both lambdas below read the case through this pointer, so it must be set before each
    // command.
    const Case* current = nullptr;
    // Answers the modal prompt in code, so that no dialog waits for a user. The text of each
    // prompt is kept to show whether and what was asked.
    Methods::setModalShow([&](QWidget& shown) {
        if (auto* prompt = qobject_cast<SavePrompt*>(&shown)) {
            asked << prompt->PromptText->text();
            prompt->ButtonPressed = current->answer;
        }
    });
    UpperLayerStandIns::standInProjectFile(*window).saving = [&](bool saveAs) {
        EXPECT_FALSE(saveAs);
        // A save that writes gives the window a document and clears the modified flag. Otherwise
        // both stay as they are, which is how a cancelled or failed save looks to the command.
        if (current->saveWrites) {
            window->Document = FolderItem(root + QStringLiteral("/Mine.slp"));
            Methods::ProjectModified = false;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        current = &c;
        asked.clear();
        // Clears what the previous case left, or its "NewFile" would count for this one. The timer
        // is stopped so that the action is not carried out.
        window->deferredActions().GlitchAction.clear();
        window->deferredActions().GlitchTimer->stop();
        window->Document = FolderItem();
        Methods::ProjectModified = c.modified;
        window->commandSurface().topToolbar_Action(QStringLiteral("new"), QString());
        EXPECT_EQ(window->deferredActions().GlitchAction == QStringLiteral("NewFile"), c.posted);
        EXPECT_EQ(asked, c.modified ? QStringList{QStringLiteral("Do you want to save changes first?")}
                                    : QStringList());
    }
    // The last posted action must not fire once the test is over.
    window->deferredActions().GlitchTimer->stop();
    window->deferredActions().GlitchAction.clear();
}

TEST_F(OutlineWindowToolbarTest, theColourChoiceAppliesTheButtonsColourEvenWhenCancelled)
{
    QList<QColor> offered;
    // An empty optional stands for a cancelled colour dialog.
    std::optional<QColor> answer = QColor(200, 0, 0);
    OutlineWindow::chooseColor = [&](const QString& prompt, const QColor& start) {
        EXPECT_EQ(prompt, QStringLiteral("Select a Text Color"));
        offered << start;
        return answer;
    };
    CanvasField* field = workOn(window->stepFields().NotesField);
    holdSelected(*field, QStringLiteral("red words"), 1, 3);
    QList<QColor> applied;
    const auto chooseOnce = [&] {
        // Black again before each choice, so that the colour read afterwards comes from the
        // command and not from the round before.
        field->SetSelColor(0x000000);
        window->commandSurface().topToolbar_Action(QStringLiteral("color"), QString());
        applied << QColor::fromRgb(field->SelColor);
    };
    window->commandSurface().setColorTB(Qt::black);
    chooseOnce();
    answer.reset();
    chooseOnce();
    // The first round offers the button's black and gets (200, 0, 0), which becomes the button's
    // colour. The second round therefore offers (200, 0, 0), and although it is cancelled, that
    // colour is applied to the selection again.
    EXPECT_EQ(offered, (QList<QColor>{Qt::black, QColor(200, 0, 0)}));
    EXPECT_EQ(applied, (QList<QColor>{QColor(200, 0, 0), QColor(200, 0, 0)}));
    EXPECT_EQ(window->commandSurface().ColorTBColor, QColor(200, 0, 0));
}

TEST_F(OutlineWindowToolbarTest, smartSearchSeedsOnlyATrimmedSelection)
{
    CanvasField* search = window->upperLayers().find().smartField();
    CanvasField* field = workOn(window->storyTaskPanel().STInfoField);
    search->setText(QStringLiteral("old search"), false);
    // Three blanks count as a selection but trim down to nothing, and the empty string stands for
    // no selection. Either way the old search text has to stay.
    for (const char* selected : {"   ", ""}) {
        field->TextSelected = *selected != '\0';
        field->SelText = QLatin1String(selected);
        window->commandSurface().topToolbar_Action(QStringLiteral("smartsearch"), QString());
        EXPECT_EQ(search->Text(), QStringLiteral("old search"));
    }
    field->TextSelected = true;
    // Trimming removes the outer blanks and the carriage return, while the blank inside "the mill"
    // stays.
    field->SelText = QStringLiteral("  the mill \r");
    window->commandSurface().topToolbar_Action(QStringLiteral("smartsearch"), QString());
    EXPECT_EQ(search->Text(), QStringLiteral("the mill"));
    // The seeded text is selected as a whole, so typing replaces it.
    EXPECT_EQ(search->SelText, QStringLiteral("the mill"));
    // The search opens in all three rounds, also in the two that seed nothing.
    EXPECT_EQ(takeCalls(), QStringList(3, QStringLiteral("OutlineWindow.showFind 2")));
}

TEST_F(OutlineWindowToolbarTest, theUndoTagNamesTheEntryAsTheEditMenuDoes)
{
    // With no entry to undo, the tag is the bare word. After the recording below it gains the
    // entry's name.
    window->ResetUndo();
    window->commandSurface().topToolbar_HelpTagText(QStringLiteral("Undo"));
    EXPECT_EQ(helpTag(), QStringLiteral("Undo"));
    window->uMgr->Record(std::make_shared<UndoableAction>(window), QStringLiteral("Drag Step"));
    window->commandSurface().topToolbar_HelpTagText(QStringLiteral("Undo"));
    EXPECT_EQ(helpTag(), QStringLiteral("Undo Drag Step"));
    EXPECT_EQ(window->menuItems().EditUndo()->text(), QStringLiteral("Undo Drag Step"));
    window->commandSurface().topToolbar_HelpTagText(QStringLiteral("Redo"));
    EXPECT_EQ(helpTag(), QStringLiteral("Redo"));
    window->commandSurface().topToolbar_HelpTagText(QString());
    EXPECT_EQ(helpTag(), QStringLiteral("Redo")) << "leaving a button shows no new tag";
}

// Takes two title fields and, as the counterpart, the notes field. Entering the toolbar fits the
// alignment buttons to the working field, and leaving it enables them again for whichever field
// comes next.
TEST_F(OutlineWindowToolbarTest, titleFieldsReachOnlyLeftAlignmentFromTheToolbar)
{
    const char* const others[] = {"center", "right", "justified"};
    for (CanvasField* field : {window->stepFields().TitleField, window->storyTaskPanel().STTitleField,
                               window->stepFields().NotesField}) {
        SCOPED_TRACE(field->objectName().toStdString());
        workOn(field);
        const bool title = field != window->stepFields().NotesField;
        window->commandSurface().topToolbar_MouseEnter();
        for (const char* name : others)
            EXPECT_EQ(bar->ButtonEnabled(QLatin1String(name)), !title);
        // Puts up a tag first, so that the "(hidden)" checked below is the work of leaving the
        // toolbar.
        window->commandSurface().topToolbar_HelpTagText(QStringLiteral("Bold"));
        window->commandSurface().topToolbar_MouseExit();
        for (const char* name : others)
            EXPECT_TRUE(bar->ButtonEnabled(QLatin1String(name)));
        EXPECT_EQ(helpTag(), QStringLiteral("(hidden)")) << "leaving the toolbar takes its tag away";
    }
}

// The help mode and the button's selected state have to change together, on the first click as on
// the second.
TEST_F(OutlineWindowToolbarTest, zuzodivudSwitchesTheHelpModeOnAndOff)
{
    Methods::HelpOpen = false;
    click("zuzodivud");
    EXPECT_TRUE(Methods::HelpOpen);
    EXPECT_TRUE(bar->ButtonSelected(QStringLiteral("zuzodivud")));
    click("zuzodivud");
    EXPECT_FALSE(Methods::HelpOpen);
    EXPECT_FALSE(bar->ButtonSelected(QStringLiteral("zuzodivud")));
}
