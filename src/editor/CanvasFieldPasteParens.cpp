/*
 * Adjusts a script paste to the paragraph it lands in, so that cues, breaks and brackets are
 * neither doubled nor lost. fitPasteParentheses runs the trimming steps in a fixed order, and
 * repeatCueAndSplitParenthetical adds what a split speech or Parenthetical needs. Both work on one
 * PasteState, which carries the text and the flags from step to step. The steps may also widen the
 * field's own selection, so later ones see a different SelStart, SelLength or TextSelected than
 * earlier ones did. Positions count from 1, and the record at a break describes the paragraph that
 * follows it.
 */
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/PasteState.h"

namespace {

constexpr QChar paragraphEnd(u'\r');
// These three values must stay consecutive, since inDialogueBlock tests them as a range.
constexpr int characterElement = 3;
constexpr int parentheticalElement = 4;
constexpr int dialogueElement = 5;

bool inDialogueBlock(int element)
{
    return element >= characterElement && element <= dialogueElement;
}

bool inSpeech(int element)
{
    return element == parentheticalElement || element == dialogueElement;
}

QString withoutLeadingWhiteSpace(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && text.at(first).isSpace())
        ++first;
    return text.mid(first);
}

} // namespace

bool CanvasField::breakRecordAt(int position) const
{
    // The bounds are tested before props is read, so callers may pass a position off either end
    // and get false.
    return position >= 1 && position <= propsBound() && props[position].isLineBreak;
}

void CanvasField::movePasteCaret(int position)
{
    SelStart = position;
    // The line and the caret's place are derived from SelStart, so it has to be set first.
    currentline = getLine(SelStart);
    setCharPos();
}

// Selects the one character before the caret so that the insertion replaces it. Callers make sure
// that nothing is selected and that such a character exists. From here on TextSelected is true,
// which switches the later steps to their selection branches, and charBeforeSelected keeps
// repeatCueAndSplitParenthetical from adding brackets.
void CanvasField::takePastedCharacterBefore(PasteState& state, const QString& character)
{
    movePasteCaret(SelStart - 1);
    SelLength = 1;
    SelText = character;
    state.charBeforeSelected = true;
    TextSelected = true;
}

// Fits the copy's cue, breaks and brackets to the dialogue block and the Parenthetical it lands in.
void CanvasField::fitPasteParentheses(PasteState& state)
{
    const int length = EditableTextLength();
    const int startElement = state.start.element;
    const QString& text = state.pasteText;
    // Noted before any step runs, because selectionCutsAddedText and takePastedCharacterBefore can
    // change SelText.
    const bool selectionStartsWithBreak = TextSelected && SelText.startsWith(paragraphEnd);
    // Goes first, as it may move the end of the selection and state.end, which the bracket step
    // reads.
    fitPasteEndBreak(state, length);

    const bool insideParenthetical =
        startElement == parentheticalElement && SelStart <= length && charAt(SelStart) != paragraphEnd;
    if (inDialogueBlock(startElement) && CanvasFieldGlobals::clipAddedCharacter)
        cutAddedSpeech(state, insideParenthetical, selectionStartsWithBreak);
    else if (text.startsWith(paragraphEnd) && !state.leadingBreakDropped)
        fitPastedLeadingBreak(state, selectionStartsWithBreak);
    dropDoubledBrackets(state, length, insideParenthetical);
    fitBreakAfterSpeech(state, length);

    // A Parenthetical fragment pasted right behind a ")" takes that bracket's place.
    if (!TextSelected && startElement == parentheticalElement &&
        state.pasteFirstElement == parentheticalElement && !text.startsWith(paragraphEnd) &&
        SelStart - 1 > 0 && charAt(SelStart - 1) == QLatin1Char(')'))
        takePastedCharacterBefore(state, state.closeParen);
}

// The break after the pasted text, when it ends inside a paragraph of another element.
void CanvasField::fitPasteEndBreak(PasteState& state, int length)
{
    if (state.pasteText.endsWith(paragraphEnd))
        return;
    // A bare caret needs the extra break only in mid-paragraph; at a paragraph end the existing
    // break already separates the two elements.
    if (!TextSelected) {
        if (state.pasteLastElement != state.start.element && SelStart < length &&
            charAt(SelStart) != paragraphEnd)
            state.appendBreak = true;
    } else if (state.pasteLastElement != state.end.element && SelStart + SelLength < length) {
        // With SelStart 10 and SelLength 5 the selection covers 10 to 14, so position 15 is the
        // first one behind it. If that is a break, the selection takes it in, and state.end
        // becomes the following paragraph. A new break is then needed only if that paragraph's
        // element differs from the paste's last one.
        if (!SelText.endsWith(paragraphEnd) && charAt(SelStart + SelLength) == paragraphEnd) {
            ++SelLength;
            SelText += paragraphEnd;
            state.endBreak = getLastBreak(SelStart + SelLength - 1);
            state.end = ParagraphFormat::of(props[state.endBreak]);
            state.appendBreak = state.pasteLastElement != state.end.element;
        } else {
            state.appendBreak = true;
        }
    }
}

