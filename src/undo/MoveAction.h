#pragma once

#include "undo/UndoableAction.h"

#include <QVariant>

// A row moved from oldPos to newPos. originalPos is the row to select when the move is replayed, or -1
// to select the moved row itself.
class MoveAction : public UndoableAction
{
public:
    explicit MoveAction(UndoProvider* sender) : UndoableAction(sender) {}
    MoveAction(UndoProvider* sender, const QVariant& oldParent, int oldPos, const QVariant& newParent,
               int newPos)
        : UndoableAction(sender), oldParent(oldParent), oldPos(oldPos), newParent(newParent), newPos(newPos)
    {}
    MoveAction(UndoProvider* sender, int oldPos, int newPos, int originalPos)
        : UndoableAction(sender), oldPos(oldPos), newPos(newPos), originalPos(originalPos)
    {}
    MoveAction(UndoProvider* sender, int oldPos, int newPos)
        : UndoableAction(sender), oldPos(oldPos), newPos(newPos)
    {}

    QString ClassName() const override { return QStringLiteral("MoveAction"); }

    void Moved(int from, int to)
    {
        oldPos = from;
        newPos = to;
    }
    void Moved(const QVariant& fromParent, int from, const QVariant& toParent, int to)
    {
        oldParent = fromParent;
        newParent = toParent;
        Moved(from, to);
    }

    QVariant oldParent;
    int oldPos = 0;
    QVariant newParent;
    int newPos = 0;
    int originalPos = -1;
};
