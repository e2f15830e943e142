/*
 * Finds the scenes of a script by the breaks that carry the scene heading element, selects one as
 * a range of characters, and moves it to another place in the same text. Two walks over the
 * paragraph table answer where a scene begins and ends, and the selection and the move are built
 * on them. A move selects quietly, settles the target on a scene start, cuts, inserts, and then
 * repairs the records around both joins. The field itself carries the state between these steps:
 * SelStart, SelLength, SelText and originalselstart must hold the scene before it is placed, and
 * positions count from 1.
 */
#include "editor/scenes/FieldScenes.h"

#include "app/MethodsMessages.h"
#include "app/MethodsScript.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ElementTable.h"
#include "editor/FieldUndo.h"
#include "editor/FieldWindowHost.h"
#include "editor/RecordEdits.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/DragAction.h"
#include "undo/UndoStack.h"

#include <QScopeGuard>

namespace {

// The thirteen fields a moved character takes back: everything undo keeps but its step.
void restoreFormat(charProps& target, const charProps& moved)
{
    // The destination's step number is put aside first, so whatever applyFormat writes, the
    // character stays in the step it was moved into.
    const int step = target.stepNumber;
    FieldUndo::applyFormat(target, moved);
    target.stepNumber = step;
}

} // namespace

FieldScenes::FieldScenes(CanvasField& field) : mField(field) {}

// The range test comes first because callers pass positions such as targetPos - 1, which can be 0;
// anything outside 1 to propsBound is simply no heading.
bool FieldScenes::isSceneHeadingBreak(int position) const
{
    const CanvasField& f = mField;
    return position >= 1 && position <= f.propsBound() && f.characterFields(position).isLineBreak &&
           f.paragraphFormatOn(position).element == ElementTable::SceneHeading;
}

// The paragraph table names every break, so the walks visit a script's paragraphs, not its characters.
int FieldScenes::headingBreakBefore(int before, int lowest) const
{
    const ParagraphTable& paragraphs = mField.paragraphs();
    // Walks down from the paragraph at the position, so the first hit is the nearest. The upper
    // bound is strict: with heading breaks at 40 and 90, a search before 90 gives 40, and one
    // before 91 gives 90. An empty table starts at -1 and skips the loop.
    for (qsizetype k = paragraphs.isEmpty() ? -1 : paragraphs.indexAt(before); k >= 0; --k) {
        const int record = paragraphs[k].formatRecord;
        if (record >= lowest && record < before && isSceneHeadingBreak(record))
            return record;
    }
    // Zero can stand for no heading, since isSceneHeadingBreak accepts no position below 1.
    return 0;
}

int FieldScenes::headingBreakFrom(int from, int to) const
{
    const ParagraphTable& paragraphs = mField.paragraphs();
    // The paragraph found for the start may have its record before it, so the loop still compares
    // each record with both ends. Both ends are inclusive: with breaks at 40 and 90, a search from
    // 40 gives 40 and one from 41 gives 90. Stopping at the first record past the end relies on
    // the table being in ascending order.
    for (qsizetype k = paragraphs.isEmpty() ? 0 : paragraphs.indexAt(from); k < paragraphs.size(); ++k) {
        const int record = paragraphs[k].formatRecord;
        if (record > to)
            break;
        if (record >= from && isSceneHeadingBreak(record))
            return record;
    }
    return 0;
}

int FieldScenes::clampedScenePosition(int position) const
{
    // Position 0 means the caret. The upper limit is one past the last record, so a caret behind
    // the final character is still accepted.
    return std::clamp(position == 0 ? mField.SelStart : position, 1, mField.propsBound() + 1);
}

// A position that is already a scene's first character gives that same scene: with a break at 40,
// position 41 answers 41. To reach the scene before it, a caller passes one less, as moveScene
// does.
int FieldScenes::getPreviousSceneStart(int position) const
{
    return withTrail("CanvasField.getPreviousSceneStart", [&] {
        const int n = headingBreakBefore(clampedScenePosition(position), 1);
        return n <= 1 ? 1 : n + 1;
    });
}

