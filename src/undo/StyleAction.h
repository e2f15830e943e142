#pragma once

#include "undo/FormatSnapshot.h"
#include "undo/UndoableAction.h"

#include <QList>
#include <QVariant>

#include <memory>

// A change of character styles over a run of text (bold, italic, underline, strikeout, colour, plain):
// entry k of each snapshot is the format of position pos + k before and after the change. Packed, as a
// restyle over Select All keeps two of them for the whole script.
class StyleAction : public UndoableAction
{
public:
    explicit StyleAction(UndoProvider* sender) : UndoableAction(sender) {}
    StyleAction(UndoProvider* sender, int position, const QList<charProps>& before,
                const QList<charProps>& after)
        : UndoableAction(sender), pos(position)
    {
        for (const charProps& record : before)
            oldStyle.append(record);
        for (const charProps& record : after)
            newStyle.append(record);
    }

    QString ClassName() const override { return QStringLiteral("StyleAction"); }

    // The record a replay leaves in this one's place: the snapshots swapped, shared rather than copied.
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
    FormatSnapshot oldStyle;
    FormatSnapshot newStyle;
    int pos = 0;
};
