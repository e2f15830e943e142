/*
 * Pastes text into the field along with the formats kept beside it in clipProps. One PasteState
 * passes through the stages: selection and text are fitted to the surrounding paragraphs, the text
 * goes in, the clip's records are laid over the new positions, and caret, layout and undo record
 * are settled last. Field positions count from 1 and clip indexes from 0, so a cut at the front of
 * the text must move the clip index too. A break's record carries the format of the paragraph it
 * begins, so taking in or giving up a break decides which format survives.
 */
#include "app/App.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CharacterStyle.h"
#include "editor/PasteState.h"
#include "platform/FailureTrail.h"
#include "undo/FormatCopy.h"
#include "undo/UndoStack.h"

namespace {

constexpr QChar paragraphEnd(u'\r');
constexpr int parentheticalElement = 4;
constexpr int dialogueElement = 5;
const QString noIndent = QStringLiteral("0.00");

// Format copies of count records from a position on, written in place a run of the store at a time: a
// whole script's worth of records is copied twice per paste. Positions outside the records give new ones.
void appendFormatCopies(QList<charProps>& copies, CanvasField& field, int from, int count)
{
    const qsizetype first = copies.size();
    // Reserved first: a resize alone would grow the list's block by its growth rule, past the records.
    copies.reserve(first + std::max(count, 0));
    // Slots that get no record below keep a new charProps, so the list always grows by exactly
    // count. With from 0 and count 3, slot 0 stays new and slots 1 and 2 take records 1 and 2.
    copies.resize(first + std::max(count, 0));
    const int last = std::min(from + count - 1, field.propsBound());
    for (int p = std::max(from, 1); p <= last;) {
        // A run may stop short of last, so the loop asks again from the position after it.
        const std::span<charProps> run = field.props.settledRun(p, last);
        charProps* copy = copies.data() + first + (p - from);
        for (const charProps& record : run) {
            *copy = record;
            clearBeyondFormat(*copy++);
        }
        p += static_cast<int>(run.size());
    }
}

// A smart space keeps no underline its neighbour in the paste does not have, and no style left empty.
void plainSmartSpace(charProps& space, ColorValue fieldColour)
{
    space.underline = false;
    // The colour counts as a style of its own: a space in another colour than the field's keeps
    // hasStyle even with all four flags off.
    if (!space.bold && !space.italic && !space.strikeout && space.textcolor == fieldColour)
        space.hasStyle = false;
}

} // namespace

void CanvasField::PasteStyled(const QString& text)
{
    withTrail("CanvasField.PasteStyled", [&] {
        // An empty paste leaves the selection alone instead of deleting it.
        if (text.isEmpty())
            return;
        PasteState state;
        state.pasteText = text;
        state.retainFormat = App::instance().prefs().GetBoolean(QStringLiteral("retainFormat"));
        state.openParen = UtilityModule::convertText(QStringLiteral("("));
        state.closeParen = UtilityModule::convertText(QStringLiteral(")"));
        // Remembered now because inserting the text drops the selection, while applyPastedFormats
        // and finishPaste still have to choose between the end and the start format.
        state.savedTextSelected = TextSelected;
        if (ScriptFormat)
            fitPasteToParagraphs(state);
        if (ScriptFormat && state.retainFormat)
            fitPasteParentheses(state);
        // The order is fixed: the formats need the positions the insertion yields, and finishPaste
        // copies the finished formats into the undo record.
        insertPaste(state);
        applyPastedFormats(state);
        finishPaste(state);
    });
}

const charProps& CanvasField::clampedRecord(int position) const
{
    // A position outside the records gets the nearest one, so callers can look one place before or
    // after the text without a range test.
    return props[std::clamp(position, 0, propsBound())];
}

// To be called after each change of SelStart or SelLength. The last selected character is at
// SelStart + SelLength - 1, so start 5 with length 3 ends at 7.
void CanvasField::resetSelectionLines()
{
    startline = getLine(SelStart);
    endline = getLine(SelStart + SelLength - 1);
}