// Whether the added text is cut for this selection; a selection right after a cue's break takes
// that break in and keeps the added text whole.
bool CanvasField::selectionCutsAddedText()
{
    if (!TextSelected)
        return true;
    if (SelText.startsWith(paragraphEnd))
        return props[SelStart].element() != characterElement;
    if (SelStart - 1 <= 0)
        return false;
    if (breakRecordAt(SelStart - 1) && props[SelStart - 1].element() == characterElement) {
        // The selection grows leftwards by one: start 8 and length 4 become 7 and 5, with the same
        // end. SelText and both line numbers have to follow.
        movePasteCaret(SelStart - 1);
        SelText.prepend(paragraphEnd);
        ++SelLength;
        startline = getLine(SelStart);
        endline = getLine(SelStart + SelLength - 1);
        return false;
    }
    return true;
}

// The copy's added cue and brackets, cut where the dialogue block the paste lands in supplies them.
void CanvasField::cutAddedSpeech(PasteState& state, bool insideParenthetical, bool selectionStartsWithBreak)
{
    using namespace CanvasFieldGlobals;
    // The counts below are characters taken off the front of the paste. With 5 added characters,
    // added - 2 cuts 3 and leaves the last two, and added - 1 leaves only the last.
    const int added = static_cast<int>(clipAddedText.size());
    // A leading break that is already gone must not be counted again, or the cut would eat one
    // character of the copied text.
    const int dropped = state.leadingBreakDropped ? 1 : 0;
    const int startElement = state.start.element;
    const int first = state.pasteFirstElement;
    const bool addedEndsWithBreak = clipAddedText.endsWith(paragraphEnd);
    if (clipAddedLeftBracket) {
        if (insideParenthetical) {
            if (first == parentheticalElement && SelStart - 1 > 1 && !props[SelStart - 1].isLineBreak)
                state.cutFront(added);
            else
                state.cutFront(state.clipStart == 1 ? added - 2 : added - 1);
        } else if (selectionCutsAddedText()) {
            state.cutFront(added - 2);
        }
    } else if (first == parentheticalElement ||
               (first == dialogueElement && startElement != dialogueElement)) {
        if (insideParenthetical && first == parentheticalElement) {
            state.cutFront((addedEndsWithBreak ? added : added + 1) - dropped);
        } else if (!addedEndsWithBreak) {
            // Comes before the call in the next branch, so the selection is not widened when the
            // added text has no closing break.
            state.cutFront(added);
        } else if (selectionCutsAddedText()) {
            // The whole added text, break included, goes only if the paragraph before the
            // selection already has the paste's first element. Otherwise a cut of added - 1 keeps
            // the break that starts the new paragraph.
            if (selectionStartsWithBreak && SelStart - 1 > 0 &&
                props[getLastBreak(SelStart - 1)].element() == first)
                state.cutFront(added);
            else if (!TextSelected && first == dialogueElement && breakRecordAt(SelStart - 1))
                state.cutFront(added - dropped);
            else
                state.cutFront(added - 1);
        }
    } else if (first == dialogueElement) {
        // Without a closing break in the added text, one more character goes, the one right after
        // it.
        if (!addedEndsWithBreak)
            state.cutFront(added + 1 - dropped);
        else if (selectionStartsWithBreak)
            state.cutFront(added - 1);
        else
            state.cutFront(added - dropped);
    }
}

