#include "editor/clipboard/FieldClipboard.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CharacterStyle.h"
#include "editor/ParagraphTable.h"
#include "editor/RecordEdits.h"
#include "editor/clipboard/PasteState.h"
#include "platform/FailureTrail.h"
#include "undo/FormatCopy.h"
#include "undo/UndoStack.h"

namespace {

constexpr QChar paragraphEnd(u'\r');
constexpr int characterElement = 3;
constexpr int parentheticalElement = 4;
constexpr int dialogueElement = 5;
const QString noIndent = QStringLiteral("0.00");

// A copy that brings its speaker's cue, pasted at the start of a line that follows a Dialogue paragraph and
// is no part of a speech: taken back into that paragraph, the paste would cut the cue as the speech's own
// and join the copy's first words to the paragraph's last word.
bool keepsCopiedCueBelowDialogue(int previous, int current)
{
    return CanvasFieldGlobals::clipAddedCharacter && previous == dialogueElement &&
           (current < characterElement || current > dialogueElement);
}

// Format copies of count records from a position on, written in place a run of the store at a time: a
// whole script's worth of records is copied twice per paste. Positions outside the records give new ones.
void appendFormatCopies(QList<charProps>& copies, CanvasField& field, int from, int count)
{
    const qsizetype first = copies.size();
    // Reserved first: a resize alone would grow the list's block by its growth rule, past the records.
    copies.reserve(first + std::max(count, 0));
    copies.resize(first + std::max(count, 0));
    const int last = std::min(from + count - 1, field.propsBound());
    for (int p = std::max(from, 1); p <= last;) {
        const std::span<const charProps> run = field.wholeRecords().settledRun(p, last);
        charProps* copy = copies.data() + first + (p - from);
        for (const charProps& record : run) {
            *copy = record;
            clearBeyondFormat(*copy++);
        }
        p += static_cast<int>(run.size());
    }
}

// A smart space keeps no underline its neighbour in the paste does not have, and no style left empty.
void plainSmartSpace(CharacterFields& space, ColorValue fieldColour)
{
    space.underline = false;
    if (!space.bold && !space.italic && !space.strikeout && space.textcolor == fieldColour)
        space.hasStyle = false;
}

} // namespace

void FieldClipboard::PasteStyled(const QString& text)
{
    withTrail("CanvasField.PasteStyled", [&] {
        if (text.isEmpty())
            return;
        PasteState state;
        state.pasteText = text;
        state.retainFormat = App::instance().prefs().GetBoolean(QStringLiteral("retainFormat"));
        state.openParen = UtilityModule::convertText(QStringLiteral("("));
        state.closeParen = UtilityModule::convertText(QStringLiteral(")"));
        state.savedTextSelected = mField.TextSelected;
        if (mField.ScriptFormat)
            fitPasteToParagraphs(state);
        if (mField.ScriptFormat && state.retainFormat)
            fitPasteParentheses(state);
        insertPaste(state);
        applyPastedFormats(state);
        finishPaste(state);
    });
}

const CharacterFields& FieldClipboard::clampedRecord(int position) const
{
    return mField.characterFields(std::clamp(position, 0, mField.propsBound()));
}

void FieldClipboard::resetSelectionLines()
{
    mField.startline = mField.getLine(mField.SelStart);
    mField.endline = mField.getLine(mField.SelStart + mField.SelLength - 1);
}

