/*
 * Edits the list's rows and files the records that let undo take the edits back. The methods of
 * the first group change the rows and file the record themselves, while those of the second only
 * file a record and leave the rows alone. A row travels as text with a tab between its cells, a
 * whole list as text with separators of its own. The replay methods of the class call many of
 * these same methods, so taking an edit back files the record that redoes it. Old text has to be
 * read before the rows change.
 */
#include "undo/UndoableListbox.h"

#include "app/MethodsOutlineState.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/ChangeAction.h"
#include "undo/ChangeRowAction.h"
#include "undo/InsertAction.h"
#include "undo/MainWindowServices.h"
#include "undo/MergeAction.h"
#include "undo/MoveAction.h"
#include "undo/RemoveAction.h"
#include "undo/RowText.h"
#include "undo/UndoStack.h"

namespace {

// Both separators contain a tab, so a text has to be cut at them before anything splits it at
// tabs.
const QString rowSeparator = QStringLiteral("$$\t$$");
const QString mergeSeparator = QStringLiteral("<<\t>>");

} // namespace

// Row filling ---------------------------------------------------------------------------------------------

void UndoableListbox::fillRow(int row, const QString& rowText, bool checkboxes)
{
    // With checkboxes false, a check box cell also gets its field as plain text through setCell.
    // The merge and expand edits fill the row at newPos in this way.
    const QStringList fields = rowText.split(u'\t');
    for (int column = 0; column < ColumnCount(); ++column) {
        const QString field = RowText::fieldAt(fields, column);
        if (checkboxes && isCheckboxCell(row, column))
            setCellCheck(row, column, RowText::isTrue(field));
        else
            setCell(row, column, field);
    }
}

// A row equal to ListCount() is appended, a smaller one inserted: in a list of 3, row 3 goes
// through AddRow and row 1 through InsertRow.
void UndoableListbox::addFilledRow(int row, const QString& rowText)
{
    // The row starts empty: its text form reads TRUE or FALSE for a check box, which is no text of the
    // cell's own, and the list draws a cell's text beside its box.
    if (row == ListCount())
        AddRow(QString());
    else
        InsertRow(row, QString());
    fillRow(row, rowText, true);
}

// Operations that edit and record -------------------------------------------------------------------------

void UndoableListbox::uAddRow(const QString& rowText)
{
    withStackTrail("UndoableListBox.uAddRow",
                   [&] { uInsertRow(ListCount(), rowText, QStringLiteral("Insert")); });
}

// The filed record is returned so that a caller can still add to it: replayRemove sets its
// selectAfter once the row is back.
std::shared_ptr<InsertAction> UndoableListbox::uInsertRow(int row, const QString& rowText,
                                                          const QString& menuText)
{
    return withStackTrail("UndoableListBox.uInsertRow", [&] {
        // The guard starts from the flag's own value, so it only puts that value back at the end.
        // The row is filled under the caller's setting, and the flag is raised just before the
        // record is fired.
        const FlagGuard keepProcessing(Methods::ProcessingData, Methods::ProcessingData);
        addFilledRow(row, rowText);
        Methods::ProcessingData = true;
        auto record = std::make_shared<InsertAction>(this, row);
        FireModifiedEvent(record, menuText);
        return record;
    });
}

void UndoableListbox::uRemoveRow(int row, const QString& menuText)
{
    withStackTrail("UndoableListBox.uRemoveRow", [&] {
        const FlagGuard processing(Methods::ProcessingData, true);
        // The record needs the row's text, so it is built before RemoveRow takes the row away.
        FireModifiedEvent(std::make_shared<RemoveAction>(this, row, Row2String(row)), menuText);
        RemoveRow(row);
    });
}

// The exchange is filed as a move from firstRow to secondRow, which replayMove takes back by
// carrying the row at secondRow to firstRow. For the neighbours 2 and 3, moving row 3 to place 2
// puts both back.
void UndoableListbox::uSwapRows(int firstRow, int secondRow, const QString& menuText)
{
    withStackTrail("UndoableListBox.uSwapRows", [&] {
        // Both rows are read in full before a cell is written. Read one after the other, the
        // second row would get its own text back from the first row, already overwritten.
        const QStringList first = Row2String(firstRow).split(u'\t');
        const QStringList second = Row2String(secondRow).split(u'\t');
        bool unused = false;
        for (int column = 0; column < ColumnCount(); ++column) {
            restoreCell(firstRow, column, RowText::fieldAt(second, column), unused);
            restoreCell(secondRow, column, RowText::fieldAt(first, column), unused);
        }
        setListIndex(secondRow);
        FireModifiedEvent(std::make_shared<MoveAction>(this, firstRow, secondRow), menuText);
    });
}

