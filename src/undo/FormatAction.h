#pragma once

#include "app/charProps.h"
#include "undo/FormatCopy.h"
#include "undo/UndoableAction.h"

#include <QList>

#include <memory>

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

    // The record a replay leaves in this one's place: the copies swapped, the same walk over the breaks.
    std::shared_ptr<FormatAction> inverse() const
    {
        auto reverse = std::make_shared<FormatAction>(sender, pos, length, newStyle, oldStyle);
        reverse->firstBreak = firstBreak;
        return reverse;
    }

    int pos = 0;
    int length = 0;
    int firstBreak = 0;
    QList<charProps> newStyle;
    QList<charProps> oldStyle;
};
