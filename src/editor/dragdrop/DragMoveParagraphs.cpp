/*
 * Writes paragraph formats onto the breaks around the moved text once it stands at its new place.
 * formatFirstParagraph has to run first: it brings SelLength in line with the final dragged text
 * and works out breakPos and firstBreakPos, from which formatParagraphsAround finds where the
 * moved text ends. Positions are derived from the flags that earlier steps left in DragMove, so a
 * flag that disagrees with the text would put a format on the wrong paragraph.
 */
#include "editor/dragdrop/DragMoveSteps.h"

#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "editor/RecordEdits.h"

namespace DragMoveSteps {

namespace {

// The first dragged paragraph's element and format, on a break.
void giveFirstFormat(charProps& record, const DragMove& move)
{
    record.isLineBreak = true;
    giveParagraphFormat(record, move.firstSelectionElement, move.firstSelectionProps);
}

// What follows the moved text at the drop point keeps the format of the paragraph it came from.
void formatEndOfMovedText(CanvasField& f, const DragMove& move)
{
    const int limit = f.EditableTextLength();
    const int end = move.breakPos;
    if (move.trailingBreakAdded) {
        if (end > 1 && end <= limit && f.charAt(end) == paragraphBreak) {
            charProps& record = paragraphRecordOf(f, end);
            record.isLineBreak = true;
            giveParagraphFormat(record, move.dropElement, move.dropProps);
        }
        return;
    }
    if (!move.dropMovedBack) {
        if (end < limit || (end == limit && f.charAt(end) == paragraphBreak)) {
            // If this break is firstBreakPos, the end still lies in the first moved paragraph,
            // whose own format must stay. A break right behind the end means that no text was
            // joined on there.
            const int joined = f.getLastBreak(end);
            if (joined != move.firstBreakPos && f.charAt(end + 1) != paragraphBreak)
                giveParagraphFormat(paragraphRecordOf(f, joined), move.dropElement, move.dropProps);
        }
        return;
    }
    const int after = f.SelStart + f.SelLength;
    if (move.trailingBreakDropped && (after < limit || (after == limit && f.charAt(after) == paragraphBreak)))
        giveParagraphFormat(paragraphRecordOf(f, f.getLastBreak(end + 1)), move.savedDropElement,
                            move.savedDropProps);
}

// What stays after the old place takes the format the text there had before the move.
void formatOldPlace(CanvasField& f, const DragMove& move)
{
    if (move.markersReAdded)
        return;
    int position = f.originalselstart;
    if (!move.movedForward) {
        // Text inserted in front of the old place pushes it back: a start of 30 and 12 inserted
        // characters give 42 before the smaller corrections.
        position += f.SelLength + int(f.editing().addafter) + int(f.editing().addbefore);
        if (f.editPass().DragRemoveBefore && position - 1 > 0)
            --position;
        if (f.editPass().DragRemoveAfter && position - 1 > 0)
            --position;
    }
    if ((move.cueBreakWritten || move.remainderBreakPos > 0 || move.breakWritten) && !move.cueWritten)
        ++position;
    if (move.closeParenWritten)
        ++position;
    // A written cue counts with its whole size, which is why the single step for a break above
    // applies only without one.
    if (move.cueWritten)
        position += static_cast<int>(move.cueText.size());
    if (f.editing().removebefore)
        --position;
    giveParagraphFormat(paragraphRecordOf(f, f.getLastBreak(position)), move.followingProps);
}

// A parenthetical moved to the very end leaves an empty speech paragraph behind it.
void formatSpeechAtEnd(CanvasField& f, const DragMove& move)
{
    if (!move.movedForward || move.lastSelectionElement != ElementTable::Parenthetical)
        return;
    const QString closing = QStringLiteral(")") + paragraphBreak;
    // In FullContentMode one more break has to follow the one that closes the parenthetical.
    const QString ending = f.FullContentMode ? closing + paragraphBreak : closing;
    if (f.Text().endsWith(ending) && f.SelText.endsWith(closing))
        giveParagraphFormat(paragraphRecordOf(f, f.EditableTextLength()),
                            fixedParagraphFormat(ElementTable::Dialogue, 0));
}

} // namespace

void formatFirstParagraph(CanvasField& f, DragMove& move)
{
    // An added cue or ")" precedes the first dragged paragraph and is skipped. With "¶ANNA¶Hello"
    // inserted at 10, the break in front of "Hello" is at 15.
    int position = f.SelStart;
    if (move.cueAddedBefore)
        position += static_cast<int>(move.characterCue.size());
    if (move.closeParenBefore)
        ++position;
    f.SelLength = static_cast<int>(f.SelText.size());
    if (move.leadingBreakAdded && f.charAt(position) == paragraphBreak) {
        giveFirstFormat(paragraphRecordOf(f, position), move);
        move.firstBreakPos = position;
    } else if (move.keepFormat && !move.leadingBreakAdded) {
        move.firstSelectionBreak = f.paragraphRecordAt(position);
        RecordEdits(f).changeParagraphRecord(move.firstSelectionBreak,
                                             [&move](charProps& record) { giveFirstFormat(record, move); });
        move.firstBreakPos = move.firstSelectionBreak;
    }
    // With SelStart 20, 12 characters and an added "(", this gives 30, the break in front of that
    // bracket.
    move.breakPos = f.SelStart + f.SelLength - 1 - int(move.openParenAfter) + int(move.closeParenAdded);
    if (move.movedForward)
        move.breakPos += std::max(move.markerCount, 0) + std::max(move.breaksTakenBefore, 0);
}

void formatParagraphsAround(CanvasField& f, DragMove& move)
{
    // The cue formats are written after these two, so they win wherever both reach the same
    // record.
    formatEndOfMovedText(f, move);
    formatOldPlace(f, move);
    const charProps cueFormat = fixedParagraphFormat(ElementTable::Character, 1);
    if (move.cueAddedBefore && !(move.closeParenBefore && move.openParenAfter)) {
        // An added leading break is itself the start of the cue's paragraph. Without one, that is
        // the break in front of the drop, or position 1 when nothing precedes it.
        const int cue = f.SelStart > 1 && !move.leadingBreakAdded ? f.SelStart - 1 : f.SelStart;
        giveParagraphFormat(paragraphRecordOf(f, cue), cueFormat);
    }
    formatSpeechAtEnd(f, move);
    if (move.cueAddedAfter && !move.markersReAdded) {
        // The added text ends with the name, a break and perhaps a "(", so the name's last letter
        // is 2 or 3 positions before the end of the insertion.
        const int inName = f.SelStart + f.SelLength - (move.openParenAfter ? 3 : 2);
        giveParagraphFormat(paragraphRecordOf(f, f.getLastBreak(inName)), cueFormat);
    }
}

} // namespace DragMoveSteps
