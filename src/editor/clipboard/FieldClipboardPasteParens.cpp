/*
 * Fits pasted screenplay text to the paragraph it lands in, so that breaks, cues and brackets are
 * neither doubled nor lost. fitPasteParentheses trims what the copy added and may widen the
 * field's selection; repeatCueAndSplitParenthetical then adds what the text behind the paste
 * needs. The second relies on flags the first leaves in PasteState, such as appendBreak,
 * dialogueBlockBreak and charBeforeSelected, so the order matters. Both change state.pasteText in
 * place, and positions in the field count from 1.
 */
#include "editor/clipboard/FieldClipboard.h"

#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ParagraphTable.h"
#include "editor/clipboard/PasteState.h"

namespace {

constexpr QChar paragraphEnd(u'\r');
constexpr int characterElement = 3;
constexpr int parentheticalElement = 4;
constexpr int dialogueElement = 5;

// The range test relies on the three elements being numbered in a row, 3 to 5. A cue counts here,
// but not in inSpeech.
bool inDialogueBlock(int element)
{
    return element >= characterElement && element <= dialogueElement;
}

bool inSpeech(int element)
{
    return element == parentheticalElement || element == dialogueElement;
}

// QChar::isSpace also accepts '\r', so a break in front goes along with the blanks. White space
// alone gives an empty string.
QString withoutLeadingWhiteSpace(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && text.at(first).isSpace())
        ++first;
    return text.mid(first);
}

} // namespace

// The text's first record formats its first paragraph whatever character it holds: a break only where
// that character is one.
bool FieldClipboard::breakRecordAt(int position) const
{
    // The range test comes first, so position 0 or one past the last record gives false before any
    // record is read.
    return position >= 1 && position <= mField.propsBound() && mField.characterFields(position).isLineBreak &&
           mField.charAt(position) == paragraphEnd;
}

// Turns the character in front of the caret into a one-character selection, so that the paste
// replaces it. Callers check first that SelStart - 1 is above 0. charBeforeSelected then keeps
// splitPastedParenthetical from adding brackets, and TextSelected shuts off the later steps meant
// for a bare caret.
void FieldClipboard::takePastedCharacterBefore(PasteState& state, const QString& character)
{
    mField.caret().moveCaretBy(-1);
    mField.SelLength = 1;
    mField.SelText = character;
    state.charBeforeSelected = true;
    mField.TextSelected = true;
}

// Fits the copy's cue, breaks and brackets to the dialogue block and the Parenthetical it lands in.
void FieldClipboard::fitPasteParentheses(PasteState& state)
{
    const int length = mField.EditableTextLength();
    const int startElement = state.start.element;
    // A reference, so the steps further down see what the cuts before them have left.
    const QString& text = state.pasteText;
    // Read before the other steps, because selectionCutsAddedText may put a break at the front of
    // SelText that was not selected at first.
    const bool selectionStartsWithBreak = mField.TextSelected && mField.SelText.startsWith(paragraphEnd);
    fitPasteEndBreak(state, length);

    const bool insideParenthetical = startElement == parentheticalElement && mField.SelStart <= length &&
                                     mField.charAt(mField.SelStart) != paragraphEnd;
    // At most one of the two runs: cutting the added cue also settles its breaks, so the leading
    // break is handled alone only without a cue or outside a dialogue block.
    if (inDialogueBlock(startElement) && CanvasFieldGlobals::clipAddedCharacter)
        cutAddedSpeech(state, insideParenthetical, selectionStartsWithBreak);
    else if (text.startsWith(paragraphEnd) && !state.leadingBreakDropped)
        fitPastedLeadingBreak(state, selectionStartsWithBreak);
    dropDoubledBrackets(state, length, insideParenthetical);
    fitBreakAfterSpeech(state, length);

    // A Parenthetical fragment pasted right behind a ")" takes that bracket's place.
    if (!mField.TextSelected && startElement == parentheticalElement &&
        state.pasteFirstElement == parentheticalElement && !text.startsWith(paragraphEnd) &&
        mField.SelStart - 1 > 0 && mField.charAt(mField.SelStart - 1) == QLatin1Char(')'))
        takePastedCharacterBefore(state, state.closeParen);
}