// One record carries both the removed row and the text of a column in another list, so a single
// undo brings back the row and that column together. The other list is not touched here; the
// caller passes the column's text from before and after the change.
void UndoableListbox::uRemoveModify(int row, UndoableListbox* other, int column, const QString& oldColumnText,
                                    const QString& newColumnText, const QString& menuText)
{
    withStackTrail("UndoableListBox.uRemoveModify", [&] {
        const FlagGuard processing(Methods::ProcessingData, true);
        auto record = std::make_shared<RemoveAction>(this, row, Row2String(row));
        record->target = other;
        record->column = column;
        record->oldColContents = oldColumnText;
        record->newColContents = newColumnText;
        recordOnStack(record, menuText);
        RemoveRow(row);
    });
}

std::shared_ptr<InsertAction> UndoableListbox::uInsertModify(int row, const QString& rowText,
                                                             UndoableListbox* other, int column,
                                                             const QString& oldColumnText,
                                                             const QString& newColumnText,
                                                             const QString& menuText)
{
    // As in uRemoveModify, the column's two texts only travel in the record, and this list gets
    // nothing but the new row.
    return withStackTrail("UndoableListBox.uInsertModify", [&] {
        const FlagGuard processing(Methods::ProcessingData, true);
        addFilledRow(row, rowText);
        auto record = std::make_shared<InsertAction>(this, row);
        record->target = other;
        record->column = column;
        record->oldColContents = oldColumnText;
        record->newColContents = newColumnText;
        recordOnStack(record, menuText);
        return record;
    });
}

// Joins several rows into one. The first entry of rows is not removed, and the others must be in
// ascending order, numbered as before the merge: for rows 2, 5 and 7 the loop removes row 5 and
// then row 6, which was row 7. Only then is newPos filled, so it counts in the shortened list.
void UndoableListbox::uMergeRows(int oldPos, int newPos, const QString& oldText, const QString& newText,
                                 const QList<int>& rows, bool merge, const QString& menuText)
{
    withStackTrail("UndoableListBox.uMergeRows", [&] {
        const FlagGuard processing(Methods::ProcessingData, true);
        // Each removal moves the later rows up by one.
        for (int k = 1; k < rows.size(); ++k)
            RemoveRow(rows.at(k) - (k - 1));
        fillRow(newPos, newText, false);
        FireModifiedEvent(std::make_shared<MergeAction>(this, oldPos, newPos, oldText, newText, rows, merge),
                          menuText);
        InvalidateCell(-1, -1);
    });
}

// The reverse of uMergeRows, taking the same arguments. Rows go in at their final numbers in
// ascending order, so no correction is needed: for rows 2, 5 and 7 the loop inserts at 5 and then
// at 7.
void UndoableListbox::uExpandRows(int oldPos, int newPos, const QString& oldText, const QString& newText,
                                  const QList<int>& rows, bool merge, const QString& menuText)
{
    withStackTrail("UndoableListBox.uExpandRows", [&] {
        const FlagGuard processing(Methods::ProcessingData, true);
        // Piece 0 belongs to the row at newPos and piece k to rows.at(k), so the text must hold
        // the rows in the order of the list of rows.
        const QStringList pieces = oldText.split(mergeSeparator);
        for (int k = 1; k < rows.size(); ++k) {
            const QString piece = RowText::fieldAt(pieces, k);
            InsertRow(rows.at(k), piece);
            fillRow(rows.at(k), piece, true);
        }
        fillRow(newPos, RowText::fieldAt(pieces, 0), false);
        FireModifiedEvent(std::make_shared<MergeAction>(this, oldPos, newPos, oldText, newText, rows, merge),
                          menuText);
    });
}

QString UndoableListbox::cellSeparator() const
{
    // The character profiles may hold NUL characters, so that list separates its cells otherwise.
    return isNamed("CharacterList") ? QStringLiteral("$$\n$$") : QString(QChar(0));
}

