#pragma once

#include "undo/FormatSnapshot.h"
#include "undo/UndoableAction.h"

#include <QVariant>

#include <memory>

// A text drag or a scene move inside one field, kept whole: both texts and a snapshot of every record
// before and after (entry 0 a new record, entry k the record of character k).
class DragAction : public UndoableAction
{
public:
    DragAction(UndoProvider* sender, int oldPosition, int newPosition, const QVariant& oldText,
               const QVariant& newText)
        : UndoableAction(sender), oldpos(oldPosition), newpos(newPosition), oldContents(oldText),
          newContents(newText)
    {}
    DragAction(UndoProvider* sender, int oldPosition, int newPosition, const QVariant& oldText,
               const QVariant& newText, const FormatSnapshot& oldFormats, const FormatSnapshot& newFormats,
               int oldLength, int newLength)
        : UndoableAction(sender), oldpos(oldPosition), newpos(newPosition), oldContents(oldText),
          newContents(newText), oldstyle(oldFormats), newStyle(newFormats), oldlength(oldLength),
          newlength(newLength)
    {}

    QString ClassName() const override { return QStringLiteral("DragAction"); }

    // The record a replay leaves in this one's place: before and after swapped.
    std::shared_ptr<DragAction> inverse() const
    {
        return std::make_shared<DragAction>(sender, newpos, oldpos, newContents, oldContents, newStyle,
                                            oldstyle, newlength, oldlength);
    }

    int oldpos = 0;
    int newpos = 0;
    QVariant oldContents;
    QVariant newContents;
    FormatSnapshot oldstyle;
    FormatSnapshot newStyle;
    int oldlength = 0;
    int newlength = 0;
};