void CanvasField::fitPasteToParagraphs(PasteState& state)
{
    using namespace CanvasFieldGlobals;
    // Step 0: the elements of the copied text proper.
    const int firstIndex = clipAddedCharacter ? static_cast<int>(clipAddedText.size()) : 0;
    // Characters the copy added in front are skipped when reading the first element: with three
    // added, record 3 is read, or the last one if the clip is shorter. An empty clip leaves both
    // elements at their PasteState defaults.
    if (!clipProps.isEmpty()) {
        state.pasteFirstElement =
            clipProps[std::min(firstIndex, static_cast<int>(clipProps.size()) - 1)].element();
        state.pasteLastElement = clipProps.last().element();
    }

    // The steps build on each other. Trimming bars the next step from taking the same break back,
    // and fitPasteEnds settles pasteLastElement and leadingBreakPos, which takeInBreakAfter reads.
    // The formats are read last, since the earlier steps can move SelStart.
    trimSelectionBreak(state);
    takeInBreakBefore(state);
    fitPasteEnds(state);
    takeInBreakAfter(state);

    // Step 7: the paragraph formats at both ends.
    state.startBreak = (TextSelected && SelText.startsWith(paragraphEnd)) ? getLastBreak(SelStart)
                                                                          : getLastBreak(SelStart - 1);
    state.start = ParagraphFormat::of(props[state.startBreak]);
    if (TextSelected) {
        state.endBreak = getLastBreak(SelStart + SelLength - 1);
        state.end = ParagraphFormat::of(props[state.endBreak]);
    }
}

// Step 1: a selection that begins with a break.
void CanvasField::trimSelectionBreak(PasteState& state)
{
    if (!state.retainFormat || !TextSelected || !SelText.startsWith(paragraphEnd))
        return;
    // With nothing but a break selected, the selection is given up and the paste becomes a plain
    // insertion. savedTextSelected is cleared as well, so that later stages use the start format.
    if (SelLength == 1) {
        SelText.clear();
        SelLength = 0;
        TextSelected = false;
        state.savedTextSelected = false;
        return;
    }
    if (state.pasteFirstElement != dialogueElement)
        return;
    const int lastBreak = getLastBreak(SelStart + SelLength - 1);
    const int lastElement = props[lastBreak].element();
    if (lastElement == parentheticalElement ||
        (lastElement == dialogueElement && clampedRecord(SelStart).element() == dialogueElement)) {
        // Text, start and length change together so that they go on describing the same range. For
        // "\r(soft" at 10, length 6, the first call gives start 11 and length 5, the second start
        // 12 and length 4.
        const auto giveUpFirst = [&] {
            --SelLength;
            ++SelStart;
            SelText.remove(0, 1);
        };
        giveUpFirst();
        // The opening bracket stays in the field with its paragraph. The length test keeps at
        // least one character selected.
        if (lastElement == parentheticalElement && SelText.startsWith(QLatin1Char('(')) && SelLength > 1)
            giveUpFirst();
        resetSelectionLines();
        movePasteCaret(SelStart);
        // The break just given up now lies directly before SelStart, where takeInBreakBefore would
        // otherwise take it in again.
        state.selectionTrimmed = true;
    }
}

// Step 2: taking in the break before the insertion point.
void CanvasField::takeInBreakBefore(const PasteState& state)
{
    // The insertion point must be at 3 or later, inside the text and right behind a break. A paste
    // of one character does not qualify.
    if (state.selectionTrimmed || !state.retainFormat || SelStart - 1 <= 1 ||
        SelStart > EditableTextLength() || !clampedRecord(SelStart - 1).isLineBreak ||
        state.pasteText.size() < 2)
        return;
    // The element before the break is compared with the one the break itself begins, to see which
    // of the two paragraphs the paste should join.
    const int previous = props[getLastBreak(SelStart - 2)].element();
    const int current = props[SelStart - 1].element();
    const bool takeIn = previous == state.pasteFirstElement || current != state.pasteFirstElement ||
                        ((previous == 3 || previous == dialogueElement) && current == parentheticalElement &&
                         state.pasteFirstElement == parentheticalElement);
    // A break that ends a step is left in place in full content mode, whatever the elements say.
    if (takeIn && !(FullContentMode && isStepEnd(SelStart - 1))) {
        movePasteCaret(SelStart - 1);
        if (TextSelected) {
            SelText.prepend(paragraphEnd);
            ++SelLength;
            resetSelectionLines();
        }
    }
}