// The break after the pasted text, when it ends inside a paragraph of another element.
void FieldClipboard::fitPasteEndBreak(PasteState& state, int length)
{
    if (state.pasteText.endsWith(paragraphEnd))
        return;
    if (!mField.TextSelected) {
        if (state.pasteLastElement != state.start.element && mField.SelStart < length &&
            mField.charAt(mField.SelStart) != paragraphEnd)
            state.appendBreak = true;
    } else if (state.pasteLastElement != state.end.element && mField.SelStart + mField.SelLength < length) {
        if (!mField.SelText.endsWith(paragraphEnd) &&
            mField.charAt(mField.SelStart + mField.SelLength) == paragraphEnd) {
            // The selection takes in the break behind it, and the end format is read again from
            // the paragraph after. With SelStart 5 and SelLength 3 the break is at 8: SelLength
            // becomes 4 and the format is read at 9, which the strict comparison with length keeps
            // inside the text.
            ++mField.SelLength;
            mField.SelText += paragraphEnd;
            state.end = ParagraphFormat::of(mField.paragraphFormatAt(mField.SelStart + mField.SelLength));
            state.appendBreak = state.pasteLastElement != state.end.element;
        } else {
            state.appendBreak = true;
        }
    }
}

// Whether the added text is cut for this selection; a selection right after a cue's break takes
// that break in and keeps the added text whole.
bool FieldClipboard::selectionCutsAddedText()
{
    if (!mField.TextSelected)
        return true;
    if (mField.SelText.startsWith(paragraphEnd))
        return mField.paragraphElementAt(mField.SelStart + 1) != characterElement;
    // At the start of the text no cue can stand in front, so the added text stays whole.
    if (mField.SelStart - 1 <= 0)
        return false;
    if (breakRecordAt(mField.SelStart - 1) &&
        mField.paragraphElementAt(mField.SelStart) == characterElement) {
        // Besides answering, this widens the selection to the left: SelStart 10 with SelLength 4
        // becomes 9 with 5, and startline has to follow.
        mField.caret().moveCaretBy(-1);
        mField.SelText.prepend(paragraphEnd);
        ++mField.SelLength;
        mField.startline = mField.getLine(mField.SelStart);
        mField.endline = mField.getLine(mField.SelStart + mField.SelLength - 1);
        return false;
    }
    return true;
}

