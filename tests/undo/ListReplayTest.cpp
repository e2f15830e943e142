/*
 * Replays list edits through Undo and Redo and compares the rows, the selection, the shared
 * Methods state and the calls to the main window with what is expected. A typical test builds a
 * ListFixture, records an edit through one of the list's u methods, makes whatever change the
 * caller is responsible for, and then replays it. The list's object name matters, since the
 * selection and the follow-up calls differ between lists such as STList and OutlineList. Where the
 * follow-up calls are compared, the noted calls are often cleared just before the replay.
 */
#include "ListFixture.h"

#include "platform/FailureTrail.h"
#include "undo/InsertAction.h"
#include "undo/RemoveAction.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

// Story tasks: a check box, a title and a text.
ListFixture taskList()
{
    // The fixture is built directly in the caller's variable and not copied, which matters because
    // its services keep a pointer to its own window member.
    return ListFixture("STList", 3, {"FALSE\tone\ta", "TRUE\ttwo\tb", "FALSE\tthree\tc"});
}

// The fixture adds its rows before the first column becomes a check box, so the checked state of
// the second row has to be set here to match its "TRUE".
void prepareTasks(ListFixture& f)
{
    f.list->setColumnType(0, Listbox::TypeCheckbox);
    f.list->setCellCheck(1, 0, true);
}

struct EditCase
{
    const char* menuText;
    // Does the whole edit: some u methods change the rows themselves, while the uModify ones
    // record the old cells and leave the change to the code that follows them.
    std::function<void(UndoableListbox&)> edit;
    QStringList rowsAfter;
    // The expected value of Methods::ProjectModified once the edit is done, before any replay.
    bool marksProject;
};

} // namespace

TEST(ListReplay, everyEditUndoesAndRedoesUnderItsMenuText)
{
    const QStringList before = {"FALSE\tone\ta", "TRUE\ttwo\tb", "FALSE\tthree\tc"};
    // The first case passes a lower-case "true" and two fields for three columns, and reads back
    // as TRUE, "new" and an empty cell. The second has a fourth field, which is dropped, and gives
    // no menu text, so its entry is called "Insert".
    const EditCase cases[] = {
        {"Add Task",
         [](UndoableListbox& l) { l.uInsertRow(1, "true\tnew", "Add Task"); },
         {"FALSE\tone\ta", "TRUE\tnew\t", "TRUE\ttwo\tb", "FALSE\tthree\tc"},
         true},
        {"Insert",
         [](UndoableListbox& l) { l.uAddRow("FALSE\tlast\tz\textra"); },
         {"FALSE\tone\ta", "TRUE\ttwo\tb", "FALSE\tthree\tc", "FALSE\tlast\tz"},
         true},
        {"Delete Task",
         [](UndoableListbox& l) { l.uRemoveRow(1, "Delete Task"); },
         {"FALSE\tone\ta", "FALSE\tthree\tc"},
         true},
        {"Move Task Down",
         [](UndoableListbox& l) { l.uSwapRows(1, 2, "Move Task Down"); },
         {"FALSE\tone\ta", "FALSE\tthree\tc", "TRUE\ttwo\tb"},
         true},
        {"Task Highlight",
         [](UndoableListbox& l) {
             // Recording has to come before setCell(), because the record takes the cell's present
             // text, "a", as what Undo will put back.
             l.uModifyCell(0, 2, "Task Highlight");
             l.setCell(0, 2, "red");
         },
         {"FALSE\tone\tred", "TRUE\ttwo\tb", "FALSE\tthree\tc"},
         false},
        {"Replace All",
         [](UndoableListbox& l) {
             // The columns are named out of order, 2 before 1, and must still each get their own
             // texts back.
             l.uModifyColumns({2, 1}, "Replace All");
             for (int row = 0; row < l.ListCount(); ++row) {
                 l.setCell(row, 1, "T");
                 l.setCell(row, 2, "X");
             }
         },
         {"FALSE\tT\tX", "TRUE\tT\tX", "FALSE\tT\tX"},
         false},
        {"Reset All",
         [](UndoableListbox& l) {
             l.uModifyColumn(2, "Reset All");
             for (int row = 0; row < l.ListCount(); ++row)
                 l.setCell(row, 2, "");
         },
         {"FALSE\tone\t", "TRUE\ttwo\t", "FALSE\tthree\t"},
         false},
        {"Modify",
         [](UndoableListbox& l) {
             l.uModifyRow(2, "Modify");
             l.setCell(2, 1, "edited");
             l.setCellCheck(2, 0, true);
         },
         {"FALSE\tone\ta", "TRUE\ttwo\tb", "TRUE\tedited\tc"},
         true},
    };
    // A fresh fixture for each case keeps the history at one entry and ProjectModified at false
    // before the edit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menuText);
        ListFixture f = taskList();
        prepareTasks(f);
        c.edit(*f.list);
        const QStringList after = f.rows();
        EXPECT_EQ(after, c.rowsAfter);
        EXPECT_EQ(f.menuTexts(), QStringList{c.menuText});
        EXPECT_EQ(Methods::ProjectModified, c.marksProject);

        f.stack().Undo();
        EXPECT_EQ(f.rows(), before);
        f.stack().Redo();
        EXPECT_EQ(f.rows(), after);
        // A second Undo shows that Redo left a record that can be undone again.
        f.stack().Undo();
        EXPECT_EQ(f.rows(), before);
        EXPECT_EQ(f.menuTexts(), QStringList{c.menuText}) << "one entry, flipping between its two forms";
        EXPECT_FALSE(Methods::ProcessingData);
    }
}

