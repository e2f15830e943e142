#pragma once

#include "app/charProps.h"
#include "undo/FormatCopy.h"
#include "undo/UndoableAction.h"

#include <QList>

// A change of paragraph formats in place: the selection it was made over and the break records it
// changed, as copies before and after, in text order from firstBreak on.
class FormatAction : public UndoableAction
{
public:
    explicit FormatAction(UndoProvider* sender) : UndoableAction(sender) {}
    FormatAction(UndoProvider* sender, int position, int selectionLength)
        : UndoableAction(sender), pos(position), length(selectionLength)
    {}
    FormatAction(UndoProvider* sender, int position, int selectionLength, const QList<charProps>& before,
                 const QList<charProps>& after)
        : UndoableAction(sender), pos(position), length(selectionLength), newStyle(formatCopiesOf(after)),
          oldStyle(formatCopiesOf(before))
    {}

    QString ClassName() const override { return QStringLiteral("FormatAction"); }

    int pos = 0;
    int length = 0;
    int firstBreak = 0;
    QList<charProps> newStyle;
    QList<charProps> oldStyle;
};
