#pragma once

#include "undo/FormatCopy.h"
#include "undo/UndoableAction.h"

#include <QList>
#include <QVariant>

#include <memory>

// A change of character styles over a run of text (bold, italic, underline, strikeout, colour, plain):
// element k of each array is the format of position pos + k before and after the change.
class StyleAction : public UndoableAction
{
public:
    explicit StyleAction(UndoProvider* sender) : UndoableAction(sender) {}
    StyleAction(UndoProvider* sender, int position, const QList<charProps>& before,
                const QList<charProps>& after)
        : UndoableAction(sender), oldStyle(formatCopiesOf(before)), newStyle(formatCopiesOf(after)),
          pos(position)
    {}

    QString ClassName() const override { return QStringLiteral("StyleAction"); }

    // The record a replay leaves in this one's place: the copies swapped.
    std::shared_ptr<StyleAction> inverse() const
    {
        return std::make_shared<StyleAction>(sender, pos, newStyle, oldStyle);
    }

    QVariant style;
    QString text;
    QList<charProps> oldStyle;
    QList<charProps> newStyle;
    int pos = 0;
};