void FieldClipboard::fitPasteToParagraphs(PasteState& state)
{
    using namespace CanvasFieldGlobals;
    // Step 0: the elements of the copied text proper.
    const int firstIndex = clipAddedCharacter ? static_cast<int>(clipAddedText.size()) : 0;
    if (!clipProps.isEmpty()) {
        state.pasteFirstElement =
            paragraphFormatKeptOn(clipProps[std::min(firstIndex, static_cast<int>(clipProps.size()) - 1)])
                .element;
        state.pasteLastElement = paragraphFormatKeptOn(clipProps.last()).element;
    }

    trimSelectionBreak(state);
    takeInBreakBefore(state);
    fitPasteEnds(state);
    takeInBreakAfter(state);

    // Step 7: the paragraph formats at both ends.
    const bool startsWithBreak = mField.TextSelected && mField.SelText.startsWith(paragraphEnd);
    state.startBreak =
        startsWithBreak ? mField.getLastBreak(mField.SelStart) : mField.getLastBreak(mField.SelStart - 1);
    state.start = ParagraphFormat::of(mField.paragraphFormatAt(mField.SelStart + (startsWithBreak ? 1 : 0)));
    if (mField.TextSelected) {
        state.end = ParagraphFormat::of(mField.paragraphFormatAt(mField.SelStart + mField.SelLength));
    }
}

// Step 1: a selection that begins with a break.
void FieldClipboard::trimSelectionBreak(PasteState& state)
{
    if (!state.retainFormat || !mField.TextSelected || !mField.SelText.startsWith(paragraphEnd))
        return;
    if (mField.SelLength == 1) {
        mField.SelText.clear();
        mField.SelLength = 0;
        mField.TextSelected = false;
        state.savedTextSelected = false;
        return;
    }
    if (state.pasteFirstElement != dialogueElement)
        return;
    const int lastElement = mField.paragraphElementAt(mField.SelStart + mField.SelLength);
    if (lastElement == parentheticalElement ||
        (lastElement == dialogueElement &&
         mField.paragraphElementAt(mField.SelStart + 1) == dialogueElement)) {
        const auto giveUpFirst = [&] {
            --mField.SelLength;
            ++mField.SelStart;
            mField.SelText.remove(0, 1);
        };
        giveUpFirst();
        if (lastElement == parentheticalElement && mField.SelText.startsWith(QLatin1Char('(')) &&
            mField.SelLength > 1)
            giveUpFirst();
        resetSelectionLines();
        // The caret's line and column follow the selection's new start.
        mField.caret().moveCaretBy(0);
        state.selectionTrimmed = true;
    }
}

// Step 2: taking in the break before the insertion point.
void FieldClipboard::takeInBreakBefore(PasteState& state)
{
    if (state.selectionTrimmed || !state.retainFormat || mField.SelStart - 1 <= 1 ||
        mField.SelStart > mField.EditableTextLength() || !clampedRecord(mField.SelStart - 1).isLineBreak ||
        state.pasteText.size() < 2)
        return;
    const int previous = mField.paragraphElementAt(mField.SelStart - 1);
    const int current = mField.paragraphElementAt(mField.SelStart);
    const bool takeIn = previous == state.pasteFirstElement || current != state.pasteFirstElement ||
                        ((previous == characterElement || previous == dialogueElement) &&
                         current == parentheticalElement && state.pasteFirstElement == parentheticalElement);
    if (takeIn && !(mField.FullContentMode && mField.isStepEnd(mField.SelStart - 1)) &&
        !keepsCopiedCueBelowDialogue(previous, current)) {
        mField.caret().moveCaretBy(-1);
        state.breakTakenIn = true;
        if (mField.TextSelected) {
            mField.SelText.prepend(paragraphEnd);
            ++mField.SelLength;
            resetSelectionLines();
        }
    }
}