// The copy's added cue and brackets, cut where the dialogue block the paste lands in supplies them.
void FieldClipboard::cutAddedSpeech(PasteState& state, bool insideParenthetical,
                                    bool selectionStartsWithBreak)
{
    using namespace CanvasFieldGlobals;
    // The cuts below are counted on this text. For a cue JOE it is "\rJOE\r(" with a bracket, 6
    // characters: added - 2 leaves "\r(", added - 1 leaves "(" and added leaves nothing of it.
    // Without a bracket it is "\rJOE\r", or "\rJOE" when the copied selection itself began with a
    // break.
    const int added = static_cast<int>(clipAddedText.size());
    // A leading break that is already gone must not be counted again, or the cut would reach one
    // character into the copied words.
    const int dropped = state.leadingBreakDropped ? 1 : 0;
    const int startElement = state.start.element;
    const int first = state.pasteFirstElement;
    const bool addedEndsWithBreak = clipAddedText.endsWith(paragraphEnd);
    if (clipAddedLeftBracket) {
        if (insideParenthetical) {
            if (first == parentheticalElement && mField.SelStart - 1 > 1 &&
                !mField.characterFields(mField.SelStart - 1).isLineBreak)
                state.cutFront(added);
            else
                state.cutFront(state.clipStart == 1 ? added - 2 : added - 1);
        } else if (selectionCutsAddedText()) {
            state.cutFront(added - 2);
        }
    } else if (first == parentheticalElement ||
               (first == dialogueElement && startElement != dialogueElement)) {
        if (insideParenthetical && first == parentheticalElement) {
            // Without a closing break in the added text, the copy's own first character is that
            // break, and added + 1 removes it too: "\rJOE" in front of "\r(low)" is cut by 5, and
            // "(low)" is left.
            state.cutFront((addedEndsWithBreak ? added : added + 1) - dropped);
        } else if (!addedEndsWithBreak) {
            state.cutFront(added);
        } else if (selectionCutsAddedText()) {
            // With the selected break replaced, the pasted words run on in the paragraph before it
            // if that has their element, so no break is kept. The last case, added - 1, keeps one
            // break in front of the speech.
            if (selectionStartsWithBreak && mField.SelStart - 1 > 0 &&
                mField.paragraphElementAt(mField.SelStart) == first)
                state.cutFront(added);
            else if (!mField.TextSelected && first == dialogueElement && breakRecordAt(mField.SelStart - 1))
                state.cutFront(added - dropped);
            else
                state.cutFront(added - 1);
        }
    } else if (first == dialogueElement) {
        // At the end of a Dialogue paragraph the caret stood below, the cue stays on a line of its own: cut,
        // it would join the copy's first words to the paragraph's last word.
        if (state.breakTakenIn && !mField.TextSelected)
            return;
        // Dialogue pasted into Dialogue joins the paragraph, so from here on the whole addition
        // goes, with added + 1 taking the copy's own leading break as well. A selection that began
        // with a break keeps one in its place.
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
void FieldClipboard::fitPastedLeadingBreak(PasteState& state, bool selectionStartsWithBreak)
{
    const int first = state.pasteFirstElement;
    // With the same element on both sides the words continue the paragraph, and the break survives
    // only to replace one the selection removes.
    if (first == state.start.element) {
        if (!selectionStartsWithBreak)
            state.dropLeadingBreak();
    } else if (!mField.TextSelected && mField.SelStart - 1 > 0 &&
               mField.charAt(mField.SelStart - 1) == paragraphEnd &&
               !(mField.FullContentMode && mField.isStepEnd(mField.SelStart - 1))) {
        // The paste's leading break replaces the one before the caret, which leaves one break
        // between the paragraphs instead of two.
        takePastedCharacterBefore(state, QString(paragraphEnd));
    } else if (selectionStartsWithBreak && mField.SelStart - 1 >= 1 &&
               mField.paragraphElementAt(mField.SelStart) == first &&
               !CanvasFieldGlobals::clipAddedCharacter) {
        // A copied cue keeps the break in front of it: the cue's name would join the line before.
        state.dropLeadingBreak();
    }
}

// Brackets that would double those of the Parenthetical the paste lands in.
void FieldClipboard::dropDoubledBrackets(PasteState& state, int length, bool insideParenthetical)
{
    using namespace CanvasFieldGlobals;
    QString& text = state.pasteText;
    const int startElement = state.start.element;
    // A "(" behind a selection that ends with a break joins the selection.
    if (mField.SelText.endsWith(paragraphEnd) && state.end.element == parentheticalElement &&
        state.pasteLastElement == parentheticalElement && mField.SelStart + mField.SelLength <= length &&
        mField.charAt(mField.SelStart + mField.SelLength) == QLatin1Char('(')) {
        // The bracket is now replaced with the rest of the selection instead of staying between
        // the pasted words and the old ones.
        ++mField.SelLength;
        mField.SelText += state.openParen;
        mField.endline = mField.getLine(mField.SelStart + mField.SelLength - 1);
    }

    const bool oneStep = !mField.multiStepSelection() || state.end.element != parentheticalElement;
    // SelStart 2 is a case of its own: record 1 formats the first paragraph, so it can be marked
    // as a break while its character is none.
    const bool lineGoesOn = mField.TextSelected || mField.SelStart == 2 ||
                            (mField.SelStart > 2 && !mField.characterFields(mField.SelStart - 1).isLineBreak);
    if (clipAddedRightBracket && mField.SelStart <= length) {
        const bool inParenthetical =
            mField.TextSelected
                ? state.end.element == parentheticalElement && mField.SelStart + mField.SelLength <= length &&
                      mField.charAt(mField.SelStart + mField.SelLength) != paragraphEnd
                : insideParenthetical;
        const bool notAtLineStart =
            mField.TextSelected ||
            (mField.SelStart - 1 > 1 && !mField.characterFields(mField.SelStart - 1).isLineBreak);
        if (inParenthetical && notAtLineStart && oneStep)
            text.chop(1);
    }
    // When both a cue and a "(" were added, cutAddedSpeech has already settled how much of them
    // stays, since a Parenthetical lies in the dialogue block.
    if (startElement == parentheticalElement && state.pasteFirstElement == parentheticalElement &&
        text.startsWith(QLatin1Char('(')) && !(clipAddedLeftBracket && clipAddedCharacter) && lineGoesOn)
        state.cutFront(1);
    // Brackets the copy brought itself go the same way: "(softly)" pasted in front of "quietly" in
    // "(very quietly)" loses its "(" above and its ")" here, so only "softly" goes in.
    if (state.pasteLastElement == parentheticalElement && !clipAddedRightBracket &&
        text.endsWith(QLatin1Char(')')) && mField.SelStart <= length &&
        mField.charAt(mField.SelStart) != paragraphEnd) {
        const bool inParenthetical =
            (mField.TextSelected ? state.end.element : startElement) == parentheticalElement;
        if (inParenthetical && lineGoesOn && oneStep)
            text.chop(1);
    }
}

// The break after the pasted text, second rule.
void FieldClipboard::fitBreakAfterSpeech(PasteState& state, int length)
{
    if (mField.TextSelected || state.pasteText.endsWith(paragraphEnd))
        return;
    const int startElement = state.start.element;
    // At the start of its paragraph the old Parenthetical stays whole behind the pasted one, and
    // the break keeps the two apart. SelStart 1 is tested first because no character precedes it.
    if (startElement == parentheticalElement && state.pasteFirstElement == parentheticalElement &&
        (mField.SelStart == 1 || mField.charAt(mField.SelStart - 1) == paragraphEnd)) {
        state.appendBreak = true;
    } else if (mField.SelStart <= length && breakRecordAt(mField.SelStart) &&
               mField.paragraphElementAt(mField.SelStart + 1) != state.pasteLastElement &&
               inDialogueBlock(startElement) && !inDialogueBlock(state.pasteLastElement)) {
        // The caret stands on a paragraph's break here, a case fitPasteEndBreak passes over. That
        // break stays behind the paste, and appendSpeakerCue relies on dialogueBlockBreak to know
        // it.
        state.appendBreak = true;
        state.dialogueBlockBreak = true;
    }
}

// Repeats the speaker's cue behind a paste that splits a dialogue block, and closes and reopens a
// Parenthetical that the paste splits.
void FieldClipboard::repeatCueAndSplitParenthetical(PasteState& state)
{
    const int length = mField.EditableTextLength();
    const int startElement = state.start.element;
    QString& text = state.pasteText;

    bool addSpeaker = false;
    if (state.multiStep && inSpeech(state.end.element) && mField.SelStart + mField.SelLength <= length) {
        addSpeaker = true;
    } else if (!state.multiStep && !inDialogueBlock(state.pasteLastElement) && text.endsWith(paragraphEnd)) {
        if (!mField.TextSelected &&
            (inSpeech(startElement) || (startElement == characterElement && state.dialogueBlockBreak))) {
            const bool atParagraphEnd =
                mField.SelStart <= length && mField.characterFields(mField.SelStart).isLineBreak;
            if (atParagraphEnd && inSpeech(startElement)) {
                if (inSpeech(mField.paragraphElementAt(mField.SelStart + 1))) {
                    addSpeaker = true;
                } else if (state.appendBreak) {
                    // No speech follows, so no cue is needed, and the break at the caret already
                    // ends the pasted paragraph. Keeping the appended one too would leave an empty
                    // paragraph.
                    text.chop(1);
                    state.appendBreak = false;
                }
            } else {
                addSpeaker = true;
            }
        } else if (mField.TextSelected) {
            addSpeaker = inSpeech(state.end.element);
        }
    }

    // The cue goes in before the brackets, so that a reopening "(" ends up behind it. In JOE's
    // "(quietly and slowly)", pasting "\rHe leaves.\r" in front of "slowly" turns the pasted text
    // into ")\rHe leaves.\rJOE\r(", and "slowly)" follows the new bracket.
    if (addSpeaker)
        appendSpeakerCue(state);
    splitPastedParenthetical(state);
}

// The cue of the speech the paste splits, found back over the speech, goes in behind the pasted text.
void FieldClipboard::appendSpeakerCue(PasteState& state)
{
    const int startElement = state.start.element;
    QString& text = state.pasteText;
    int p = mField.TextSelected
                ? mField.SelStart + mField.SelLength - 1
                : (startElement == characterElement && state.dialogueBlockBreak ? mField.SelStart
                                                                                : state.startBreak - 1);
    // Back over the speech to its Character paragraph, the first paragraph read up to p, the others whole.
    const ParagraphTable& paragraphs = mField.paragraphs();
    for (qsizetype index = paragraphs.indexAt(p + 1); index >= 0; --index) {
        const ParagraphTable::Paragraph speaker = paragraphs[index];
        if (speaker.element() == characterElement) {
            const QString words = mField.Text().mid(speaker.start - 1, p - speaker.start + 1);
            state.speakerText = speaker.formatRecord <= 1 ? withoutLeadingWhiteSpace(words) : words;
            // With dialogueBlockBreak the break at the caret follows the cue and ends it; a second
            // one would put an empty paragraph between cue and speech.
            if (!state.dialogueBlockBreak)
                state.speakerText += paragraphEnd;
            // A caret on the break that ends one cue, with another cue right below, yields no
            // words: for a break at 14 and the next cue at 15 the length is 14 - 15 + 1 = 0.
            // Nothing is added then.
            if (!state.speakerText.isEmpty()) {
                text += state.speakerText;
                state.speakerProps = PasteState::paragraphRecord(speaker.format, false);
            }
            break;
        }
        // Reaching another element, or the text's first paragraph, without meeting a cue ends the
        // search, and the paste goes in without one.
        if (!inSpeech(speaker.element()) || speaker.formatRecord <= 1)
            break;
        // Going two back from the start skips the break in between. Dialogue that starts at 16 has
        // it at 15, so p becomes 14, and a cue that starts at 12 then gives 14 - 12 + 1 = 3
        // characters.
        p = speaker.start - 2;
    }
}

// A Parenthetical the paste splits is closed in front of the pasted text and reopened behind it.
void FieldClipboard::splitPastedParenthetical(PasteState& state)
{
    const int length = mField.EditableTextLength();
    const int startElement = state.start.element;
    QString& text = state.pasteText;
    const bool splitsParenthetical = startElement == parentheticalElement ||
                                     (mField.TextSelected && state.end.element == parentheticalElement);
    // A paste that replaces the character before the caret stands at the edge of the
    // Parenthetical, so there is nothing to close or reopen.
    if (state.charBeforeSelected || !splitsParenthetical)
        return;
    QChar behind;
    bool looked = false;
    if (!mField.TextSelected && startElement == parentheticalElement && mField.SelStart <= length) {
        behind = mField.charAt(mField.SelStart);
        looked = true;
    } else if (mField.TextSelected && state.end.element == parentheticalElement &&
               mField.SelStart + mField.SelLength <= length) {
        behind = mField.charAt(mField.SelStart + mField.SelLength);
        looked = true;
    }
    // A "(" already behind the paste opens the rest by itself, and a bare caret in front of a
    // break leaves no rest to open.
    if (looked && behind != QLatin1Char('(') &&
        (state.pasteLastElement != parentheticalElement || state.multiStep) &&
        (mField.TextSelected || mField.charAt(mField.SelStart) != paragraphEnd)) {
        state.openParenAppended = true;
        // The break lets the reopened bracket start a paragraph instead of running on from the
        // pasted Parenthetical.
        if (state.multiStep && state.pasteLastElement == parentheticalElement && !text.endsWith(paragraphEnd))
            text += paragraphEnd;
        text += state.openParen;
    }
    const QChar before = mField.charAt(mField.SelStart - 1);
    // After a ")" or a break there is no open part to close. The same holds for a selection that
    // begins with a break or in another element.
    if (mField.SelStart - 1 >= 1 && before != QLatin1Char(')') && before != paragraphEnd &&
        state.pasteFirstElement != parentheticalElement &&
        (!mField.TextSelected ||
         (startElement == parentheticalElement && !mField.SelText.startsWith(paragraphEnd)))) {
        state.closeParenPrepended = true;
        text.prepend(state.closeParen);
    }
}