// Each cell is followed by the cell separator and each row by the row separator, the last ones
// included. A row of two cells A and B reads A, cell separator, B, cell separator, row separator.
// A row of empty cells therefore still leaves text behind, and uChangeContents doesn't skip it.
QString UndoableListbox::wholeListText()
{
    const QString separator = cellSeparator();
    QString text;
    for (int row = 0; row < ListCount(); ++row) {
        for (int column = 0; column < ColumnCount(); ++column)
            text += Cell(row, column) + separator;
        text += rowSeparator;
    }
    return text;
}

void UndoableListbox::uChangeContents(const QString& newText, const QString& menuText)
{
    withStackTrail("UndoableListBox.uChangeContents", [&] {
        if (isNamed("PVListbox"))
            MainWindowServices::current().collapsePV();
        // The old text is read after collapsePV and before DeleteAllRows, so the record holds the
        // collapsed list while its rows still exist.
        FireModifiedEvent(std::make_shared<ChangeAction>(this, wholeListText(), newText), menuText);
        DeleteAllRows();
        for (const QString& rowField : newText.split(rowSeparator)) {
            // The text ends with a row separator, so the split gives an empty last piece that
            // stands for no row.
            if (rowField.isEmpty())
                continue;
            // The tabs of the row separators are gone after the split, so a tab still found here
            // comes from the row's own text and marks it as a folder.
            if (rowField.contains(u'\t'))
                AddFolder(QString());
            else
                AddRow(QString());
            const int row = ListCount() - 1;
            const QStringList cells = rowField.split(cellSeparator());
            for (int column = 0; column < ColumnCount(); ++column)
                setCell(row, column, RowText::fieldAt(cells, column));
        }
    });
}

// Operations that only record ----------------------------------------------------------------------------

void UndoableListbox::uChangeRow(const QString& menuText)
{
    // A row that a replay selects is the replay's own doing. Recorded, it would take the place of the
    // reverse record the replay files, and the entry would then redo a change of row and nothing else.
    if (undoStack().replaying())
        return;
    FireModifiedEvent(std::make_shared<ChangeRowAction>(this, lastSetIndex, ListIndex()), menuText);
}

// The rows are not moved here. The record takes the row's old and new place, and originalRow is
// the row that replayMove selects when it is 0 or more.
void UndoableListbox::uMoveRow(int oldRow, int newRow, const QString& menuText, int originalRow)
{
    FireModifiedEvent(std::make_shared<MoveAction>(this, oldRow, newRow, originalRow), menuText);
}

// Old and new text are both the row's present text, so this has to be called before the edit. The
// replay reads only the old text and takes the other side from the row as it then stands.
void UndoableListbox::uModifyRow(int row, const QString& menuText)
{
    withStackTrail("UndoableListBox.uModifyRow", [&] {
        oldContents = Row2String(row);
        FireModifiedEvent(std::make_shared<ChangeAction>(this, row, oldContents, Row2String(row)), menuText);
    });
}

// Like uModifyRow, but for one cell: replayCell puts oldContents back and reads the cell's later
// text from the list itself.
void UndoableListbox::uModifyCell(int row, int column, const QString& menuText)
{
    auto record = std::make_shared<ChangeAction>(this);
    record->oldContents = Cell(row, column);
    record->newContents = Cell(row, column);
    record->row = row;
    record->column = column;
    record->action = QStringLiteral("Cell");
    recordOnStack(record, menuText);
}

void UndoableListbox::uModifyColumn(int column, const QString& menuText)
{
    withStackTrail("UndoableListBox.uModifyCoulmn", [&] {
        auto record = std::make_shared<ChangeAction>(this);
        const QString columnText = Col2String(column, *this);
        record->oldContents = columnText;
        record->newContents = columnText;
        record->column = column;
        record->action = QStringLiteral("Column");
        recordOnStack(record, menuText);
    });
}

// The three lists run in parallel: entry i of oldColData and newColData belongs to entry i of
// columns, and replayColumns pairs them by index.
void UndoableListbox::uModifyColumns(const QList<int>& columns, const QString& menuText)
{
    withStackTrail("UndoableListBox.uModifyCoulmns", [&] {
        auto record = std::make_shared<ChangeAction>(this);
        record->action = QStringLiteral("Columns");
        for (const int column : columns) {
            const QString columnText = Col2String(column, *this);
            record->columns.append(column);
            record->oldColData.append(columnText);
            record->newColData.append(columnText);
        }
        recordOnStack(record, menuText);
    });
}
