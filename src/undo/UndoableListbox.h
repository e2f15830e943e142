#pragma once

#include "platform/Listbox.h"
#include "undo/UndoProvider.h"
#include "undo/UndoableAction.h"

class ChangeAction;
class ChangeRowAction;
class InsertAction;
class MergeAction;
class MoveAction;
class RemoveAction;
class UndoStack;

// A list whose edits become undo entries on the undo stack of the window that holds it. The user's own
// edits (typing in a cell, check-box clicks, dragging rows) are recorded by its event handling; commands
// change it through the u* operations, each of which files exactly one record; Undo replays every record
// kind and brings the main window up to date. Behaviour that differs by list is chosen by its Name:
// "OutlineList", "STList", "CharacterList", "StepCharacterList" and "PVListbox".
//
// Records hold rows as row texts: the cells joined by TAB, check-box cells as "TRUE" or "FALSE".
class UndoableListbox : public Listbox, public UndoProvider
{
    Q_OBJECT

public:
    explicit UndoableListbox(QWidget* parent = nullptr, int columnCount = 1);

    // Text forms.
    QString Row2String(int row);
    QString Col2String(int column, UndoableListbox& list);
    void reNumberRows();
    bool IsRowVisible(int row);

    // Operations that edit the list and record the edit.
    void uAddRow(const QString& rowText);
    // The two insertions answer the record they filed.
    std::shared_ptr<InsertAction> uInsertRow(int row, const QString& rowText, const QString& menuText);
    void uRemoveRow(int row, const QString& menuText);
    void uSwapRows(int firstRow, int secondRow, const QString& menuText);
    void uRemoveModify(int row, UndoableListbox* other, int column, const QString& oldColumnText,
                       const QString& newColumnText, const QString& menuText);
    std::shared_ptr<InsertAction> uInsertModify(int row, const QString& rowText, UndoableListbox* other,
                                                int column, const QString& oldColumnText,
                                                const QString& newColumnText, const QString& menuText);
    void uMergeRows(int oldPos, int newPos, const QString& oldText, const QString& newText,
                    const QList<int>& rows, bool merge, const QString& menuText);
    void uExpandRows(int oldPos, int newPos, const QString& oldText, const QString& newText,
                     const QList<int>& rows, bool merge, const QString& menuText);
    void uChangeContents(const QString& newText, const QString& menuText);

    // Operations that only record; the caller makes the change.
    // The writer's change of row: a replay's own selection records nothing.
    void uChangeRow(const QString& menuText);
    void uMoveRow(int oldRow, int newRow, const QString& menuText, int originalRow);
    void uModifyRow(int row, const QString& menuText);
    void uModifyCell(int row, int column, const QString& menuText);
    void uModifyColumn(int column, const QString& menuText);
    void uModifyColumns(const QList<int>& columns, const QString& menuText);

    void dropSelectedRowAt(int newPosition) override;

    void Undo(const UndoableActionPtr& action) override;
    void FireModifiedEvent(const UndoableActionPtr& action, const QString& menuText) override;
    void EndCurrentAction() override;
    QString ClassName() const override;

    int lastSetIndex = 0;
    // Set from a row drag's reordering until its drop has been handled: the selection changes in between
    // are the drop's own.
    bool Dragged = false;
    int rowheight = 0;

protected:
    void eventOpen() override;
    void eventChange() override;
    void eventCellAction(int row, int column) override;
    void eventCellGotFocus(int row, int column) override;
    void eventCellLostFocus(int row, int column) override;
    void eventMouseExit() override;
    bool eventMouseDown(int x, int y) override;
    bool eventDragReorderRows(int newPosition, int parentRow) override;

    QString oldContents;

private:
    bool isNamed(const char* name) const;
    UndoStack& undoStack();
    void recordOnStack(const UndoableActionPtr& action, const QString& menuText);
    QString cellText(int row, int column);
    void fillRow(int row, const QString& rowText, bool checkboxes);
    void restoreCell(int row, int column, const QString& field, bool& checkChanged);
    void addFilledRow(int row, const QString& rowText);
    QString cellSeparator() const;
    QString wholeListText();

    // The replay of each record kind.
    void replayMerge(const MergeAction& record);
    void replayChange(const ChangeAction& record);
    void replayContents(const ChangeAction& record);
    void replayCell(const ChangeAction& record);
    void replayColumns(const ChangeAction& record);
    void replayRow(const ChangeAction& record);
    void changeTail(const ChangeAction& record, int row, bool checkChanged, bool selectRow);
    void replayMove(const MoveAction& record);
    // Moves a row back and files the inverse move; originalPos is the replayed record's.
    void moveRow(int from, int to, int originalPos);
    void replayInsert(const InsertAction& record);
    void replayChangeRow(const ChangeRowAction& record);
    void replayRemove(const RemoveAction& record);
    void followUp();
    void selectRow(int row);
};