// The search begins one past the position, so a heading break at the position itself is skipped:
// with breaks at 90 and 140, position 90 answers 141. With no later heading, or one whose break is
// the last character, the answer is the text length, not one beyond it.
int FieldScenes::getNextSceneStart(int position) const
{
    return withTrail("CanvasField.getNextSceneStart", [&] {
        const CanvasField& f = mField;
        const int from = std::max(position == 0 ? f.SelStart : position, 0) + 1;
        const int end = std::min(f.textLength(), f.propsBound());
        const int a = headingBreakFrom(from, end);
        return a == 0 || a == f.textLength() ? f.textLength() : a + 1;
    });
}

void FieldScenes::setSceneNumbering(bool left, bool right)
{
    withTrail("CanvasField.setSceneNumbering", [&] {
        CanvasField& f = mField;
        // Has to be worked out before the two flags are overwritten below, as it compares the old
        // state with the new one.
        const bool switchingOn = !f.sceneNumberLeft && !f.sceneNumberRight && (left || right);
        f.sceneNumberLeft = left;
        f.sceneNumberRight = right;
        // While either side was on the numbering table is already filled.
        if (switchingOn) {
            f.Pages = 0;
            f.wrapText(QString(), false, f.textLength());
        }
        // Runs on every call, so switching a side off or swapping sides redraws without wrapping
        // the text again.
        f.refreshField(true);
    });
}

int FieldScenes::sceneStartBefore(int from) const
{
    const CanvasField& f = mField;
    // A heading's break opens the scene after it.
    if (const int n = headingBreakBefore(from, f.textOpening().lowestBreakOfItsOwn()); n > 0)
        return n + 1;
    // Text that stands before the first heading belongs to no scene and gives 0, which selectScene
    // treats differently for quiet and visible selections.
    return f.paragraphElementAt(1) == ElementTable::SceneHeading ? 1 : 0;
}

// Selects the scene around a position, or around the caret for 0. A quiet call only sets the
// selection state, and takes the text from character 1 when no heading precedes the position; a
// visible call then selects nothing. With heading breaks at 40 and 90 and position 50, the range
// is 41 to 90, a length of 50, closing break included.
void FieldScenes::selectScene(int position, bool quiet)
{
    withTrail("CanvasField.selectScene", [&] {
        CanvasField& f = mField;
        const int bound = f.propsBound();
        // The old selection goes before the checks, so an early return leaves the field with
        // nothing selected. moveScene reads TextSelected afterwards to learn whether a scene was
        // found.
        f.DeselectText();
        const int from = clampedScenePosition(position);
        int start = bound >= 1 ? sceneStartBefore(from) : 0;
        if (quiet && start == 0)
            start = 1;
        int end = 0;
        bool pulledBack = false;
        // Record 1 is the first paragraph's own heading unless an edit emptied that paragraph: then it is the
        // break that ends it, which may close the scene.
        const bool firstHeadingOnRecordOne = start == 1 && f.paragraphRecordAt(1) == 1;
        // When record 1 is the opening heading itself, a search from 1 would find it again and end
        // the scene on its first character, so the search starts at 2.
        if (const int m =
                headingBreakFrom(firstHeadingOnRecordOne && from == 1 && bound >= 2 ? 2 : from, bound);
            m > 0) {
            // Deleting a scene that ends at its step's marker must leave the marker standing.
            pulledBack = !quiet && m + 1 <= bound &&
                         f.characterFields(m).stepNumber < f.characterFields(m + 1).stepNumber;
            end = pulledBack ? m - 1 : m;
        }
        // The last character of the text stays out of the selection, both here and when no later
        // heading closes the scene.
        if (end == f.textLength())
            --end;
        if (start >= 1 && end == 0)
            end = f.textLength() - 1;
        if (start < 1 || end < start || end > bound || (f.isEmptyStep(start) && start + 1 >= end))
            return;
        // Having given up its closing break, the scene takes its opening one instead, so it still
        // carries a single break. With breaks at 40 and 90 the range becomes 40 to 89. A break of
        // another step is left where it is.
        if (pulledBack && start - 1 >= 1 && f.charAt(start - 1) == paragraphBreak &&
            f.characterFields(start - 1).stepNumber == f.characterFields(end).stepNumber)
            --start;
        f.SelStart = start;
        f.currentline = f.getLine(start);
        f.caret().setCharPos();
        if (!quiet) {
            f.viewport().scrollCheck(0);
            f.caret().setCaret();
        }
        f.startline = f.getLine(start);
        f.endline = f.getLine(end);
        f.SelLength = end - start + 1;
        f.SelText = f.mText.mid(start - 1, f.SelLength);
        f.originalselstart = f.SelStart;
        if (f.Undoable)
            f.mUndo.EndCurrentAction();
        f.TextSelected = true;
        if (quiet)
            return;
        f.renderer().renderSelection();
        f.caret().dragSelected = QStringLiteral("RightToLeft");
        f.SetPic();
    });
}

