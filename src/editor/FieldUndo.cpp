#include "editor/FieldUndo.h"

#include "controls/KeyboardState.h"
#include "editor/CanvasField.h"
#include "editor/RecordEdits.h"
#include "editor/TextSplice.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/RuntimeException.h"
#include "undo/ChangeAction.h"
#include "undo/UndoStack.h"
#include "undo/UndoWindow.h"

namespace {

bool holdsOnlyReturns(const QString& text)
{
    for (const QChar c : text)
        if (c != paragraphBreak)
            return false;
    return true;
}

} // namespace

FieldUndo::FieldUndo(CanvasField& field) : mField(field) {}

// The fourteen fields of a character's record that undo keeps.
void FieldUndo::applyFormat(charProps& target, const charProps& copy)
{
    // Alignment, element, spacing and margins are one shared combination.
    target.setSharedFormats(copy.sharedFormats());
    target.bold = copy.bold;
    target.italic = copy.italic;
    target.underline = copy.underline;
    target.textcolor = copy.textcolor;
    target.strikeout = copy.strikeout;
    target.hasStyle = copy.hasStyle;
    target.isLineBreak = copy.isLineBreak;
    target.stepNumber = copy.stepNumber;
}

UndoStack* FieldUndo::undoStack() const
{
    auto* host = qobject_cast<UndoWindow*>(mField.window());
    return mField.Undoable && host ? host->uMgr.get() : nullptr;
}

void FieldUndo::restoreKeptFields(charProps& target, const charProps& copy, bool lineBreak, bool step)
{
    const bool keptBreak = target.isLineBreak;
    const int keptStep = target.stepNumber;
    applyFormat(target, copy);
    if (!lineBreak)
        target.isLineBreak = keptBreak;
    if (!step)
        target.stepNumber = keptStep;
}

charProps FieldUndo::formatCopy(int position) const
{
    charProps copy;
    // Position 0 is the record before the text, which stands for an emptied first paragraph.
    if (position == 0)
        applyFormat(copy, mField.emptiedFirstParagraph().record());
    else if (position > 0 && position <= mField.propsBound())
        applyFormat(copy, mField.wholeRecord(position));
    return copy;
}

void FieldUndo::setUndo(const QString& key)
{
    withTrail("CanvasField.setUndo", [&] {
        const int code = key.isEmpty() ? 0 : key.at(0).unicode();
        const bool commandHeld = KeyboardState::instance().command() || KeyboardState::instance().control();
        // A key the dispatch will refuse must not reach the record either, or Redo would type it.
        const bool typingKey = code == 13 || (!commandHeld && mField.editing().ValidInput(key));
        const auto closeTyping = [&] {
            if (typingAction && !holdsOnlyReturns(typingAction->newContents.toString())) {
                resaveUndo();
                typingAction = nullptr;
            }
        };
        if (typingKey) {
            typed(key);
            if (code == 13)
                closeTyping();
            return;
        }
        closeTyping();
        const bool backspace = code == 8;
        if (!backspace && code != 127) {
            deletingAction = nullptr;
            return;
        }
        CanvasField& f = mField;
        if (f.SmartReplace && f.TextSelected)
            widenBySpace();
        // A step end is stepped over, not removed: recording it would put a phantom break back on undo.
        const bool stepEnd =
            !f.TextSelected && f.FullContentMode && f.isStepEnd(backspace ? f.SelStart - 1 : f.SelStart);
        if (stepEnd)
            return;
        if (f.TextSelected)
            deleted(f.SelStart + 1, f.SelLength, !backspace);
        else if (backspace && f.SelStart > 1)
            deleted(f.SelStart, 1, false);
        else if (!backspace && f.SelStart <= f.textLength())
            deleted(f.SelStart + 1, 1, true);
    });
}

void FieldUndo::widenBySpace()
{
    CanvasField& f = mField;
    const int next = f.SelStart + f.SelLength;
    if (f.spaceAfterSelectionIsSpare()) {
        ++f.SelLength;
    } else if (f.spaceBeforeSelectionIsSpare() ||
               (f.charAt(f.SelStart - 1) == QLatin1Char(' ') && next > f.textLength())) {
        --f.SelStart;
        ++f.SelLength;
    } else {
        return;
    }
    f.SelText = f.mText.mid(f.SelStart - 1, f.SelLength);
}

