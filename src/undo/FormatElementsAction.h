#pragma once

#include "undo/UndoableAction.h"

#include <QStringList>

#include <memory>
#include <utility>

// Changed element formats applied to every step's script: each step row's style string before and after
// (index = row), the selection to give back, and each element's format summary before and after.
class FormatElementsAction : public UndoableAction
{
public:
    explicit FormatElementsAction(UndoProvider* sender) : UndoableAction(sender) {}
    FormatElementsAction(UndoProvider* sender, int position, int selectionLength)
        : UndoableAction(sender), pos(position), length(selectionLength)
    {}
    FormatElementsAction(UndoProvider* sender, int position, int selectionLength, const QStringList& before,
                         const QStringList& after)
        : UndoableAction(sender), oldStyle(before), newStyle(after), pos(position), length(selectionLength)
    {}

    QString ClassName() const override { return QStringLiteral("FormatElementsAction"); }

    // One element's format as a summary field holds it: alignment, line spacing, space before and the
    // element Return opens, one digit each, then the shortcut (one or two digits), then the two margins
    // in four characters each ("012251.501.00").
    struct ElementFormat
    {
        int alignment = 0;
        int spaceBefore = 0;
        int lineSpacing = 0;
        QString LM;
        QString RM;
        int returnTo = 0;
        int shortcut = 0;
    };
    // Margins are written with two decimals, an empty one as "0.00".
    static QString pack(const ElementFormat& format);
    // Numbers are read at their places and the margins from the last eight characters, trimmed, so the
    // width of the shortcut does not matter; a short or damaged text reads as zeros and empty margins.
    static ElementFormat unpack(const QString& packed);

    // The record a replay leaves in this one's place: every row's style and every summary swapped.
    std::shared_ptr<FormatElementsAction> inverse() const;

    QStringList oldStyle;
    QStringList newStyle;
    int pos = 0;
    int length = 0;
    QString oldGeneral, oldSlug, oldAction, oldCharacter, oldParenthetical, oldDialogue, oldShot,
        oldTransition;
    QString newGeneral, newSlug, newAction, newCharacter, newParenthetical, newDialogue, newShot,
        newTransition;

    // The summary fields of an element code (0 to 7), in element order rather than declaration order.
    QString& oldSummary(int element) { return *summaries(element).first; }
    QString& newSummary(int element) { return *summaries(element).second; }
    const QString& oldSummary(int element) const
    {
        return *const_cast<FormatElementsAction*>(this)->summaries(element).first;
    }
    const QString& newSummary(int element) const
    {
        return *const_cast<FormatElementsAction*>(this)->summaries(element).second;
    }

private:
    std::pair<QString*, QString*> summaries(int element)
    {
        switch (element) {
        case 0:
            return {&oldGeneral, &newGeneral};
        case 1:
            return {&oldSlug, &newSlug};
        case 2:
            return {&oldAction, &newAction};
        case 3:
            return {&oldCharacter, &newCharacter};
        case 4:
            return {&oldParenthetical, &newParenthetical};
        case 5:
            return {&oldDialogue, &newDialogue};
        case 6:
            return {&oldTransition, &newTransition};
        default:
            return {&oldShot, &newShot};
        }
    }
};
