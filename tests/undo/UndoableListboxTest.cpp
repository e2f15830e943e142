/*
 * Works an undoable list box inside a fixture that supplies its window, undo stack and services,
 * and checks both the rows and the entries filed. Steps taken by the user, such as typing in a
 * cell, clicking a check box or dragging a row, file entries, while the plain setters called by
 * code file none. The fixture takes the list's name, a column count and rows whose cells are split
 * by tabs; the name decides the menu texts. Methods holds static state, so tests that depend on
 * the number of steps set it first.
 */
#include "ListFixture.h"

#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "undo/ChangeAction.h"
#include "undo/ChangeRowAction.h"
#include "undo/MoveAction.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

TEST(UndoableListbox, rowAndColumnTexts)
{
    ListFixture f("STList", 3);
    f.list->setColumnType(0, Listbox::TypeCheckbox);
    // The third cell is empty. Its text keeps the tab in front of that cell, so splitting
    // "TRUE\tTitle\t" at the tabs gives back three cells.
    f.addRow("TRUE\tTitle\t");
    f.addRow("FALSE\tSecond\tinfo");
    EXPECT_EQ(f.list->Row2String(0), "TRUE\tTitle\t") << "only the final separator goes";
    EXPECT_EQ(f.list->Col2String(0, *f.list), "TRUE\tFALSE");
    // The leading tab stands for the empty cell of row 0; without it "info" would read as that
    // row's cell.
    EXPECT_EQ(f.list->Col2String(2, *f.list), "\tinfo");

    ListFixture single("OutlineList", 1, {""});
    EXPECT_EQ(single.list->Row2String(0), "");
    ListFixture empty("OutlineList", 2);
    EXPECT_EQ(empty.list->Col2String(0, *empty.list), "");
}

TEST(UndoableListbox, typingInACellRecordsTheWholeRowOnce)
{
    struct Case
    {
        const char* typed;
        QStringList menuTexts;
    };
    const Case cases[] = {
        {"Storm", {"Typing"}},
        {"RAIN", {}}, // a change of letter case only
        {"rain", {}}, // no change
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ListFixture f("OutlineList", 2, {"1.\train"});
        f.list->setColumnType(1, Listbox::TypeEditable);
        f.window.show();
        f.list->EditCell(0, 1);
        auto* editor = f.list->findChild<QLineEdit*>();
        // Stops the test here if no editor opened, since the next lines use the pointer.
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QString::fromLatin1(c.typed));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the view commits the edit by a queued call
        EXPECT_EQ(f.menuTexts(), c.menuTexts);
        if (!c.menuTexts.isEmpty()) {
            const auto& record = dynamic_cast<const ChangeAction&>(*f.stack().actions.at(0));
            // The edit touched only column 1, yet both texts hold the whole row: "1.\train" before
            // and "1.\tStorm" after.
            EXPECT_EQ(record.oldContents.toString(), "1.\train");
            EXPECT_EQ(record.newContents.toString(), QStringLiteral("1.\t") + c.typed);
            EXPECT_TRUE(Methods::ProjectModified);
        }
    }
}

TEST(UndoableListbox, aCheckBoxClickRecordsOneEntry)
{
    struct Case
    {
        const char* list;
        bool checkedBefore;
        const char* menuText;
    };
    const Case cases[] = {
        {"STList", false, "Check Story Task"},
        {"STList", true, "Uncheck Story Task"},
        {"OutlineList", false, "Checkbox"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menuText);
        ListFixture f(c.list, 2, {c.checkedBefore ? "TRUE\tTask" : "FALSE\tTask"});
        f.list->setColumnType(0, Listbox::TypeCheckbox);
        // Sets the starting state by code, which files nothing, so the one entry expected below
        // has to come from the click.
        f.list->setCellCheck(0, 0, c.checkedBefore);
        QStringList ownerActions;
        QObject::connect(f.list, &Listbox::CellAction, [&](int row, int column) {
            ownerActions << QStringLiteral("%1,%2").arg(row).arg(column);
        });
        // What the view does on a click in the box: the model changes the check.
        f.list->topLevelItem(0)->setCheckState(0, c.checkedBefore ? Qt::Unchecked : Qt::Checked);
        // The menu text names what the click did, not the state before it: a box that was clear
        // gives "Check Story Task". OutlineList has one text for both directions.
        ASSERT_EQ(f.menuTexts(), QStringList{c.menuText});
        const auto& record = dynamic_cast<const ChangeAction&>(*f.stack().actions.at(0));
        EXPECT_EQ(record.oldContents.toString(), c.checkedBefore ? "TRUE\tTask" : "FALSE\tTask");
        EXPECT_EQ(record.newContents.toString(), c.checkedBefore ? "FALSE\tTask" : "TRUE\tTask");
        EXPECT_EQ(ownerActions, QStringList{"0,0"});
    }
}

