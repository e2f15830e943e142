/*
 * Drives the outline list of a real main window through its step commands and checks rows,
 * selection, sounds, help tags and undo history. makeSteps() gives a test a numbered list with an
 * empty history and an empty call record, so what follows can be counted from zero. Commands go in
 * through outlineSteps(), stepConsole() or MergeWindow, and the results are read from the list
 * cells, from uMgr and from the recorded calls. Much of the state lives in the Methods globals and
 * the preferences, so tests that change such a flag for a special case set it back by hand.
 */
#include "ShellFixture.h"

#include "app/HelpTags.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsSounds.h"
#include "app/SoundPlayer.h"
#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldModel.h"
#include "editor/ScreenplayParagraphs.h"
#include "mainwindow/MergeWindow.h"
#include "mainwindow/StepRow.h"
#include "mainwindow/characters/CharacterPanel.h"
#include "platform/FlagGuard.h"
#include "platform/Picture.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

#include <QCheckBox>
#include <QPainter>
#include <QRandomGenerator>
#include <QSignalBlocker>

namespace {

// Stands in for the sound player and notes each played name in the fixture's call record, with the
// prefix "sound " that sounds() filters on.
class Sounds : public SoundPlayer
{
public:
    // Holds a reference, not a copy, so the list has to outlive the player.
    explicit Sounds(QStringList& played) : mPlayed(played) {}
    // Reports success for any name, so no sound file is needed.
    bool load(const QString&) override { return true; }
    void play(const QString& name) override { mPlayed << QStringLiteral("sound ") + name; }

private:
    QStringList& mPlayed;
};

// Keeps a shortcut to the window's outline list and swaps sound and clock for predictable ones.
class OutlineList : public ShellFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the window and the preferences are used right
        // after it.
        ShellFixture::SetUp();
        Methods::setSoundPlayer(std::make_unique<Sounds>(calls));
        prefs().PutBoolean(QStringLiteral("PlaySound"), true);
        // Tips are off so that addStep() brings no tip window into the tests; the tip test turns
        // them on itself.
        prefs().PutBoolean(QStringLiteral("Tips"), false);
        list = window->OutlineList;
        // A clock that stands still makes the age of a mode change an exact number of ticks.
        OutlineWindow::tickCount = [] { return qint64(1'000'000); };
    }

    void TearDown() override
    {
        // The player refers to the fixture's call list, so it is removed before the base fixture
        // is torn down.
        Methods::setSoundPlayer(nullptr);
        ShellFixture::TearDown();
    }

    // Steps "1." to "N." titled "Step 1" ..., the selection on the given row, the history empty.
    void makeSteps(int count, int selected)
    {
        // The rows are built under the ProcessingData guard inside buildSteps(); the fields are
        // filled after that guard has ended.
        buildSteps(count, selected);
        // The shown page holds the current step, as it always does.
        window->setFieldsData(true, true);
    }

    void buildSteps(int count, int selected)
    {
        // With ProcessingData set, filling the list and moving the selection do not count as a
        // change of step. The guard puts the old value back at the end of the scope.
        const FlagGuard building(Methods::ProcessingData, true);
        list->DeleteAllRows();
        for (int i = 1; i <= count; ++i) {
            // Cell 0 is the number label, 1 to 4 hold title, title style, content and content
            // style, 5 the highlight colour, and 11 the colon-separated row of zeros that a new
            // step also gets.
            QStringList cells(12);
            cells[0] = QString::number(i) + QLatin1Char('.');
            cells[1] = QStringLiteral("Step %1").arg(i);
            cells[11] = QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0");
            list->AddRow(cells);
        }
        Methods::Steps = count;
        list->setListIndex(selected);
        list->lastSetIndex = selected;
        // Rows count from 0 and steps from 1, so selected row 2 is step 3.
        Methods::CurrentStep = selected + 1;
        // Done after the rows are in, so that neither undo entries nor calls from the set-up reach
        // the test.
        window->uMgr->Reset();
        Methods::ProjectModified = false;
        takeCalls();
    }

    QStringList column(int c) const
    {
        QStringList cells;
        for (int row = 0; row < list->ListCount(); ++row)
            cells << list->Cell(row, c);
        return cells;
    }

    QString undoText() const
    {
        const UndoStack& stack = *window->uMgr;
        // index points at the entry that Undo() would take next and is below 0 when there is none,
        // which gives an empty text.
        return stack.index >= 0 ? stack.actions[stack.index]->menuText : QString();
    }

    QStringList sounds() const { return calls.filter(QStringLiteral("sound ")); }

    UndoableListbox* list = nullptr;
};

