/*
 * Keeps speakers' cues and brackets matched to their text during a drag, by adjusting the dragged
 * text, its selection and the drop point and noting each decision in the shared DragMove. Cues are
 * looked up first, since fitDropPoint and decideCueReturn can only use names already found. The
 * bracket steps strip or complete the dragged text, and fitDropPoint adds to its ends what the
 * paragraphs at the drop point need. The last two steps turn to the old place and settle the
 * format and cue of what remains there. decideCueReturn also reads openParenAfter, so it has to
 * come after fitDropPoint.
 */
#include "editor/dragdrop/DragMoveSteps.h"

#include "editor/CanvasField.h"
#include "editor/ElementTable.h"

namespace DragMoveSteps {

namespace {

using ElementTable::Character;
using ElementTable::Dialogue;
using ElementTable::Parenthetical;

constexpr QChar openChar(u'(');
constexpr QChar closeChar(u')');

bool isSpeech(int element)
{
    return element == Parenthetical || element == Dialogue;
}

bool isCueOrSpeech(int element)
{
    return element == Character || isSpeech(element);
}

QChar firstOf(const QString& text)
{
    return text.isEmpty() ? QChar() : text.front();
}

QChar lastOf(const QString& text)
{
    return text.isEmpty() ? QChar() : text.back();
}

QString breakThen(QChar c)
{
    return QString(paragraphBreak) + c;
}

QString thenBreak(QChar c)
{
    return QString(c) + paragraphBreak;
}

// The two characters from a position, as far as the text goes.
QString twoAt(const CanvasField& f, int position)
{
    // Positions count from 1 but mid() counts from 0. At the end of the text the result is shorter
    // than two characters and so matches none of the pairs it is compared with.
    return position >= 1 ? f.Text().mid(position - 1, 2) : QString();
}

// A break at the position opening a parenthetical or a dialogue paragraph.
bool opensSpeech(CanvasField& f, int position)
{
    return recordAt(f, position).isLineBreak && isSpeech(formatOn(f, position).element);
}

// The last position before the next break after the given one, or 0 when no break follows up to the end
// of the editable text.
int endBeforeNextBreak(CanvasField& f, int breakPosition, int limit)
{
    // The search starts behind the given break so that it does not find that one again: with
    // breaks at 4 and 12 and a limit of 20 the result is 11.
    for (int i = breakPosition + 1; i <= limit; ++i)
        if (recordAt(f, i).isLineBreak)
            return i - 1;
    return 0;
}

} // namespace

// Looks up the speaker of the dragged speech and the speaker at the drop point. When no name is
// found the cue is left as it was, and the later steps take an empty cue to mean that there is
// nothing to add.
void findCues(CanvasField& f, DragMove& move)
{
    const int last = move.lastSelectionElement;
    const int limit = f.EditableTextLength();
    if (isSpeech(move.firstSelectionElement) || isSpeech(last)) {
        int from = move.lastSelectionBreak - 1;
        int end = 0;
        if (move.sameSelectionElements) {
            // A selection starting at position 1 has nothing in front of it, so the lookup begins
            // on the first character itself.
            from = f.originalselstart == 1 ? 1 : move.firstSelectionBreak - 1;
        } else if (last == Character && move.lastSelectionBreak + 1 <= limit) {
            // The dragged text ends on a cue of its own: that cue's whole line, when a paragraph follows it.
            from = move.lastSelectionBreak;
            end = endBeforeNextBreak(f, from, limit);
        }
        const QString name = f.formatting().elements().getCharacterName(from, move.characterProps, end);
        // The break goes on the side that makes the cue a paragraph of its own once it is put in
        // front of the dragged text. With ¶ for a break, that is "¶ANNA" before "¶Hello" and
        // "ANNA¶" before "Hello".
        if (!name.isEmpty())
            move.characterCue =
                move.leadingBreakAdded ? QString(paragraphBreak + name) : QString(name + paragraphBreak);
    }
    if (isSpeech(move.dropElement) && !isCueOrSpeech(last)) {
        const QString name = f.formatting().elements().getCharacterName(f.SelStart, move.characterProps, 0);
        if (!name.isEmpty()) {
            move.dropCue = name + paragraphBreak;
            if (!f.SelText.endsWith(paragraphBreak))
                move.dropCue.prepend(paragraphBreak);
        }
    }
}

// Moves the drop point into or out of the brackets it touches. A whole parenthetical is handled
// first and returns; what follows deals with a part of one. The local drop keeps its value from
// the start even after the drop point has moved.
void fitParentheticalDrop(CanvasField& f, DragMove& move)
{
    const int drop = f.SelStart;
    const int limit = f.EditableTextLength();
    QString& dragged = f.SelText;
    const QChar first = firstOf(dragged);
    const auto moveBack = [&] {
        move.dropMovedBack = true;
        placeDrop(f, drop - 1);
    };
    // Right behind a ")" the drop is outside the remark, and one step back puts it on the ")", so
    // that inserted words stay inside. The dropMovedBack test keeps it from stepping back twice.
    const bool afterClose = !move.dropMovedBack && drop > 1 && f.charAt(drop - 1) == closeChar &&
                            first != openChar && !dragged.startsWith(breakThen(openChar));
    if (move.wholeParenthetical && move.dropElement == Parenthetical) {
        const bool closedByBreak = dragged.endsWith(thenBreak(closeChar));
        // The shortest text that counts as complete has four characters, such as "(a)" with its
        // break.
        const bool complete = first == openChar && f.SelLength >= 4 && f.charAt(drop) != openChar &&
                              (closedByBreak || (lastOf(dragged) == closeChar &&
                                                 f.originalselstart + f.SelLength - 1 == limit));
        const bool beforeParenthetical = twoAt(f, drop) == breakThen(openChar);
        if (complete && !beforeParenthetical) {
            // Its words join the remark at the drop point, inside that remark's brackets.
            move.strippedAtEnd = closedByBreak ? 2 : 1;
            // "(softly)" with its break is 9 characters long and strippedAtEnd is 2, so mid(1, 6)
            // leaves "softly".
            dragged = dragged.mid(1, dragged.size() - 1 - move.strippedAtEnd);
            if (f.SmartReplace && drop <= limit && f.charAt(drop) != QLatin1Char(' '))
                dragged += QLatin1Char(' ');
            move.bracketsStripped = true;
            if (!move.dropMovedBack && drop > 1 && f.charAt(drop - 1) == closeChar)
                moveBack();
        } else if (complete) {
            if (dragged.endsWith(paragraphBreak) && f.charAt(drop) == paragraphBreak) {
                // Keeping both this break and the one at the drop point would leave an empty
                // paragraph between the two parentheticals.
                dragged.chop(1);
                move.trailingBreakDropped = true;
            }
        } else if (afterClose) {
            moveBack();
        }
        return;
    }
    if (!move.sameSelectionElements || move.firstSelectionElement != Parenthetical ||
        move.dropElement != Parenthetical)
        return;
    if (f.charAt(drop) == openChar && drop + 1 <= limit && first != openChar &&
        lastOf(dragged) != closeChar && !dragged.endsWith(thenBreak(closeChar))) {
        // One step forward passes the "(", so that words without brackets of their own land inside
        // it.
        placeDrop(f, drop + 1);
    } else if (afterClose && drop - 1 == limit) {
        moveBack();
        if (move.leadingBreakAdded && f.FullContentMode) {
            // The text now joins an existing paragraph, so the break put in front of it has to go,
            // and the flag with it, because later steps locate text by that flag.
            dragged.remove(0, 1);
            move.leadingBreakAdded = false;
        }
    }
}

// Gives a parenthetical cut by the selection the bracket it lacks: taken from the old place where
// it adjoins the selection, otherwise newly added. One end at most is completed, the opening one
// first. The final check relies on the start and length as changed here.
void completeCutBrackets(CanvasField& f, DragMove& move)
{
    int& start = f.originalselstart;
    int& length = f.SelLength;
    QString& dragged = f.SelText;
    const int drop = f.SelStart;
    const int limit = f.EditableTextLength();
    const int firstElement = move.firstSelectionElement;
    const int lastElement = move.lastSelectionElement;
    const int dropElement = move.dropElement;
    const bool intoParenthetical =
        (move.leadingBreakAdded && f.charAt(drop - 1) == closeChar) ||
        (move.trailingBreakAdded && drop >= 2 && f.charAt(drop - 1) == paragraphBreak);
    const bool openCase =
        firstElement == Parenthetical && (dropElement != Parenthetical || intoParenthetical) &&
        firstOf(dragged) != openChar && !dragged.startsWith(breakThen(openChar)) && start >= 2;
    if (openCase) {
        if (f.charAt(start - 1) == openChar) {
            --start;
            ++length;
        } else {
            move.openParenAdded = true;
        }
        // The bracket has to follow the added break, or it would end up in the paragraph above:
        // "¶softly" becomes "¶(softly".
        if (move.leadingBreakAdded)
            dragged = paragraphBreak + move.openParen + dragged.mid(1);
        else
            dragged.prepend(move.openParen);
    } else if (lastElement == Parenthetical && lastOf(dragged) != closeChar &&
               !dragged.endsWith(thenBreak(closeChar)) &&
               (dropElement != Parenthetical ||
                (!move.sameSelectionElements && (move.trailingBreakAdded || limit < drop)))) {
        // The ")" ending a step's last paragraph stays behind, as the ")" ending a script does step by step:
        // taken along with the step's closing break, the cue put back at the old place would land behind
        // that break, in the next step or past the script's end.
        const bool closesStep = f.FullContentMode && f.isStepEnd(start + length + 1);
        if (twoAt(f, start + length) == thenBreak(closeChar) && !closesStep) {
            // The ")" and the break behind it both leave the old place, although only the ")"
            // joins the dragged text.
            length += 2;
            move.closeParenTaken = true;
        } else {
            move.closeParenAdded = true;
        }
        if (move.trailingBreakAdded)
            dragged = dragged.left(dragged.size() - 1) + move.closeParen + paragraphBreak;
        else
            dragged += move.closeParen;
    }
    const int last = start + length - 1;
    const bool cutAtFront =
        (firstElement != Parenthetical && lastElement == Parenthetical) ||
        (f.FullContentMode && firstElement == Parenthetical && lastElement == Parenthetical &&
         last <= limit && recordAt(f, start).stepNumber != recordAt(f, last).stepNumber);
    // Dragging "Hi.¶(softly " out of "Hi.¶(softly and slowly)" leaves "and slowly)", which needs a
    // new "(". Nothing is reopened when the selection already took the ")" and its break, or when
    // no text follows it.
    move.reopenParenthetical = cutAtFront && (start == 1 || f.charAt(start - 1) != openChar) &&
                               twoAt(f, start + length - 2) != thenBreak(closeChar) &&
                               start + length <= limit;
}

// Adds cues and brackets to the ends of the dragged text. A drop into speech may need them on both
// sides; elsewhere only a cue in front comes into question.
void fitDropPoint(CanvasField& f, DragMove& move)
{
    QString& dragged = f.SelText;
    const int drop = f.SelStart;
    const int limit = f.EditableTextLength();
    const int dropElement = move.dropElement;
    if (isSpeech(dropElement)) {
        if (retainFormat())
            move.cueAddedAfter = !isCueOrSpeech(move.lastSelectionElement) &&
                                 dragged.endsWith(paragraphBreak) && !move.dropCue.isEmpty();
        // The cue goes in before any "(" is added, and it ends with a break itself, so the test
        // for reopening the remark further down still holds.
        if (move.cueAddedAfter)
            dragged += move.dropCue;
        if (dropElement != Parenthetical)
            return;
        // New paragraphs split the remark: it closes in front of them and reopens behind them.
        if (dragged.startsWith(paragraphBreak) && f.charAt(drop - 1) != closeChar) {
            // Dropped in the middle of a remark, "¶He stops.¶" with the drop cue "ANNA¶" becomes
            // ")¶He stops.¶ANNA¶(", and the remark goes on under its speaker's name.
            dragged.prepend(move.closeParen);
            move.closeParenBefore = true;
        }
        if (dragged.endsWith(paragraphBreak) && f.charAt(drop) != openChar &&
            twoAt(f, drop) != breakThen(openChar) && drop <= limit) {
            dragged += move.openParen;
            move.openParenAfter = true;
        }
        return;
    }
    const bool opensParagraph = (f.FullContentMode && move.leadingBreakAdded) || drop == 1 ||
                                (drop >= 3 && recordAt(f, drop - 1).isLineBreak) ||
                                (drop == 2 && f.charAt(1) == paragraphBreak);
    if (dropElement == Character && !opensParagraph)
        return;
    if (!retainFormat() || !isSpeech(move.firstSelectionElement) || move.characterCue.isEmpty())
        return;
    // The paragraph above the one the drop opens; a drop at the text's start has none, and reads its own.
    const int before = drop < 2 ? 1 : f.paragraphRecordAt(drop - 1);
    // A moved speech brings its speaker's name when the paragraph above is neither a cue nor
    // speech. In front of another cue it does so whatever stands above.
    if (dropElement == Character || !isCueOrSpeech(formatOn(f, before).element)) {
        move.cueAddedBefore = true;
        dragged.prepend(move.characterCue);
    }
}

// Notes what the text staying at the old place will need: the name, if the drag takes it away from
// its speech, and the paragraph format that is applied once the text has moved.
void noteOldPlace(CanvasField& f, DragMove& move)
{
    const int s = f.originalselstart;
    const int last = s + f.SelLength - 1;
    const int next = s + f.SelLength;
    const int limit = f.EditableTextLength();
    if (move.lastSelectionElement == Character &&
        ((last <= limit && opensSpeech(f, last)) || (next <= limit && opensSpeech(f, next)))) {
        // The cue leaves its speech behind: its whole name line is kept to go back in front of it.
        int from = move.lastSelectionBreak + 1;
        // No break stands in front of the first paragraph, so its record sits on the first
        // character, which is part of the name.
        if (move.lastSelectionBreak == 1 && f.charAt(1) != paragraphBreak)
            from = 1;
        // If the selection took the break, the name is kept with a new one. Otherwise the break is
        // still at the old place, and the name is kept without.
        if (recordAt(f, last).isLineBreak)
            move.characterCue = f.Text().mid(from - 1, last - from + 1).trimmed() + paragraphBreak;
        else
            move.characterCue = f.Text().mid(from - 1, next - from + 1).trimmed();
        if (limit < f.SelStart && f.SelText.endsWith(paragraphBreak)) {
            f.SelText.chop(1);
            move.trailingBreakDropped = true;
        }
    }
    int followingBreak = f.getLastBreak(last);
    move.followingProps = charProps();
    if (next <= limit && recordAt(f, next).isLineBreak) {
        if (move.firstSelectionElement == Parenthetical && move.lastSelectionElement == Dialogue &&
            f.SelStart == next + 1) {
            move.followingProps = fixedParagraphFormat(Parenthetical, 0);
            return;
        }
        followingBreak = next;
    } else if (limit < next && s >= 2) {
        // With nothing behind the selection, what remains ends in the paragraph where the
        // selection began, so that paragraph's format counts.
        followingBreak = f.paragraphRecordAt(s);
    }
    move.followingProps.setSharedFormats(f.paragraphFormatIndexOf(followingBreak));
}

// Raises restoreCue when the text left behind would lose its speaker's name. A selection that
// starts inside a speech and stays within one step leaves the cue standing in front, so nothing is
// set for it.
void decideCueReturn(CanvasField& f, DragMove& move)
{
    const int firstElement = move.firstSelectionElement;
    const int lastElement = move.lastSelectionElement;
    if (!f.ScriptFormat || !isCueOrSpeech(lastElement) || move.characterCue.isEmpty())
        return;
    const int s = f.originalselstart;
    const int last = s + f.SelLength - 1;
    const int next = s + f.SelLength;
    const int limit = f.EditableTextLength();
    if (f.FullContentMode && firstElement != Character && isSpeech(lastElement) && last <= limit &&
        recordAt(f, s).stepNumber != recordAt(f, last).stepNumber && !f.isStepEnd(last)) {
        move.restoreCue = move.cueAcrossSteps = true;
        return;
    }
    const bool atParagraphStart = s == 1 || f.charAt(s - 1) == paragraphBreak;
    if (!isCueOrSpeech(firstElement)) {
        if (last > limit)
            return;
        const bool breakAtLast = recordAt(f, last).isLineBreak;
        // Besides a speech opening at or right behind the end of the selection, ordinary text
        // there also counts: it is the rest of the last dragged paragraph.
        move.restoreCue = opensSpeech(f, last) || (!breakAtLast && next <= limit &&
                                                   (opensSpeech(f, next) || !recordAt(f, next).isLineBreak));
    } else if (firstElement == Character) {
        // Dragging "ANNA¶Hello " out of "ANNA¶Hello there" leaves "there" without a name.
        // openParenAfter is tested because a "(" added behind the trailing break hides that break
        // from endsWith.
        if (!f.SelText.endsWith(paragraphBreak))
            move.restoreCue = (!move.trailingBreakAdded || move.openParenAfter) &&
                              (atParagraphStart || lastElement != Character);
        else if (move.trailingBreakAdded)
            move.restoreCue = atParagraphStart && lastElement != Character && next <= limit;
        else
            move.restoreCue = atParagraphStart && last <= limit && opensSpeech(f, last);
    }
}

} // namespace DragMoveSteps
