/*
 * Replaces a selection in a screenplay field and keeps the paragraphs around it well formed. The
 * work runs in stages that pass results on through members: choose the element that continues
 * after the selection, build the replacement, add a repeated speaker cue, split off what belongs
 * behind step markers, then insert, format and finish. The start and end elements, spansSteps and
 * the caret target must be filled in beforehand. The early stages can still hand the edit back;
 * once the text has begun to change, a failure restores the old selection, and a new undo entry is
 * recorded last.
 */
#include "editor/GuardedReplacement.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/RecordEdits.h"
#include "undo/UndoStack.h"

namespace {

constexpr int Character = 3;
constexpr int Parenthetical = 4;
constexpr int Dialogue = 5;

// One character long, which the chop() and mid() counts below rely on, as they do for the
// brackets. In the examples below, / stands for this break.
const QString CR(paragraphBreak);

bool inSpeech(int element)
{
    return element == Character || element == Parenthetical || element == Dialogue;
}

} // namespace

GuardedReplacement::GuardedReplacement(CanvasField& field, bool typing, const QString& text,
                                       const QString& actionName, std::shared_ptr<ChangeAction>* callerRecord)
    : f(field), typing(typing), text(text), actionName(actionName), callerRecord(callerRecord),
      open(UtilityModule::convertText(QStringLiteral("("))),
      close(UtilityModule::convertText(QStringLiteral(")")))
{}

bool GuardedReplacement::prepare()
{
    // The continuation is settled first, so an edit given back there has had no bracket cut from
    // its selection and no undo action ended.
    return decideContinuation() && buildReplacementText();
}

bool GuardedReplacement::run()
{
    if (!prepare())
        return true;
    // The cue comes before the split, because saving the markers takes the cue's format and the
    // split moves the cue behind them.
    repeatCue();
    splitAroundMarkers();
    try {
        insert();
        finish();
    } catch (...) {
        rollBack();
        throw;
    }
    announce();
    return false;
}

// The element in which the text after the selection goes on; False gives the edit back.
bool GuardedReplacement::decideContinuation()
{
    const int last = f.SelStart + f.SelLength - 1;
    // Only a selection that starts in a parenthetical needs the cases below. If its last character
    // is a break, the element is read from that break's own record, not from endElement.
    if (startElement != Parenthetical)
        continuationElement = endElement;
    else if (last <= f.textLength() && last <= f.propsBound() && f.characterFields(last).isLineBreak)
        continuationElement = f.paragraphFormatOn(last).element;
    else if (typing && last == f.textLength())
        continuationElement = endElement;
    else if (endElement != Parenthetical)
        continuationElement = endElement;
    else if ((f.SelStart == 1 && f.SelText.startsWith(CR)) || spansSteps)
        continuationElement = Parenthetical;
    // Still -1 when both ends are Parenthetical and no case applied, as with a few letters inside
    // one bracketed paragraph. The caller then makes that plain edit.
    if (continuationElement >= 0)
        return true;
    // Deleting all of the first paragraph takes its break along: in "(a)/B" a selection of
    // positions 1 to 3 grows to 4 before the caller gets it.
    if (!typing && f.SelStart == 1 && f.charAt(f.SelStart + f.SelLength) == paragraphBreak)
        f.caret().selectRange(f.SelStart, f.SelLength + 1);
    return false;
}

void GuardedReplacement::narrowByFirstCharacter()
{
    f.caret().selectRange(f.SelStart + 1, f.SelLength - 1);
    f.caret().setCharPos();
}

// A selection that begins with a parenthetical's "(" but does not close it keeps the bracket.
void GuardedReplacement::keepOpeningBracket()
{
    // With "(softly)/Hello" selected from "(" to "He", the selection shrinks to start at "s". The
    // start moves one to the right, and the caret target moves with it.
    if (f.SelText.startsWith(open) && !f.SelText.trimmed().endsWith(close)) {
        narrowByFirstCharacter();
        ++caretTarget;
    }
}

// The replacement with the brackets and breaks the paragraphs around the selection still need.
bool GuardedReplacement::buildReplacementText()
{
    // A deletion closes the running undo action here; typing does so in insert(), and only when it
    // makes its own record.
    if (!typing && f.Undoable)
        f.EndCurrentAction();
    const bool endsInParenthetical = endElement == Parenthetical;
    const bool startsInParenthetical = startElement == Parenthetical;
    // 1: both ends lie in a parenthetical, 2: only the end, 3: only the start, 4: neither. The row
    // tables switch on this number.
    const int group = endsInParenthetical ? (startsInParenthetical ? 1 : 2) : (startsInParenthetical ? 3 : 4);
    if (group == 3)
        keepOpeningBracket();
    if (!typing) {
        deletingRows(group);
        return true;
    }
    if (!typingRows(group))
        return false;
    if (text == open && replacementText.startsWith(open) &&
        f.completion().checkExtension() == QStringLiteral(" (")) {
        replacementText.replace(0, 1, QStringLiteral(" ("));
        ++caretTarget;
    }
    return true;
}

