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
    QVariant oldColContents;
    QVariant newColContents;
    int column = 0;
    QPointer<UndoableListbox> target;
};