TEST(UndoableListbox, changesMadeByCodeRecordNothing)
{
    ListFixture f("STList", 2, {"FALSE\tone", "FALSE\ttwo"});
    f.list->setColumnType(0, Listbox::TypeCheckbox);
    f.list->setCell(0, 1, "changed");
    f.list->setCellCheck(1, 0, true);
    f.list->setListIndex(1);
    // Selecting by code files nothing but still raises Change, which is how lastSetIndex gets to
    // 1.
    f.list->AddRow("three");
    f.list->RemoveRow(2);
    EXPECT_TRUE(f.menuTexts().isEmpty());
    EXPECT_EQ(f.list->lastSetIndex, 1) << "the selection set by code still raised Change";
}

TEST(UndoableListbox, rowDragsRecordTheSelectionAndTheMove)
{
    struct Case
    {
        const char* list;
        int lastSetIndex;
        int dragged;
        int dropAt;
        QStringList menuTexts;
        QStringList rowsAfter;
    };
    // If lastSetIndex differs from the dragged row, the drag files the change of selection first
    // and then the move; if they are equal, it files only the move. A drop on the row's own place
    // files nothing, and PVListbox moves its rows without filing at all. dropAt is the row's final
    // index: "a" dropped at 1 gives b, a, c.
    const Case cases[] = {
        {"OutlineList", 0, 0, 2, {"Drag Step"}, {"b", "c", "a"}},
        {"OutlineList", 1, 0, 2, {"Change Step", "Drag Step"}, {"b", "c", "a"}},
        {"STList", 0, 0, 0, {}, {"a", "b", "c"}},
        {"StepCharacterList", 2, 0, 1, {"Change Character", "Drag Character"}, {"b", "a", "c"}},
        {"PVListbox", 1, 0, 2, {}, {"b", "c", "a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        ListFixture f(c.list, 1, {"a", "b", "c"});
        f.list->setEnableDragReorder(true);
        f.list->setListIndex(c.dragged);
        // Written after setListIndex, because the Change raised there sets lastSetIndex to the
        // dragged row and would wipe out the value the case needs.
        f.list->lastSetIndex = c.lastSetIndex;
        f.list->dropSelectedRowAt(c.dropAt);
        EXPECT_EQ(f.menuTexts(), c.menuTexts);
        EXPECT_EQ(f.rows(), c.rowsAfter);
        EXPECT_EQ(f.list->ListIndex(), c.dropAt);
        EXPECT_FALSE(f.list->Dragged) << "the drag ends with its drop";
    }
}

TEST(UndoableListbox, aRefusedDragWithdrawsOnlyTheMove)
{
    ListFixture f("OutlineList", 1, {"a", "b", "c"});
    f.list->setListIndex(0);
    f.list->lastSetIndex = 1;
    // Returning true refuses the move, so the rows stay as they are and the move's entry is taken
    // back. "Change Step" was filed because lastSetIndex 1 differs from row 0, and it stays.
    f.list->DragReorderRowsHandler = [](int) { return true; };
    f.list->dropSelectedRowAt(2);
    EXPECT_EQ(f.menuTexts(), QStringList{"Change Step"});
    EXPECT_EQ(f.rows(), QStringList({"a", "b", "c"}));
}

TEST(UndoableListbox, aDragInACharacterListFocusesTheFirstAnswer)
{
    ListFixture f("CharacterList", 3, {"Ann", "Bob"});
    f.list->setListIndex(0);
    // Drops the calls noted during setup and selection, so that only those made by the drag are
    // compared.
    f.services.calls.clear();
    // The row lands where it was, and the focus still goes to the first answer, in exactly this
    // order of calls.
    f.list->dropSelectedRowAt(0);
    EXPECT_EQ(f.services.calls, QStringList({"setActiveField 10", "focusCharacterField1", "setCharCanvas"}));
}

TEST(UndoableListbox, aDragRenumbersTheStepsAndTheChangesAfterItDoNot)
{
    ListFixture f("OutlineList", 2, {"3.\tx", "1.\ty", "2.\tz"});
    Methods::Steps = 3;
    f.list->setListIndex(2);
    EXPECT_EQ(f.list->Cell(0, 0), "3.") << "no drag yet";
    // A drop on the row's own place still counts as a drag and renumbers: 3, 1, 2 becomes 1, 2, 3
    // while x, y and z keep their places.
    f.list->dropSelectedRowAt(2);
    EXPECT_EQ(f.rows(), QStringList({"1.\tx", "2.\ty", "3.\tz"}));
    // A wrong number written after the drag has to survive the next selection, which shows that
    // renumbering is tied to the drag and not to every change.
    f.list->setCell(0, 0, "9.");
    f.list->setListIndex(1);
    EXPECT_EQ(f.list->Cell(0, 0), "9.");
}

TEST(UndoableListbox, renumberingTouchesOnlyTheStepRows)
{
    ListFixture f("OutlineList", 1, {"x", "y", "z"});
    // Row 0 gets "1." and row 1 gets "2."; row 2 lies beyond the step count and keeps "z".
    Methods::Steps = 2;
    f.list->reNumberRows();
    EXPECT_EQ(f.rows(), QStringList({"1.", "2.", "z"}));
    Methods::Steps = 5; // more steps than rows: no row past the end is written
    f.list->reNumberRows();
    EXPECT_EQ(f.rows(), QStringList({"1.", "2.", "3."}));
}

TEST(UndoableListbox, rowHeightAndVisibility)
{
    ListFixture f("OutlineList", 1);
    f.list->setTextSize(12);
    f.window.show();
    // Serves only to measure text. The font and size have to match the list's, or the heights
    // compared below would belong to another font.
    Picture measure(1, 1);
    Graphics& g = measure.graphics();
    g.TextFont = f.list->TextFont();
    g.TextSize = 12;
    // Two rows to spare around the font's text height, or around what it inks where that is more.
    const Graphics::InkRows ink = g.TextInkRows();
    EXPECT_GE(f.list->rowheight, static_cast<int>(g.TextHeight()) + 2);
    EXPECT_GE(f.list->rowheight, ink.above + ink.below + 2);
    EXPECT_EQ(f.list->DefaultRowHeight(), f.list->rowheight);

    for (int row = 0; row < 30; ++row)
        f.addRow(QString::number(row));
    f.list->resize(f.list->width(), 100);
    // At 20 pixels a row, 100 pixels make 5 rows. From scroll position 3 the last row that counts
    // as visible is 3 + 5 = 8, and 9 is already out.
    f.list->rowheight = 20;
    f.list->setScrollPosition(3);
    ASSERT_EQ(f.list->ScrollPosition(), 3);
    for (int row : {3, 8})
        EXPECT_TRUE(f.list->IsRowVisible(row)) << row;
    for (int row : {2, 9})
        EXPECT_FALSE(f.list->IsRowVisible(row)) << row;
}

TEST(UndoableListbox, aClickInTheMainWindowRefreshesItsMenusFirst)
{
    ListFixture f("OutlineList", 1, {"a"});
    QStringList order;
    f.list->MouseDownHandler = [&](int, int) {
        // Copies the calls made up to the moment the handler runs, so finding refreshMenus here
        // proves that it came first. Reading the calls after the click would not show the order.
        order = f.services.calls;
        return false;
    };
    f.window.show();
    QTest::mouseClick(f.list->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(order, QStringList{"refreshMenus"});
}

// The main window's change handlers stand still while a list edit moves rows; an insertion alone lets
// them follow the new row and only hides the filing of its record.
TEST(UndoableListbox, listEditsHoldProcessingDataWhileTheyMoveRows)
{
    struct Case
    {
        const char* name;
        std::function<void(ListFixture&)> edit;
        // The value ProcessingData must have when the model reports rows added or removed. While
        // the record is filed it must be true in every case.
        bool duringRowChange;
    };
    const Case cases[] = {
        {"insert", [](ListFixture& f) { f.list->uInsertRow(1, "x\t9", "Add Step"); }, false},
        {"remove", [](ListFixture& f) { f.list->uRemoveRow(1, "Delete Step"); }, true},
        {"remove and modify",
         [](ListFixture& f) {
             f.list->uRemoveModify(1, f.list, 1, "1", "", "Delete Character From Project");
         },
         true},
        {"insert and modify",
         [](ListFixture& f) { f.list->uInsertModify(1, "x\t9", f.list, 1, "", "1", "Insert"); }, true},
        {"merge",
         [](ListFixture& f) {
             // The old text holds both rows, "a\t1" and "b\t2", joined by "<<\t>>"; "ab\t1" is the
             // merged row. The expand case passes the same texts.
             f.list->uMergeRows(0, 0, "a\t1<<\t>>b\t2", "ab\t1", {0, 1}, true, "Merge Steps");
         },
         true},
        {"expand",
         [](ListFixture& f) {
             f.list->uExpandRows(0, 0, "a\t1<<\t>>b\t2", "ab\t1", {0, 1}, true, "Merge Steps");
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListFixture fixture("OutlineList", 2, {"a\t1", "b\t2", "c\t3"});
        QList<bool> atRowChange;
        QList<bool> atRecord;
        // These slots run in the middle of the edit and note the flag as it stands then. After the
        // edit it would only be seen put back.
        const auto noteRows = [&] { atRowChange << Methods::ProcessingData; };
        QObject::connect(fixture.list->model(), &QAbstractItemModel::rowsInserted, fixture.list, noteRows);
        QObject::connect(fixture.list->model(), &QAbstractItemModel::rowsRemoved, fixture.list, noteRows);
        QObject::connect(&fixture.window, &UndoWindow::Changed, fixture.list,
                         [&] { atRecord << Methods::ProcessingData; });
        c.edit(fixture);
        // Without these two checks, an edit that raised no signal would compare empty lists and
        // pass.
        ASSERT_FALSE(atRowChange.isEmpty());
        ASSERT_FALSE(atRecord.isEmpty());
        // An edit may raise several row signals, so the expected list takes its length from the
        // noted one and every entry has to match.
        EXPECT_EQ(atRowChange, QList<bool>(atRowChange.size(), c.duringRowChange));
        EXPECT_EQ(atRecord, QList<bool>(atRecord.size(), true));
        EXPECT_FALSE(Methods::ProcessingData) << "put back afterwards";
    }
}
