/*
 * Takes recorded edits back. Undo picks the replay method by the record's type, then followUp
 * brings the main window into line with the list. The replay methods file the reverse of what they
 * do, either through the editing methods or with a record of their own, so redo is the same path
 * run on the reverse record. Such a record is built before the cells are overwritten, because it
 * reads their present text. Several branches depend on the list's name, since some lists also keep
 * a step count or a character dictionary in step with their rows.
 */
#include "undo/UndoableListbox.h"

#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsSounds.h"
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

// A change record with this column makes changeTail refresh the slider and the factor graph.
constexpr int factorColumn = 11;
// The cell that serves as key in Methods::charDict; the value stored under it is the cell in
// column 0.
constexpr int characterKeyColumn = 2;
constexpr int characterAnswerField = 10;

} // namespace

// The steps keep a fixed order: SaveData runs before the replay changes a row, and followUp after
// it, because followUp reads the selection and the rows that the replay left. A record of none of
// the six types changes no row, but followUp and Refresh still run.
void UndoableListbox::Undo(const UndoableActionPtr& action)
{
    withStackTrail("UndoableListBox.Undo", [&] {
        const FlagGuard keepProcessing(Methods::ProcessingData, Methods::ProcessingData);
        MainWindowServices::current().SaveData();
        if (const auto* merge = dynamic_cast<const MergeAction*>(action.get()))
            replayMerge(*merge);
        else if (const auto* change = dynamic_cast<const ChangeAction*>(action.get()))
            replayChange(*change);
        else if (const auto* move = dynamic_cast<const MoveAction*>(action.get()))
            replayMove(*move);
        else if (const auto* insert = dynamic_cast<const InsertAction*>(action.get()))
            replayInsert(*insert);
        else if (const auto* changeRow = dynamic_cast<const ChangeRowAction*>(action.get()))
            replayChangeRow(*changeRow);
        else if (const auto* remove = dynamic_cast<const RemoveAction*>(action.get()))
            replayRemove(*remove);
        followUp();
        Refresh();
    });
}

// Only the upper end is checked. A negative row is passed on to setListIndex, which replayInsert
// also uses with -1 to select nothing.
void UndoableListbox::selectRow(int row)
{
    // A record from before rows were removed may name a row that is gone: never select past the end.
    if (row < ListCount())
        setListIndex(row);
}

// Writes one field of a row's or column's text form back, as a check mark or as text. checkChanged
// is only ever raised, so one variable can gather the answer over a whole loop.
void UndoableListbox::restoreCell(int row, int column, const QString& field, bool& checkChanged)
{
    if (isCheckboxCell(row, column)) {
        const bool checked = RowText::isTrue(field);
        // The old state has to be compared before setCellCheck overwrites it.
        checkChanged = checkChanged || CellCheck(row, column) != checked;
        setCellCheck(row, column, checked);
    } else {
        setCell(row, column, field);
    }
}

// The flag merge in the record says what was done, and the replay does the opposite. A record with
// merge true is expanded, and uExpandRows files one with merge false; replaying that one merges
// again and files true. Old text and merged text keep their places in both directions, so neither
// is swapped.
void UndoableListbox::replayMerge(const MergeAction& record)
{
    oldContents = record.oldContents.toString();
    const QString merged = record.newContents.toString();
    if (record.merge) {
        uExpandRows(record.oldPos, record.newPos, oldContents, merged, record.rowArray, false,
                    record.menuText);
        selectRow(record.oldPos);
    } else {
        uMergeRows(record.oldPos, record.newPos, oldContents, merged, record.rowArray, true, record.menuText);
        selectRow(record.newPos);
    }
}

// The kinds are compared without regard to letter case, and a kind that matches none of the four
// names is replayed as a change of a whole row.
void UndoableListbox::replayChange(const ChangeAction& record)
{
    const QString kind = record.action;
    if (kind.compare(QLatin1String("Contents"), Qt::CaseInsensitive) == 0)
        replayContents(record);
    else if (kind.compare(QLatin1String("Cell"), Qt::CaseInsensitive) == 0)
        replayCell(record);
    else if (kind.compare(QLatin1String("Column"), Qt::CaseInsensitive) == 0 ||
             kind.compare(QLatin1String("Columns"), Qt::CaseInsensitive) == 0)
        replayColumns(record);
    else
        replayRow(record);
}