TEST_F(OutlineList, aChangeOfStepRecordsOnlyWhenTheUserAskedForIt)
{
    makeSteps(3, 0);
    // ChangeSignal says that the next change of selection comes from the user. The change uses it
    // up, so the following one counts as a move by code.
    window->ChangeSignal = true;
    list->setListIndex(2);
    EXPECT_EQ(undoText(), QStringLiteral("Change Step"));
    EXPECT_EQ(Methods::CurrentStep, 3);
    EXPECT_FALSE(window->ChangeSignal);

    // Undo moves the selection itself, and this move must not be recorded, or the history would
    // never run empty.
    window->uMgr->Undo();
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_FALSE(window->uMgr->HasUndo()) << "undo records nothing new";

    makeSteps(3, 0);
    // Here the signal is not set: the step changes, the history stays empty.
    list->setListIndex(1);
    EXPECT_FALSE(window->uMgr->HasUndo()) << "a move by code records nothing";
    EXPECT_EQ(Methods::CurrentStep, 2);

    // A lost selection comes back to the current step.
    list->setListIndex(-1);
    EXPECT_EQ(list->ListIndex(), 1);

    // Clicks too soon after a mode switch are swallowed.
    window->scriptPage().lastModeChangeTicks = int(OutlineWindow::tickCount()) - 10;
    EXPECT_TRUE(window->outlineSteps().OutlineList_MouseDown(5, 5));
    // At an age of 10 ticks the click was swallowed, at 31 it goes through. A click that goes
    // through sets ChangeSignal, which is what makes the selection change after it undoable.
    window->scriptPage().lastModeChangeTicks = int(OutlineWindow::tickCount()) - 31;
    EXPECT_FALSE(window->outlineSteps().OutlineList_MouseDown(5, 5));
    EXPECT_TRUE(window->ChangeSignal);
}

TEST_F(OutlineList, addingAfterTheMiddleStepRenumbersAndUndoPutsEverythingBack)
{
    makeSteps(5, 2);
    // Set before the call because adding a step moves the fields to an empty title, where the
    // style could get lost.
    window->stepFields().TitleField->SelBold = true;
    window->outlineSteps().addStep();
    EXPECT_EQ(column(0), QStringList({"1.", "2.", "3.", "4.", "5.", "6."}));
    // The new row goes in below the selected row 2 and takes the selection; the old fourth step
    // moves from row 3 to row 4 and is renumbered "5.".
    EXPECT_EQ(list->ListIndex(), 3);
    EXPECT_EQ(list->Cell(3, 11), QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0"));
    EXPECT_EQ(list->Cell(3, 1), QString());
    EXPECT_EQ(list->Cell(4, 1), QStringLiteral("Step 4"));
    EXPECT_EQ(undoText(), QStringLiteral("Add Step"));
    EXPECT_TRUE(window->stepFields().TitleField->SelBold) << "the title's typing style is kept";
    // A flag left set would keep later selection changes from being handled.
    EXPECT_FALSE(Methods::ProcessingData);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("sound click")});

    window->uMgr->Undo();
    EXPECT_EQ(column(0), QStringList({"1.", "2.", "3.", "4.", "5."}));
    EXPECT_EQ(column(1), QStringList({"Step 1", "Step 2", "Step 3", "Step 4", "Step 5"}));
}