void FieldClipboard::fitPasteEnds(PasteState& state)
{
    using namespace CanvasFieldGlobals;
    // Step 3: whether an existing break stands in for the text's leading break.
    if (state.pasteText.startsWith(paragraphEnd) && state.pasteText.size() >= 2) {
        if (mField.SelStart == 1) {
            state.leadingBreakDropped = true;
            state.leadingBreakPos = 1;
        } else if (mField.FullContentMode && !mField.TextSelected && mField.SelStart - 1 > 0 &&
                   mField.isStepEnd(mField.SelStart - 1)) {
            state.leadingBreakDropped = true;
            state.leadingBreakPos = mField.SelStart - 1;
        }
    }

    // Step 4: the trailing break.
    if (state.pasteText.endsWith(paragraphEnd) &&
        (state.retainFormat || mField.SelStart > mField.EditableTextLength() ||
         mField.charAt(mField.SelStart) == paragraphEnd)) {
        state.pasteText.chop(1);
        if (clipProps.size() > 1)
            state.pasteLastElement = paragraphFormatKeptOn(clipProps[clipProps.size() - 2]).element;
    }

    // Step 5: the leading cut.
    if (state.leadingBreakDropped) {
        state.pasteText.remove(0, 1);
        state.clipStart = 1;
    }
}

// Step 6: the break just after the insertion point. While an existing break stands in for the
// leading one the insertion point stays, or undo would restore that break's format elsewhere.
void FieldClipboard::takeInBreakAfter(PasteState& state)
{
    if (mField.TextSelected || !state.retainFormat || state.leadingBreakPos != 0)
        return;
    const bool nextParagraphFits = mField.paragraphElementAt(mField.SelStart) != state.pasteFirstElement &&
                                   mField.SelStart + 1 <= mField.EditableTextLength() &&
                                   mField.charAt(mField.SelStart) == paragraphEnd &&
                                   mField.paragraphElementAt(mField.SelStart + 1) == state.pasteFirstElement;
    if (nextParagraphFits) {
        if (!(mField.FullContentMode && mField.isStepEnd(mField.SelStart)))
            mField.caret().moveCaretBy(1);
    } else if (mField.SelStart <= mField.EditableTextLength() &&
               mField.charAt(mField.SelStart) == paragraphEnd &&
               mField.paragraphElementAt(mField.SelStart + 1) == state.pasteLastElement) {
        mField.SelLength = 1;
        mField.SelText = QString(paragraphEnd);
        mField.TextSelected = true;
        state.breakAfterSelected = true;
    }
}

void FieldClipboard::insertPaste(PasteState& state)
{
    if (mField.ScriptFormat)
        fitPasteToScript(state);
    widenForSmartReplace();

    mField.scenes().steps().saveStepMarkers(state.speakerProps ? &*state.speakerProps : nullptr);
    if (mField.scenes().steps().hasStepEndMarkers())
        takeStepTail(state);

    state.savedSelStart = mField.SelStart;
    if (mField.Undoable)
        beginPasteUndo(state);
    if (state.leadingBreakPos > 0)
        findClipBreak(state);
    countPastedRange(state);
    addPastedText(state.pasteText);
    settlePastedSpaces(state);
    state.firstClipIndex += state.clipStart;
}

void FieldClipboard::fitPasteToScript(PasteState& state)
{
    using namespace CanvasFieldGlobals;
    if (state.appendBreak)
        state.pasteText += paragraphEnd;
    state.multiStep = mField.multiStepSelection();
    if (state.retainFormat) {
        repeatCueAndSplitParenthetical(state);
        return;
    }
    // What the copy put around the copied text stays behind.
    if (!clipAddedText.isEmpty()) {
        const int added = static_cast<int>(clipAddedText.size()) - (state.leadingBreakDropped ? 1 : 0);
        state.pasteText.remove(0, added);
        state.clipStart += added;
    }
    if (clipAddedRightBracket)
        state.pasteText.chop(1);
}

// Smart replace takes one space on each side of the selection along.
void FieldClipboard::widenForSmartReplace()
{
    if (!mField.TextSelected || !mField.SmartReplace)
        return;
    if (mField.SelStart + mField.SelLength <= mField.EditableTextLength() &&
        mField.charAt(mField.SelStart + mField.SelLength) == QLatin1Char(' ')) {
        ++mField.SelLength;
        mField.SelText += QLatin1Char(' ');
    }
    if (mField.SelStart - 1 >= 1 && mField.charAt(mField.SelStart - 1) == QLatin1Char(' ')) {
        --mField.SelStart;
        ++mField.SelLength;
        mField.SelText.prepend(QLatin1Char(' '));
    }
}