void UndoableListbox::replayContents(const ChangeAction& record)
{
    MainWindowServices& mainWindow = MainWindowServices::current();
    // PVUserView is read here before followUp sets it to true, so the user's structure is put back
    // while the flag still tells that another view was shown.
    if (isNamed("PVListbox") && !Methods::PVUserView)
        mainWindow.setPVStructure(mainWindow.userStructure());
    // uChangeContents records the list as it is now before it rebuilds the rows, so no reverse
    // record is built here.
    uChangeContents(record.oldContents.toString(), record.menuText);
    if (isNamed("CharacterList") && ListCount() > 0) {
        // The dictionary is emptied first; otherwise keys of rows that the restored list no longer
        // has would stay in it.
        Methods::charDict.Clear();
        for (int row = 0; row < ListCount(); ++row)
            Methods::charDict.setValue(Cell(row, characterKeyColumn), Cell(row, 0));
        setListIndex(0);
    }
}

// The reverse record takes the cell's present text as its old text and the restored text as its
// new one, so it has to be complete before setCell runs.
void UndoableListbox::replayCell(const ChangeAction& record)
{
    const int row = record.row;
    const int column = record.column;
    oldContents = record.oldContents.toString();
    auto inverse = std::make_shared<ChangeAction>(this);
    inverse->action = record.action;
    inverse->oldContents = Cell(row, column);
    inverse->newContents = oldContents;
    inverse->row = row;
    inverse->column = column;
    recordOnStack(inverse, QString());
    Methods::ProjectModified = true;
    setCell(row, column, oldContents);
    changeTail(record, row, false, true);
}

// Works in two passes: the first collects the present text of the columns for the reverse record
// and the texts to restore, the second writes the cells. Both kinds of record, one column or
// several, share the second pass.
void UndoableListbox::replayColumns(const ChangeAction& record)
{
    const bool single = record.action.compare(QLatin1String("Column"), Qt::CaseInsensitive) == 0;
    auto inverse = std::make_shared<ChangeAction>(this);
    inverse->action = record.action;
    // The columns to restore with the text each gets back.
    QList<std::pair<int, QString>> restores;
    if (single) {
        oldContents = record.oldContents.toString();
        inverse->oldContents = Col2String(record.column, *this);
        inverse->newContents = oldContents;
        inverse->column = record.column;
        restores.append({record.column, oldContents});
    } else {
        for (qsizetype i = 0; i < record.columns.size(); ++i) {
            const int column = record.columns.at(i);
            inverse->columns.append(column);
            inverse->oldColData.append(Col2String(column, *this));
            inverse->newColData.append(record.newColData.value(i));
            // value(i) gives an empty QVariant when the list is shorter than columns, so a missing
            // entry reads as empty text and does not run past the end.
            restores.append({column, record.oldColData.value(i).toString()});
        }
    }
    recordOnStack(inverse, QString());
    Methods::ProjectModified = true;

    bool checkChanged = false;
    for (const auto& [column, text] : restores) {
        oldContents = text;
        // A column's text holds one field per row, so here the row number picks the field, where
        // in replayRow the column number does.
        const QStringList fields = text.split(u'\t');
        for (int row = 0; row < ListCount(); ++row)
            restoreCell(row, column, RowText::fieldAt(fields, row), checkChanged);
    }
    // A column replay names no row: the selection stays as it was.
    changeTail(record, ListIndex(), checkChanged, false);
}

void UndoableListbox::replayRow(const ChangeAction& record)
{
    const int row = record.pos;
    oldContents = record.oldContents.toString();
    // Row2String has to read the row before the loop below writes the old fields into it.
    FireModifiedEvent(std::make_shared<ChangeAction>(this, row, Row2String(row), oldContents), QString());
    bool checkChanged = false;
    const QStringList fields = oldContents.split(u'\t');
    for (int column = 0; column < ColumnCount(); ++column)
        restoreCell(row, column, RowText::fieldAt(fields, column), checkChanged);
    Methods::Play(QStringLiteral("click2"));
    changeTail(record, row, checkChanged, true);
}