// One row of the tables below: the replacement, where its seam break lies and how far the caret moves.
void GuardedReplacement::row(const QString& replacement, int offset, int caret)
{
    replacementText = replacement;
    breakOffset = offset;
    // Added, not assigned, because keepOpeningBracket() may have moved the target already.
    caretTarget += caret;
}

bool GuardedReplacement::typingRows(int group)
{
    const QString& sel = f.SelText;
    const QString typed = text;
    const QChar after = f.charAt(f.SelStart + f.SelLength);
    const bool afterOpens = after == open.at(0);
    const bool endsText = f.textLength() < f.SelStart + f.SelLength;
    const bool closesParagraph = sel.endsWith(close + CR);
    switch (group) {
    case 1:
        // The order of the cases matters, since the later ones assume the earlier did not match.
        // Typing x over "(b)/" gives "(x)/", and over "b)/" gives "x)/", as the opening bracket
        // was not selected.
        if (closesParagraph && sel.startsWith(CR + open))
            row(typed + CR, 1, 0);
        else if (closesParagraph && sel.startsWith(open))
            row(open + typed + close + CR, 1, 1);
        else if (closesParagraph)
            row(typed + close + CR, 1, 0);
        else if (f.SelStart == 1 && sel == CR)
            row(open + typed + close + CR, 1, 1);
        else if ((f.SelStart == 1 || endsText) && sel.startsWith(CR))
            row(CR + open + typed + close, 0, 2);
        else if (endsText)
            row(open + typed + close, 0, 1);
        else if (spansSteps && !afterOpens)
            row(typed + close + CR + open, 2, 0);
        else if (spansSteps || afterOpens)
            row(typed + close + CR, 1, 0);
        else
            row(typed + close + CR + open, 2, 3);
        return true;
    case 2:
        // The end lies in a parenthetical whose "(" may be gone. Typing x over "Hi/(so" in
        // "Hi/(softly)" gives "x/(", so "ftly)" is bracketed again. A selection that reaches the
        // end of the text is the one typing case that goes back to the caller.
        if (sel.startsWith(CR) && afterOpens)
            row(typed + CR, 1, 0);
        else if (!afterOpens && after != paragraphBreak && !endsText)
            row(typed + CR + open, 2, after == close.at(0) ? 2 : 0);
        else if (endsText)
            return false;
        else if (afterOpens)
            row(typed + CR, 1, 0);
        else
            row(typed, 0, 0);
        return true;
    case 3:
        // Without the "(" in the selection, the one before it stays and only needs closing: "x)/".
        // Otherwise the pair is written anew, and the caret moves past what precedes the typed
        // text.
        if (!sel.trimmed().startsWith(open))
            row(typed + close + CR, 1, 0);
        else if (sel.startsWith(CR))
            row(CR + open + typed + close + CR, 1, 2);
        else
            row(open + typed + close + CR, 1, 1);
        return true;
    default:
        row(typed + CR, 1, 0);
        return true;
    }
}

void GuardedReplacement::deletingRows(int group)
{
    const QString& sel = f.SelText;
    const QChar after = f.charAt(f.SelStart + f.SelLength);
    const bool afterOpens = after == open.at(0);
    const bool closesParagraph = sel.endsWith(close + CR);
    switch (group) {
    case 1:
        // A whole parenthetical, with or without the break before it, leaves one break.
        if (closesParagraph && (sel.startsWith(open) || sel.startsWith(CR + open)))
            row(CR, 1, 0);
        else if (closesParagraph)
            row(close + CR, 1, 0);
        else if (f.SelStart == 1 && sel.startsWith(CR))
            row(CR + open, 2, 2);
        else if (spansSteps && !afterOpens)
            row(close + CR + open, 2, 0);
        else if (spansSteps || afterOpens)
            row(close + CR, 1, 0);
        else
            row(close + CR + open, 2, 3);
        return;
    case 2:
        if (sel.startsWith(CR) && afterOpens) {
            row(CR, 1, 2);
        } else if (sel.startsWith(close)) {
            // The ")" stays in the text, so the caret moves 3: past it, the new break and the new
            // "(".
            narrowByFirstCharacter();
            row(CR + open, 2, 3);
        } else if (!afterOpens) {
            row(CR + open, 2, 0);
        } else {
            row(CR, 1, 0);
        }
        return;
    case 3: {
        // Deleting "/Hel" from "(softly)/Hello" leaves a bracket already closed, so only the break
        // is put back; a second ")" would follow the first otherwise.
        const bool closedBefore = f.SelStart > 1 && f.charAt(f.SelStart - 1) == close.at(0);
        if (!sel.trimmed().startsWith(open) && !closedBefore)
            row(close + CR, 1, 0);
        else
            row(CR, 1, 0);
        return;
    }
    default:
        // No paragraph goes on after a selection that ends the text, so none is opened for it.
        if (endsEditableText())
            row(QString(), 0, 0);
        else
            row(CR, 1, 0);
        return;
    }
}