// The leading break: dropped where the destination supplies it, or put in place of the break
// before the caret.
void CanvasField::fitPastedLeadingBreak(PasteState& state, bool selectionStartsWithBreak)
{
    const int first = state.pasteFirstElement;
    if (first == state.start.element) {
        // If the selection starts with a break, that one is being replaced, so the pasted break
        // has to stay in its place.
        if (!selectionStartsWithBreak)
            state.dropLeadingBreak();
    } else if (!TextSelected && SelStart - 1 > 0 && charAt(SelStart - 1) == paragraphEnd &&
               !(FullContentMode && isStepEnd(SelStart - 1))) {
        // The paste brings its own break, so the one before the caret is selected for replacement
        // instead of leaving an empty paragraph. In FullContentMode a break that ends a step is
        // left alone.
        takePastedCharacterBefore(state, QString(paragraphEnd));
    } else if (selectionStartsWithBreak && SelStart - 1 >= 1 &&
               props[getLastBreak(SelStart - 1)].element() == first) {
        // The selection's own leading break disappears as well, so the pasted text continues the
        // preceding paragraph, which has the same element.
        state.dropLeadingBreak();
    }
}

// Brackets that would double those of the Parenthetical the paste lands in.
void CanvasField::dropDoubledBrackets(PasteState& state, int length, bool insideParenthetical)
{
    using namespace CanvasFieldGlobals;
    QString& text = state.pasteText;
    const int startElement = state.start.element;
    // A "(" behind a selection that ends with a break joins the selection.
    if (SelText.endsWith(paragraphEnd) && state.end.element == parentheticalElement &&
        state.pasteLastElement == parentheticalElement && SelStart + SelLength <= length &&
        charAt(SelStart + SelLength) == QLatin1Char('(')) {
        ++SelLength;
        SelText += state.openParen;
        endline = getLine(SelStart + SelLength - 1);
    }

    // Asked after the selection may have grown by the bracket above.
    const bool oneStep = !multiStepSelection() || state.end.element != parentheticalElement;
    // Position 2 is named separately because the record at 1 stands for the first paragraph's
    // start even when an ordinary character is there.
    const bool lineGoesOn =
        TextSelected || SelStart == 2 || (SelStart > 2 && !props[SelStart - 1].isLineBreak);
    if (clipAddedRightBracket && SelStart <= length) {
        const bool inParenthetical = TextSelected ? state.end.element == parentheticalElement &&
                                                        SelStart + SelLength <= length &&
                                                        charAt(SelStart + SelLength) != paragraphEnd
                                                  : insideParenthetical;
        // Stricter than lineGoesOn: a bare caret at position 2 counts as line start here.
        const bool notAtLineStart = TextSelected || (SelStart - 1 > 1 && !props[SelStart - 1].isLineBreak);
        if (inParenthetical && notAtLineStart && oneStep)
            text.chop(1);
    }
    // When the copy had both a cue and a "(" added, cutAddedSpeech has already settled that
    // bracket, and a second cut would take copied text.
    if (startElement == parentheticalElement && state.pasteFirstElement == parentheticalElement &&
        text.startsWith(QLatin1Char('(')) && !(clipAddedLeftBracket && clipAddedCharacter) && lineGoesOn)
        state.cutFront(1);
    // This is the copy's own ")" rather than an added one; it goes when the Parenthetical
    // continues behind the caret and has its own.
    if (state.pasteLastElement == parentheticalElement && !clipAddedRightBracket &&
        text.endsWith(QLatin1Char(')')) && SelStart <= length && charAt(SelStart) != paragraphEnd) {
        const bool inParenthetical =
            (TextSelected ? state.end.element : startElement) == parentheticalElement;
        if (inParenthetical && lineGoesOn && oneStep)
            text.chop(1);
    }
}

// The break after the pasted text, second rule.
void CanvasField::fitBreakAfterSpeech(PasteState& state, int length)
{
    // Also returns when an earlier step selected the character before the caret, since
    // TextSelected is then set.
    if (TextSelected || state.pasteText.endsWith(paragraphEnd))
        return;
    const int startElement = state.start.element;
    if (startElement == parentheticalElement && state.pasteFirstElement == parentheticalElement &&
        (SelStart == 1 || charAt(SelStart - 1) == paragraphEnd)) {
        // A Parenthetical pasted at the very start of another one needs a break, or the two would
        // run together.
        state.appendBreak = true;
    } else if (SelStart <= length && breakRecordAt(SelStart) &&
               props[SelStart].element() != state.pasteLastElement && inDialogueBlock(startElement) &&
               !inDialogueBlock(state.pasteLastElement)) {
        state.appendBreak = true;
        // Tells repeatCueAndSplitParenthetical that a break already stands behind the caret, which
        // changes where it looks for the cue and whether the cue gets its own break.
        state.dialogueBlockBreak = true;
    }
}