TEST_F(OutlineList, deletingTheMiddleTheLastAndTheOnlyStep)
{
    makeSteps(3, 1);
    window->outlineSteps().deleteStep();
    EXPECT_EQ(column(1), QStringList({"Step 1", "Step 3"}));
    EXPECT_EQ(column(0), QStringList({"1.", "2."}));
    // The selection stays on row 1, which now holds the old third step. Deleting that last row
    // moves it up to row 0.
    EXPECT_EQ(list->ListIndex(), 1);
    window->outlineSteps().deleteStep();
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_EQ(undoText(), QStringLiteral("Delete Step"));

    // The colour gives the cleared row and the undo something to show besides the title.
    list->setCell(0, 5, QStringLiteral("253227192"));
    window->outlineSteps().deleteStep();
    // The list does not go below one row: deleting the only step empties its cells, and the label
    // and the zeros in cell 11 go back to those of a new step.
    ASSERT_EQ(list->ListCount(), 1);
    EXPECT_EQ(list->Cell(0, 0), QStringLiteral("1."));
    EXPECT_EQ(list->Cell(0, 1), QString());
    EXPECT_EQ(list->Cell(0, 5), QString());
    EXPECT_EQ(list->Cell(0, 11), QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0"));
    EXPECT_TRUE(window->characterPanel().CharacterField1->ReadOnly);
    EXPECT_FALSE(Methods::ProcessingData);
    window->uMgr->Undo();
    EXPECT_EQ(list->Cell(0, 1), QStringLiteral("Step 1"));
    EXPECT_EQ(list->Cell(0, 5), QStringLiteral("253227192"));
}

TEST_F(OutlineList, typingStillInTheTitleSurvivesAddAndDelete)
{
    makeSteps(2, 0);
    window->stepFields().TitleField->setText(QStringLiteral("Unsaved"), false);
    window->outlineSteps().addStep();
    // The text was still in the field when addStep() ran, so it must be stored in row 0 before the
    // fields turn to the new step.
    EXPECT_EQ(list->Cell(0, 1), QStringLiteral("Unsaved"));

    makeSteps(2, 0);
    window->stepFields().TitleField->setText(QStringLiteral("Typed"), false);
    window->outlineSteps().deleteStep();
    window->uMgr->Undo();
    // The undo entry has to hold the row with the typed title, not the cell as it was before the
    // typing.
    EXPECT_EQ(list->Cell(0, 1), QStringLiteral("Typed"));
}

TEST_F(OutlineList, theConsoleMovesAStepUpAndUndoPutsBothRowsBack)
{
    makeSteps(5, 2);
    window->stepConsole().bottomToolbar_Action(QStringLiteral("up"), QString());
    // The contents of rows 1 and 2 change places while the labels stay in order. The selection
    // follows the moved step, so row 1 makes CurrentStep 2.
    EXPECT_EQ(column(1), QStringList({"Step 1", "Step 3", "Step 2", "Step 4", "Step 5"}));
    EXPECT_EQ(column(0), QStringList({"1.", "2.", "3.", "4.", "5."}));
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(Methods::CurrentStep, 2);
    EXPECT_EQ(undoText(), QStringLiteral("Move Step Up"));
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("sound rattle")});
    window->uMgr->Undo();
    EXPECT_EQ(column(1), QStringList({"Step 1", "Step 2", "Step 3", "Step 4", "Step 5"}));
    EXPECT_EQ(column(0), QStringList({"1.", "2.", "3.", "4.", "5."}));

    // At the ends nothing happens: no sound, no entry.
    makeSteps(5, 0);
    window->stepConsole().bottomToolbar_Action(QStringLiteral("up"), QString());
    makeSteps(5, 4);
    window->stepConsole().bottomToolbar_Action(QStringLiteral("down"), QString());
    EXPECT_TRUE(sounds().isEmpty());
    EXPECT_FALSE(window->uMgr->HasUndo());

    // Without Controls nothing is stored or moved.
    Methods::Controls = false;
    window->stepConsole().bottomToolbar_Action(QStringLiteral("home"), QString());
    EXPECT_EQ(list->ListIndex(), 4);
    // A global that later tests share, so it is switched back on here.
    Methods::Controls = true;
}

TEST_F(OutlineList, consoleNavigationByEdge)
{
    // A start row, the row expected after the action, and whether a click is heard. At an edge
    // both rows are equal.
    struct Case
    {
        const char* action;
        int from;
        int to;
        bool sound;
    };
    const Case cases[] = {{"home", 0, 0, false}, {"home", 3, 0, true},     {"back", 0, 0, false},
                          {"back", 2, 1, true},  {"forward", 4, 4, false}, {"forward", 1, 2, true},
                          {"end", 4, 4, false},  {"end", 0, 4, true}};
    for (const Case& c : cases) {
        // A new list for each case keeps sounds and undo entries from adding up.
        makeSteps(5, c.from);
        window->stepConsole().bottomToolbar_Action(QLatin1String(c.action), QString());
        EXPECT_EQ(list->ListIndex(), c.to) << c.action << " from " << c.from;
        EXPECT_EQ(sounds().size(), c.sound ? 1 : 0) << c.action << " from " << c.from;
        // "back" from row 2 ends on row 1 with one sound and a "Change Step" entry; "back" from
        // row 0 leaves the history empty, so the text is empty too.
        EXPECT_EQ(undoText(), QLatin1String(c.to != c.from ? "Change Step" : "")) << c.action;
    }
}