TEST(ListReplay, mergeAndExpandSteps)
{
    ListFixture f("OutlineList", 2, {"1.\ta", "2.\tb", "3.\tc", "4.\td", "5.\te", "6.\tf"});
    Methods::Steps = 6;
    // Holds the merged rows as they were, each ended by "<<", a TAB and ">>", so that Undo can
    // split them apart again.
    const QString merged = QStringLiteral("3.\tc<<\t>>5.\te<<\t>>6.\tf<<\t>>");
    // Rows 2, 4 and 5 become one row at 2, and row 3 moves up behind nothing but the merged row,
    // keeping its label "4.". The leading 0 is the row selected after Undo, the 2 the one selected
    // after Redo.
    f.list->uMergeRows(0, 2, merged, "3.\tc e f", {2, 4, 5}, true, "Merge Steps");
    EXPECT_EQ(f.rows(), QStringList({"1.\ta", "2.\tb", "3.\tc e f", "4.\td"}));
    EXPECT_EQ(f.menuTexts(), QStringList{"Merge Steps"});
    // The step count is brought in line with the rows by hand: six less the two that were merged
    // away.
    Methods::Steps = 4;

    f.stack().Undo();
    EXPECT_EQ(f.rows(), QStringList({"1.\ta", "2.\tb", "3.\tc", "4.\td", "5.\te", "6.\tf"}));
    EXPECT_EQ(f.list->ListIndex(), 0) << "the merge's old position";
    f.stack().Redo();
    EXPECT_EQ(f.rows(), QStringList({"1.\ta", "2.\tb", "3.\tc e f", "4.\td"}));
    EXPECT_EQ(f.list->ListIndex(), 2);
}

TEST(ListReplay, aSingleRowMergeOnlyRewritesThatRow)
{
    ListFixture f("OutlineList", 2, {"1.\ta", "2.\tb"});
    // With just one row in the list of merged rows there is nothing to remove, so the row count
    // stays at two and the text alone changes.
    f.list->uMergeRows(1, 1, "2.\tb<<\t>>", "2.\tnew", {1}, true, "Merge Steps");
    EXPECT_EQ(f.rows(), QStringList({"1.\ta", "2.\tnew"}));
}

TEST(ListReplay, wholeListContents)
{
    ListFixture f("PVListbox", 2, {"Act One\tblue", "Act Two\tred"});
    // In this form each cell ends with a NUL and each row with "$$", a TAB and "$$". A TAB inside
    // a cell is therefore plain text: the first row has the two cells "Setup" and "x TAB y", not
    // three.
    f.list->uChangeContents(QStringLiteral("Setup") + QChar(0) + "x\ty" + QChar(0) + "$$\t$$Climax" +
                                QChar(0) + "z" + QChar(0) + "$$\t$$",
                            "Load PowerView Template");
    EXPECT_EQ(f.services.calls.first(), "collapsePV");
    EXPECT_EQ(f.rows(), QStringList({"Setup\tx\ty", "Climax\tz"}));
    EXPECT_TRUE(f.list->RowIsFolder(0)) << "a row whose cells hold a TAB is a folder";
    EXPECT_FALSE(f.list->RowIsFolder(1));
    f.stack().Undo();
    EXPECT_EQ(f.rows(), QStringList({"Act One\tblue", "Act Two\tred"}));
    f.stack().Redo();
    EXPECT_EQ(f.rows(), QStringList({"Setup\tx\ty", "Climax\tz"}));

    f.list->uChangeContents(QString(), "Edit PowerView Structure");
    EXPECT_EQ(f.list->ListCount(), 0);
}

