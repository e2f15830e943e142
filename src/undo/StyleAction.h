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

    // The record a replay leaves in this one's place: the copies swapped. Its lists hold format copies
    // already, so the reverse shares them instead of copying a whole script's records twice.
    std::shared_ptr<StyleAction> inverse() const
    {
        auto reverse = std::make_shared<StyleAction>(sender);
        reverse->pos = pos;
        reverse->oldStyle = newStyle;
        reverse->newStyle = oldStyle;
        return reverse;
    }

    QVariant style;
    QString text;
    QList<charProps> oldStyle;
    QList<charProps> newStyle;
    int pos = 0;
};
