/*
 * Removes the selected text from the field and keeps the undo record of the removal correct.
 * Clear, and ControlDelete once it has selected some text, go through ClearSelection, which passes
 * a non-empty selection in an editable field to clearSelected. There the selection is adjusted for
 * spaces, brackets and steps, copied into the record, and only then removed by Delete. What the
 * removal leaves in space, RemoveDirection, firstFollower and AddSpace then corrects the record
 * before it goes on the undo stack.
 */
#include "editor/editing/FieldEditing.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/MethodsScript.h"
#include "app/PrefContainer.h"
#include "controls/KeyboardState.h"
#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/UndoStack.h"

#include <QScopeGuard>

namespace {

constexpr int Parenthetical = 4;

} // namespace

QString FieldEditing::deletionMenuText(const QString& action)
{
    static const QStringList names = {QStringLiteral("Clear"), QStringLiteral("Cut"),
                                      QStringLiteral("Delete"), QStringLiteral("Delete Scene"),
                                      QStringLiteral("Delete Scene Card")};
    // The match ignores case but answers with the list's own spelling, so "delete scene" gives
    // "Delete Scene".
    for (const QString& name : names)
        if (action.compare(name, Qt::CaseInsensitive) == 0)
            return name;
    return QStringLiteral("Delete");
}

namespace {

// The record of a space that undo keeps: the character fields without the paragraph spacing and indents.
charProps spaceCopy(const charProps& source)
{
    // Alignment and element come from the record that paragraphFormatKeptOn returns; the other
    // fields come from the space's own record.
    const CharFormats::Entry& carried = paragraphFormatKeptOn(source);
    charProps copy;
    copy.setAlignment(carried.alignment);
    copy.setElement(carried.element);
    copy.bold = source.bold;
    copy.italic = source.italic;
    copy.underline = source.underline;
    copy.textcolor = source.textcolor;
    copy.strikeout = source.strikeout;
    copy.hasStyle = source.hasStyle;
    copy.isLineBreak = source.isLineBreak;
    copy.stepNumber = source.stepNumber;
    return copy;
}

bool retainFormat()
{
    return App::instance().prefs().GetBoolean(QStringLiteral("retainFormat"));
}

} // namespace

// Widens the selection over a neighbouring space, so that the words left behind are not separated
// by two. Positions count from 1: with "big" selected in "a big cat", start 3 and length 3 become
// 3 and 4 when the space after it is spare, which leaves "a cat".
void FieldEditing::adjustForSmartSpaces(bool retain, int endElement, int startElement)
{
    const bool parentheticalEndOnly = endElement == Parenthetical && startElement != Parenthetical;
    const bool parentheticalStartOnly = startElement == Parenthetical && endElement != Parenthetical;
    int next = mField.SelStart + mField.SelLength;
    bool widenedRight = false;
    if (next <= mField.textLength() && mField.charAt(next) == QLatin1Char(' ') && mField.SelStart >= 2 &&
        (mField.spaceAfterSelectionIsSpare() || (parentheticalEndOnly && retain && mField.ScriptFormat))) {
        mField.caret().selectRange(mField.SelStart, mField.SelLength + 1);
        widenedRight = true;
    }
    // Worked out again because the step above may have moved the end.
    next = mField.SelStart + mField.SelLength;
    const bool inText = next <= mField.textLength();
    const bool spaceBefore = mField.SelStart >= 2 && mField.charAt(mField.SelStart - 1) == QLatin1Char(' ');
    const bool bracketClosed = endElement == Parenthetical && mField.startline == mField.endline &&
                               mField.SelText.endsWith(QStringLiteral(")\r"));
    // A space already taken on the right rules out one on the left, unless only the start lies in
    // a parenthetical. Moving the start back by one and adding one to the length leaves the end
    // where it was.
    if (spaceBefore && (!widenedRight || parentheticalStartOnly) &&
        ((inText && mField.spaceBeforeSelectionIsSpare()) || (inText && parentheticalStartOnly) || !inText ||
         bracketClosed))
        mField.caret().selectRange(mField.SelStart - 1, mField.SelLength + 1);
}