void CanvasField::fitPasteEnds(PasteState& state)
{
    using namespace CanvasFieldGlobals;
    // Step 3: whether an existing break stands in for the text's leading break.
    if (state.pasteText.startsWith(paragraphEnd) && state.pasteText.size() >= 2) {
        // Nothing precedes position 1, so the paste's own leading break is dropped and record 1
        // later takes the clip's break format in its stead.
        if (SelStart == 1) {
            state.leadingBreakDropped = true;
            state.leadingBreakPos = 1;
        } else if (FullContentMode && !TextSelected && SelStart - 1 > 0 && isStepEnd(SelStart - 1)) {
            // Here the step's closing break already separates the paragraphs, and a second one
            // would leave an empty paragraph between them.
            state.leadingBreakDropped = true;
            state.leadingBreakPos = SelStart - 1;
        }
    }

    // Step 4: the trailing break.
    if (state.pasteText.endsWith(paragraphEnd) &&
        (state.retainFormat || SelStart > EditableTextLength() || charAt(SelStart) == paragraphEnd)) {
        // The last clip record belonged to the break that goes here, so the one before it now
        // gives the last element.
        state.pasteText.chop(1);
        if (clipProps.size() > 1)
            state.pasteLastElement = clipProps[clipProps.size() - 2].element();
    }

    // Step 5: the leading cut.
    if (state.leadingBreakDropped) {
        // clipStart follows the cut: "\rab" becomes "ab", and its first character pairs with clip
        // record 1 instead of 0.
        state.pasteText.remove(0, 1);
        state.clipStart = 1;
    }
}

// Step 6: the break just after the insertion point. While an existing break stands in for the
// leading one the insertion point stays, or undo would restore that break's format elsewhere.
void CanvasField::takeInBreakAfter(PasteState& state)
{
    if (TextSelected || !state.retainFormat || state.leadingBreakPos != 0)
        return;
    // True when the paste does not match the paragraph it stands in but does match the next one.
    // The insertion point then moves past the break and the text joins that next paragraph.
    const bool nextParagraphFits = props[getLastBreak(SelStart - 1)].element() != state.pasteFirstElement &&
                                   SelStart + 1 <= EditableTextLength() && charAt(SelStart) == paragraphEnd &&
                                   props[SelStart].element() == state.pasteFirstElement;
    if (nextParagraphFits) {
        if (!(FullContentMode && isStepEnd(SelStart)))
            movePasteCaret(SelStart + 1);
    } else if (SelStart <= EditableTextLength() && charAt(SelStart) == paragraphEnd &&
               props[SelStart].element() == state.pasteLastElement) {
        // The paste replaces the following break by way of a one-character selection.
        // breakAfterSelected marks it as not made by the user, so the undo record does not count
        // it as selected.
        SelLength = 1;
        SelText = QString(paragraphEnd);
        TextSelected = true;
        state.breakAfterSelected = true;
    }
}

void CanvasField::insertPaste(PasteState& state)
{
    if (ScriptFormat)
        fitPasteToScript(state);
    widenForSmartReplace();

    // Markers are saved while the old text and its positions still stand, before addPastedText
    // replaces the selection.
    saveStepMarkers(state.speakerProps ? &*state.speakerProps : nullptr);
    if (hasStepEndMarkers())
        takeStepTail(state);

    // Taken after the widening, so it names the place where the new text really begins.
    state.savedSelStart = SelStart;
    if (Undoable)
        beginPasteUndo(state);
    if (state.leadingBreakPos > 0)
        findClipBreak(state);
    // Counted before the insertion, since targetPos starts from the SelStart the text is put at.
    countPastedRange(state);
    addPastedText(state.pasteText);
    settlePastedSpaces(state);
    // Added to what settlePastedSpaces has counted: a dropped leading break and a removed leading
    // space together start the clip at index 2.
    state.firstClipIndex += state.clipStart;
}

