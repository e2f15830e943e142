#pragma once

#include "undo/UndoableAction.h"

#include <QPointer>
#include <QVariant>

class UndoableListbox;

// A row was inserted into a list; with a target, a column of a second list took part in the same edit.
class InsertAction : public UndoableAction
{
public:
    explicit InsertAction(UndoProvider* sender) : UndoableAction(sender) {}
    InsertAction(UndoProvider* sender, int pos) : UndoableAction(sender), pos(pos) {}

    QString ClassName() const override { return QStringLiteral("InsertAction"); }
    void Inserted(int newPos) { pos = newPos; }

    int pos = 0;
    // The row to select once the row is taken out again, or -1 for the row before it. An insertion that
    // undid a removal keeps the row the removal left selected, so that a redo leaves the list as the
    // removal did.
    int selectAfter = -1;
    QVariant oldColContents;
    QVariant newColContents;
    int column = 0;
    QPointer<UndoableListbox> target;
};