void FieldEditing::adjustForParentheticals(int endElement, int startElement)
{
    const QString closing = QStringLiteral(")\r");
    if (endElement == Parenthetical && mField.startline == mField.endline) {
        const int next = mField.SelStart + mField.SelLength;
        const bool opens = mField.SelText.startsWith(QLatin1Char('('));
        // The selection covers both brackets, or the closing one comes right after it, so the
        // whole paragraph is taken. The line fields are then looked up again, because the start
        // and end have moved.
        if (opens && (mField.charAt(next) == QLatin1Char(')') || mField.SelText.endsWith(QLatin1Char(')')) ||
                      mField.SelText.endsWith(closing))) {
            const int front =
                mField.getLastBreak(mField.SelStart == 1 ? mField.SelStart : mField.SelStart - 1);
            const int end = mField.getNextBreak(front);
            mField.caret().selectRange(front, end - front);
            mField.startline = mField.getLine(mField.SelStart);
            mField.endline = mField.getLine(mField.SelStart + mField.SelLength - 1);
            mField.currentline = mField.getLine(mField.SelStart);
            mField.caret().setCharPos();
        } else if (opens) {
            // Only the opening bracket is covered, so it stays: "(quietly" at start 10 with length
            // 8 becomes start 11 with length 7.
            mField.caret().selectRange(mField.SelStart + 1, mField.SelLength - 1);
            mField.caret().setCharPos();
        } else if (mField.SelText.endsWith(closing)) {
            // Gives up the last two characters, so the closing bracket and its paragraph break
            // both survive.
            mField.caret().selectRange(mField.SelStart, mField.SelLength - 2);
        }
    } else if (endElement == Parenthetical && startElement == Parenthetical &&
               mField.startline != mField.endline && mField.SelStart >= 2 &&
               mField.charAt(mField.SelStart - 1) == paragraphBreak) {
        // A selection over several lines that begins right after a paragraph break takes that
        // break too.
        mField.caret().selectRange(mField.SelStart - 1, mField.SelLength + 1);
        mField.caret().setCharPos();
    }
}

void FieldEditing::adjustForSteps()
{
    widenOverEmptySteps();
    // The break after a selection of whole paragraphs goes with it, but never the marker that closes a step.
    const int next = mField.SelStart + mField.SelLength;
    if (takesBreakAfterSelection() && !mField.isStepEnd(next - 1) && !mField.isStepEnd(next) &&
        !selectsParentheticalWithBreakInFront())
        mField.caret().resizeSelectionEnd(1);
}

void FieldEditing::Clear()
{
    withTrail("CanvasField.Clear", [&] { ClearSelection(QStringLiteral("Clear")); });
}

void FieldEditing::ClearSelection(const QString& action)
{
    withTrail("CanvasField.ClearSelection", [&] {
        // Runs on every way out, including when clearSelected returns early because of the edit
        // rules.
        const auto forgetMarkers = qScopeGuard([this] { mField.scenes().steps().clearStepMarkers(); });
        if (mField.TextSelected && !mField.ReadOnly && mField.SelLength > 0)
            clearSelected(action);
        mField.setFocus();
    });
}