void CanvasField::fitPasteToScript(PasteState& state)
{
    using namespace CanvasFieldGlobals;
    if (state.appendBreak)
        state.pasteText += paragraphEnd;
    state.multiStep = multiStepSelection();
    if (state.retainFormat) {
        repeatCueAndSplitParenthetical(state);
        return;
    }
    // What the copy put around the copied text stays behind.
    if (!clipAddedText.isEmpty()) {
        // A dropped leading break is already gone from the text and counted in clipStart. With
        // three added characters, two more are cut here and clipStart goes from 1 to 3.
        const int added = static_cast<int>(clipAddedText.size()) - (state.leadingBreakDropped ? 1 : 0);
        state.pasteText.remove(0, added);
        state.clipStart += added;
    }
    if (clipAddedRightBracket)
        state.pasteText.chop(1);
}

// Smart replace takes one space on each side of the selection along.
void CanvasField::widenForSmartReplace()
{
    if (!TextSelected || !SmartReplace)
        return;
    // The far side comes first, while SelStart still stands. In "a word b" with "word" selected,
    // start 3 and length 4 become length 5, then start 2 and length 6.
    if (SelStart + SelLength <= EditableTextLength() && charAt(SelStart + SelLength) == QLatin1Char(' ')) {
        ++SelLength;
        SelText += QLatin1Char(' ');
    }
    if (SelStart - 1 >= 1 && charAt(SelStart - 1) == QLatin1Char(' ')) {
        --SelStart;
        ++SelLength;
        SelText.prepend(QLatin1Char(' '));
    }
}

void CanvasField::beginPasteUndo(PasteState& state)
{
    state.undoAction =
        std::make_shared<ChangeAction>(this, SelStart, TextSelected ? SelText : QString(), state.pasteText);
    // A copying drag drops through the paste, but the writer did a copy.
    state.undoAction->menuText = dragCopying ? QStringLiteral("Copy") : QStringLiteral("Paste");
    state.undoAction->isSelected =
        (state.charBeforeSelected || state.breakAfterSelected) ? false : TextSelected;
    // The old formats have to be copied before the insertion overwrites them. Without a selection
    // the list stays empty.
    if (TextSelected)
        appendFormatCopies(state.undoAction->oldStyle, *this, SelStart, SelLength);
}

void CanvasField::findClipBreak(PasteState& state)
{
    using namespace CanvasFieldGlobals;
    int clipBreakIndex = 0;
    // With more than the break cut from the front, the first real break in the clip is looked for.
    // Record 0 counts only when pasting at position 1, and it is also the fallback when no break
    // is found.
    if (state.clipStart >= 2) {
        for (int k = 0; k < clipProps.size(); ++k) {
            if (clipProps[k].isLineBreak && (k > 0 || state.savedSelStart == 1)) {
                clipBreakIndex = k;
                break;
            }
        }
    }
    if (clipBreakIndex < clipProps.size())
        state.clipBreak = ParagraphFormat::of(clipProps[clipBreakIndex]);
}

void CanvasField::countPastedRange(PasteState& state)
{
    // The index of the last clip record that has a character in the text: "abc" with clipStart 1
    // gives 3 + 1 - 1 = 3. Characters added by the paste have no clip record and are taken off
    // below.
    state.lastClipIndex = static_cast<int>(state.pasteText.size()) + state.clipStart - 1;
    // With step markers, takeStepTail has already cut the appended break and cue from the text, so
    // they must not be subtracted twice.
    if (!hasStepEndMarkers()) {
        if (state.appendBreak)
            --state.lastClipIndex;
        state.lastClipIndex -= static_cast<int>(state.speakerText.size());
    }
    if (state.openParenAppended)
        --state.lastClipIndex;
    state.targetPos = SelStart;
    // The bracket put in front takes the first position, so the clip's records start one place
    // later.
    if (state.closeParenPrepended) {
        --state.lastClipIndex;
        ++state.targetPos;
    }
    if (state.openParenAppended || hasStepEndMarkers())
        mEditing.NoSpaceAfter = true;
}

