#include "controls/KeyboardState.h"
#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/DragAction.h"
#include "undo/ElementAction.h"
#include "undo/FormatAction.h"
#include "undo/FormatElementsAction.h"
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

// The fourteen fields of a character's record that undo keeps.
void CanvasField::applyFormat(charProps& target, const charProps& copy)
{
    target.alignment = copy.alignment;
    target.element = copy.element;
    target.bold = copy.bold;
    target.italic = copy.italic;
    target.underline = copy.underline;
    target.textcolor = copy.textcolor;
    target.strikeout = copy.strikeout;
    target.hasStyle = copy.hasStyle;
    target.isLineBreak = copy.isLineBreak;
    target.spacebefore = copy.spacebefore;
    target.linespacing = copy.linespacing;
    target.LM = copy.LM;
    target.RM = copy.RM;
    target.stepNumber = copy.stepNumber;
}

UndoStack* CanvasField::undoStack() const
{
    auto* host = qobject_cast<UndoWindow*>(window());
    return Undoable && host ? host->uMgr.get() : nullptr;
}

// A change that began right after a step's end marker gives the marker its paragraph fields back first,
// so that the text put back is laid out in its own paragraph's format.
void CanvasField::restoreStepMarker(const ChangeAction& change)
{
    const int front = change.pos - 1;
    if (!change.posBeforeOldProps || front < 1 || front > propsBound())
        return;
    copyParagraphFormat(props[front], *change.posBeforeOldProps);
}

// What a text change put back needs beyond its text: an emptied field's one record, and the caret where
// the change found it.
void CanvasField::restoreChange(const ChangeAction& change)
{
    if (mText.isEmpty() && !change.oldStyle.isEmpty() && propsBound() >= 1)
        applyFormat(props[1], change.oldStyle.first());
    if (change.newStartPos >= 1 && change.newStartPos <= textLength() + 1)
        SelStart = change.newStartPos;
}

charProps CanvasField::formatCopy(int position) const
{
    charProps copy;
    if (position >= 1 && position <= propsBound())
        applyFormat(copy, props[position]);
    return copy;
}

void CanvasField::setUndo(const QString& key)
{
    withTrail("CanvasField.setUndo", [&] {
        const int code = key.isEmpty() ? 0 : key.at(0).unicode();
        const bool commandHeld = KeyboardState::instance().command() || KeyboardState::instance().control();
        // A key the dispatch will refuse must not reach the record either, or Redo would type it.
        const bool typingKey = code == 13 || (!commandHeld && ValidInput(key));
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
        if (SmartReplace && TextSelected)
            widenBySpace();
        // A step end is stepped over, not removed: recording it would put a phantom break back on undo.
        const bool stepEnd =
            !TextSelected && FullContentMode && isStepEnd(backspace ? SelStart - 1 : SelStart);
        if (stepEnd)
            return;
        if (TextSelected)
            deleted(SelStart + 1, SelLength, !backspace);
        else if (backspace && SelStart > 1)
            deleted(SelStart, 1, false);
        else if (!backspace && SelStart <= textLength())
            deleted(SelStart + 1, 1, true);
    });
}

void CanvasField::widenBySpace()
{
    const int next = SelStart + SelLength;
    const QChar before = charAt(SelStart - 1);
    if (charAt(next) == QLatin1Char(' ') && isBreak(charAt(SelStart - 1))) {
        ++SelLength;
    } else if (before == QLatin1Char(' ') && (isBreak(charAt(next)) || next > textLength())) {
        --SelStart;
        ++SelLength;
    } else {
        return;
    }
    SelText = mText.mid(SelStart - 1, SelLength);
}

void CanvasField::typed(const QString& key)
{
    withTrail("CanvasField.typed", [&] {
        deletingAction = nullptr;
        const bool overwrite = OverType && key.size() == 1 && SelStart <= textLength() &&
                               key != QString(paragraphBreak) && !TextSelected;
        if (typingAction) {
            typingAction->newContents = QString(typingAction->newContents.toString() + key);
            if (overwrite) {
                typingAction->oldContents = QString(typingAction->oldContents.toString() + charAt(SelStart));
                typingAction->oldStyle.append(formatCopy(SelStart));
            }
            AddedKey = true;
            return;
        }
        const QString old = TextSelected ? SelText : overwrite ? QString(charAt(SelStart)) : QString();
        auto action = std::make_shared<ChangeAction>(this, SelStart, old, key);
        action->isSelected = TextSelected;
        for (int k = 0; k < old.size(); ++k)
            action->oldStyle.append(formatCopy(SelStart + k));
        typingAction = action;
        if (UndoStack* stack = undoStack())
            stack->Record(action, QStringLiteral("Typing"));
        AddedAction = true;
    });
}

