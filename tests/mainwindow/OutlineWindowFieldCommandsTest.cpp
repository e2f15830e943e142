/*
 * Checks the commands that work on the text selected in a field, namely smart search, a
 * character's profile and the jumps between steps with a character, and the menus that follow the
 * window's state. Commands arrive as menu text, either straight through menuCall or by a field's
 * MenuAction signal, which also tests what the window lets through. The selected text is matched
 * against the character list, whose identifiers also stand in the steps' characters column.
 * Working field, message runner, search state and timer outlive a command, so TearDown puts them
 * back while the window still exists.
 */
#include "ShellFixture.h"

#include "app/MethodsOutlineState.h"
#include "app/MsgWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/powerview/SmartSearch.h"
#include "platform/FlagGuard.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"
#include "undo/UndoablePopupMenu.h"

namespace {

class FieldCommands : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // Starts out empty, so a test can tell from GlitchAction whether a command has posted
        // anything.
        window->deferredActions().GlitchAction.clear();
        // A search that finds nothing says what it searched for and where.
        MsgWindow::setModalRunner([this](MsgWindow& box) { calls << box.ExplanationText->text(); });
    }

    void TearDown() override
    {
        // The pointer leads to a field of this test's window and must not outlast it.
        CanvasFieldGlobals::WorkingCanvasField = nullptr;
        MsgWindow::setModalRunner({});
        SmartSearch::resetSmartSearch(*window);
        // The profile command posts an action that no test here waits for. The timer is stopped so
        // that it does not fire during the teardown.
        window->deferredActions().GlitchTimer->stop();
        ShellFixture::TearDown();
    }

    // Positions count from 1, so a start of 1 with the text's full length selects all of it.
    void select(CanvasField& field, const QString& text, int start, int length)
    {
        field.setText(text, false);
        field.setSelection(start, length, false);
    }

    // Mind the two ways of counting: selected is a row from 0, while withAnn holds step numbers
    // from 1. Step 5 is therefore row 4.
    void makeSteps(int count, int selected, const QList<int>& withAnn)
    {
        UndoableListbox& list = *window->OutlineList;
        {
            const FlagGuard building(Methods::ProcessingData, true);
            list.DeleteAllRows();
            for (int i = 1; i <= count; ++i) {
                QStringList cells(12);
                cells[0] = QString::number(i) + QLatin1Char('.');
                cells[1] = QStringLiteral("Step %1").arg(i);
                // The ten letters between "^" and "|" are the same as in the third cell of the
                // character "Ann" below; this ties the step to that character.
                if (withAnn.contains(i))
                    cells[10] =
                        QStringLiteral("Ann^") + QChar(0) + QStringLiteral("^AAAAAAAAAA|") + QChar(0) + u'|';
                list.AddRow(cells);
            }
            Methods::Steps = count;
            list.setListIndex(selected);
            list.lastSetIndex = selected;
            // Two characters differ only in letter case and have different identifiers. "Ann" in
            // row 1 comes before "ann" in row 2, which lets a test see which of them a lookup
            // takes.
            window->characterPanel().CharacterList->DeleteAllRows();
            window->characterPanel().CharacterList->AddRow(
                QStringList{QStringLiteral("Bob"), QString(), QStringLiteral("BBBBBBBBBB")});
            window->characterPanel().CharacterList->AddRow(
                QStringList{QStringLiteral("Ann"), QString(), QStringLiteral("AAAAAAAAAA")});
            window->characterPanel().CharacterList->AddRow(
                QStringList{QStringLiteral("ann"), QString(), QStringLiteral("CCCCCCCCCC")});
        }
        window->setFieldsData(true, true);
        window->uMgr->Reset();
    }

    QStringList undoTexts() const
    {
        QStringList texts;
        for (const auto& action : window->uMgr->actions)
            texts << action->menuText;
        return texts;
    }
};

} // namespace

