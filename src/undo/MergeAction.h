#pragma once

#include "undo/UndoableAction.h"

#include <QList>
#include <QVariant>

// Outline rows merged into one (merge True) or expanded back. oldContents holds the row texts before the
// merge, each followed by "<<" TAB ">>"; rowArray from index 1 on holds the positions of the removed rows.
class MergeAction : public UndoableAction
{
public:
    explicit MergeAction(UndoProvider* sender) : UndoableAction(sender) {}
    MergeAction(UndoProvider* sender, int oldPos, int newPos, const QVariant& oldValue,
                const QVariant& newValue, const QList<int>& rows, bool merge)
        : UndoableAction(sender), oldPos(oldPos), oldContents(oldValue), newContents(newValue),
          rowArray(rows), newPos(newPos), merge(merge)
    {}

    QString ClassName() const override { return QStringLiteral("MergeAction"); }

    int oldPos = 0;
    QVariant oldContents;
    QVariant newContents;
    QList<int> rowArray;
    int newPos = 0;
    bool merge = false;
};