void FieldUndo::typed(const QString& key)
{
    withTrail("CanvasField.typed", [&] {
        const CanvasField& f = mField;
        deletingAction = nullptr;
        const bool overwrite = f.OverType && key.size() == 1 && f.SelStart <= f.textLength() &&
                               key != QString(paragraphBreak) && !f.TextSelected;
        if (typingAction) {
            typingAction->newContents = QString(typingAction->newContents.toString() + key);
            if (overwrite) {
                typingAction->oldContents =
                    QString(typingAction->oldContents.toString() + f.charAt(f.SelStart));
                typingAction->oldStyle.append(formatCopy(f.SelStart));
            }
            AddedKey = true;
            return;
        }
        const QString old = f.TextSelected ? f.SelText
                            : overwrite    ? QString(f.charAt(f.SelStart))
                                           : QString();
        auto action = textChange(f.SelStart, old, key);
        action->isSelected = f.TextSelected;
        for (int k = 0; k < old.size(); ++k)
            action->oldStyle.append(formatCopy(f.SelStart + k));
        typingAction = action;
        if (UndoStack* stack = undoStack())
            stack->Record(action, QStringLiteral("Typing"));
        AddedAction = true;
    });
}

void FieldUndo::deleted(int position, int length, bool forward)
{
    withTrail("CanvasField.deleted", [&] {
        typingAction = nullptr;
        const int first = position - 1;
        const QString removed = mField.mText.mid(first - 1, length);
        QList<charProps> copies;
        for (int k = 0; k < length; ++k)
            copies.append(formatCopy(first + k));
        if (!deletingAction) {
            deletingAction = textChange(first, removed, QString());
            deletingAction->isSelected = mField.TextSelected;
            deletingAction->oldStyle = copies;
            keepFollowerOfStart(*deletingAction, first + length);
            if (UndoStack* stack = undoStack())
                stack->Record(deletingAction, QStringLiteral("Delete"));
            return;
        }
        const QString old = deletingAction->oldContents.toString();
        if (forward) {
            // The character now first holds the format handed on to it; its own fields were kept apart.
            if (deletingAction->pos == 1 && deletingAction->posAfterOldProps && length == 1 &&
                !mField.TextSelected)
                copies = {*deletingAction->posAfterOldProps};
            deletingAction->oldContents = QString(old + removed);
            deletingAction->oldStyle.append(copies);
        } else {
            deletingAction->oldContents = QString(removed + old);
            deletingAction->pos = first;
            deletingAction->oldStyle = copies + deletingAction->oldStyle;
        }
        keepFollowerOfStart(*deletingAction, first + length);
    });
}

// Removing the text's first characters hands their paragraph format on to the character after them, and
// text put in at the start takes it from the character that stood first (the record at 1 holds the first
// paragraph's format, and the layout gives a character that no longer opens the text the format of the
// paragraph it now sits in): the record keeps that character's own fields for Undo. A removal keeps the
// fields it handed on for Redo too; text put in again at the start leaves the layout to format it.
void FieldUndo::keepFollowerOfStart(ChangeAction& record, int follower) const
{
    if (record.pos != 1)
        return;
    record.posAfterOldProps.reset();
    if (follower <= mField.textLength())
        record.posAfterOldProps = formatCopy(follower);
}

void FieldUndo::keepHandedOnFormat(ChangeAction& record, const charProps& followerBefore) const
{
    record.posAfterOldProps = followerBefore;
    noteFollowerOfStart(record);
}

std::shared_ptr<ChangeAction> FieldUndo::textChange(int position, const QString& oldText,
                                                    const QString& newText) const
{
    auto record = std::make_shared<ChangeAction>(&mField, position, oldText, newText);
    record->firstParagraphBefore = mField.emptiedFirstParagraph();
    return record;
}

std::shared_ptr<ChangeAction> FieldUndo::textChange() const
{
    auto record = std::make_shared<ChangeAction>(&mField);
    record->firstParagraphBefore = mField.emptiedFirstParagraph();
    return record;
}

void FieldUndo::keepStepEndBeforeStart(ChangeAction& record) const
{
    const int marker = record.pos - 1;
    if (!mField.FullContentMode || marker < 1 || !mField.isStepEnd(marker))
        return;
    // The paragraph after the marker starts at the change's place whichever way the change is replayed.
    const CharFormats::Index format = mField.paragraphFormatIndexAt(record.pos);
    record.paragraphFormats.append({record.pos, format, format});
}

void FieldUndo::noteFollowerOfStart(ChangeAction& record) const
{
    const int follower = 1 + static_cast<int>(record.newContents.toString().size());
    if (record.pos == 1 && record.posAfterOldProps && follower <= mField.textLength())
        record.posAfterNewProps = formatCopy(follower);
}