void CanvasField::addPastedText(const QString& text)
{
    if (hasStepEndMarkers()) {
        noRenderAction = true;
        addText(text);
        DeselectText();
    } else {
        // The paste ends by laying out and drawing the field with the pasted formats in place: a layout
        // or a picture of the text before them would only be made again, so only the caret's state
        // follows the deselection.
        mEditing.addTextUnlaid(text);
        dropSelectionQuietly();
        if (!dataChange) {
            cursorOn = ForceDraw && !ReadOnly;
            if (cursorOn) {
                ForceDraw = false;
                timercounter = 200;
            }
        }
    }
}

// The spaces smart spacing added or removed at the paste's ends, in its undo record and range.
void CanvasField::settlePastedSpaces(PasteState& state)
{
    // The undo text must match what really went in, because finishPaste takes its length as the
    // number of formats to copy. addbefore stays set here, as finishPaste still reads it.
    if (mEditing.addbefore) {
        if (state.undoAction)
            state.undoAction->newContents =
                QString(QLatin1Char(' ') + state.undoAction->newContents.toString());
        ++state.targetPos;
    }
    if (mEditing.removebefore) {
        if (state.undoAction)
            state.undoAction->newContents = state.undoAction->newContents.toString().mid(1);
        mEditing.removebefore = false;
        // The removed space was the paste's first character, so its clip record is passed over.
        ++state.firstClipIndex;
    }
    if (mEditing.removeafter) {
        if (state.undoAction)
            state.undoAction->newContents = state.undoAction->newContents.toString().chopped(1);
        mEditing.removeafter = false;
        --state.lastClipIndex;
    }
}

// The end of the pasted text that follows the step markers put back behind it: the repeated cue and
// the reopening bracket.
void CanvasField::takeStepTail(PasteState& state)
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
        // With the cue "ANN\r", the text "abc\rANN\r(" loses five characters and then the break
        // left at its end. That leaves "abc", and the tail becomes "ANN\r(".
        text.chop(cue + 1);
        chopBreak();
        state.stepTailText = state.speakerText;
        if (!state.speakerText.endsWith(paragraphEnd))
            state.stepTailText += paragraphEnd;
        state.stepTailText += state.openParen;
    }
    state.endBreak = getLastBreak(SelStart + SelLength - 1);
    state.stepTailProps = PasteState::paragraphRecord(props[state.endBreak], true);
}

namespace {

// A pasted record takes its copy's styles and, where the paragraph rule lets it, its paragraph format; a
// single-line field's records take no paragraph format at all.
void takeClipFormat(charProps& r, const charProps& c, bool firstOfClip, int position, bool retainFormat,
                    bool singleLine)
{
    // False only for position 1 when formats are not retained and the copy is no break: that
    // record keeps its own paragraph format.
    const bool paragraphRule = retainFormat || position > 1 || c.isLineBreak;
    // The first pasted record takes the clip's element only where it is a break already. This has
    // to be read before isLineBreak is overwritten at the end.
    const bool takesElement = (!firstOfClip || r.isLineBreak) && paragraphRule;
    if (singleLine) {
        if (takesElement)
            r.setElement(c.element());
        r.setAlignment(0);
        r.setSpacebefore(0);
        r.setLinespacing(0);
        r.setLM(noIndent);
        r.setRM(noIndent);
    } else if (paragraphRule) {
        // The copy's paragraph format in one step, the record's own element kept where the rule keeps it.
        const int element = takesElement ? c.element() : r.element();
        r.setSharedFormats(c.sharedFormats());
        r.setElement(element);
    }
    CharacterStyle::copy(r, c);
    r.isLineBreak = position == 1 || c.isLineBreak;
}

} // namespace