TEST_F(OutlineList, highlightsSetRemoveAndFollowTheColour)
{
    makeSteps(3, 1);
    window->stepConsole().setHighlight(QStringLiteral("Set"));
    // Three digits per channel: 253227192 is red 253, green 227, blue 192, the same colour that
    // "Default Color" stores further down.
    EXPECT_EQ(list->Cell(1, 5), QStringLiteral("253227192"));
    EXPECT_EQ(undoText(), QStringLiteral("Step Highlight"));
    EXPECT_TRUE(Methods::ProjectModified);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("sound click2")});
    window->uMgr->Undo();
    EXPECT_EQ(list->Cell(1, 5), QString());

    window->ShowHighlights = true;
    window->stepConsole().createHighlightMenu();
    // Entry 7 is the toggle. Its label is chosen when the menu is created, so the menu is made
    // again after the switch.
    EXPECT_EQ(window->stepConsole().highlightMenu->actions().at(7)->text(),
              QStringLiteral("Hide Highlights"));
    // "Show" works as a toggle, so with highlights on it turns them off.
    window->stepConsole().setHighlight(QStringLiteral("Show"));
    window->stepConsole().createHighlightMenu();
    EXPECT_EQ(window->stepConsole().highlightMenu->actions().at(7)->text(),
              QStringLiteral("Show Highlights"));

    list->setCell(2, 5, QStringLiteral("010020030"));
    makeSteps(3, 2);
    // makeSteps() has just rebuilt the rows, so the colour must be put in after it. Zero padding
    // keeps each channel at three digits: 010020030 is 10, 20, 30.
    list->setCell(2, 5, QStringLiteral("010020030"));
    window->stepConsole().setHighlight(QStringLiteral("Current Color"));
    EXPECT_EQ(prefs().GetColor(QStringLiteral("HighlightColor")), QColor(10, 20, 30));
    // An unknown name is passed over, and the next command still works.
    window->stepConsole().setHighlight(QStringLiteral("Bogus"));
    window->stepConsole().setHighlight(QStringLiteral("Default Color"));
    EXPECT_EQ(prefs().GetColor(QStringLiteral("HighlightColor")), QColor(253, 227, 192));

    // No selected row: "Set" changes nothing.
    {
        // Without the guard the list would put a lost selection straight back on the current step,
        // and the case without a row could not be set up.
        const FlagGuard quiet(Methods::ProcessingData, true);
        list->setListIndex(-1);
    }
    window->uMgr->Reset();
    window->stepConsole().setHighlight(QStringLiteral("Set"));
    EXPECT_FALSE(window->uMgr->HasUndo());
}

TEST_F(OutlineList, rowsPaintTheirTintSelectionHighlightAndIcons)
{
    makeSteps(4, 1);
    // The same highlight goes on row 2 and on the selected row 1, to show which one wins.
    list->setCell(2, 5, QStringLiteral("200100050"));
    list->setCell(1, 5, QStringLiteral("200100050"));
    window->ShowHighlights = true;
    // Paints the background of one title cell into a small white image, so that a row without
    // paint of its own stays white.
    const auto paint = [&](int row) {
        QImage cell(40, 16, QImage::Format_RGB32);
        cell.fill(Qt::white);
        QPainter g(&cell);
        g.setClipRect(cell.rect());
        window->outlineSteps().OutlineList_CellBackgroundPaint(g, row, 1);
        return cell;
    };
    EXPECT_EQ(paint(0).pixelColor(20, 8), QColor(232, 235, 255));
    EXPECT_EQ(paint(3).pixelColor(20, 8), QColor(Qt::white));
    EXPECT_EQ(paint(2).pixelColor(20, 8), QColor(200, 100, 50));
    // The gradient starts near 80, 171, 233 and loses 80, 54 and 18 over the row height; pixel row
    // 1 is one step down. With a row height of 20 that would be 76, 168, 232 after int() cuts the
    // fractions.
    EXPECT_EQ(paint(1).pixelColor(20, 1),
              QColor(int(80 - 80.0 / list->rowheight), int(171 - 54.0 / list->rowheight),
                     int(233 - 18.0 / list->rowheight)))
        << "the selected gradient, not the highlight";

    // Content icons by the filled texts; a space counts as filled.
    window->IconsVisible = true;
    // Column 3 is the content text. A single space is not an empty string, so the content icon has
    // to appear.
    list->setCell(3, 3, QStringLiteral(" "));
    const std::unique_ptr<Picture> content = window->getRowPicture(3, QStringLiteral("Outline"));
    const std::unique_ptr<Picture> blank = window->getRowPicture(0, QStringLiteral("Outline"));
    EXPECT_NE(content->drawnImage(QRect(0, 0, content->Width(), content->Height())),
              blank->drawnImage(QRect(0, 0, blank->Width(), blank->Height())));
    window->IconsVisible = false;
    // The row still has its content; with icons off its picture must equal the one of a row
    // without content.
    const std::unique_ptr<Picture> off = window->getRowPicture(3, QStringLiteral("Outline"));
    EXPECT_EQ(off->drawnImage(QRect(0, 0, off->Width(), off->Height())),
              blank->drawnImage(QRect(0, 0, blank->Width(), blank->Height())));
}