TEST_F(FieldCommands, smartSearchTakesTheFirstLineOfTheTrimmedSelection)
{
    CanvasField& field = *window->stepFields().SceneField;
    // In the first case trimming comes before cutting at the line end: "  The gun \rfires" becomes
    // "The gun \rfires" and then "The gun ". The blank before the line end therefore stays in the
    // searched text. A null in searched means that no search is expected.
    const struct
    {
        const char* name;
        int page;
        bool refScript;
        QString text;
        const char* searched;
    } cases[] = {
        {"two lines, blanks before", 0, false, QStringLiteral("  The gun \rfires"),
         "No instances of \"The gun \" found in Outline."},
        {"script page", 1, false, QStringLiteral("gun"), "No instances of \"gun\" found in Script."},
        {"notes page", 2, false, QStringLiteral("gun"), "No instances of \"gun\" found in Notes."},
        {"story tasks page", 9, false, QStringLiteral("gun"), "No instances of \"gun\" found in Outline."},
        {"reference content", 5, false, QStringLiteral("gun"),
         "No instances of \"gun\" found in Reference Outline."},
        {"reference script", 5, true, QStringLiteral("gun"),
         "No instances of \"gun\" found in Reference Script."},
        {"blanks only", 0, false, QStringLiteral("   "), nullptr},
    };
    // Held for all cases, though only those on page 5 show the reference.
    const FlagGuard references(Methods::refAvailable, true);
    // No step to save the searched field into: the searches find nothing.
    {
        const FlagGuard building(Methods::ProcessingData, true);
        window->OutlineList->DeleteAllRows();
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->TabsPanel->setCurrentIndex(c.page);
        window->referencePanel().RefScriptView = c.refScript;
        select(field, c.text, 1, int(c.text.size()));
        // Both options start as the opposite of what smart search has to set, so the checks below
        // cannot pass on leftover values.
        Methods::smartWholeWord = false;
        Methods::smartMatchCase = true;
        takeCalls();
        window->commandSurface().menuCall(&field, QStringLiteral("smartsearch"));
        // The find window is asked for in every case, even for blanks alone. A search that ran
        // puts its message before that.
        QStringList expected{QStringLiteral("OutlineWindow.showFind 2")};
        if (c.searched)
            expected.prepend(QString::fromUtf8(c.searched));
        // Other calls that changing pages may record are left out; what remains is compared in
        // order.
        EXPECT_EQ(takeCalls().filter(QRegularExpression(QStringLiteral("^(No instances|OutlineWindow)"))),
                  expected);
        if (c.searched) {
            EXPECT_TRUE(Methods::smartWholeWord);
            EXPECT_FALSE(Methods::smartMatchCase);
        }
    }
    window->referencePanel().RefScriptView = false;
}

TEST_F(FieldCommands, characterCommandsFindTheFirstCharacterOfThatName)
{
    // Ann is in rows 4 and 8, and the selection starts before both, in row 1.
    makeSteps(9, 1, {5, 9});
    CanvasField& field = *window->stepFields().SceneField;
    // Blanks around the name and its letter case must not matter: " ANN " has to find "Ann".
    select(field, QStringLiteral(" ANN "), 1, 5);

    window->commandSurface().menuCall(&field, QStringLiteral("Edit Ann's Profile"));
    EXPECT_EQ(window->WizardIndex, 1) << "the first of two in list order, any letter case";
    // The profile is only posted here, by name; the wizard itself is not run.
    EXPECT_EQ(window->deferredActions().GlitchAction, QStringLiteral("CharacterWizard"));

    // The jump loads the new step into the field: the name is selected anew each time.
    const auto gotoStep = [&](const char* command) {
        select(field, QStringLiteral("Ann"), 1, 3);
        window->commandSurface().menuCall(&field, QLatin1String(command));
        return window->OutlineList->ListIndex();
    };
    // From row 1 the next step with Ann is row 4, then row 8. After that there is none and the
    // selection stays. "last" means the nearest one before the current step, so it goes from row 8
    // back to row 4.
    EXPECT_EQ(gotoStep("Goto Next Step with Ann"), 4);
    EXPECT_EQ(undoTexts(), QStringList{QStringLiteral("Change Step")});
    EXPECT_EQ(gotoStep("Goto Next Step with Ann"), 8);
    EXPECT_EQ(gotoStep("Goto Next Step with Ann"), 8) << "the last step: nothing changes";
    EXPECT_EQ(gotoStep("goto last Step with Ann"), 4);
    // Four jumps but three entries: the one that found no further step recorded nothing.
    EXPECT_EQ(undoTexts().size(), 3);
}

TEST_F(FieldCommands, otherTextsAndUnknownNamesChangeNothing)
{
    makeSteps(3, 0, {2});
    CanvasField& field = *window->stepFields().SceneField;
    select(field, QStringLiteral("Nobody"), 1, 6);
    // With three characters the list has rows 0 to 2, so 7 cannot be the result of a lookup and
    // any write would show.
    window->WizardIndex = 7;
    for (const char* text : {"Cut", "Bold", "Edit Nobody's Profile", "Goto Next Step with Nobody"})
        window->commandSurface().menuCall(&field, QLatin1String(text));
    EXPECT_EQ(window->WizardIndex, 7);
    EXPECT_EQ(window->OutlineList->ListIndex(), 0);
    EXPECT_EQ(window->deferredActions().GlitchAction, QString());
    EXPECT_TRUE(undoTexts().isEmpty());
}