void CanvasField::applyPastedFormats(PasteState& state)
{
    const QList<charProps>& clip = CanvasFieldGlobals::clipProps;
    const bool singleLine = !Multiline && !PageView;
    // A clip with fewer records than the text has characters ends the copying early, and the
    // remaining records keep what the insertion gave them.
    const int lastIndex = std::min(state.lastClipIndex, static_cast<int>(clip.size()) - 1);
    // The pasted records are written a run of the store at a time: a whole script's worth per paste.
    int i = state.firstClipIndex;
    int j = state.targetPos;
    // Clip records 1 to 3 going to position 10 end at 10 + 3 - 1 = 12, unless the field's records
    // end sooner.
    const int lastTarget = std::min(j + lastIndex - i, propsBound());
    while (j <= lastTarget) {
        for (charProps& r : props.settledRun(j, lastTarget)) {
            takeClipFormat(r, clip[i], i == state.firstClipIndex, j, state.retainFormat, singleLine);
            ++i;
            ++j;
        }
    }
    state.targetPos = j;

    const auto plainStyle = [this](int position) {
        if (position < 1 || position > propsBound())
            return;
        charProps& record = props[position];
        record.bold = record.italic = record.underline = record.strikeout = record.hasStyle = false;
        record.textcolor = TextColor;
    };
    // j is now the first position behind the clip's text, where the appended break stands. For
    // "abc" at 10 with the cue "ANN\r", the break is at 13 and the one after the cue at 17.
    if (state.appendBreak && !hasStepEndMarkers() && j <= propsBound()) {
        if (!state.speakerText.isEmpty() && state.speakerProps) {
            ParagraphFormat cue = ParagraphFormat::of(*state.speakerProps);
            cue.element = 3;
            cue.applyTo(props[j]);
            const int plainEnd =
                j + static_cast<int>(state.speakerText.size()) + (state.openParenAppended ? 1 : 0);
            for (int p = j; p <= plainEnd; ++p)
                plainStyle(p);
        } else if (state.openParenAppended) {
            plainStyle(j + 1);
        }
        // The break behind the cue, or the appended break itself when there is no cue, begins the
        // rest of the split paragraph and gets that paragraph's format back.
        const int p = j + static_cast<int>(state.speakerText.size());
        if (p <= propsBound())
            (state.savedTextSelected ? state.end : state.start).applyTo(props[p]);
    }
    if (state.closeParenPrepended)
        plainStyle(state.savedSelStart);

    if (state.leadingBreakPos > 0 && state.retainFormat && state.leadingBreakPos <= propsBound()) {
        // The two copies must be taken on either side of applyTo, or undo and redo would hold the
        // same format.
        const bool keepsBreakFormats = Undoable && FullContentMode && state.undoAction;
        if (keepsBreakFormats)
            state.undoAction->posBeforeOldProps = mUndo.formatCopy(state.leadingBreakPos);
        state.clipBreak.applyTo(props[state.leadingBreakPos]);
        if (keepsBreakFormats)
            state.undoAction->posBeforeNewProps = mUndo.formatCopy(state.leadingBreakPos);
    }

    const int appliedSpan = state.lastClipIndex - state.firstClipIndex;
    // Three characters pasted at 10 leave SelStart at 13 with a span of 2, so p is 10, the first
    // of them. Its copy may be marked as a break although the character is none.
    const int p = SelStart - appliedSpan - 1;
    if (p >= 1 && p <= propsBound() && charAt(p) != paragraphEnd)
        props[p].isLineBreak = false;
}

