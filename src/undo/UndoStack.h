#pragma once

#include "undo/UndoableAction.h"

#include <vector>

class QWidget;
class UndoWindow;

// The undo and redo history of one window. Each entry is replayed by handing its record back to the
// record's sender; the sender records the reverse change during that call, and the stack stores it in
// place of the entry, so that every entry flips between its undo and its redo form.
class UndoStack
{
public:
    UndoStack(UndoWindow* window, int limit);

    void Record(const UndoableActionPtr& action, const QString& menuText);
    void Undo();
    bool HasUndo();
    bool HasRedo();
    void Redo();
    void Reset();
    void SetUndoLimit(int limit);
    void SavedChanges();
    bool HasChanged() const;
    void resizeUndo(int count);
    // True while Undo or Redo hands an entry back to its sender.
    bool replaying() const { return undoing; }

    std::vector<UndoableActionPtr> actions;
    int index = -1;
    bool dirty = false;

protected:
    bool undoing = false;
    UndoWindow* myWindow = nullptr;
    int undoLimit = 0;
    int saveIndex = -1;

private:
    int entryCount() const { return static_cast<int>(actions.size()); }
    void replay(UndoableActionPtr entry);
    void historyChanged();
    void refreshMenus();
    static void bringForward(QWidget* control, const QString& menuText);
};