// Repeats the speaker's cue behind a paste that splits a dialogue block, and closes and reopens a
// Parenthetical that the paste splits.
void CanvasField::repeatCueAndSplitParenthetical(PasteState& state)
{
    const int length = EditableTextLength();
    const int startElement = state.start.element;
    QString& text = state.pasteText;

    bool addSpeaker = false;
    if (state.multiStep && inSpeech(state.end.element) && SelStart + SelLength <= length) {
        addSpeaker = true;
    } else if (!state.multiStep && !inDialogueBlock(state.pasteLastElement) && text.endsWith(paragraphEnd)) {
        if (!TextSelected &&
            (inSpeech(startElement) || (startElement == characterElement && state.dialogueBlockBreak))) {
            const bool atParagraphEnd = SelStart <= length && props[SelStart].isLineBreak;
            if (atParagraphEnd && inSpeech(startElement)) {
                // The record at the caret describes the next paragraph. If that is speech too, it
                // would lose its speaker behind the paste; if not, the appended break would only
                // double the one already there.
                if (inSpeech(props[SelStart].element())) {
                    addSpeaker = true;
                } else if (state.appendBreak) {
                    text.chop(1);
                    state.appendBreak = false;
                }
            } else {
                addSpeaker = true;
            }
        } else if (TextSelected) {
            addSpeaker = inSpeech(state.end.element);
        }
    }

    if (addSpeaker) {
        // The search starts at the selection's last character, at the break behind a cue, or at
        // the end of the paragraph before the caret's.
        int p = TextSelected
                    ? SelStart + SelLength - 1
                    : (startElement == characterElement && state.dialogueBlockBreak ? SelStart
                                                                                    : state.startBreak - 1);
        // Back over the speech to its Character paragraph; each paragraph is left at its break.
        for (;;) {
            const int speakerBreak = getLastBreak(p);
            const int element = props[speakerBreak].element();
            if (element == characterElement) {
                // With a break at 20, "BOB" at 21 to 23 and p at 23, mid(20, 3) yields "BOB". The
                // first paragraph has no break before its text, so it is taken from the start, and
                // trimming removes a break that may stand at position 1.
                state.speakerText = speakerBreak == 1 ? withoutLeadingWhiteSpace(Text().left(p))
                                                      : Text().mid(speakerBreak, p - speakerBreak);
                if (!state.dialogueBlockBreak)
                    state.speakerText += paragraphEnd;
                // Can be empty only when no break was added above; then neither text nor record is
                // set.
                if (!state.speakerText.isEmpty()) {
                    text += state.speakerText;
                    state.speakerProps = PasteState::paragraphRecord(props[speakerBreak], false);
                }
                break;
            }
            // Anything but speech ends the search without a cue, and so does reaching the first
            // paragraph.
            if (!inSpeech(element) || speakerBreak <= 1)
                break;
            p = speakerBreak - 1;
        }
    }

    const bool splitsParenthetical =
        startElement == parentheticalElement || (TextSelected && state.end.element == parentheticalElement);
    if (state.charBeforeSelected || !splitsParenthetical)
        return;
    QChar behind;
    bool looked = false;
    if (!TextSelected && startElement == parentheticalElement && SelStart <= length) {
        behind = charAt(SelStart);
        looked = true;
    } else if (TextSelected && state.end.element == parentheticalElement && SelStart + SelLength <= length) {
        behind = charAt(SelStart + SelLength);
        looked = true;
    }
    // Pasting Action into "(softly)" after "so" gives "(so)", the paste and "(ftly)": the "(" goes
    // behind the paste and any repeated cue, the ")" in front. No "(" is added if one already
    // follows.
    if (looked && behind != QLatin1Char('(') &&
        (state.pasteLastElement != parentheticalElement || state.multiStep) &&
        (TextSelected || charAt(SelStart) != paragraphEnd)) {
        state.openParenAppended = true;
        // A repeated cue normally ends with a break already, so this adds one only where the text
        // would otherwise run into the bracket.
        if (state.multiStep && state.pasteLastElement == parentheticalElement && !text.endsWith(paragraphEnd))
            text += paragraphEnd;
        text += state.openParen;
    }
    // No ")" is needed if one is already there, or if a break shows that nothing of the
    // Parenthetical stands before the caret.
    const QChar before = charAt(SelStart - 1);
    if (SelStart - 1 >= 1 && before != QLatin1Char(')') && before != paragraphEnd &&
        state.pasteFirstElement != parentheticalElement &&
        (!TextSelected || (startElement == parentheticalElement && !SelText.startsWith(paragraphEnd)))) {
        state.closeParenPrepended = true;
        text.prepend(state.closeParen);
    }
}