TEST_F(OutlineList, markersOfScenesAndCharacters)
{
    window->IconsVisible = true;
    Listbox& scenes = *window->scriptPage().sceneListPanel().SceneList;
    // Both scenes belong to the same step, but just the first has the step number in its last
    // cell.
    scenes.AddRow(QStringList{QString(), QStringLiteral("1"), QStringLiteral("INT. HALL"),
                              QStringLiteral("12"), QStringLiteral("0"), QStringLiteral("12")});
    scenes.AddRow(QStringList{QString(), QStringLiteral("2"), QStringLiteral("EXT. YARD"),
                              QStringLiteral("12"), QStringLiteral("40"), QString()});
    const auto image = [](const std::unique_ptr<Picture>& picture) {
        return picture->drawnImage(QRect(0, 0, picture->Width(), picture->Height()));
    };
    scenes.setListIndex(0);
    const QImage selected = image(window->getRowPicture(0, QStringLiteral("SceneList")));
    EXPECT_EQ(selected.pixelColor(1, 1), QColor(131, 81, 193));
    EXPECT_EQ(selected.pixelColor(1, 1).alpha(), 255);
    const QImage following = image(window->getRowPicture(1, QStringLiteral("SceneList")));
    // Alpha 0 means that nothing was drawn at that point.
    EXPECT_EQ(following.pixelColor(1, 1).alpha(), 0) << "only a step's first scene shows the marker";

    // A character with three speeches, not listed: black digits on the current step, see-through elsewhere.
    makeSteps(2, 0);
    window->characterPanel().CharacterList->AddRow(
        QStringList{QStringLiteral("Ann"), QString(), QStringLiteral("AAAAAAAAAA")});
    window->characterPanel().CharacterList->setListIndex(0);
    // The same key stands in column 2 of the character's row and in the dictionary, which ties the
    // two together.
    Methods::charDict.setValue(QStringLiteral("AAAAAAAAAA"), QStringLiteral("Ann"));
    CanvasFieldGlobals::screenDPI = 72;
    CanvasFieldModel script;
    const QString cue = QStringLiteral("ANN");
    const QString line = QStringLiteral("Hello.");
    // Element 3 is the cue, 4 the direction in brackets and 5 the spoken line. Three cues make
    // three speeches, and the direction does not add one.
    ScreenplayParagraphs::load(script, {cue, line, cue, QStringLiteral("(softly)"), line, cue, line},
                               {3, 5, 3, 4, 5, 3, 5});
    // Both rows get the same script, so a difference between their markers can come only from
    // which step is current.
    for (int row = 0; row < 2; ++row) {
        window->OutlineList->setCell(row, StepRow::Script, script.Text());
        window->OutlineList->setCell(row, StepRow::ScriptStyle, script.getStyle());
    }
    // A wrong count would make the marker checks below meaningless, so the test stops here.
    ASSERT_EQ(window->characterPanel().getSpeechCount(QStringLiteral("Ann"), 1), 3);
    {
        // Signals are blocked so that the page index changes without the work of a page change.
        const QSignalBlocker quiet(window->TabsPanel);
        window->TabsPanel->setCurrentIndex(3);
    }
    // Counts opaque, nearly black pixels in columns 50 to 65, where the digits are drawn.
    // See-through digits have an alpha below 255 and do not count.
    const auto darkAround = [](const QImage& marker) {
        int dark = 0;
        for (int y = 0; y < marker.height(); ++y)
            for (int x = 50; x < 66 && x < marker.width(); ++x)
                if (marker.pixelColor(x, y).alpha() == 255 && marker.pixelColor(x, y).lightness() < 40)
                    ++dark;
        return dark;
    };
    EXPECT_GT(darkAround(image(window->getRowPicture(0, QStringLiteral("Outline")))), 0);
    EXPECT_EQ(darkAround(image(window->getRowPicture(1, QStringLiteral("Outline")))), 0);
    // The dictionary is a global and would otherwise carry this character into the next test.
    Methods::charDict = {};
}