bool GuardedReplacement::endsEditableText() const
{
    return f.SelStart + f.SelLength - 1 >= f.scenes().steps().EditableTextLength();
}

// With "retainFormat", a replacement that cuts a speech away from its cue repeats the cue. A selection
// that runs to the end of the editable text leaves nothing of the speech to speak it.
void GuardedReplacement::repeatCue()
{
    const int last = f.SelStart + f.SelLength - 1;
    // Within one step, a selection that starts in a speech still has its cue above it, so nothing
    // is repeated. Across steps the cue is repeated even then.
    if (!App::instance().prefs().GetBoolean(QStringLiteral("retainFormat")) || !f.ScriptFormat ||
        (endElement != Parenthetical && endElement != Dialogue) || last < 1 ||
        (!spansSteps && inSpeech(startElement)) || endsEditableText())
        return;
    int s = last;
    if (s <= f.propsBound() && f.characterFields(s).isLineBreak && last - 1 >= 1)
        s = last - 1;
    int h = 0;
    // Climbs paragraph by paragraph through dialogue and parentheticals to the cue. Any other
    // element, or reaching the first paragraph without a cue, ends the search with nothing
    // repeated.
    for (;;) {
        h = f.getLastBreak(s);
        const int element = h <= f.propsBound() ? f.paragraphFormatOn(h).element : 0;
        if (element == Character)
            break;
        if ((element != Parenthetical && element != Dialogue) || h == 1)
            return;
        // Every position of a paragraph finds the same break, so the walk goes on from the one before it.
        s = h - 1;
    }
    // Positions count from 1 and mid() from 0, so the break's position is also the index of the
    // character after it. With the break at 10 and s at 14, mid(10, 4) takes positions 11 to 14. A
    // text that opens without a break starts at index 0.
    const int k = h == 1 && f.charAt(1) != paragraphBreak ? 0 : h;
    const QString name = f.Text().mid(k, s - k);
    if (name.isEmpty())
        return;
    // A break already at the joining end is shared, so no empty paragraph appears: "x/" becomes
    // "x/ANNA/", and for a deletion "/" becomes "/ANNA/".
    const bool framed = typing ? replacementText.endsWith(CR) : replacementText.startsWith(CR);
    if (framed)
        cueText = typing ? QString(name + CR) : QString(CR + name);
    else
        cueText = CR + name + CR;
    charProps format;
    FieldElements::copyParagraphFormat(format, f.paragraphFormatIndexAt(k + 1));
    cueFormat = format;
    if (typing) {
        // The cue brings breaks on both sides, so the old one goes with the bracket: "x/(" becomes
        // "x/ANNA/(".
        if (replacementText.endsWith(open))
            replacementText = replacementText.chopped(2) + cueText + open;
        else
            replacementText += cueText;
    } else if (spansSteps && replacementText.startsWith(close)) {
        replacementText = close + cueText + (replacementText.endsWith(open) ? open : QString());
    } else {
        replacementText = cueText + replacementText;
    }
}

