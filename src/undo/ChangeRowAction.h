#pragma once

#include "undo/UndoableAction.h"

// The current row of a list changed from oldPos to newPos.
class ChangeRowAction : public UndoableAction
{
public:
    explicit ChangeRowAction(UndoProvider* sender) : UndoableAction(sender) {}
    ChangeRowAction(UndoProvider* sender, int oldPos, int newPos)
        : UndoableAction(sender), oldPos(oldPos), newPos(newPos)
    {}

    QString ClassName() const override { return QStringLiteral("ChangeRowAction"); }

    int oldPos = 0;
    int newPos = 0;
};