void FieldClipboard::beginPasteUndo(PasteState& state)
{
    state.undoAction = mField.undo().textChange(
        mField.SelStart, mField.TextSelected ? mField.SelText : QString(), state.pasteText);
    // A copying drag drops through the paste, but the writer did a copy.
    state.undoAction->menuText = dragCopying ? QStringLiteral("Copy") : QStringLiteral("Paste");
    state.undoAction->isSelected =
        (state.charBeforeSelected || state.breakAfterSelected) ? false : mField.TextSelected;
    if (mField.TextSelected)
        appendFormatCopies(state.undoAction->oldStyle, mField, mField.SelStart, mField.SelLength);
    mField.undo().keepFollowerOfStart(*state.undoAction,
                                      mField.SelStart + (mField.TextSelected ? mField.SelLength : 0));
}

void FieldClipboard::findClipBreak(PasteState& state)
{
    using namespace CanvasFieldGlobals;
    int clipBreakIndex = 0;
    if (state.clipStart >= 2) {
        for (int k = 0; k < clipProps.size(); ++k) {
            if (clipProps[k].isLineBreak && (k > 0 || state.savedSelStart == 1)) {
                clipBreakIndex = k;
                break;
            }
        }
    }
    if (clipBreakIndex < clipProps.size())
        state.clipBreak = ParagraphFormat::of(paragraphFormatKeptOn(clipProps[clipBreakIndex]));
}

void FieldClipboard::countPastedRange(PasteState& state)
{
    state.lastClipIndex = static_cast<int>(state.pasteText.size()) + state.clipStart - 1;
    if (!mField.scenes().steps().hasStepEndMarkers()) {
        if (state.appendBreak)
            --state.lastClipIndex;
        state.lastClipIndex -= static_cast<int>(state.speakerText.size());
    }
    if (state.openParenAppended)
        --state.lastClipIndex;
    state.targetPos = mField.SelStart;
    if (state.closeParenPrepended) {
        --state.lastClipIndex;
        ++state.targetPos;
    }
    if (state.openParenAppended || mField.scenes().steps().hasStepEndMarkers())
        mField.editing().NoSpaceAfter = true;
}

void FieldClipboard::addPastedText(const QString& text)
{
    if (mField.scenes().steps().hasStepEndMarkers()) {
        mField.editPass().noRenderAction = true;
        mField.addText(text);
        mField.DeselectText();
    } else {
        // The paste ends by laying out and drawing the field with the pasted formats in place: a layout
        // or a picture of the text before them would only be made again, so only the caret's state
        // follows the deselection.
        mField.editing().addTextUnlaid(text);
        mField.caret().dropSelectionQuietly();
        if (!mField.editPass().dataChange) {
            mField.caret().cursorOn = mField.editPass().ForceDraw && !mField.ReadOnly;
            if (mField.caret().cursorOn) {
                mField.editPass().ForceDraw = false;
                mField.caret().timercounter = 200;
            }
        }
    }
}

// The spaces smart spacing added or removed at the paste's ends, in its undo record and range.
void FieldClipboard::settlePastedSpaces(PasteState& state)
{
    if (mField.editing().addbefore) {
        if (state.undoAction)
            state.undoAction->newContents =
                QString(QLatin1Char(' ') + state.undoAction->newContents.toString());
        ++state.targetPos;
    }
    if (mField.editing().removebefore) {
        if (state.undoAction)
            state.undoAction->newContents = state.undoAction->newContents.toString().mid(1);
        mField.editing().removebefore = false;
        ++state.firstClipIndex;
    }
    if (mField.editing().removeafter) {
        if (state.undoAction)
            state.undoAction->newContents = state.undoAction->newContents.toString().chopped(1);
        mField.editing().removeafter = false;
        --state.lastClipIndex;
    }
}