// Step markers inside the selection come back after the replacement; what must follow them moves out.
void GuardedReplacement::splitAroundMarkers()
{
    f.scenes().steps().saveStepMarkers(cueFormat ? &*cueFormat : nullptr);
    if (!f.scenes().steps().hasStepEndMarkers())
        return;
    const QString breakThenOpen = CR + open;
    if (cueText.isEmpty()) {
        // The replacement gives up its last break, and an opening bracket after it moves behind
        // the markers: "x)/(" leaves "x)" here and "(" for later.
        if (replacementText.endsWith(CR)) {
            replacementText.chop(1);
        } else if (replacementText.endsWith(breakThenOpen)) {
            replacementText.chop(2);
            afterMarkerText = open;
        }
        return;
    }
    if (typing) {
        // "x)/ANNA/" leaves "x)" in front of the markers and "ANNA/" behind them. The second chop
        // removes the break that the cue shared with the replacement.
        if (replacementText.endsWith(CR)) {
            replacementText.chop(cueText.size());
            if (replacementText.endsWith(CR))
                replacementText.chop(1);
            afterMarkerText = cueText;
        } else if (replacementText.endsWith(breakThenOpen)) {
            replacementText.chop(cueText.size() + 1);
            afterMarkerText = cueText.mid(1) + open;
        }
    } else if (replacementText.startsWith(close)) {
        afterMarkerText = replacementText.mid(2);
        replacementText = close;
    } else {
        afterMarkerText = replacementText.mid(1);
        replacementText.clear();
    }
    // Read now, while the position just after the selection still points at the text that follows
    // it.
    charProps format;
    FieldElements::copyParagraphFormat(format, f.paragraphFormatIndexAt(f.SelStart + f.SelLength));
    endBreakFormat = format;
}

void GuardedReplacement::insert()
{
    snapshotPos = f.SelStart;
    snapshotText = f.SelText;
    snapshotStyle.reserve(f.SelLength);
    for (int k = f.SelStart; k < f.SelStart + f.SelLength; ++k)
        snapshotStyle.append(f.undo().formatCopy(k));
    // Set once the snapshot is complete; until then it is -1, which tells rollBack() that there is
    // no text to restore.
    lengthBeforeInsertion = f.textLength();

    // During a paste callerRecord must point to a record pointer, though that one may be empty;
    // then an own record is made.
    const bool intoCallerRecord = typing && f.pasting && *callerRecord;
    if (f.Undoable) {
        if (intoCallerRecord) {
            // A narrowed selection moves the paste's record with it, so undo restores what was replaced.
            record = *callerRecord;
            record->pos = snapshotPos;
            record->oldContents = snapshotText;
        } else {
            if (typing)
                f.EndCurrentAction();
            ownRecord = f.undo().textChange(f.SelStart, f.SelText, replacementText);
            ownRecord->menuText =
                typing ? QStringLiteral("Typing") : FieldEditing::deletionMenuText(actionName);
            ownRecord->isSelected = true;
            f.undo().keepStepEndBeforeStart(*ownRecord);
            record = ownRecord;
        }
        record->oldStyle = snapshotStyle;
    }

    f.editPass().dataChange = true;
    f.editPass().noRenderAction = true;
    f.editPass().ForceDraw = false;
    if (typing && f.pasting && (endElement == Parenthetical || startElement == Parenthetical)) {
        if ((spansSteps && endElement == Parenthetical && afterMarkerText.endsWith(open)) ||
            (!spansSteps && replacementText.endsWith(open)))
            f.editing().NoSpaceAfter = true;
    }
    f.addText(replacementText);
    // Spaces added or removed around the paste are carried into the record's text, because
    // finish() takes the range of the new styles from its length.
    if (intoCallerRecord) {
        if (f.editing().addbefore)
            replacementText.prepend(QLatin1Char(' '));
        if (f.editing().addafter)
            replacementText.append(QLatin1Char(' '));
        if (f.editing().removebefore)
            replacementText.remove(0, 1);
        if (f.editing().removeafter)
            replacementText.chop(1);
        (*callerRecord)->newContents = replacementText;
    }
    formatSeam();
}

// The paragraph after the replacement continues in its element, and a repeated cue is a Character.
void GuardedReplacement::formatSeam()
{
    if (f.scenes().steps().hasStepEndMarkers())
        return;
    if (breakOffset >= 1) {
        // The caret stands behind the inserted text, so counting back finds the break. With "x)/("
        // inserted at 10, the caret is at 14 and an offset of 2 gives 12, the break.
        charProps& seam = RecordEdits(f).paragraphRecord(f.SelStart - breakOffset);
        seam.setElement(continuationElement);
        seam.setAlignment(f.getAlignment(continuationElement));
        seam.setSpacebefore(f.getSpaceBefore(continuationElement));
        seam.setLinespacing(static_cast<float>(f.getLineSpacing(continuationElement)));
        if (!typing) {
            seam.setLM(QStringLiteral("0.00"));
            seam.setRM(QStringLiteral("0.00"));
        }
        seam.forceBreak = true;
    }
    if (cueText.isEmpty())
        return;
    int p = f.SelStart - breakOffset - static_cast<int>(cueText.size());
    // Here cueText has a break at both ends, and its last one is also counted in breakOffset, so
    // one position is given back.
    if (typing && replacementText.endsWith(open))
        ++p;
    charProps& cue = RecordEdits(f).paragraphRecord(p);
    FieldElements::copyParagraphFormat(cue, *cueFormat);
    cue.forceBreak = true;
}