TEST(ListReplay, characterContentsKeepNulsAndRebuildTheDictionary)
{
    // Character lists mark the end of a cell with "$$", a line feed and "$$" instead of a NUL, so
    // a NUL inside a profile must survive the trip through the record.
    const QString profile = QStringLiteral("wants") + QChar(0) + "needs";
    ListFixture f("CharacterList", 3, {"ANN\t" + profile + "\tAAAAAAAAAA"});
    Methods::charDict.setValue("AAAAAAAAAA", "ANN");
    f.list->uChangeContents("BOB$$\n$$$$\n$$BBBBBBBBBB$$\n$$$$\t$$", "Add Characters To Project");
    EXPECT_EQ(f.list->Cell(0, 0), "BOB");
    f.stack().Undo();
    EXPECT_EQ(f.list->Cell(0, 1), profile);
    // The test does not touch the dictionary after the edit, so its keys here come from the
    // replay, which rebuilds them from the restored rows.
    EXPECT_EQ(Methods::charDict.Keys(), QStringList{"AAAAAAAAAA"});
    EXPECT_EQ(f.list->ListIndex(), 0);
    f.stack().Redo();
    EXPECT_EQ(Methods::charDict.Keys(), QStringList{"BBBBBBBBBB"});
}

TEST(ListReplay, stepInsertionUndoSelectsTheRowAbove)
{
    struct Case
    {
        int insertAt;
        int selectedAfterUndo;
    };
    // Undoing an insertion selects the row before the inserted one, or row 0 when there is none: 2
    // gives 1, and 0 stays 0.
    for (const Case c : {Case{0, 0}, Case{2, 1}}) {
        SCOPED_TRACE(c.insertAt);
        ListFixture f("OutlineList", 2, {"1.\ta", "2.\tb"});
        f.list->uInsertRow(c.insertAt, "\tnew", "Add Step");
        // The step count is set to match the three rows, since the replay takes one off it.
        Methods::Steps = 3;
        f.services.calls.clear();
        f.stack().Undo();
        EXPECT_EQ(Methods::Steps, 2);
        EXPECT_EQ(f.rows(), QStringList({"1.\ta", "2.\tb"}));
        EXPECT_EQ(f.list->ListIndex(), c.selectedAfterUndo);
        // The whole sequence is compared, order included. Steps are numbered from 1 on the canvas,
        // so selected row 1 is announced as "setStepCanvas 2".
        EXPECT_EQ(f.services.calls,
                  QStringList({"SaveData", QStringLiteral("setStepCanvas %1").arg(c.selectedAfterUndo + 1),
                               "setFieldsData 1 1", "resetFieldsData", "UpdateListbox", "setFieldFocus"}));
        EXPECT_TRUE(Methods::NewSearch);
        EXPECT_FALSE(Methods::FoundWord);
    }
}

TEST(ListReplay, undoingTheOnlyRowLeavesNoSelection)
{
    ListFixture f("STList", 1);
    f.list->uInsertRow(0, "only", "Add Task");
    f.stack().Undo();
    EXPECT_EQ(f.list->ListCount(), 0);
    // With no row left there is nothing to select, and the index must become -1 instead of staying
    // at 0.
    EXPECT_EQ(f.list->ListIndex(), -1);
}

TEST(ListReplay, stepRemovalComesBackWithItsCellsAndLabels)
{
    ListFixture f("OutlineList", 3, {"1.\ta\tx", "2.\tb\ty", "3.\tc\tz"});
    Methods::Steps = 3;
    f.list->uRemoveRow(1, "Delete Step");
    Methods::Steps = 2;
    // Renumbering closes the gap left by the removed row, so Undo has to correct the labels of the
    // rows after it as well as bring back the row.
    f.list->reNumberRows();
    f.stack().Undo();
    EXPECT_EQ(Methods::Steps, 3);
    EXPECT_EQ(f.rows(), QStringList({"1.\ta\tx", "2.\tb\ty", "3.\tc\tz"}));
    EXPECT_EQ(f.list->ListIndex(), 1);
}