TEST_F(OutlineList, toggleListboxWidensTheLabelsAndBack)
{
    window->outlineSteps().ToggleListbox();
    EXPECT_TRUE(window->IconsVisible);
    // The column grows by what the text moves right, 35 + 50 = 85, so the label keeps its room
    // beside the icons.
    EXPECT_EQ(list->columnWidthFor(0), 85);
    EXPECT_EQ(list->ColumnTextOffset(0), 50);
    EXPECT_EQ(window->scriptPage().sceneListPanel().SceneList->columnWidthFor(0), 75);
    EXPECT_TRUE(prefs().GetBoolean(QStringLiteral("contentIcons")));
    window->outlineSteps().ToggleListbox();
    EXPECT_EQ(list->columnWidthFor(0), 35);
    EXPECT_EQ(list->ColumnTextOffset(0), 0);
    // The scene list hides its first column altogether when icons are off.
    EXPECT_EQ(window->scriptPage().sceneListPanel().SceneList->columnWidthFor(0), 0);
}

TEST_F(OutlineList, mergingRowsTwoFiveAndSixAndUndoRedo)
{
    makeSteps(8, 3);
    MergeWindow dialog(*list);
    EXPECT_FALSE(dialog.mergeRows()) << "nothing checked";
    dialog.MergeListbox->setCellCheck(2, 0, true);
    // A merge needs at least two checked rows; with fewer, mergeRows() returns false and leaves
    // the history alone.
    EXPECT_FALSE(dialog.mergeRows()) << "one step";
    EXPECT_FALSE(window->uMgr->HasUndo());
    dialog.MergeListbox->setCellCheck(5, 0, true);
    dialog.MergeListbox->setCellCheck(6, 0, true);
    ASSERT_TRUE(dialog.mergeRows());
    // Three rows become one at the place of the first checked row, so 8 - 3 + 1 = 6 remain. Rows
    // 2, 5 and 6 are steps 3, 6 and 7, and the later steps close up and are renumbered.
    EXPECT_EQ(column(1), QStringList({"Step 1", "Step 2", "Merged Steps", "Step 4", "Step 5", "Step 8"}));
    EXPECT_EQ(column(0), QStringList({"1.", "2.", "3.", "4.", "5.", "6."}));
    EXPECT_EQ(list->ListIndex(), 2);
    EXPECT_EQ(undoText(), QStringLiteral("Merge Steps"));
    // The old titles are not lost: they go into the content, with an empty paragraph between them.
    EXPECT_EQ(list->Cell(2, 3), QStringLiteral("Step 3\r\rStep 6\r\rStep 7"));

    window->uMgr->Undo();
    EXPECT_EQ(column(1),
              QStringList({"Step 1", "Step 2", "Step 3", "Step 4", "Step 5", "Step 6", "Step 7", "Step 8"}));
    // Undo brings back the selection from before the merge, row 3, and redo the merged row.
    EXPECT_EQ(list->ListIndex(), 3);
    window->uMgr->Redo();
    EXPECT_EQ(list->ListIndex(), 2);
    EXPECT_EQ(list->ListCount(), 6);
    EXPECT_EQ(undoText(), QStringLiteral("Merge Steps"));

    // "Check All" and the guard that keeps the rows when one row is unchecked.
    MergeWindow again(*list);
    again.CheckAllCheckbox->setChecked(true);
    EXPECT_TRUE(again.MergeListbox->CellCheck(5, 0));
    again.MergeListbox->setCellCheck(1, 0, false);
    // The check was changed by code, so the handler for a user's click is called directly.
    again.MergeListbox_CellAction(1, 0);
    EXPECT_FALSE(again.CheckAllCheckbox->isChecked());
    EXPECT_TRUE(again.MergeListbox->CellCheck(5, 0));
}

TEST_F(OutlineList, aCancelledPickerKeepsTheColourAndTheTipShowsOncePerLaunch)
{
    makeSteps(2, 0);
    // An empty optional is what a cancelled picker returns; the prompt is checked on the way.
    OutlineWindow::chooseColor = [](const QString& prompt, const QColor&) -> std::optional<QColor> {
        EXPECT_EQ(prompt, QStringLiteral("Select Highlight Color"));
        return std::nullopt;
    };
    // A colour unlike the default, so that a fall back to the default would be noticed.
    prefs().PutColor(QStringLiteral("HighlightColor"), QColor(1, 2, 3));
    window->stepConsole().setHighlight(QStringLiteral("New Color"));
    // Runs whatever the command has queued, so that the checks see its final effect.
    QCoreApplication::processEvents();
    EXPECT_EQ(prefs().GetColor(QStringLiteral("HighlightColor")), QColor(1, 2, 3));
    EXPECT_FALSE(window->uMgr->HasUndo());

    takeCalls();
    prefs().PutBoolean(QStringLiteral("Tips"), true);
    // TipsDone is the once-per-launch mark. It is cleared here to stand for a new launch, and the
    // second addStep() has to find it set.
    Methods::TipsDone = false;
    Methods::tipArray = QStringList{QStringLiteral("A tip")};
    window->outlineSteps().addStep();
    window->outlineSteps().addStep();
    QCoreApplication::processEvents();
    EXPECT_EQ(takeCalls().count(QStringLiteral("OutlineWindow.showTipWindow")), 1);
}