void CanvasField::finishPaste(PasteState& state)
{
    if (propsBound() >= 1) {
        // Record 1 heads the first paragraph whatever was pasted over it, and its margins may not
        // stay empty.
        props[1].isLineBreak = true;
        if (props[1].LM().isEmpty() || props[1].RM().isEmpty()) {
            props[1].setLM(noIndent);
            props[1].setRM(noIndent);
        }
        if (PageView && !Multiline)
            props[1].setAlignment(0);
    }
    // The added space lies just before the caret, so its neighbour in the paste is two places
    // back.
    if (mEditing.addafter && SelStart - 1 <= EditableTextLength() && SelStart - 2 >= 1 &&
        !props[SelStart - 2].underline && props[SelStart - 1].underline)
        plainSmartSpace(props[SelStart - 1], TextColor);
    if (mEditing.addbefore && state.savedSelStart >= 1 && propsBound() >= state.savedSelStart + 1 &&
        charAt(state.savedSelStart) == QLatin1Char(' ') && props[state.savedSelStart].underline &&
        !props[state.savedSelStart + 1].underline)
        plainSmartSpace(props[state.savedSelStart], TextColor);

    const bool endsInBracket =
        state.pasteText.endsWith(QLatin1Char(')')) && state.pasteLastElement == parentheticalElement;
    int caretTarget = 0;
    if (hasStepEndMarkers()) {
        caretTarget = endsInBracket && SelStart - 1 >= 1 ? SelStart - 1 : SelStart;
    } else {
        // The field's current style follows the character before the caret, so that SelChange
        // reports what was pasted.
        if (SelStart - 1 >= 1 && SelStart - 1 <= propsBound() && props[SelStart - 1].hasStyle) {
            const charProps& before = props[SelStart - 1];
            SelBold = lastbold = before.bold;
            SelUnderline = lastunderline = before.underline;
            SelItalic = lastitalic = before.italic;
            SelColor = lastcolor = before.textcolor;
            SelStrikeOut = laststrikeout = before.strikeout;
            Q_EMIT SelChange();
        }
        currentline = getLine(state.savedSelStart);
        int inserted = static_cast<int>(state.pasteText.size());
        if (mEditing.addbefore) {
            // The space put in front is not part of pasteText but has to lie within the wrapped
            // range. The flag is cleared only now, after its last use.
            ++inserted;
            mEditing.addbefore = false;
        }
        wrapText(QString(), false, getBreakAfter(state.savedSelStart + inserted));
        // The caret ends inside a closing bracket, or before text that was only added. In the
        // example above with a reopening bracket, SelStart 19 goes back five to 14 and one more to
        // 13, right behind "abc".
        if (endsInBracket && SelStart - 1 >= 1) {
            --SelStart;
        } else if (state.pasteText.endsWith(QStringLiteral(")\r")) &&
                   state.pasteLastElement == parentheticalElement && SelStart - 2 >= 1) {
            SelStart -= 2;
        } else if (state.appendBreak) {
            const int cue = static_cast<int>(state.speakerText.size());
            if (cue > 0 && SelStart - cue - 1 >= 1)
                SelStart -= cue + 1;
            if (state.openParenAppended && SelStart - 1 >= 1)
                --SelStart;
        }
        // The line is found again because the caret has just moved. The text is rendered before
        // SetPic, which shows the finished text picture.
        currentline = getLine(SelStart);
        setCharPos();
        renderText(true);
        scrollCheck(0);
        ForcesetStyle = true;
        setCaret();
        SetPic();
    }

    if (ChangeAction* record = state.undoAction.get()) {
        // The contents must be complete before the formats are copied, since their length sets the
        // number of copies.
        if (mEditing.addafter)
            record->newContents = QString(record->newContents.toString() + QLatin1Char(' '));
        appendFormatCopies(record->newStyle, *this, record->pos,
                           static_cast<int>(record->newContents.toString().size()));
        if (state.appendBreak && !hasStepEndMarkers() && !record->newStyle.isEmpty() &&
            record->newStyle.last().isLineBreak)
            (state.savedTextSelected ? state.end : state.start).applyTo(record->newStyle.last());
        if (!hasStepEndMarkers()) {
            record->oldStartPos = SelStart + SelLength;
            record->newStartPos = state.savedSelStart + SelLength;
        }
    }
    if (hasStepEndMarkers() && state.end.element == parentheticalElement && !state.stepTailText.isEmpty() &&
        state.stepTailText.endsWith(state.openParen))
        mEditing.NoSpaceAfter = true;
    // The markers go back in after the pasted text, with the cue and bracket held back by
    // takeStepTail. They are cleared only afterwards, because hasStepEndMarkers has steered each
    // stage up to here.
    addStepMarkers(state.undoAction, true, true, state.stepTailText, caretTarget,
                   static_cast<int>(state.speakerText.size()),
                   state.stepTailProps ? &*state.stepTailProps : nullptr);
    clearStepMarkers();
    // Recorded last, when texts, formats and positions are complete. Without Undoable there is no
    // action and nothing is recorded.
    if (state.undoAction) {
        if (UndoStack* stack = mUndo.undoStack())
            stack->Record(state.undoAction, QString());
    }
    // Scene numbers or steps can change beyond the pasted lines, so the next key that reaches
    // SetPic with no selection redraws the whole text.
    if ((ScriptFormat && (sceneNumberLeft || sceneNumberRight)) || FullContentMode)
        updateTyping = true;
}
