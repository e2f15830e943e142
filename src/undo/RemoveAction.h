#pragma once

#include "undo/UndoableAction.h"

#include <QPointer>
#include <QVariant>

class UndoableListbox;

// A row was removed from a list; oldContents is its row text. With a target, a column of a second list
// changed in the same edit and oldColContents is what undoing writes back there.
class RemoveAction : public UndoableAction
{
public:
    explicit RemoveAction(UndoProvider* sender) : UndoableAction(sender) {}
    RemoveAction(UndoProvider* sender, int pos, const QVariant& oldContents)
        : UndoableAction(sender), pos(pos), oldContents(oldContents)
    {}

    QString ClassName() const override { return QStringLiteral("RemoveAction"); }
    void Removed(int newPos, const QVariant& contents)
    {
        pos = newPos;
        oldContents = contents;
    }

    int pos = 0;
    QVariant oldContents;
    QPointer<UndoableListbox> target;
    int column = 0;
    QVariant oldColContents;
    QVariant newColContents;
};
