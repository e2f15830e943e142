#pragma once

#include "app/charProps.h"
#include "undo/EmptiedFirstParagraph.h"
#include "undo/FormatCopy.h"
#include "undo/ParagraphFormatChange.h"
#include "undo/UndoableAction.h"

#include <QList>
#include <QPointer>
#include <QStackedWidget>
#include <QVariant>

#include <memory>
#include <optional>

// A change of contents: a row, a cell, one or more columns or a whole list ("action" says which; empty
// for a row), or a popup menu's selection together with the page its panel showed.
class ChangeAction : public UndoableAction
{
public:
    explicit ChangeAction(UndoProvider* sender) : UndoableAction(sender) {}
    ChangeAction(UndoProvider* sender, const QVariant& oldValue)
        : UndoableAction(sender), oldContents(oldValue)
    {}
    ChangeAction(UndoProvider* sender, int position, const QVariant& oldValue, const QVariant& newValue)
        : UndoableAction(sender), oldContents(oldValue), newContents(newValue), pos(position)
    {}
    // A text change in full, as the replay builds its reverse: every format taken as a fresh copy.
    ChangeAction(UndoProvider* sender, int position, const QVariant& oldValue, const QVariant& newValue,
                 const QList<charProps>& oldFormats, const QList<charProps>& newFormats, bool selected,
                 int oldStart, int newStart)
        : UndoableAction(sender), oldContents(oldValue), newContents(newValue), pos(position),
          isSelected(selected), oldStyle(formatCopiesOf(oldFormats)), newStyle(formatCopiesOf(newFormats)),
          oldStartPos(oldStart), newStartPos(newStart)
    {}
    // The selection of a control on a page panel: the row, the panel and the page it showed.
    ChangeAction(UndoProvider* sender, int position, QStackedWidget* pagePanel, int page)
        : UndoableAction(sender), oldContents(position), panel(pagePanel), index(page)
    {}
    ChangeAction(UndoProvider* sender, const QString& oldText, const QString& newText)
        : UndoableAction(sender), oldContents(oldText), newContents(newText),
          action(QStringLiteral("Contents"))
    {}

    QString ClassName() const override { return QStringLiteral("ChangeAction"); }

    // The record a replay leaves in this one's place: the texts, formats, caret positions and the
    // neighbour's formats swapped, so replaying it brings the change back. selected is whether the text
    // it takes out is selected now; formatsOfNew (format copies) stands for newStyle where the text holds
    // truer ones. A record's lists hold format copies only, so the reverse takes them as they are.
    std::shared_ptr<ChangeAction> inverse(bool selected) const { return inverse(selected, newStyle); }
    std::shared_ptr<ChangeAction> inverse(bool selected, const QList<charProps>& formatsOfNew) const
    {
        auto reverse = std::make_shared<ChangeAction>(sender, pos, newContents, oldContents);
        reverse->oldStyle = formatsOfNew;
        reverse->newStyle = oldStyle;
        reverse->isSelected = selected;
        reverse->oldStartPos = newStartPos;
        reverse->newStartPos = oldStartPos;
        reverse->posAfterOldProps = posAfterNewProps;
        reverse->posAfterNewProps = posAfterOldProps;
        reverse->firstParagraphBefore = firstParagraphAfter;
        reverse->firstParagraphAfter = firstParagraphBefore;
        for (const ParagraphFormatChange& change : paragraphFormats)
            reverse->paragraphFormats.prepend(change.reversed());
        return reverse;
    }

    QVariant oldContents;
    QVariant newContents;
    int pos = 0;
    int row = 0;
    int column = 0;
    QString action;
    QList<int> columns;
    QList<QVariant> oldColData;
    QList<QVariant> newColData;
    QPointer<QStackedWidget> panel;
    int index = 0;

    // A text change in a field: whether undoing leaves the text brought back selected, the format copies
    // of the old and the new contents (one per character, in text order) and where the change began.
    bool isSelected = false;
    QList<charProps> oldStyle;
    QList<charProps> newStyle;
    int oldStartPos = 0;
    // The caret the undo takes back to (the caret before the change); 0 leaves it after the text.
    int newStartPos = 0;
    // A deletion from the text's start hands its paragraph format on to the character after it: that
    // character's fields before and after the change.
    std::optional<charProps> posAfterOldProps;
    std::optional<charProps> posAfterNewProps;
    // A change at the text's start can empty its first paragraph or fill it again: the emptied first
    // paragraph the text kept before and after the change, where a replay took it.
    std::optional<EmptiedFirstParagraph> firstParagraphBefore;
    std::optional<EmptiedFirstParagraph> firstParagraphAfter;
    // The paragraph formats the change wrote in front of its text, in the order it wrote them.
    QList<ParagraphFormatChange> paragraphFormats;
};