void GuardedReplacement::finish()
{
    // Read after formatSeam(), so the record holds the formats of the seam and the cue too.
    if (record) {
        const int end = record->pos + static_cast<int>(record->newContents.toString().size());
        for (int k = record->pos; k < end; ++k)
            record->newStyle.append(f.undo().formatCopy(k));
    }
    const bool smartSpaceBefore = typing && f.pasting && f.editing().addbefore;
    // With markers to restore, the caret target is only worked out here and passed on to
    // addStepMarkers(); otherwise the caret is placed at once.
    if (f.scenes().steps().hasStepEndMarkers()) {
        if (caretTarget > f.textLength())
            caretTarget = 0;
        else if (smartSpaceBefore)
            ++caretTarget;
    } else {
        placeCaretAndRewrap();
    }
    if (typing && f.pasting && f.scenes().steps().hasStepEndMarkers() && endElement == Parenthetical &&
        afterMarkerText.endsWith(open))
        f.editing().NoSpaceAfter = true;
    // In these cases the split dropped the cue's leading break, so "/ANNA/" counts as 5, not 6.
    int cueLength = static_cast<int>(cueText.size());
    if (typing ? afterMarkerText.endsWith(open) : replacementText.startsWith(close))
        --cueLength;
    std::shared_ptr<ChangeAction> noRecord;
    f.scenes().steps().addStepMarkers(record ? record : noRecord, true, typing, afterMarkerText, caretTarget,
                                      cueLength, endBreakFormat ? &*endBreakFormat : nullptr);
    // Recorded as the last step, so a failure before it leaves no entry on the stack. A caller's
    // record is not recorded here.
    if (ownRecord)
        if (UndoStack* stack = f.undo().undoStack())
            stack->Record(ownRecord, QString());
}

void GuardedReplacement::placeCaretAndRewrap()
{
    if (!typing) {
        f.SelStart = caretTarget;
    } else if (caretTarget <= f.textLength()) {
        f.SelStart = caretTarget + (f.pasting && f.editing().addbefore ? 1 : 0);
    }
    // The line of the seam break is current while the text is wrapped; afterwards the caret's line
    // is looked up again, since wrapping can change it.
    f.currentline = f.getLine(f.SelStart - breakOffset > 0 ? f.SelStart - breakOffset : f.SelStart);
    f.wrapText(QString(), false, f.getBreakAfter(f.SelStart));
    f.currentline = f.getLine(f.SelStart);
    f.caret().setCharPos();
    if (record) {
        record->oldStartPos = f.SelStart;
        record->newStartPos =
            typing ? caretTarget - static_cast<int>(text.size()) + f.SelLength : caretTarget;
    }
    f.viewport().scrollCheck(0);
    if (typing)
        f.completion().autoComplete(QString());
    f.renderer().renderText(true);
    f.ForcesetStyle = true;
    f.caret().setCaret();
}

void GuardedReplacement::announce()
{
    f.editPass().dataChange = false;
    f.SetPic();
    if (typing)
        return;
    f.completion().showACCharacters();
}

// Puts back what the selection held over everything inserted since, and records nothing.
void GuardedReplacement::rollBack()
{
    // Cleared before the early return, so the flags do not stay set even when the text was never
    // touched.
    f.editPass().noRenderAction = false;
    f.editPass().dataChange = false;
    if (lengthBeforeInsertion < 0)
        return;
    // Works at whatever point the failure came. With 100 characters, 10 of them selected and 4
    // inserted, 94 - 90 gives 4 to replace; before any change, 100 - 90 covers the selection
    // itself.
    const int inserted = f.textLength() - (lengthBeforeInsertion - static_cast<int>(snapshotText.size()));
    f.undo().replaceRange(snapshotPos, inserted, snapshotText, snapshotStyle);
    if (!snapshotText.isEmpty())
        f.setSelection(snapshotPos, static_cast<int>(snapshotText.size()), false);
    f.currentline = f.getLine(f.SelStart);
    f.caret().setCharPos();
}