// The common end of the cell, column and row replays. The caller tells whether a check box changed
// state and whether the changed row may be selected.
void UndoableListbox::changeTail(const ChangeAction& record, int row, bool checkChanged,
                                 bool selectChangedRow)
{
    MainWindowServices& mainWindow = MainWindowServices::current();
    // A task's check box counts in the status bar; every other change shows its row.
    if (checkChanged && isNamed("STList"))
        mainWindow.ShowStatusBar(true);
    else if (selectChangedRow)
        selectRow(row);
    if (record.column == factorColumn) {
        mainWindow.updateSlider();
        mainWindow.generateFactorGraph();
        mainWindow.setFactorKey(0);
    }
    // A column replay passes the current selection as row, which is -1 when nothing is selected,
    // so the range is checked before the cells are read.
    if (isNamed("CharacterList") && row >= 0 && row < ListCount())
        Methods::charDict.setValue(Cell(row, characterKeyColumn), Cell(row, 0));
}

void UndoableListbox::replayMove(const MoveAction& record)
{
    const int from = record.newPos;
    const int to = record.oldPos;
    moveRow(from, to, record.originalPos);
    Methods::Play(QStringLiteral("rattle"));
    selectRow(record.originalPos >= 0 ? record.originalPos : to);
}

// Files the reverse move, then carries the row over by hand: it keeps the cells, removes the row
// and fills a new one at its destination.
void UndoableListbox::moveRow(int from, int to, int originalPos)
{
    const FlagGuard processing(Methods::ProcessingData, true);
    auto inverse = std::make_shared<MoveAction>(this, from, to);
    // The selection is stored on every other pass. Say a row went from 2 to 5 with originalPos -1
    // and is selected at 5: undo files a move from 5 to 2 with originalPos 5 and selects row 2.
    // Redo then selects row 5 and files -1 again.
    inverse->originalPos = originalPos >= 0 ? -1 : ListIndex();
    FireModifiedEvent(inverse, QString());

    QStringList kept;
    for (int column = 0; column < ColumnCount(); ++column) {
        // A check mark is not part of the cell's text, so a checked cell is kept as TRUE and
        // turned back into a mark below.
        const bool checkColumn = ColumnType(column) == TypeCheckbox;
        kept << (checkColumn && CellCheck(from, column) ? QStringLiteral("TRUE") : Cell(from, column));
    }
    // The place to counts in the list without the moved row. With 6 rows and to = 5, 5 rows are
    // left after the removal, so the row is appended; a smaller to is inserted.
    RemoveRow(from);
    if (to == ListCount())
        AddRow(QString());
    else
        InsertRow(to, QString());
    for (int column = 0; column < ColumnCount(); ++column) {
        if (ColumnType(column) == TypeCheckbox)
            setCellCheck(to, column, RowText::isTrue(kept.at(column)));
        else
            setCell(to, column, kept.at(column));
    }
}

// Removes the inserted row again. Without a selectAfter, removing row 4 selects row 3, and
// removing row 0 selects the new row 0 while rows remain.
void UndoableListbox::replayInsert(const InsertAction& record)
{
    const int p = record.pos;
    MainWindowServices& mainWindow = MainWindowServices::current();
    if (isNamed("OutlineList"))
        --Methods::Steps;
    // The key is read from the row itself, so the dictionary entry has to go before the row is
    // removed.
    if (isNamed("CharacterList") && p >= 0) {
        const QString key = requireObject(mainWindow.CharacterList(), "OutlineWindow.CharacterList")
                                .Cell(p, characterKeyColumn);
        if (Methods::charDict.HasKey(key))
            Methods::charDict.Remove(key);
        mainWindow.setStepChar(key);
    }
    // Old and new column text change places, because the record filed by uRemoveModify describes
    // the change in the other direction.
    if (record.target)
        uRemoveModify(p, record.target, record.column, record.newColContents.toString(),
                      record.oldColContents.toString(), record.menuText);
    else
        uRemoveRow(p, record.menuText);
    // A removal redone selects what the removal selected; an insert undone selects the row before it,
    // and on a list now empty nothing.
    if (record.selectAfter >= 0)
        selectRow(record.selectAfter);
    else
        setListIndex(p >= 1 ? p - 1 : (ListCount() > 0 ? std::min(p, ListCount()) : -1));
}

void UndoableListbox::replayChangeRow(const ChangeRowAction& record)
{
    if (!isNamed("StepCharacterList"))
        Methods::Play(QStringLiteral("console"));
    // The reverse is filed here because uChangeRow records nothing during a replay. The two
    // positions are swapped: a change from 1 to 4 is filed as one from 4 to 1.
    FireModifiedEvent(std::make_shared<ChangeRowAction>(this, record.newPos, record.oldPos), QString());
    selectRow(record.oldPos);
}