void CanvasField::deleted(int position, int length, bool forward)
{
    withTrail("CanvasField.deleted", [&] {
        typingAction = nullptr;
        const int first = position - 1;
        const QString removed = mText.mid(first - 1, length);
        QList<charProps> copies;
        for (int k = 0; k < length; ++k)
            copies.append(formatCopy(first + k));
        if (!deletingAction) {
            deletingAction = std::make_shared<ChangeAction>(this, first, removed, QString());
            deletingAction->isSelected = TextSelected;
            deletingAction->oldStyle = copies;
            if (UndoStack* stack = undoStack())
                stack->Record(deletingAction, QStringLiteral("Delete"));
            return;
        }
        const QString old = deletingAction->oldContents.toString();
        if (forward) {
            deletingAction->oldContents = QString(old + removed);
            deletingAction->oldStyle.append(copies);
        } else {
            deletingAction->oldContents = QString(removed + old);
            deletingAction->pos = first;
            deletingAction->oldStyle = copies + deletingAction->oldStyle;
        }
    });
}

void CanvasField::resaveUndo()
{
    // The history holds the open record itself, not a copy, so its entry already carries the final text
    // and formats; what is left is to take the record's formats from the text as it now stands.
    withTrail("CanvasField.resaveUndo", [&] {
        if (!typingAction)
            return;
        const int count = static_cast<int>(typingAction->newContents.toString().size());
        if (typingAction->newStyle.size() == count)
            return;
        typingAction->newStyle.clear();
        for (int k = 0; k < count; ++k)
            typingAction->newStyle.append(formatCopy(typingAction->pos + k));
    });
}

void CanvasField::EndCurrentAction()
{
    if (typingAction)
        resaveUndo();
    typingAction = nullptr;
    deletingAction = nullptr;
}

void CanvasField::FireModifiedEvent(const std::shared_ptr<UndoableAction>&, const QString&) {}

void CanvasField::replaceRange(int position, int length, const QString& text, const QList<charProps>& formats)
{
    const FlagGuard noOvertype(OverType, false);
    const FlagGuard noTypingRecord(noNewProps, true);
    position = std::clamp(position, 1, textLength() + 1);
    length = std::clamp(length, 0, textLength() - position + 1);
    SelStart = position;
    SelLength = length;
    TextSelected = length > 0;
    if (text.isEmpty()) {
        if (length > 0) {
            mText.remove(position - 1, length);
            buildCharProps(QString(), QStringLiteral("delete"));
        }
    } else {
        mText.replace(position - 1, length, text);
        SelStart += static_cast<int>(text.size());
        buildCharProps(text, QStringLiteral("add"));
        for (int k = 0; k < text.size() && k < formats.size(); ++k)
            applyFormat(props[position + k], formats[k]);
        if (position == 1 && propsBound() >= 1)
            props[1].isLineBreak = true;
    }
    TextSelected = false;
    SelLength = 0;
    SelText.clear();
    wrapText(QString(), QString(), false, position + static_cast<int>(text.size()));
}

void CanvasField::Undo(const std::shared_ptr<UndoableAction>& action)
{
    withTrail("CanvasField.Undo", [&] {
        if (const auto element = std::dynamic_pointer_cast<ElementAction>(action))
            return undoElement(element);
        if (const auto format = std::dynamic_pointer_cast<FormatAction>(action))
            return undoFormat(format);
        if (const auto formats = std::dynamic_pointer_cast<FormatElementsAction>(action))
            return undoFormatElements(formats);
        if (const auto drag = std::dynamic_pointer_cast<DragAction>(action))
            return undoDrag(drag);
        const auto change = std::dynamic_pointer_cast<ChangeAction>(action);
        if (!change)
            return;
        EndCurrentAction();
        const QString oldText = change->oldContents.toString();
        const QString newText = change->newContents.toString();
        auto inverse = std::make_shared<ChangeAction>(this, change->pos, newText, oldText);
        inverse->isSelected = change->isSelected;
        inverse->oldStyle = change->newStyle;
        inverse->newStyle = change->oldStyle;
        inverse->menuText = change->menuText;
        inverse->posBeforeOldProps = change->posBeforeNewProps;
        inverse->posBeforeNewProps = change->posBeforeOldProps;
        inverse->oldStartPos = change->newStartPos;
        inverse->newStartPos = change->oldStartPos;
        const FlagGuard undoing(undoCall, true);
        restoreStepMarker(*change);
        replaceRange(change->pos, static_cast<int>(newText.size()), oldText, change->oldStyle);
        restoreChange(*change);
        if (UndoStack* stack = undoStack())
            stack->Record(inverse, QString());
        if (change->isSelected && !oldText.isEmpty()) {
            setSelection(change->pos, static_cast<int>(oldText.size()), true);
        } else {
            currentline = getLine(SelStart);
            setCharPos();
            scrollCheck(0);
            renderText(true);
            NoSelChange = true;
            setCaret();
            SetPic();
        }
        Q_EMIT TextChange();
        const QString& name = change->menuText;
        if (name == QLatin1String("Script Mode Change") || name == QLatin1String("Scene Mode Change")) {
            FullContentMode = !FullContentMode;
            if (scriptModeSwitch)
                scriptModeSwitch(name == QLatin1String("Script Mode Change") ? 1 : 8);
        }
    });
}