void FieldUndo::noteHandedOnFormat()
{
    if (deletingAction)
        noteFollowerOfStart(*deletingAction);
}

void FieldUndo::dropRefusedKey()
{
    if (!mField.Undoable)
        return;
    if (AddedAction) {
        if (UndoStack* stack = undoStack())
            stack->resizeUndo(1);
        // The record left the history; keys after this one must open a new one.
        typingAction = nullptr;
    } else if (AddedKey && typingAction) {
        QString added = typingAction->newContents.toString();
        added.chop(1);
        typingAction->newContents = added;
        // An overtyped key also took the overwritten character into the record.
        const QString old = typingAction->oldContents.toString();
        if (typingAction->oldStyle.size() > 0 && mField.OverType && !old.isEmpty()) {
            typingAction->oldContents = old.left(old.size() - 1);
            typingAction->oldStyle.removeLast();
        }
    }
}

void FieldUndo::resaveUndo()
{
    // The history's entry becomes a record of its own, so that extending the field's open record no
    // longer reaches it. Its new formats are taken from the text when the run's count lags behind, so
    // that Redo brings the typing back with the formats it had.
    withTrail("CanvasField.resaveUndo", [&] {
        if (!typingAction)
            return;
        UndoStack* stack = undoStack();
        if (!stack || stack->index < 0 || stack->index >= static_cast<int>(stack->actions.size()))
            return;
        auto* entry = dynamic_cast<ChangeAction*>(stack->actions[stack->index].get());
        if (!entry)
            return;
        const QString newText = entry->newContents.toString();
        QList<charProps> newFormats = entry->newStyle;
        if (newFormats.size() != newText.size()) {
            newFormats.clear();
            for (int k = 0; k < newText.size(); ++k)
                newFormats.append(formatCopy(entry->pos + k));
        }
        auto copy = std::make_shared<ChangeAction>(
            &mField, entry->pos, QVariant(entry->oldContents.toString()), QVariant(newText), entry->oldStyle,
            newFormats, entry->isSelected, entry->oldStartPos, entry->newStartPos);
        copy->menuText = entry->menuText;
        copy->firstParagraphBefore = entry->firstParagraphBefore;
        stack->actions[stack->index] = copy;
    });
}

void FieldUndo::EndCurrentAction()
{
    withTrail("CanvasField.EndCurrentAction", [&] {
        if (typingAction)
            resaveUndo();
        typingAction = nullptr;
        deletingAction = nullptr;
    });
}

void FieldUndo::FireModifiedEvent(const std::shared_ptr<UndoableAction>& action, const QString& menuText)
{
    withTrail("CanvasField.FireModifiedEvent", [&] {
        EndCurrentAction();
        action->menuText = menuText;
        auto* host = qobject_cast<UndoWindow*>(mField.window());
        if (!host || !host->uMgr)
            throw RuntimeException::nilObject(QStringLiteral("The field's window keeps no undo history."));
        host->uMgr->Record(action, QString());
    });
}

void FieldUndo::replaceRange(int position, int length, const QString& text, const QList<charProps>& formats,
                             bool wrap)
{
    CanvasField& f = mField;
    const FlagGuard noOvertype(f.OverType, false);
    const FlagGuard noTypingRecord(f.noNewProps, true);
    position = std::clamp(position, 1, f.textLength() + 1);
    length = std::clamp(length, 0, f.textLength() - position + 1);
    f.SelStart = position;
    f.SelLength = length;
    f.TextSelected = length > 0;
    // What a replay empties of the first paragraph is put back by its record, not read off the edit.
    f.SelText.clear();
    if (text.isEmpty()) {
        if (length > 0) {
            TextSplice::remove(f.mText, position - 1, length);
            f.buildCharProps(QString(), QStringLiteral("delete"));
        }
    } else {
        TextSplice::replace(f.mText, position - 1, length, text);
        f.SelStart += static_cast<int>(text.size());
        f.buildCharProps(text, QStringLiteral("add"));
        for (int k = 0; k < text.size() && k < formats.size(); ++k)
            applyFormat(RecordEdits(f).restoredRecord(position + k), formats[k]);
        if (position == 1 && f.propsBound() >= 1)
            RecordEdits(f)[1].isLineBreak = true;
    }
    f.TextSelected = false;
    f.SelLength = 0;
    f.SelText.clear();
    if (wrap)
        f.wrapText(QString(), false, position + static_cast<int>(text.size()));
}