// A button without a tag on that page or list takes the last button's tag away.
TEST_F(OutlineList, helpTagsFollowThePageAndTheList)
{
    // A button text, the state of the window around it, and the tag expected. An empty tag means
    // that the tag is hidden.
    struct Case
    {
        const char* text;
        int page;
        int list;
        bool references;
        const char* tag;
    };
    const Case cases[] = {
        {"First Step", 0, 0, false, "First Step"},
        {"First Step", 9, 3, false, "First Task"},
        {"Step Back", 1, 4, false, "Previous Scene"},
        {"Add Step", 10, 0, false, ""},
        {"Add Step", 0, 3, false, "Add Task"},
        {"Add Step", 0, 2, false, "Add Step"},
        {"Move Step Up", 0, 1, false, "Move Up List"},
        {"Move Step Down", 0, 2, false, ""},
        {"Highlight", 7, 2, false, "Highlight Step"},
        {"Highlight", 9, 3, false, "Highlight Task"},
        {"List View", 0, 0, false, ""},
        {"List View", 0, 0, true, "View Reference List"},
        {"List View", 0, 1, true, "View User List"},
        {"Show Step Content", 10, 0, false, "Show Step Content"},
    };
    for (const Case& c : cases) {
        Methods::refAvailable = c.references;
        {
            // With live signals a new list would change the page as well: page 0 with list 3 would
            // turn into page 9, and the case would test something else.
            const QSignalBlocker quietPages(window->TabsPanel);
            const QSignalBlocker quietLists(window->ListPanel);
            window->TabsPanel->setCurrentIndex(c.page);
            window->ListPanel->setCurrentIndex(c.list);
        }
        // A tag is put up first, so that one taken away can be told from one that was never shown.
        HelpTags::ShowTag(*window, 0, 0, QStringLiteral("the last button's"));
        window->stepConsole().bottomToolbar_HelpTagText(QLatin1String(c.text));
        EXPECT_EQ(helpTag(), *c.tag ? QString::fromLatin1(c.tag) : QStringLiteral("(hidden)"))
            << c.text << " page " << c.page << " list " << c.list;
    }
    Methods::refAvailable = false;
}

TEST_F(OutlineList, enableConsoleActsOnlyOnAChangeOfState)
{
    KillerToolBar& console = *window->bottomToolbar;
    // The state is set by hand and then one button is switched off behind its back. If the second
    // True did any work, that button would come back on.
    window->stepConsole().consoleEnabled = true;
    console.EnableButton(QStringLiteral("home"), false, false);
    window->stepConsole().enableConsole(true);
    EXPECT_FALSE(console.ButtonEnabled(QStringLiteral("home"))) << "a second True changes nothing";
    window->stepConsole().enableConsole(false);
    EXPECT_FALSE(console.ButtonEnabled(QStringLiteral("down")));
    // Switching the console off leaves the highlight button usable.
    EXPECT_TRUE(console.ButtonEnabled(QStringLiteral("highlight")));
    window->stepConsole().enableConsole(true);
    EXPECT_TRUE(console.ButtonEnabled(QStringLiteral("home")));
}

TEST_F(OutlineList, theListPanelBringsItsPageAlong)
{
    // The page and list before the change, the two flags, and the page expected afterwards.
    struct Case
    {
        int page;
        int list;
        bool panelChange;
        bool fullScript;
        int expectedPage;
    };
    // List 3 brings page 9 and list 2 page 7. In full script mode list 1 brings page 5, while list
    // 4 keeps page 1. With PanelChange set the page stays where it is.
    const Case cases[] = {
        {0, 3, false, false, 9}, {0, 2, false, false, 7}, {7, 0, false, false, 0}, {1, 1, false, true, 5},
        {8, 0, false, true, 0},  {1, 4, false, true, 1},  {0, 3, true, false, 0},
    };
    for (const Case& c : cases) {
        {
            const QSignalBlocker quietPages(window->TabsPanel);
            const QSignalBlocker quietLists(window->ListPanel);
            window->TabsPanel->setCurrentIndex(c.page);
            window->ListPanel->setCurrentIndex(c.list);
        }
        window->PanelChange = c.panelChange;
        window->scriptPage().ScriptField->FullContentMode = c.fullScript;
        // The handler is called directly, since the index was set with signals blocked.
        window->ListPanel_Change();
        EXPECT_EQ(window->TabsPanel->currentIndex(), c.expectedPage)
            << "page " << c.page << " list " << c.list;
        // PanelChange holds for one change: the handler clears it whether or not it was set.
        EXPECT_FALSE(window->PanelChange);
    }
    window->scriptPage().ScriptField->FullContentMode = false;
}

