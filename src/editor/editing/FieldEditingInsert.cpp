/*
 * Puts a whole text into the field, at the caret or over the selection, as one edit with its own
 * undo record. The text is cleaned and shortened first, and if nothing is left the edit ends
 * before anything is recorded. In script fields its outer breaks are then fitted to the
 * surroundings, and over a selection typeAllowed may make the edit itself; otherwise addText does.
 * Positions count from 1, so SelStart - 1 is the character before the caret.
 */
#include "editor/editing/FieldEditing.h"

#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/UndoStack.h"

#include <QScopeGuard>

void FieldEditing::Insert(const QString& text, const QString& actionName, bool focus)
{
    withTrail("CanvasField.Insert", [&] {
        // Clears the markers on every way out, the early returns of insertPrepared included.
        const auto forgetMarkers = qScopeGuard([this] { mField.scenes().steps().clearStepMarkers(); });
        if (!mField.ReadOnly && !text.isEmpty())
            insertPrepared(text, actionName);
        if (focus)
            mField.setFocus();
    });
}

void FieldEditing::insertPrepared(QString text, const QString& actionName)
{
    if (mField.Undoable)
        mField.undo().EndCurrentAction();
    // Called for its effect on the selection, which it may shrink to spare a bracket or widen to
    // the whole paragraph. It can move SelStart, so entry is read only afterwards.
    if (mField.ScriptFormat && mField.TextSelected)
        checkParenthetical(QString());
    const int entry = mField.SelStart;
    // While this is set, typeAllowed skips its key check and does not grow the selection over the
    // break after it.
    const FlagGuard pastingGuard(mField.pasting, true);
    text.remove(QChar(10));
    if (!mField.Multiline)
        text.replace(paragraphBreak, QLatin1Char(' '));
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (mField.PageView && !mField.Multiline && !checkWidth(mField.currentline, text))
        text = chopText(text);
    if (text.isEmpty())
        return;
    CanvasFieldGlobals::breakLeft = false;
    CanvasFieldGlobals::breakRight = false;
    // Selected characters are about to go, so they count as free room: with a limit of 100, a
    // length of 95 and 10 selected, 15 characters fit.
    if (mField.options().Limit > 0) {
        const int selected = mField.TextSelected ? mField.SelLength : 0;
        const int room =
            mField.options().Limit - (mField.getStepTextLength(QString(), QString(), 0) - selected);
        // A field already over its limit gives a negative room, for which left() would return the
        // whole text.
        if (text.size() > room)
            text = text.left(std::max(room, 0));
    }
    text = UtilityModule::convertText(text);
    if (text.isEmpty())
        return;
    if (mField.ScriptFormat)
        fitInsertBreaks(text);
    insertPlain(text, actionName.isEmpty() ? QStringLiteral("Insert") : actionName, entry);
}

void FieldEditing::insertPlain(const QString& text, const QString& actionName, int entry)
{
    std::shared_ptr<ChangeAction> record;
    if (mField.Undoable) {
        record =
            mField.undo().textChange(mField.SelStart, mField.TextSelected ? mField.SelText : QString(), text);
        record->menuText = actionName;
        record->isSelected = mField.TextSelected;
        // The old formats must be copied before addText or the rules change the records.
        for (int k = 0; mField.TextSelected && k < mField.SelLength; ++k)
            record->oldStyle.append(mField.undo().formatCopy(mField.SelStart + k));
    }
    const bool replacedByRules = mField.ScriptFormat && mField.TextSelected && !typeAllowed(text, record);
    int last = 0;
    if (!replacedByRules) {
        mField.scenes().steps().saveStepMarkers(nullptr);
        mField.editPass().noRenderAction = true;
        addText(text);
        if (record) {
            // The four flags tell where a space was added or dropped at the ends. With "cat" at 10
            // and addbefore set, the record holds " cat", last is 13 and four formats are copied.
            QString inserted = record->newContents.toString();
            if (addbefore)
                inserted.prepend(QLatin1Char(' '));
            if (addafter)
                inserted.append(QLatin1Char(' '));
            if (removebefore)
                inserted.remove(0, 1);
            if (removeafter)
                inserted.chop(1);
            record->newContents = inserted;
            last = record->pos + static_cast<int>(inserted.size()) - 1;
            for (int k = record->pos; k <= last; ++k)
                record->newStyle.append(mField.undo().formatCopy(k));
        }
        mField.scenes().steps().addStepMarkers(record, true, false, QString(), 0, 0, nullptr);
    }
    // Reached on both paths, so an edit made by the rules is recorded here too.
    if (UndoStack* stack = mField.undo().undoStack(); stack && record)
        stack->Record(record, QString());
    if (replacedByRules)
        return;
    mField.DeselectText();
    mField.currentline = mField.getLine(entry);
    mField.wrapText(QString(), false, mField.getBreakAfter(entry + last));
    mField.caret().showCaretAfterEdit();
    mField.SetPic();
}

void FieldEditing::fitInsertBreaks(QString& text)
{
    const auto breakAt = [&](int position) { return mField.charAt(position) == paragraphBreak; };
    const auto recordIsBreak = [&](int position) {
        return position >= 1 && position <= mField.propsBound() &&
               mField.characterFields(position).isLineBreak;
    };
    const bool begins = text.startsWith(paragraphBreak);
    const bool ends = text.endsWith(paragraphBreak);
    if (mField.TextSelected) {
        if (breakAt(mField.SelStart + mField.SelLength) && text.endsWith(paragraphBreak))
            text.chop(1);
        if (text.startsWith(paragraphBreak) && text.size() >= 2 &&
            (mField.SelStart == 1 || breakAt(mField.SelStart - 1)))
            text.remove(0, 1);
        return;
    }
    const bool afterBreak = mField.SelStart >= 3 && recordIsBreak(mField.SelStart - 1);
    if (begins && (ends || afterBreak)) {
        bool movedBack = false;
        // Stepping in front of the break lets the text bring its own: "\rX\r" before C in "AB\rCD"
        // moves from 4 to 3, loses its last break and gives "AB\rX\rCD".
        if (mField.SelStart >= 2 && mField.SelStart <= mField.textLength() &&
            recordIsBreak(mField.SelStart - 1) && text.size() >= 2) {
            mField.caret().moveCaretBy(-1);
            movedBack = true;
        }
        if (ends) {
            if ((mField.SelStart > mField.textLength() || breakAt(mField.SelStart)) && text.size() > 1) {
                text.chop(1);
                if (mField.mText.isEmpty() && text.size() >= 2)
                    text.remove(0, 1);
            } else if (text.size() >= 2) {
                text.remove(0, 1);
            }
        } else if (text.size() >= 2 && movedBack) {
            text.remove(0, 1);
            mField.caret().moveCaretBy(1);
        }
        return;
    }
    // At most one end is a break here. "\rX" at the start of "AB" becomes "X\r", keeping X a
    // paragraph of its own; further on it becomes plain "X".
    if (mField.SelStart > 1 && ends)
        text.chop(1);
    else if (mField.SelStart == 1 && !ends && !mField.mText.startsWith(paragraphBreak) && begins)
        text = text.mid(1) + paragraphBreak;
    else if (begins && !ends && text.size() >= 2)
        text.remove(0, 1);
}