// The end of the pasted text that follows the step markers put back behind it: the repeated cue and
// the reopening bracket.
void FieldClipboard::takeStepTail(PasteState& state)
{
    QString& text = state.pasteText;
    const QString reopening = QString(paragraphEnd) + state.openParen;
    const auto chopBreak = [&] {
        if (text.endsWith(paragraphEnd))
            text.chop(1);
    };
    if (state.speakerText.isEmpty()) {
        if (text.endsWith(paragraphEnd)) {
            text.chop(1);
        } else if (text.endsWith(reopening)) {
            text.chop(reopening.size());
            state.stepTailText = state.openParen;
        }
        return;
    }
    const auto cue = state.speakerText.size();
    if (text.endsWith(paragraphEnd)) {
        text.chop(cue);
        chopBreak();
        state.stepTailText = state.speakerText;
    } else if (text.endsWith(reopening)) {
        text.chop(cue + 1);
        chopBreak();
        state.stepTailText = state.speakerText;
        if (!state.speakerText.endsWith(paragraphEnd))
            state.stepTailText += paragraphEnd;
        state.stepTailText += state.openParen;
    }
    state.stepTailProps =
        PasteState::paragraphRecord(mField.paragraphs().at(mField.SelStart + mField.SelLength).format, true);
}

namespace {

// A pasted record takes its copy's styles and, where the paragraph rule lets it, its paragraph format; a
// single-line field's records take no paragraph format at all.
void takeClipFormat(charProps& r, const charProps& c, bool firstOfClip, int position, bool retainFormat,
                    bool singleLine)
{
    const bool paragraphRule = retainFormat || position > 1 || c.isLineBreak;
    const bool takesElement = (!firstOfClip || r.isLineBreak) && paragraphRule;
    if (singleLine) {
        if (takesElement)
            r.setElement(paragraphFormatKeptOn(c).element);
        r.setAlignment(0);
        r.setSpacebefore(0);
        r.setLinespacing(0);
        r.setLM(noIndent);
        r.setRM(noIndent);
    } else if (paragraphRule) {
        // The copy's paragraph format in one step, the record's own element kept where the rule keeps it.
        const CharFormats::Index copied = c.sharedFormats();
        r.setSharedFormats(takesElement ? copied
                                        : CharFormats::withElement(copied, paragraphFormatKeptOn(r).element));
    }
    CharacterStyle::copy(r, c);
    r.isLineBreak = position == 1 || c.isLineBreak;
}

} // namespace

void FieldClipboard::applyPastedFormats(PasteState& state)
{
    RecordEdits edits(mField);
    const QList<charProps>& clip = CanvasFieldGlobals::clipProps;
    const bool singleLine = !mField.Multiline && !mField.PageView;
    const int lastIndex = std::min(state.lastClipIndex, static_cast<int>(clip.size()) - 1);
    // The pasted records are written a run of the store at a time: a whole script's worth per paste.
    int i = state.firstClipIndex;
    int j = state.targetPos;
    const int lastTarget = std::min(j + lastIndex - i, mField.propsBound());
    while (j <= lastTarget) {
        for (charProps& r : edits.madeRun(j, lastTarget)) {
            takeClipFormat(r, clip[i], i == state.firstClipIndex, j, state.retainFormat, singleLine);
            ++i;
            ++j;
        }
    }
    state.targetPos = j;

    const auto plainStyle = [this, &edits](int position) {
        if (position < 1 || position > mField.propsBound())
            return;
        CharacterFields& record = edits[position];
        record.bold = record.italic = record.underline = record.strikeout = record.hasStyle = false;
        record.textcolor = mField.TextColor;
    };
    if (state.appendBreak && !mField.scenes().steps().hasStepEndMarkers() && j <= mField.propsBound()) {
        if (!state.speakerText.isEmpty() && state.speakerProps) {
            ParagraphFormat cue = ParagraphFormat::of(paragraphFormatKeptOn(*state.speakerProps));
            cue.element = 3;
            cue.applyTo(edits.paragraphRecord(j));
            const int plainEnd =
                j + static_cast<int>(state.speakerText.size()) + (state.openParenAppended ? 1 : 0);
            for (int p = j; p <= plainEnd; ++p)
                plainStyle(p);
        } else if (state.openParenAppended) {
            plainStyle(j + 1);
        }
        const int p = j + static_cast<int>(state.speakerText.size());
        if (p <= mField.propsBound())
            (state.savedTextSelected ? state.end : state.start).applyTo(edits.paragraphRecord(p));
    }
    if (state.closeParenPrepended)
        plainStyle(state.savedSelStart);

    if (state.leadingBreakPos > 0 && state.retainFormat && state.leadingBreakPos <= mField.propsBound())
        formatLeadingBreak(state);

    const int appliedSpan = state.lastClipIndex - state.firstClipIndex;
    const int p = mField.SelStart - appliedSpan - 1;
    if (p >= 1 && p <= mField.propsBound() && mField.charAt(p) != paragraphEnd)
        edits[p].isLineBreak = false;
}