TEST_F(OutlineList, undoingEveryEditGivesBackTheStartAndRedoingGivesTheEnd)
{
    makeSteps(8, 0);
    // Each row as the fields store it, styles included.
    for (int row = 0; row < 8; ++row) {
        // Text goes through the fields and back into the cells, so that the styles have the form
        // the editor writes. A later store of an unchanged step then gives the same strings, and
        // the rows can be compared exactly.
        window->stepFields().TitleField->setTextAndStyle(list->Cell(row, 1), QString());
        window->stepFields().SceneField->setTextAndStyle(QStringLiteral("Content %1").arg(row + 1),
                                                         QString());
        const QStringList stored{
            window->stepFields().TitleField->Text(), window->stepFields().TitleField->getStyle(),
            window->stepFields().SceneField->Text(), window->stepFields().SceneField->getStyle()};
        for (int column = 1; column <= 4; ++column)
            list->setCell(row, column, stored[column - 1]);
    }
    // The fields still show the last row's texts, so the current step is loaded again before the
    // edits start.
    window->setFieldsData(true, true);
    // Entry 0 is the selected row, entry i + 1 the cells of row i.
    const auto snapshot = [&] {
        QStringList state{QString::number(list->ListIndex())};
        for (int row = 0; row < list->ListCount(); ++row)
            state << list->Row2String(row);
        return state;
    };
    const QStringList start = snapshot();
    // A fixed seed repeats the same run of edits, so a failure can be reproduced.
    QRandomGenerator random(7);
    int edits = 0;
    for (int i = 0; i < 40; ++i) {
        const int count = list->ListCount();
        window->OutlineList->setListIndex(random.bounded(count));
        switch (random.bounded(5)) {
        case 0:
            window->outlineSteps().addStep();
            break;
        case 1:
            // continue leaves the switch and the whole pass, so a skipped edit is not counted. The
            // limit keeps at least two steps after a delete.
            if (count < 3)
                continue;
            window->outlineSteps().deleteStep();
            break;
        case 2:
            window->stepConsole().bottomToolbar_Action(QLatin1String(random.bounded(2) ? "up" : "down"),
                                                       QString());
            break;
        case 3:
            window->stepConsole().setHighlight(QLatin1String(random.bounded(2) ? "Set" : "Remove"));
            break;
        default: {
            if (count < 3)
                continue;
            MergeWindow dialog(*list);
            dialog.MergeListbox->setCellCheck(random.bounded(count), 0, true);
            // Both draws can hit the same row; mergeRows() then finds one checked step and changes
            // nothing.
            dialog.MergeListbox->setCellCheck(random.bounded(count), 0, true);
            dialog.mergeRows();
            break;
        }
        }
        ++edits;
    }
    const QStringList end = snapshot();
    while (window->uMgr->HasUndo())
        window->uMgr->Undo();
    const QStringList undone = snapshot();
    // Starts at 1 because the selection was moved by code without an undo entry, so undo need not
    // return to the first one. The shorter size bounds the loop, and the sizes are compared after
    // it.
    for (qsizetype i = 1; i < std::min(undone.size(), start.size()); ++i)
        EXPECT_EQ(undone[i].toStdString(), start[i].toStdString()) << "row " << i - 1;
    EXPECT_EQ(undone.size(), start.size());
    while (window->uMgr->HasRedo())
        window->uMgr->Redo();
    // Redone rows hold their texts as recorded; a row the fields showed on the way had its style strings
    // written back in the editor's own form, so those are left out here.
    const auto withoutStyles = [](const QStringList& state) {
        QStringList texts;
        for (const QString& row : state.mid(1)) {
            QStringList cells = row.split(QLatin1Char('\t'));
            // Taken out from the highest column down: removing column 2 first would shift 4, 7 and
            // 9 one place to the left.
            for (const int column : {9, 7, 4, 2})
                cells.removeAt(column);
            texts << cells.join(QLatin1Char('\t'));
        }
        return texts;
    };
    EXPECT_EQ(withoutStyles(snapshot()), withoutStyles(end));
    // Makes sure that more than half of the 40 passes did not end in a skip.
    EXPECT_GT(edits, 20);
}

} // namespace