// Copies one paragraph's format into the record and returns its element. A position of 1 or more
// decides alone; the key matters only without one. An unknown key leaves record 0, and a record
// outside 0 to propsBound throws.
int FieldScenes::dragTextSetBreakProps(const QString& key, charProps& record, int position) const
{
    return withTrail("CanvasField.dragTextSetBreakProps", [&] {
        const CanvasField& f = mField;
        int at = 0;
        if (position >= 1) {
            // A scene that opens the text or a step with its heading emptied has that heading's format on
            // the record before it, not on the break that ends the emptied line.
            at = f.openingAt(position).lineFormatRecord(position, f.getLastBreak(position));
        } else if (key == QLatin1String("firstSelection")) {
            at = f.paragraphRecordAt(f.originalselstart);
        } else if (key == QLatin1String("lastSelection")) {
            // A trailing break opens the next paragraph; the drag ends in the one before it.
            const int end = f.originalselstart + f.SelLength;
            at = f.paragraphRecordAt(f.SelText.endsWith(paragraphBreak) && f.SelLength >= 2 ? end - 1 : end);
        } else if (key == QLatin1String("lastElement")) {
            // With the caret beyond the editable text, the search for the last break begins one
            // character earlier, so the closing marker is not taken for the last paragraph.
            const bool onClosingMarker =
                f.FullContentMode && f.SelStart > 1 && mSteps.EditableTextLength() < f.SelStart;
            at = f.getLastBreak(onClosingMarker ? f.SelStart - 1 : f.SelStart);
        }
        if (at < 0 || at > f.propsBound())
            throw RuntimeException::nilObject(QStringLiteral("props(%1)").arg(at));
        // No kind of break chosen leaves the record before the text where it formats no line: the emptied
        // first paragraph's format is read as the text keeps it.
        const CharFormats::Index format =
            f.holdsParagraphFormat(at) ? f.paragraphFormatIndexOf(at) : f.emptiedFirstParagraph().format;
        FieldElements::copyParagraphFormat(record, format);
        return CharFormats::at(format).element;
    });
}

