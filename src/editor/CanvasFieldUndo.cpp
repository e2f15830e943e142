#include "app/MethodsOutlineState.h"
#include "app/MethodsScript.h"
#include "controls/KeyboardState.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/FieldWindowHost.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/RuntimeException.h"
#include "undo/DragAction.h"
#include "undo/ElementAction.h"
#include "undo/FormatAction.h"
#include "undo/FormatElementsAction.h"
#include "undo/MainWindowServices.h"
#include "undo/StyleAction.h"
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

UndoStack* CanvasField::undoStack() const
{
    auto* host = qobject_cast<UndoWindow*>(window());
    return Undoable && host ? host->uMgr.get() : nullptr;
}

void CanvasField::restoreKeptFields(charProps& target, const charProps& copy, bool lineBreak, bool step)
{
    const bool keptBreak = target.isLineBreak;
    const int keptStep = target.stepNumber;
    applyFormat(target, copy);
    if (!lineBreak)
        target.isLineBreak = keptBreak;
    if (!step)
        target.stepNumber = keptStep;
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
            keepFollowerOfStart(first + length);
            if (UndoStack* stack = undoStack())
                stack->Record(deletingAction, QStringLiteral("Delete"));
            return;
        }
        const QString old = deletingAction->oldContents.toString();
        if (forward) {
            // The character now first holds the format handed on to it; its own fields were kept apart.
            if (deletingAction->pos == 1 && deletingAction->posAfterOldProps && length == 1 && !TextSelected)
                copies = {*deletingAction->posAfterOldProps};
            deletingAction->oldContents = QString(old + removed);
            deletingAction->oldStyle.append(copies);
        } else {
            deletingAction->oldContents = QString(removed + old);
            deletingAction->pos = first;
            deletingAction->oldStyle = copies + deletingAction->oldStyle;
        }
        keepFollowerOfStart(first + length);
    });
}

// Removing the text's first characters hands their paragraph format on to the character after them (the
// record at 1 holds the first paragraph's format): the record keeps that character's own fields for Undo,
// and the fields handed on for Redo once the removal has made them.
void CanvasField::keepFollowerOfStart(int follower)
{
    if (deletingAction->pos != 1)
        return;
    deletingAction->posAfterOldProps.reset();
    if (follower <= textLength())
        deletingAction->posAfterOldProps = formatCopy(follower);
}

void CanvasField::noteHandedOnFormat()
{
    if (deletingAction && deletingAction->pos == 1 && deletingAction->posAfterOldProps && !mText.isEmpty())
        deletingAction->posAfterNewProps = formatCopy(1);
}

void CanvasField::resaveUndo()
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
        auto copy = std::make_shared<ChangeAction>(this, entry->pos, QVariant(entry->oldContents.toString()),
                                                   QVariant(newText), entry->oldStyle, newFormats,
                                                   entry->isSelected, entry->oldStartPos, entry->newStartPos,
                                                   std::nullopt, std::nullopt);
        copy->menuText = entry->menuText;
        stack->actions[stack->index] = copy;
    });
}

void CanvasField::EndCurrentAction()
{
    withTrail("CanvasField.EndCurrentAction", [&] {
        if (typingAction)
            resaveUndo();
        typingAction = nullptr;
        deletingAction = nullptr;
    });
}

void CanvasField::FireModifiedEvent(const std::shared_ptr<UndoableAction>& action, const QString& menuText)
{
    withTrail("CanvasField.FireModifiedEvent", [&] {
        EndCurrentAction();
        action->menuText = menuText;
        auto* host = qobject_cast<UndoWindow*>(window());
        if (!host || !host->uMgr)
            throw RuntimeException::nilObject(QStringLiteral("The field's window keeps no undo history."));
        host->uMgr->Record(action, QString());
    });
}

void CanvasField::replaceRange(int position, int length, const QString& text, const QList<charProps>& formats,
                               bool wrap)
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
    if (wrap)
        wrapText(QString(), false, position + static_cast<int>(text.size()));
}

// Undo and Redo alike: the branch of the record's class puts the record's old state back and leaves its
// reverse in the entry's place; the tail brings the field's dependents up to date.
void CanvasField::Undo(const std::shared_ptr<UndoableAction>& action)
{
    withTrail("CanvasField.Undo", [&] {
        // Held on every way out: a failed replay must not leave the scene list, the write-back of the
        // full script or the caret's rendering switched off.
        const FlagGuard replaying(undoCall, true);
        const FlagGuard spelling(mSpelling.updateSpell, true);
        const FlagGuard scenes(Methods::updatingScenes, true);
        ReplayFrame frame;
        frame.savedPageCount = lastPageCount;
        if ((CanvasFieldGlobals::autoCompleting || CanvasFieldGlobals::ACOpen) &&
            !std::dynamic_pointer_cast<FormatAction>(action))
            CanvasFieldGlobals::ACOff();
        replayRecord(action, frame);
        finishReplay(frame);
    });
}

void CanvasField::replayRecord(const std::shared_ptr<UndoableAction>& action, ReplayFrame& frame)
{
    if (const auto* change = dynamic_cast<const ChangeAction*>(action.get()))
        return replayChange(*change, frame);
    if (const auto* drag = dynamic_cast<const DragAction*>(action.get()))
        return replayDrag(*drag, frame);
    if (const auto* style = dynamic_cast<const StyleAction*>(action.get()))
        return replayStyle(*style, frame);
    if (const auto* format = dynamic_cast<const FormatAction*>(action.get()))
        return replayFormat(*format, frame);
    if (const auto* element = dynamic_cast<const ElementAction*>(action.get()))
        return replayElement(*element, frame);
    if (const auto* formats = dynamic_cast<const FormatElementsAction*>(action.get()))
        return replayFormatElements(*formats);
}

void CanvasField::finishReplay(const ReplayFrame& frame)
{
    if (TextSelected) {
        checkStyle();
        lastselstart = SelStart;
        lastbold = SelBold;
        lastunderline = SelUnderline;
        lastitalic = SelItalic;
        lastcolor = SelColor;
        laststrikeout = SelStrikeOut;
    }
    Methods::updatingScenes = false;
    if (FullContentMode) {
        const bool cards = frame.sceneModeChange || frame.sceneCardChange;
        FieldWindowHost::current().postDeferredAction(cards ? QStringLiteral("UpdateSceneListCards")
                                                            : QStringLiteral("updateSceneList"));
    }
    Q_EMIT SelChange();
    MainWindowServices& mainWindow = MainWindowServices::current();
    if (mainWindow.isMainWindow(window()))
        mainWindow.SaveData();
    if (Methods::SpellOpen)
        mainWindow.resumeSpellCheck();
    undoCall = false;
    mSpelling.updateSpell = false;
    Q_EMIT UndoAction();
}

// Re-wraps from the line that held the change's start through the paragraph of its last position, with
// the page count from before the replay kept for the scroll check.
void CanvasField::rewrapAfterReplay(int from, int through, const ReplayFrame& frame)
{
    currentline = from;
    wrapText(QString(), false, getBreakAfter(through));
    lastPageCount = frame.savedPageCount;
}

// The selection as SelStart and SelLength now give it, shown.
void CanvasField::showReplayedSelection()
{
    currentline = getLine(SelStart);
    setCharPos();
    if (SelLength > 0) {
        startline = getLine(SelStart);
        endline = getLine(SelStart + SelLength - 1);
        TextSelected = true;
    } else {
        TextSelected = false;
    }
}