// The break that stands in for the dropped leading one takes the copied paragraph's format. A step's end
// marker stands in front of the pasted text, outside what the record replaces, so the record carries the
// marker's change; record 1, where the paste opens the text, is the pasted text's own first record.
void FieldClipboard::formatLeadingBreak(PasteState& state)
{
    ChangeAction* record = state.undoAction.get();
    const bool inFront = record && state.leadingBreakPos == record->pos - 1;
    const CharFormats::Index before = inFront ? mField.paragraphFormatIndexAt(record->pos) : 0;
    state.clipBreak.applyTo(RecordEdits(mField).paragraphRecord(state.leadingBreakPos));
    if (inFront)
        record->paragraphFormats.append({record->pos, before, mField.paragraphFormatIndexAt(record->pos)});
}

void FieldClipboard::finishPaste(PasteState& state)
{
    RecordEdits edits(mField);
    if (mField.propsBound() >= 1) {
        edits[1].isLineBreak = true;
        // Record 1 formats a paragraph whether or not an emptied first one comes before it: it is the
        // record that must carry margins.
        const ParagraphTable& paragraphs = mField.paragraphs();
        const CharFormats::Entry& first =
            CharFormats::at(paragraphs[paragraphs[0].formatRecord == 1 ? 0 : 1].format);
        if (first.LM.isEmpty() || first.RM.isEmpty()) {
            edits.paragraphRecord(1).setLM(noIndent);
            edits.paragraphRecord(1).setRM(noIndent);
        }
        if (mField.PageView && !mField.Multiline)
            edits.paragraphRecord(1).setAlignment(0);
    }
    if (mField.editing().addafter && mField.SelStart - 1 <= mField.EditableTextLength() &&
        mField.SelStart - 2 >= 1 && !mField.characterFields(mField.SelStart - 2).underline &&
        mField.characterFields(mField.SelStart - 1).underline)
        plainSmartSpace(edits[mField.SelStart - 1], mField.TextColor);
    if (mField.editing().addbefore && state.savedSelStart >= 1 &&
        mField.propsBound() >= state.savedSelStart + 1 &&
        mField.charAt(state.savedSelStart) == QLatin1Char(' ') &&
        mField.characterFields(state.savedSelStart).underline &&
        !mField.characterFields(state.savedSelStart + 1).underline)
        plainSmartSpace(edits[state.savedSelStart], mField.TextColor);

    const bool endsInBracket =
        state.pasteText.endsWith(QLatin1Char(')')) && state.pasteLastElement == parentheticalElement;
    int caretTarget = 0;
    if (mField.scenes().steps().hasStepEndMarkers())
        caretTarget = endsInBracket && mField.SelStart - 1 >= 1 ? mField.SelStart - 1 : mField.SelStart;
    else
        showPastedText(state, endsInBracket);

    if (ChangeAction* record = state.undoAction.get()) {
        if (mField.editing().addafter)
            record->newContents = QString(record->newContents.toString() + QLatin1Char(' '));
        // The copies are the field's records as the paste left them, so that Redo gives back what the
        // writer saw: the break standing in for a dropped leading one may be the appended break too.
        appendFormatCopies(record->newStyle, mField, record->pos,
                           static_cast<int>(record->newContents.toString().size()));
        if (!mField.scenes().steps().hasStepEndMarkers()) {
            record->oldStartPos = mField.SelStart + mField.SelLength;
            record->newStartPos = state.savedSelStart + mField.SelLength;
        }
    }
    if (mField.scenes().steps().hasStepEndMarkers() && state.end.element == parentheticalElement &&
        !state.stepTailText.isEmpty() && state.stepTailText.endsWith(state.openParen))
        mField.editing().NoSpaceAfter = true;
    mField.scenes().steps().addStepMarkers(state.undoAction, true, true, state.stepTailText, caretTarget,
                                           static_cast<int>(state.speakerText.size()),
                                           state.stepTailProps ? &*state.stepTailProps : nullptr);
    mField.scenes().steps().clearStepMarkers();
    if (state.undoAction) {
        if (UndoStack* stack = mField.undo().undoStack())
            stack->Record(state.undoAction, QString());
    }
    if ((mField.ScriptFormat && (mField.sceneNumberLeft || mField.sceneNumberRight)) ||
        mField.FullContentMode)
        mField.editPass().deferWholeRedraw();
}

