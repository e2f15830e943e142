#pragma once

#include "editor/dragdrop/DragMove.h"

class CanvasField;

// The steps of a move of a field's selection to its drop point, in the order the move runs them. Each
// reads the field and the state the earlier steps left in the DragMove, and hands its own results on
// there; none yields to the event loop.
namespace DragMoveSteps {

// The record of a character, or a nil-object failure where the position has none.
const CharacterFields& recordAt(const CanvasField& f, int position);
// With the same check: the paragraph format a record that formats a paragraph keeps, and the record whole,
// for the dragged text's copy of its records.
const CharFormats::Entry& formatOn(const CanvasField& f, int position);
const charProps& wholeRecordAt(const CanvasField& f, int position);
// The same record whole, for the paragraph fields of the paragraph it formats.
charProps& paragraphRecordOf(CanvasField& f, int position);

// Prologue: the drop point under the pointer and the smart-space flags cleared; the field as it stands
// kept in move.before.
void beginMove(CanvasField& f, DragMove& move);
// Whether SelStart lies outside the range from originalselstart over SelLength, or is an empty step of
// its own just after it in the full script: a drop anywhere else puts the text back where it stands.
bool landsOutsideRange(const CanvasField& f);
// Whether a drop at SelStart moves anything: outside the selection, and not the whole editable text.
bool acceptsDrop(const CanvasField& f);
// A drop that moves nothing: the selection goes, the typing style follows the character after the caret.
void refuseDrop(CanvasField& f, int lastStyledPosition);
// A drop that the settled range takes in after all (a bracket, space or break beside the drop point went
// into it): refused as if the drop test had refused it, the caret where the writer dropped.
void refuseSettledDrop(CanvasField& f, const DragMove& move);

// Script fields: a drop at a paragraph's end lands at the next paragraph's start, and a break opening the
// dragged text stays behind. False when the drop lands where the dragged text already begins: the move
// is void and has ended.
bool settleBreaks(CanvasField& f, DragMove& move);
// Script fields: the elements at the drop point and at both ends of the dragged text, and whether the
// dragged text keeps its own paragraph formats.
void readDragFormats(CanvasField& f, DragMove& move);
// Script fields: the brackets and spaces of dragged text that starts in a parenthetical.
void checkParenthetical(CanvasField& f, DragMove& move);
// Script fields: a drop at the start of a paragraph of another element joins the paragraph before it when
// that one suits the dragged text.
void moveDropBack(CanvasField& f, DragMove& move);
// Script fields: paragraph breaks added, taken along, left behind or dropped at the edges of the dragged
// text. False when the move changes nothing: it has ended, the selection cleared.
bool settleEdgeBreaks(CanvasField& f, DragMove& move);
// Script fields keeping formats: the speaker cue of the dragged dialogue and of the speech at the drop.
void findCues(CanvasField& f, DragMove& move);
// Script fields keeping formats: a parenthetical dropped into another joins its remark.
void fitParentheticalDrop(CanvasField& f, DragMove& move);
// Script fields keeping formats: a parenthetical cut by the drag gets its missing bracket at each place.
void completeCutBrackets(CanvasField& f, DragMove& move);
// Script fields keeping formats: cues and brackets that fit the dragged text to the paragraph it lands in.
void fitDropPoint(CanvasField& f, DragMove& move);
// Script fields: a cue dragged away from its speech, and the format of what stays at the old place.
void noteOldPlace(CanvasField& f, DragMove& move);

void widenOverStepEnd(CanvasField& f, DragMove& move);
void startUndoRecord(CanvasField& f, DragMove& move);
void captureDraggedFormats(CanvasField& f, DragMove& move);
// Script fields: whether the speech left at the old place gets its speaker's cue back.
void decideCueReturn(CanvasField& f, DragMove& move);
void takeNeighbouringSpace(CanvasField& f, DragMove& move);
void saveMarkersOfRange(CanvasField& f, DragMove& move);
void removeDraggedText(CanvasField& f, DragMove& move);
void writeOldPlace(CanvasField& f, DragMove& move);
void placeInsertionPoint(CanvasField& f, DragMove& move);
void insertDraggedText(CanvasField& f, DragMove& move);
void restoreDraggedFormats(CanvasField& f, DragMove& move);
void markEdgeBreaks(CanvasField& f, DragMove& move);
// Script fields: the first moved paragraph keeps its format at the drop.
void formatFirstParagraph(CanvasField& f, DragMove& move);
// Script fields: the paragraphs around the moved text, at both places, get the formats they belong to.
void formatParagraphsAround(CanvasField& f, DragMove& move);
void finishLayout(CanvasField& f, DragMove& move);
void recordUndo(CanvasField& f, DragMove& move);
void closingNotices(CanvasField& f);

// The writer's choice to keep script formats when text moves, read afresh at each test.
bool retainFormat();
// Moves the drop caret to a position, its line and column with it.
void placeDrop(CanvasField& f, int position);
// A paragraph format written onto a break: the element given, the rest from a record.
void giveParagraphFormat(charProps& record, int element, const charProps& format);
inline void giveParagraphFormat(charProps& record, const charProps& format)
{
    record.setSharedFormats(format.sharedFormats());
}
// The fixed format a move gives a cue or speech paragraph it makes: the element's own margins, single
// spacing, left aligned.
charProps fixedParagraphFormat(int element, int spaceBefore);

// Puts back the text, records, selection and caret kept when the move began, and shows them.
void rollBack(CanvasField& f, const DragMove& move);

} // namespace DragMoveSteps