void FieldScenes::moveScene(int scenePos, int targetPos, int page)
{
    withTrail("CanvasField.moveScene", [&] {
        CanvasField& f = mField;
        if (!f.ScriptFormat) {
            Methods::showMsgBox(
                QStringLiteral("Move Scene Disabled"), QStringLiteral("Move Scene Disabled"),
                QStringLiteral("You cannot move a scene unless the script field is in Script Mode."), 0,
                QStringLiteral("&OK"), f.window(), false);
            return;
        }
        const int editable = mSteps.EditableTextLength();
        scenePos = clampedScenePosition(scenePos);
        targetPos = clampedScenePosition(targetPos);
        // A selection from a heading's break moves the scene that break opens.
        if (f.TextSelected && f.charAt(f.SelStart) == paragraphBreak && isSceneHeadingBreak(f.SelStart) &&
            f.SelStart + 1 <= editable && targetPos < f.SelStart) {
            scenePos = f.SelStart + 1;
            // This names the moved scene's own start, which the check further down turns into the
            // scene before it. With the selection on break 40, the scene starts at 41, the target
            // becomes 41 too, and the second lookup runs from 40.
            targetPos = getPreviousSceneStart(f.SelStart + 1);
        }
        // Must precede the target checks, which compare against the selection set here.
        selectScene(scenePos, true);
        const bool atSceneStart = targetPos == 1 || isSceneHeadingBreak(targetPos - 1);
        // A target at either edge of the scene would change nothing, and one inside a scene would
        // split it, so both go on to the next start in the direction of the move. With scenes at
        // 1, 41, 91 and 141, moving 41 to 91 becomes a move to 141, and moving 41 to 41 becomes a
        // move to 1.
        if (targetPos == f.SelStart || targetPos == f.SelStart + f.SelLength || !atSceneStart)
            targetPos = f.originalselstart < targetPos ? getNextSceneStart(targetPos + 1)
                                                       : getPreviousSceneStart(targetPos - 1);
        const bool placeable = targetPos < f.SelStart ||
                               (targetPos == f.SelStart && f.SelStart == 1 && f.isEmptyStep(1)) ||
                               f.SelStart + f.SelLength < targetPos;
        // A target still touching the selection, or a selection that is the whole editable text,
        // ends the move. The scene was selected quietly, so it is drawn here and stays selected.
        if (!placeable || f.SelText.size() == editable || !f.TextSelected) {
            if (f.TextSelected) {
                f.renderer().renderSelection();
                f.caret().dragSelected = QStringLiteral("RightToLeft");
                if (f.Undoable)
                    f.mUndo.EndCurrentAction();
                f.SetPic();
            }
            return;
        }
        placeScene(targetPos, page);
    });
}
// Expects the scene to be selected and the target to lie outside it. Formats, records and the undo
// state are read before the cut, as positions shift with it; wrapping and drawing come last, once
// the records are repaired.
void FieldScenes::placeScene(int targetPos, int page)
{
    CanvasField& f = mField;
    // Whatever way a scene move ends, no saved marker outlives it.
    const auto forgetMarkers = qScopeGuard([this] { mSteps.clearStepMarkers(); });
    const FlagGuard noSmartSpaces(f.SmartReplace, false);
    const FlagGuard updating(Methods::updatingScenes, true);
    std::shared_ptr<DragAction> action;
    if (f.Undoable) {
        // Built before the text changes, so it holds the old contents, both positions and the old
        // styles; the new state is added after the move.
        action = std::make_shared<DragAction>(&f, f.SelStart, targetPos, f.mText, QString());
        action->oldlength = f.SelLength;
        action->menuText = page == 1 ? QStringLiteral("Move Scene") : QStringLiteral("Move Scene Card");
        action->oldstyle = FieldUndo::snapshotOf(f);
    }
    {
        const FlagGuard dragging(f.DragInsert, true);
        charProps targetFormat;
        charProps headingFormat;
        const int targetElement =
            dragTextSetBreakProps(QStringLiteral("lastElement"), targetFormat, targetPos);
        const int headingElement =
            dragTextSetBreakProps(QStringLiteral("firstSelection"), headingFormat, f.originalselstart);
        QList<charProps> moved;
        moved.reserve(f.SelLength);
        // One record per selected character, in order, so entry k belongs to character k of
        // SelText as it is before the edges are fitted.
        for (int k = f.SelStart; k < f.SelStart + f.SelLength; ++k)
            moved.append(f.wholeRecord(k));
        const bool movingDown = f.originalselstart < targetPos;
        const bool opensWithEmptiedHeading = f.openingAt(f.originalselstart).opensWithEmptiedParagraph();
        int restoredMarkers = 0;
        SceneEdges edges;
        {
            const FlagGuard pastingGuard(f.pasting, true);
            mSteps.saveStepMarkers(nullptr);
            {
                const FlagGuard cutting(f.editing().Cutting, true);
                f.editing().Delete();
            }
            f.TextSelected = false;
            // The count is taken before clearStepMarkers empties the saved list, as the insertion
            // point below depends on it.
            restoredMarkers = mSteps.hasStepEndMarkers() ? static_cast<int>(mSteps.stepBreakProps.size()) : 0;
            std::shared_ptr<ChangeAction> noRecord;
            mSteps.addStepMarkers(noRecord, true, false, QString(), 0, 0, nullptr);
            mSteps.clearStepMarkers();
            f.SelStart = targetPos;
            // Below the cut everything has moved up by the removed length and down by the markers
            // put back. A target of 141, a scene of 50 and one marker give 92. An upward move has
            // its target above the cut and needs no correction.
            if (movingDown)
                f.SelStart = targetPos - f.SelLength + restoredMarkers;
            edges = fitSceneEdges(opensWithEmptiedHeading);
            f.addText(f.SelText);
            f.TextSelected = true;
        }
        // The order matters: restoring brings back the break flags the characters had at their old
        // place, and the repair then corrects those that no longer fit.
        restoreMovedRecords(moved, edges);
        repairSceneBreaks(edges, headingFormat, headingElement, targetFormat, targetElement,
                          movingDown ? restoredMarkers : 0);
        f.Pages = 0;
        f.wrapText(QString(), false, f.textLength());
        f.originalselstart = f.SelStart;
        f.currentline = f.getLine(f.SelStart);
        f.caret().setCharPos();
        f.viewport().scrollCheck(0);
        f.renderer().renderText(true);
        f.startline = f.currentline;
        f.endline = f.getLine(f.SelStart + f.SelLength - 1);
        f.caret().setCaret();
        // Selected lines are reused when their line number and mask match an earlier run. After a
        // move the same line number can hold other text, so the kept pictures, masks and bands are
        // emptied first.
        f.renderer().seltextOnLine = Dictionary<QVariant>();
        f.renderer().selLinePics = Dictionary<QVariant>();
        f.renderer().oldSelectionDict = Dictionary<QVariant>();
        f.renderer().renderSelection();
        f.SelText = f.mText.mid(f.SelStart - 1, f.SelLength);
    }
    if (action) {
        action->newContents = f.mText;
        action->newpos = f.SelStart;
        action->newlength = f.SelLength;
        action->newStyle = FieldUndo::snapshotOf(f);
        if (UndoStack* stack = f.mUndo.undoStack())
            stack->Record(action, QString());
    }
    // Sent while updatingScenes is still set, so receivers can tell a scene move from ordinary
    // typing; the flag drops before the card update is posted.
    Q_EMIT f.TextChange();
    Methods::updatingScenes = false;
    // The scene list follows the moved paragraphs by itself; the cards are filled again only on request.
    if (f.FullContentMode && page != 1)
        FieldWindowHost::current().postDeferredAction(QStringLiteral("UpdateSceneListCards"));
}