TEST(ListReplay, movesSelectWhatTheirRecordSays)
{
    // "Move Step Up": the caller records, then moves the row itself.
    ListFixture f("STList", 1, {"a", "b", "c"});
    f.list->uMoveRow(2, 1, "Move Step Up", -1);
    // The row is taken out before insertTopLevelItem() runs, so position 1 counts in the shortened
    // list: a, b, c becomes a, b and then a, c, b.
    f.list->insertTopLevelItem(1, f.list->takeTopLevelItem(2));
    f.list->setListIndex(0);
    f.stack().Undo();
    EXPECT_EQ(f.rows(), QStringList({"a", "b", "c"}));
    EXPECT_EQ(f.list->ListIndex(), 2) << "the step at its old place";
    // The selection is moved away again so that the index 0 seen after Redo can come only from the
    // replay, which remembered it when Undo ran.
    f.list->setListIndex(1);
    f.stack().Redo();
    EXPECT_EQ(f.rows(), QStringList({"a", "c", "b"}));
    EXPECT_EQ(f.list->ListIndex(), 0) << "the row selected when the Undo ran";
    EXPECT_EQ(f.menuTexts(), QStringList{"Move Step Up"});

    // "Drag Step Card" carries the selected step.
    ListFixture cards("STList", 1, {"a", "b", "c"});
    // The last argument is the row to select after Undo. Here it is 1, so the selection does not
    // go to the moved card's old place, 0; the -1 above names no row.
    cards.list->uMoveRow(0, 2, "Drag Step Card", 1);
    cards.list->addTopLevelItem(cards.list->takeTopLevelItem(0));
    cards.stack().Undo();
    EXPECT_EQ(cards.rows(), QStringList({"a", "b", "c"}));
    EXPECT_EQ(cards.list->ListIndex(), 1);
}