// Puts the removed row back at its old place and selects it. A record with a target also gets that
// list's column back, one field per row.
void UndoableListbox::replayRemove(const RemoveAction& record)
{
    const int p = record.pos;
    oldContents = record.oldContents.toString();
    // What the removal left selected (a delete selects the row that took the removed one's place), for
    // the redo to select again: the edits recorded after the removal were made there.
    const int selectedAfterRemoval = ListIndex();
    if (isNamed("OutlineList"))
        ++Methods::Steps;
    std::shared_ptr<InsertAction> inverse;
    if (UndoableListbox* target = record.target) {
        inverse = uInsertModify(p, oldContents, target, record.column, record.newColContents.toString(),
                                record.oldColContents.toString(), record.menuText);
        const QStringList fields = record.oldColContents.toString().split(u'\t');
        bool unused = false;
        for (int row = 0; row < target->ListCount(); ++row)
            target->restoreCell(row, record.column, RowText::fieldAt(fields, row), unused);
    } else {
        inverse = uInsertRow(p, oldContents, record.menuText);
    }
    // The record has already been filed, but it is shared through its pointer, so the value set
    // here reaches the holders of that pointer too.
    inverse->selectAfter = selectedAfterRemoval;
    if (isNamed("CharacterList")) {
        if (UndoableListbox* characters = MainWindowServices::current().CharacterList()) {
            for (int row = 0; row < characters->ListCount(); ++row) {
                const QString key = characters->Cell(row, characterKeyColumn);
                // One row came back, so the first key that the dictionary lacks is taken as its
                // key and the search ends there.
                if (!Methods::charDict.HasKey(key)) {
                    Methods::charDict.setValue(key, characters->Cell(row, 0));
                    break;
                }
            }
        }
    }
    selectRow(p);
}

// Brings the main window up to date after a replay. The branches go by the list's name, and the
// later steps rely on the earlier ones: the fields are reset before the list is updated and the
// focus set.
void UndoableListbox::followUp()
{
    MainWindowServices& mainWindow = MainWindowServices::current();
    const bool characters = isNamed("CharacterList") || isNamed("StepCharacterList");
    if (isNamed("OutlineList")) {
        const int selected = ListIndex();
        // The label is read before reNumberRows so that the two can be compared; the status bar is
        // drawn again only if the selected step's number changed.
        const QString label = selected >= 0 ? Cell(selected, 0) : QString();
        reNumberRows();
        // The canvas counts steps from 1, so row 0 gives step 1 and no selection gives 0.
        mainWindow.setStepCanvas(selected + 1);
        // The replay's change of row named the step in the status bar before it took its number again.
        if (selected >= 0 && Cell(selected, 0) != label)
            mainWindow.ShowStatusBar(true);
    }
    if (isNamed("StepCharacterList")) {
        // The flag is up only during this one SaveData call; the guard ends with the block.
        const FlagGuard noAnswers(Methods::noSaveFields, true);
        mainWindow.SaveData();
    }
    if (isNamed("PVListbox")) {
        if (Methods::PVUserView) {
            mainWindow.setPVCanvasColors();
            mainWindow.setCardCanvasColors();
        } else {
            Methods::PVUserView = true;
            mainWindow.setFieldsData(true, true);
            mainWindow.ShowStatusBar(true);
        }
    } else {
        mainWindow.setFieldsData(true, true);
    }
    mainWindow.resetFieldsData();
    if (characters) {
        mainWindow.UpdateListbox();
        mainWindow.setActiveField(characterAnswerField);
        mainWindow.focusCharacterField1();
        mainWindow.setCharCanvas();
    } else if (isNamed("OutlineList")) {
        mainWindow.UpdateListbox();
        mainWindow.setFieldFocus();
    } else {
        mainWindow.setFieldFocus();
    }
    // A replay that runs during a search leaves the search state alone; otherwise the next search
    // starts afresh.
    if (!Methods::searching) {
        if (Methods::SpellOpen)
            mainWindow.resumeSpellCheck();
        Methods::NewSearch = true;
        Methods::FoundWord = false;
    }
}