// The moved text joins the paragraphs at its new place with exactly one break at each side.
FieldScenes::SceneEdges FieldScenes::fitSceneEdges(bool opensWithEmptiedHeading)
{
    CanvasField& f = mField;
    SceneEdges edges;
    // The break that opens a text or a step whose first heading was emptied ends that heading's line
    // rather than opening the place: the moved text goes above that line as it would above the heading's
    // words.
    edges.aboveEmptiedOpening = f.openingAt(f.SelStart).opensWithEmptiedParagraph();
    edges.opensWithEmptiedHeading = opensWithEmptiedHeading;
    // The same holds for the moved text's own first break when its heading was emptied: a break before
    // it opens that heading's line.
    const bool leadsWithOpeningBreak = f.SelText.startsWith(paragraphBreak) && !opensWithEmptiedHeading;
    const bool onBreak = f.charAt(f.SelStart) == paragraphBreak && !edges.aboveEmptiedOpening;
    // Exactly one break must part the moved text from what follows: it is added if neither side
    // has one, and taken off the moved text if both do.
    if (!f.SelText.endsWith(paragraphBreak) && !onBreak) {
        f.SelText += paragraphBreak;
        edges.trailingAdded = true;
    } else if (f.SelText.endsWith(paragraphBreak) && onBreak) {
        f.SelText.chop(1);
        edges.trailingDropped = true;
    }
    // The text's first paragraph needs no break before it. A moved break followed by HEAD first
    // gains a trailing break above and then loses the leading one, arriving as HEAD and a break. A
    // lone break is kept, hence the length test.
    if (f.SelStart == 1 && leadsWithOpeningBreak && f.SelLength > 1) {
        f.SelText.remove(0, 1);
        --f.SelLength;
        edges.leadingDropped = true;
    } else if (f.SelStart > 1 && !leadsWithOpeningBreak &&
               ((f.SelStart - 1 <= f.propsBound() && !f.characterFields(f.SelStart - 1).isLineBreak) ||
                (f.SelStart == 2 && f.charAt(1) != paragraphBreak))) {
        // Record 1 can carry the break flag for the first paragraph while its character is an
        // ordinary letter, which is why position 2 also looks at the character itself.
        f.SelText.prepend(paragraphBreak);
        edges.leadingAdded = true;
    }
    return edges;
}

void FieldScenes::restoreMovedRecords(const QList<charProps>& moved, const SceneEdges& edges)
{
    CanvasField& f = mField;
    // The read and write positions start apart when an edge changed: an added leading break has no
    // saved record and is stepped over, while a dropped leading or trailing break leaves its saved
    // record unused.
    int p = f.SelStart + (edges.leadingAdded ? 1 : 0);
    const int last = static_cast<int>(moved.size()) - (edges.trailingDropped ? 2 : 1);
    const int editable = mSteps.EditableTextLength();
    for (int k = edges.leadingDropped ? 1 : 0; k <= last; ++k) {
        if (p > editable || p > f.propsBound())
            continue;
        // The step number stays that of the new place, so a scene moved across steps joins the
        // step it lands in.
        restoreFormat(RecordEdits(f).restoredRecord(p), moved[k]);
        ++p;
    }
}

