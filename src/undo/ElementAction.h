#pragma once

#include "app/charProps.h"
#include "undo/FormatCopy.h"
#include "undo/UndoableAction.h"

#include <QList>
#include <QVariant>

#include <memory>

// A paragraph opened by Return, Tab or an element shortcut: the text inserted at pos (a break, with a
// pair of parentheses for a new Parenthetical) and the format copies of what was inserted.
class ElementAction : public UndoableAction
{
public:
    explicit ElementAction(UndoProvider* sender) : UndoableAction(sender) {}
    ElementAction(UndoProvider* sender, int position, const QVariant& oldText, const QVariant& newText)
        : UndoableAction(sender), oldContents(oldText), newContents(newText), pos(position)
    {}
    ElementAction(UndoProvider* sender, int position, const QVariant& oldText, const QVariant& newText,
                  const QList<charProps>& oldFormats, const QList<charProps>& newFormats, int caret)
        : UndoableAction(sender), oldContents(oldText), newContents(newText), pos(position),
          newStyle(formatCopiesOf(newFormats)), oldStyle(formatCopiesOf(oldFormats)), newPos(caret)
    {}

    QString ClassName() const override { return QStringLiteral("ElementAction"); }

    // The record a replay leaves in this one's place: texts and formats swapped, the caret between the
    // brackets kept, so redoing lands there again.
    std::shared_ptr<ElementAction> inverse() const
    {
        return std::make_shared<ElementAction>(sender, pos, newContents, oldContents, newStyle, oldStyle,
                                               newPos);
    }

    QVariant oldContents;
    QVariant newContents;
    int pos = 0;
    QList<charProps> newStyle;
    QList<charProps> oldStyle;
    // The caret between inserted parentheses; 0 when none were inserted.
    int newPos = 0;
};