TEST(ListReplay, checkBoxUndoByList)
{
    struct Case
    {
        const char* list;
        int selectedAfter;
        QStringList calls;
    };
    const Case cases[] = {
        {"STList", 2, {"ShowStatusBar 1"}},
        {"OutlineList", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        ListFixture f(c.list, 2, {"FALSE\ta", "FALSE\tb", "FALSE\tc"});
        f.list->setColumnType(0, Listbox::TypeCheckbox);
        // No u method is called: changing the check state on the item is itself enough to put an
        // entry in the history.
        f.list->topLevelItem(0)->setCheckState(0, Qt::Checked);
        f.list->setListIndex(2);
        f.services.calls.clear();
        f.stack().Undo();
        EXPECT_FALSE(f.list->CellCheck(0, 0));
        EXPECT_EQ(f.list->ListIndex(), c.selectedAfter);
        // Only the presence of the status bar call is compared; an empty list of calls means it
        // must be absent.
        EXPECT_EQ(f.services.calls.contains("ShowStatusBar 1"), !c.calls.isEmpty());
    }
}

// A check box's cell reads TRUE or FALSE in a row's text form only: the list draws a cell's text beside
// its box, so a row put back from that form keeps no text there.
TEST(ListReplay, aRowPutBackHoldsNoTextInItsCheckBox)
{
    const std::function<void(UndoableListbox&)> edits[] = {
        [](UndoableListbox& l) { l.uRemoveRow(0, "Delete Task"); },
        [](UndoableListbox& l) { l.uInsertRow(1, QString(), "Add Task"); },
    };
    for (const auto& edit : edits) {
        ListFixture f("STList", 3);
        // The column type is set before the rows are added, so addRow() sets the boxes and leaves
        // no text in them that could fail the checks by itself.
        f.list->setColumnType(0, Listbox::TypeCheckbox);
        f.addRow("TRUE\tone\ta");
        f.addRow("FALSE\ttwo\tb");
        edit(*f.list);
        // Both directions are needed: Undo puts back the removed row, while Redo puts back the
        // inserted one.
        for (const auto& replay : {&UndoStack::Undo, &UndoStack::Redo}) {
            (f.stack().*replay)();
            for (int row = 0; row < f.list->ListCount(); ++row)
                EXPECT_EQ(f.list->Cell(row, 0), "") << "row " << row;
        }
    }
}

TEST(ListReplay, aCellRecordWritesTextIntoACheckBoxCell)
{
    ListFixture f("STList", 2, {"FALSE\ta"});
    f.list->setColumnType(0, Listbox::TypeCheckbox);
    f.list->setCell(0, 0, "label");
    f.list->uModifyCell(0, 0, "Task Highlight");
    f.list->setCell(0, 0, "other");
    // The box is checked after the record was made. Undo returns the text to "label" but leaves
    // the box checked, because a cell record covers the text and not the check state.
    f.list->setCellCheck(0, 0, true);
    f.stack().Undo();
    EXPECT_EQ(f.list->Cell(0, 0), "label");
    EXPECT_TRUE(f.list->CellCheck(0, 0));
}

TEST(ListReplay, factorColumnRedrawsTheZeruDezeriDisplay)
{
    // Twelve columns are needed for column 11, whose replay triggers the extra redraw calls.
    ListFixture f("OutlineList", 12, {"1.", "2."});
    f.list->uModifyColumn(11, "Reset All Factors");
    f.list->setCell(0, 11, "5");
    f.list->setListIndex(1);
    f.services.calls.clear();
    f.stack().Undo();
    EXPECT_EQ(f.list->Cell(0, 11), "");
    EXPECT_EQ(f.list->ListIndex(), 1) << "a column replay keeps the selection";
    const QStringList expected = {"updateSlider", "generateFactorGraph", "setFactorKey 0"};
    const auto at = f.services.calls.indexOf("updateSlider");
    // Stops the test if the call is missing, so that mid() is not given a position of -1.
    ASSERT_GE(at, 0);
    EXPECT_EQ(f.services.calls.mid(at, 3), expected);
}

TEST(ListReplay, deletingACharacterFromTheProjectComesBackWhole)
{
    ListFixture f("CharacterList", 3, {"ANN\t\tAAAAAAAAAA", "BOB\t\tBBBBBBBBBB"});
    // A second list on the same window stands for the steps. Its column 10 holds the keys of each
    // step's characters, separated by spaces, and the window owns it as its parent.
    auto* steps = new UndoableListbox(&f.window, 11);
    steps->setObjectName("OutlineList");
    for (const char* characters : {"AAAAAAAAAA BBBBBBBBBB", "BBBBBBBBBB"}) {
        steps->AddRow(QString());
        steps->setCell(steps->ListCount() - 1, 10, characters);
    }
    f.services.characterList = f.list;
    Methods::charDict.setValue("AAAAAAAAAA", "ANN");
    Methods::charDict.setValue("BBBBBBBBBB", "BOB");

    // Read before anything changes, so it serves both as the record's text and as the expected
    // result of Undo.
    const QString column = steps->Col2String(10, *steps);
    f.list->uRemoveModify(1, steps, 10, column, column, "Delete Character From Project");
    EXPECT_FALSE(Methods::ProjectModified);
    // From here the test does the caller's share: it drops the key from the dictionary and from
    // both steps. Undo must then bring back the row, the column and the dictionary entry from a
    // single history entry.
    Methods::charDict.Remove("BBBBBBBBBB");
    steps->setCell(0, 10, "AAAAAAAAAA");
    steps->setCell(1, 10, "");

    f.stack().Undo();
    EXPECT_EQ(f.rows(), QStringList({"ANN\t\tAAAAAAAAAA", "BOB\t\tBBBBBBBBBB"}));
    EXPECT_EQ(steps->Col2String(10, *steps), column);
    EXPECT_EQ(Methods::charDict.Value("BBBBBBBBBB"), "BOB");

    f.stack().Redo();
    EXPECT_EQ(f.rows(), QStringList{"ANN\t\tAAAAAAAAAA"});
    EXPECT_FALSE(Methods::charDict.HasKey("BBBBBBBBBB"));
    EXPECT_TRUE(f.services.calls.contains("setStepChar BBBBBBBBBB"));
    EXPECT_EQ(f.menuTexts(), QStringList{"Delete Character From Project"});
}

TEST(ListReplay, selectionChangesFlip)
{
    ListFixture f("OutlineList", 1, {"1.", "2.", "3."});
    f.list->setListIndex(0);
    f.list->setListIndex(2);
    // Names the row that was selected before the change. Undo goes back to it, and Redo returns to
    // row 2, the one selected when uChangeRow() was called.
    f.list->lastSetIndex = 0;
    f.list->uChangeRow("Change Step");
    f.stack().Undo();
    EXPECT_EQ(f.list->ListIndex(), 0);
    f.stack().Redo();
    EXPECT_EQ(f.list->ListIndex(), 2);
    EXPECT_EQ(f.menuTexts(), QStringList{"Change Step"});

    f.stack().Undo();
    // Leaves rows 0 and 1, so the row the record wants to select no longer exists when Redo runs.
    f.list->RemoveRow(2);
    f.list->setListIndex(1);
    f.stack().Redo(); // names row 2, which is gone
    EXPECT_EQ(f.list->ListIndex(), 1) << "never a row past the end";
}

TEST(ListReplay, powerViewContentsWhileAReferenceOutlineIsShown)
{
    ListFixture f("PVListbox", 1, {"A"});
    f.list->uChangeContents(QStringLiteral("B") + QChar(0) + "$$\t$$", "Load PowerView Template");
    // Set after the edit so that it is the replay that finds the user's own structure hidden. Undo
    // must bring that structure back, and the flag with it, before it restores the rows.
    Methods::PVUserView = false;
    f.services.calls.clear();
    f.stack().Undo();
    EXPECT_EQ(f.services.calls.at(1), "setPVStructure user structure");
    EXPECT_TRUE(Methods::PVUserView);
    EXPECT_TRUE(f.services.calls.contains("ShowStatusBar 1"));
    f.services.calls.clear();
    f.stack().Redo();
    EXPECT_TRUE(f.services.calls.contains("setPVCanvasColors"));
    EXPECT_TRUE(f.services.calls.contains("setCardCanvasColors"));
}

TEST(ListReplay, aRecordOfAnotherKindStillRunsTheFollowUp)
{
    ListFixture f("StepCharacterList", 1, {"ANN"});
    // A plain base-class record describes no change to the rows, so whatever is noted during Undo
    // belongs to the follow-up for this list.
    f.list->FireModifiedEvent(std::make_shared<UndoableAction>(f.list), "Other");
    f.services.calls.clear();
    f.stack().Undo();
    // Two saves follow each other, the second with Methods::noSaveFields raised; the flag must be
    // down again by the end.
    EXPECT_EQ(f.services.calls,
              QStringList({"SaveData", "SaveData without answers", "setFieldsData 1 1", "resetFieldsData",
                           "UpdateListbox", "setActiveField 10", "focusCharacterField1", "setCharCanvas"}));
    EXPECT_FALSE(Methods::noSaveFields);
}

TEST(ListReplay, failuresCarryTheListTrail)
{
    ListFixture f("STList", 1, {"a"});
    // The list has just row 0, so undoing an insertion at row 5 fails when it tries to remove that
    // row.
    auto record = std::make_shared<InsertAction>(f.list, 5); // names a row the list does not have
    f.list->FireModifiedEvent(record, "Add Task");
    try {
        f.stack().Undo();
        FAIL();
    } catch (const RuntimeException&) {
        // The exception must be taken inside the handler, where it is still current. The trail
        // lists the innermost call first: uRemoveRow, then the Undo that called it.
        const QString trail = RuntimeExceptionPlus::stackTrace(std::current_exception());
        EXPECT_TRUE(trail.contains("UndoableListBox.uRemoveRow\nUndoableListBox.Undo"))
            << trail.toStdString();
    }
    // The replay flag must be lowered on the failing path too, not just after a successful Undo.
    EXPECT_FALSE(Methods::ProcessingData);
}

TEST(ListReplay, findAndSpellingStateAfterAReplay)
{
    struct Case
    {
        bool searching;
        bool spellOpen;
        bool resumed;
        bool newSearch;
    };
    // Spelling resumes only when its window is open and no search is running, while a new search
    // is asked for whenever none is running.
    const Case cases[] = {
        {false, true, true, true},
        {false, false, false, true},
        {true, true, false, false}, // a running pass keeps its state
    };
    for (const auto& c : cases) {
        // Gives each case its own number in a failure message: 1, 0 and 11.
        SCOPED_TRACE(c.searching * 10 + c.spellOpen);
        ListFixture f("STList", 1, {"a", "b"});
        f.list->uRemoveRow(0, "Delete Task");
        // The search state is set after the removal was recorded, so that it affects the replay
        // and not the edit.
        Methods::searching = c.searching;
        Methods::SpellOpen = c.spellOpen;
        Methods::NewSearch = false;
        f.stack().Undo();
        EXPECT_EQ(f.services.calls.contains("resumeSpellCheck"), c.resumed);
        EXPECT_EQ(Methods::NewSearch, c.newSearch);
        // FoundWord starts true in the fixture and is cleared together with the rise of NewSearch,
        // so the two are expected to be opposites.
        EXPECT_EQ(Methods::FoundWord, !c.newSearch);
    }
}