void FieldScenes::repairSceneBreaks(const SceneEdges& edges, const charProps& headingFormat,
                                    int headingElement, const charProps& targetFormat, int targetElement,
                                    int markersAbove)
{
    CanvasField& f = mField;
    RecordEdits edits(f);
    const int editable = mSteps.EditableTextLength();
    // Break flags left on characters that no longer open a paragraph.
    const int after = f.SelStart + f.SelLength;
    if (f.SelStart == 1 && after <= editable && f.charAt(after) != paragraphBreak &&
        f.characterFields(after).isLineBreak)
        edits[after].isLineBreak = false;
    // Away from the start of the text, a paragraph's format rests on the break before it, so an
    // ordinary first character must not be flagged as well.
    if (f.SelStart > 1 && f.SelStart <= f.propsBound() && f.charAt(f.SelStart) != paragraphBreak)
        edits[f.SelStart].isLineBreak = false;
    // A scene taken from the top brings the flag of record 1 on its first letter, which now stands
    // one place behind the added break.
    if (f.originalselstart == 1 && edges.leadingAdded && f.SelStart + 1 <= editable &&
        f.charAt(f.SelStart + 1) != paragraphBreak)
        edits[f.SelStart + 1].isLineBreak = false;
    // The text's first paragraph always has its format on character 1.
    charProps& head = edits.paragraphRecord(1);
    // If the record now at the top was an ordinary character, it gets the default spacing of its
    // element, zero margins and step 1.
    if (!head.isLineBreak) {
        const int element = f.paragraphFormatOn(1).element;
        head.isLineBreak = true;
        head.setSpacebefore(f.getSpaceBefore(element));
        head.setLinespacing(static_cast<float>(f.getLineSpacing(element)));
        head.setLM(QStringLiteral("0.00"));
        head.setRM(QStringLiteral("0.00"));
        head.stepNumber = 1;
    }
    // Added or dropped breaks changed the moved text, so its length is taken anew before the
    // closing positions are computed from it.
    f.SelLength = static_cast<int>(f.SelText.size());
    const int opening = f.SelStart == 1      ? 1
                        : edges.leadingAdded ? f.getLastBreak(f.SelStart)
                                             : f.getLastBreak(f.SelStart - 1);
    if (f.SelStart == 1 && edges.opensWithEmptiedHeading) {
        // The moved text's emptied heading now opens the text, its line kept before the text's first break.
        f.keepEmptiedFirstParagraph(headingFormat.sharedFormats());
    } else {
        // The moved heading's format goes on the break that opens it, over whatever paragraph
        // format that record had.
        edits[opening].isLineBreak = true;
        FieldElements::copyParagraphFormat(edits.paragraphRecord(opening), headingFormat);
        edits.paragraphRecord(opening).setElement(headingElement);
    }
    if (edges.aboveEmptiedOpening) {
        // The emptied heading's line below now opens at the moved text's last break.
        const int closingBreak = f.SelStart + f.SelLength - 1;
        FieldElements::copyParagraphFormat(edits.paragraphRecord(closingBreak), targetFormat);
        edits.paragraphRecord(closingBreak).setElement(targetElement);
        return;
    }
    if (edges.trailingAdded)
        return;
    // Markers put back above a scene that moved down are counted in; the caller passes 0 for an
    // upward move.
    int closing = f.SelStart + f.SelLength + markersAbove;
    if (closing < editable || (closing == editable && f.charAt(closing) == paragraphBreak)) {
        closing = f.getLastBreak(closing);
        // The displaced paragraph gets its own format back on the break that opens it. If that is
        // the same break as the opening one, writing would undo the heading format just set, so it
        // is skipped.
        if (closing != opening && f.charAt(closing + 1) != paragraphBreak) {
            FieldElements::copyParagraphFormat(edits.paragraphRecord(closing), targetFormat);
            edits.paragraphRecord(closing).setElement(targetElement);
        }
    }
}