void FieldEditing::clearSelected(const QString& action)
{
    const bool retain = retainFormat();
    // Read once, before the steps below move the selection, so both adjustments judge by the same
    // two elements.
    const int endElement = mField.formatting().elements().getCurrentElement();
    const int startElement = mField.formatting().elements().getPreviousElement();
    if (mField.SmartReplace)
        adjustForSmartSpaces(retain, endElement, startElement);
    adjustForParentheticals(endElement, startElement);
    // Asked after the space and bracket adjustments, so the rules see the adjusted selection.
    // Returning here comes before the record is made, so this method adds no undo entry.
    if (retain && mField.ScriptFormat && !deleteAllowed(QString(), action))
        return;
    if (mField.FullContentMode)
        adjustForSteps();

    const FlagGuard updating(Methods::updatingScenes, true);
    // A typing or deleting entry still open would otherwise take the next keys after this entry.
    if (mField.Undoable)
        mField.undo().EndCurrentAction();
    std::shared_ptr<ChangeAction> record;
    if (mField.Undoable) {
        // Must be built before Delete, while the selected text and its formats can still be read.
        // oldStyle holds one format for each removed character, in text order, so whatever
        // lengthens oldContents must lengthen oldStyle at the same end.
        record = mField.undo().textChange(mField.SelStart, mField.SelText, QString());
        record->menuText = deletionMenuText(action);
        record->isSelected = true;
        for (int k = mField.SelStart; k < mField.SelStart + mField.SelLength; ++k)
            record->oldStyle.append(mField.undo().formatCopy(k));
        mField.undo().keepStepEndBeforeStart(*record);
    }
    {
        const FlagGuard cutting(Cutting, true);
        // The markers are saved while the text is still there and handed to the record after the
        // removal, by addStepMarkers below.
        mField.scenes().steps().saveStepMarkers(nullptr);
        Delete();
        // Brings the record in line with the extra space removed. If "big" at position 3 lost the
        // space before it, the old text becomes " big" and the position 2; a space after it is
        // appended and the position stays.
        if (record && space) {
            const QString old = record->oldContents.toString();
            if (RemoveDirection == QLatin1String("before")) {
                record->oldContents = QString(QLatin1Char(' ') + old);
                record->oldStyle.prepend(spaceCopy(*space));
                --record->pos;
            } else {
                record->oldContents = QString(old + QLatin1Char(' '));
                record->oldStyle.append(spaceCopy(*space));
            }
        }
        if (record && firstFollower)
            mField.undo().keepHandedOnFormat(*record, *firstFollower);
        // The space typed here belongs to the same undo entry, so it is added to the record as new
        // text. Its format is read just before the caret, where the space now stands.
        if (AddSpace) {
            AddSpace = false;
            mField.TextSelected = false;
            addText(QStringLiteral(" "));
            if (record) {
                record->newContents = QString(record->newContents.toString() + QLatin1Char(' '));
                record->newStyle.append(spaceCopy(mField.wholeRecord(mField.SelStart - 1)));
            }
        }
        mField.scenes().steps().addStepMarkers(record, true, false, QString(), 0, 0, nullptr);
        mField.DeselectText();
        // Recorded last, once the spaces and step markers are in the entry. With undo off there is
        // no record and nothing is pushed.
        if (UndoStack* stack = mField.undo().undoStack(); stack && record)
            stack->Record(record, QString());
    }
    mField.completion().showACCharacters();
    // The scene list follows the deleted paragraphs by itself; the cards are filled again only on request.
    if (mField.FullContentMode && App::instance().hasMainWindowHost() &&
        action.compare(QLatin1String("Delete Scene Card"), Qt::CaseInsensitive) == 0)
        App::instance().mainWindowHost().runGlitchTimer(QStringLiteral("UpdateSceneListCards"));
}

// True means the key was dealt with, even if no text was removed; False leaves it to the caller.
// Only Backspace (8) and Delete (127) count, and neither does while Option is held.
bool FieldEditing::ControlDelete(const QString& key)
{
    return withTrail("CanvasField.ControlDelete", [&] {
        const auto forgetMarkers = qScopeGuard([this] { mField.scenes().steps().clearStepMarkers(); });
        const KeyboardState& keyboard = KeyboardState::instance();
        const bool backspace = key == QString(QChar(8));
        if (keyboard.option() || (!backspace && key != QString(QChar(127))))
            return false;
        const bool retain = retainFormat();
        mField.caret().selectWordRange(backspace, keyboard.shift());
        // Taken before the selection is dropped, because the caret may have to go there; a
        // negative length counts as zero.
        const int end = mField.SelStart + std::max(mField.SelLength, 0);
        if (mField.SelText.isEmpty()) {
            mField.DeselectText();
            mField.updateCharPos(backspace || keyboard.shift() ? mField.SelStart : end, false);
        } else if (!mField.ScriptFormat || !retain || deleteAllowed(QString(), QString())) {
            ClearSelection(QStringLiteral("Delete"));
        } else {
            mField.DeselectText();
        }
        return true;
    });
}