// The pasted paragraphs laid out and drawn, the typing style taken from before the caret, and the caret
// put back in front of what the paste added behind the copy (the repeated cue, the reopening bracket).
void FieldClipboard::showPastedText(const PasteState& state, bool endsInBracket)
{
    if (mField.SelStart - 1 >= 1 && mField.SelStart - 1 <= mField.propsBound() &&
        mField.characterFields(mField.SelStart - 1).hasStyle) {
        const CharacterFields& before = mField.characterFields(mField.SelStart - 1);
        mField.SelBold = mField.lastbold = before.bold;
        mField.SelUnderline = mField.lastunderline = before.underline;
        mField.SelItalic = mField.lastitalic = before.italic;
        mField.SelColor = mField.lastcolor = before.textcolor;
        mField.SelStrikeOut = mField.laststrikeout = before.strikeout;
        Q_EMIT mField.SelChange();
    }
    mField.currentline = mField.getLine(state.savedSelStart);
    int inserted = static_cast<int>(state.pasteText.size());
    if (mField.editing().addbefore) {
        ++inserted;
        mField.editing().addbefore = false;
    }
    mField.wrapText(QString(), false, mField.getBreakAfter(state.savedSelStart + inserted));
    if (endsInBracket && mField.SelStart - 1 >= 1) {
        --mField.SelStart;
    } else if (state.pasteText.endsWith(QStringLiteral(")\r")) &&
               state.pasteLastElement == parentheticalElement && mField.SelStart - 2 >= 1) {
        mField.SelStart -= 2;
    } else if (state.appendBreak) {
        const int cue = static_cast<int>(state.speakerText.size());
        if (cue > 0 && mField.SelStart - cue - 1 >= 1)
            mField.SelStart -= cue + 1;
        if (state.openParenAppended && mField.SelStart - 1 >= 1)
            --mField.SelStart;
    }
    mField.currentline = mField.getLine(mField.SelStart);
    mField.caret().setCharPos();
    mField.renderer().renderText(true);
    mField.viewport().scrollCheck(0);
    mField.ForcesetStyle = true;
    mField.caret().setCaret();
    mField.SetPic();
}