TEST_F(FieldCommands, theContextMenusOfTheTaskFieldsPassOnlySmartSearch)
{
    makeSteps(3, 0, {2});
    CanvasField& task = *window->storyTaskPanel().STTitleField;
    select(task, QStringLiteral("Ann"), 1, 3);
    // Set to false first to show that the task field's menu sets it, even for a command that it
    // does not pass on.
    window->powerViewPanel().noPVExecute = false;
    Q_EMIT task.MenuAction(QStringLiteral("Goto Next Step with Ann"));
    EXPECT_TRUE(window->powerViewPanel().noPVExecute);
    EXPECT_EQ(window->OutlineList->ListIndex(), 0);
    takeCalls();
    Q_EMIT task.MenuAction(QStringLiteral("SmartSearch"));
    EXPECT_EQ(takeCalls().filter(QStringLiteral("No instances of \"Ann\"")).size(), 1);

    // The counterpart: the same text sent from a step's field does go through and selects row 1,
    // the step with Ann.
    CanvasField& notes = *window->stepFields().NotesField;
    select(notes, QStringLiteral("Ann"), 1, 3);
    Q_EMIT notes.MenuAction(QStringLiteral("Goto Next Step with Ann"));
    EXPECT_EQ(window->OutlineList->ListIndex(), 1);
}

TEST_F(FieldCommands, theFontMenuFollowsTheFieldWithoutApplyingAnything)
{
    Methods::FontsArray = {QStringLiteral("Courier Prime"), QStringLiteral("DejaVu Sans"),
                           QStringLiteral("Liberation Serif")};
    window->commandSurface().FontMenu->clear();
    window->commandSurface().FontMenu->addItems(Methods::FontsArray);
    CanvasField& field = *window->stepFields().TitleField;
    CanvasFieldGlobals::WorkingCanvasField = &field;
    window->uMgr->Reset();
    const QString ownFont = field.TextFont;

    // The font's own name is tried first, in any letter case. If it is missing, the rows noted for
    // Arial, Times and System are tried in that order, where -1 means there is none. The last case
    // expects 1 only because the case before it left the menu there, so the order of the cases
    // matters.
    const struct
    {
        const char* name;
        const char* font;
        int arial, times, system;
        int expected;
    } cases[] = {
        {"letter case differs", "dejavu sans", -1, -1, -1, 1},
        {"missing, Arial there", "Missing", 2, 0, 1, 2},
        {"missing, Times there", "Missing", -1, 0, 1, 0},
        {"missing, System there", "Missing", -1, -1, 1, 1},
        {"missing, none there: keeps", "Missing", -1, -1, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Methods::ArialIndex = c.arial;
        Methods::TimesIndex = c.times;
        Methods::SystemIndex = c.system;
        field.TextFont = QLatin1String(c.font);
        window->commandSurface().updateFontMenu();
        EXPECT_EQ(window->commandSurface().FontMenu->currentIndex(), c.expected);
        // Must be off again after the update, or the user's next choice in the menu would meet a
        // flag left over from it.
        EXPECT_FALSE(Methods::IndexChange);
    }
    // Choosing a row in code has to stay apart from the user choosing a font: the menu moved
    // several times, the history did not.
    EXPECT_FALSE(window->uMgr->HasUndo()) << "no Font Change";

    field.TextSize = 14;
    window->commandSurface().updateFontMenu();
    EXPECT_EQ(window->commandSurface().SizeMenu->currentText(), QStringLiteral("14"));
    field.TextSize = 13;
    window->commandSurface().updateFontMenu();
    EXPECT_EQ(window->commandSurface().SizeMenu->currentText(), QStringLiteral("14"))
        << "a size outside the list keeps the row";
    EXPECT_FALSE(window->uMgr->HasUndo());

    // With no working field there is nothing to follow, so the row chosen by hand has to stay.
    CanvasFieldGlobals::WorkingCanvasField = nullptr;
    Methods::IndexChange = false;
    window->commandSurface().FontMenu->setCurrentIndex(0);
    window->commandSurface().updateFontMenu();
    EXPECT_EQ(window->commandSurface().FontMenu->currentIndex(), 0);
    field.TextFont = ownFont;
    // These are static and would otherwise carry rows of this test's short font list into later
    // tests.
    Methods::ArialIndex = Methods::TimesIndex = Methods::SystemIndex = -1;
}

TEST_F(FieldCommands, theGotoListRefillsOnlyWhileItsTabIsShown)
{
    UpperLayerStandIns::StandInFind& find = UpperLayerStandIns::standInFind(*window);
    // Four updates, two calls. With the window closed nothing is filled; open on panel 1,
    // gotoSteps chooses between steps and pages; on panel 2 nothing is filled again.
    find.shownPanel = 1;
    find.gotoSteps = true;
    Methods::FindOpen = false;
    window->commandSurface().updateGotoMenu();
    Methods::FindOpen = true;
    window->commandSurface().updateGotoMenu();
    find.gotoSteps = false;
    window->commandSurface().updateGotoMenu();
    find.shownPanel = 2;
    window->commandSurface().updateGotoMenu();
    Methods::FindOpen = false;
    EXPECT_EQ(takeCalls(),
              (QStringList{QStringLiteral("FindWindow.fillSteps"), QStringLiteral("FindWindow.fillPages")}));
}
