/*
 * Finds, selects and moves scenes by walking the paragraph records for breaks whose element is a
 * scene heading. A move selects the scene quietly, settles on a target at a scene boundary, cuts
 * the text, reinserts it and then repairs the records around both places. The selection fields
 * (SelStart, SelLength, SelText, originalselstart) carry the state from one stage to the next, so
 * the stages must run in order. The whole move is recorded as one undo action holding the text and
 * formats before and after.
 */
#include "app/MethodsMessages.h"
#include "app/MethodsScript.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ElementTable.h"
#include "editor/FieldWindowHost.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/DragAction.h"
#include "undo/UndoStack.h"

#include <QScopeGuard>

// Scenes of the script: each begins after a Scene Heading break and runs to the next one. Scene starts
// handed in by the scene list may be stale (it is rebuilt a moment after an edit), so every walk keeps
// its positions inside the records.

namespace {

// The thirteen fields a moved character takes back: everything undo keeps but its step.
void restoreFormat(charProps& target, const charProps& moved)
{
    // The step number belongs to the place in the text, not to the moved character, so the
    // target's own number is put back after the copy.
    const int step = target.stepNumber;
    FieldUndo::applyFormat(target, moved);
    target.stepNumber = step;
}

FormatSnapshot snapshotOf(const CharPropsStore& props)
{
    FormatSnapshot snapshot;
    snapshot.reserve(props.size());
    // A blank record fills index 0, so that snapshot indexes equal the 1-based text positions.
    snapshot.append(charProps());
    for (qsizetype k = 1; k < props.size(); ++k)
        snapshot.append(props[k]);
    return snapshot;
}

} // namespace

bool CanvasField::isSceneHeadingBreak(int position) const
{
    return position >= 1 && position <= propsBound() && props[position].isLineBreak &&
           props[position].element() == ElementTable::SceneHeading;
}

// Zero stands for the caret. The upper limit is one past the last record, so with 50 records a
// stale 80 becomes 51, and walks that start at the result minus one stay inside.
int CanvasField::clampedScenePosition(int position) const
{
    return std::clamp(position == 0 ? SelStart : position, 1, propsBound() + 1);
}

// Starts looking one before the position, so a scene's own start returns itself: with heading
// breaks at 1 and 40, both 60 and 41 give 41, while 40 gives 1. A break at 1 is itself the start,
// as the first scene has no break before it.
int CanvasField::getPreviousSceneStart(int position) const
{
    return withTrail("CanvasField.getPreviousSceneStart", [&] {
        for (int n = clampedScenePosition(position) - 1; n >= 1; --n)
            if (isSceneHeadingBreak(n))
                return n == 1 ? 1 : n + 1;
        return 1;
    });
}

// Starts looking one after the position, so a heading break at the position itself is passed over.
// With breaks at 40 and 90, position 41 gives 91; with no later heading the result is the text
// length.
int CanvasField::getNextSceneStart(int position) const
{
    return withTrail("CanvasField.getNextSceneStart", [&] {
        const int from = std::max(position == 0 ? SelStart : position, 0) + 1;
        const int end = std::min(textLength(), propsBound());
        for (int a = from; a <= end; ++a)
            if (isSceneHeadingBreak(a))
                return a == textLength() ? textLength() : a + 1;
        return textLength();
    });
}

void CanvasField::setSceneNumbering(bool left, bool right)
{
    withTrail("CanvasField.setSceneNumbering", [&] {
        const bool switchingOn = !sceneNumberLeft && !sceneNumberRight && (left || right);
        sceneNumberLeft = left;
        sceneNumberRight = right;
        // While either side was on the numbering table is already filled.
        if (switchingOn) {
            Pages = 0;
            wrapText(QString(), false, textLength());
        }
        refreshField(true);
    });
}

// Selects the scene around a position, taking in the heading break that closes it: breaks at 40
// and 90 select 41 to 90, a length of 50. Quiet mode sets the selection state but does not scroll,
// place the caret or draw, which leaves the drawing to the caller.
void CanvasField::selectScene(int position, bool quiet)
{
    withTrail("CanvasField.selectScene", [&] {
        const int bound = propsBound();
        DeselectText();
        const int from = clampedScenePosition(position);
        int start = 0;
        // Positions 1 and 2 have no room for an earlier break, so only the first record decides
        // for them. A start of 0 means that no heading was found.
        if (from - 1 > 1) {
            for (int n = from - 1; n >= 1 && start == 0; --n)
                if (isSceneHeadingBreak(n))
                    start = n == 1 ? 1 : n + 1;
        } else if (bound >= 1 && props[1].element() == ElementTable::SceneHeading) {
            start = 1;
        }
        // A quiet selection treats text ahead of the first heading as a scene that starts at 1.
        if (quiet && start == 0)
            start = 1;
        int end = 0;
        bool pulledBack = false;
        // From position 1 the search begins at 2, or the first scene's own opening break would be
        // taken for its end.
        for (int m = start == 1 && from == 1 && bound >= 2 ? 2 : from; m <= bound; ++m) {
            if (!isSceneHeadingBreak(m))
                continue;
            // Deleting a scene that ends at its step's marker must leave the marker standing.
            pulledBack = !quiet && m + 1 <= bound && props[m].stepNumber < props[m + 1].stepNumber;
            end = pulledBack ? m - 1 : m;
            break;
        }
        // The text's last character stays outside the selection, whether a heading break was found
        // there or the scene simply runs to the end: a last scene in a text of 120 ends at 119.
        if (end == textLength())
            --end;
        if (start >= 1 && end == 0)
            end = textLength() - 1;
        if (start < 1 || end < start || end > bound || (isEmptyStep(start) && start + 1 >= end))
            return;
        // With the closing break left behind, the opening break of the same step is taken instead,
        // so the selection still carries one break: 41 to 90 becomes 40 to 89.
        if (pulledBack && start - 1 >= 1 && charAt(start - 1) == paragraphBreak &&
            props[start - 1].stepNumber == props[end].stepNumber)
            --start;
        SelStart = start;
        currentline = getLine(start);
        setCharPos();
        if (!quiet) {
            scrollCheck(0);
            setCaret();
        }
        startline = getLine(start);
        endline = getLine(end);
        SelLength = end - start + 1;
        SelText = mText.mid(start - 1, SelLength);
        // Keeps the scene's old position, which the move still needs after SelStart has gone to
        // the new place.
        originalselstart = SelStart;
        if (Undoable)
            mUndo.EndCurrentAction();
        TextSelected = true;
        if (quiet)
            return;
        renderSelection();
        dragSelected = QStringLiteral("RightToLeft");
        SetPic();
    });
}

// Copies the format of one paragraph into the record and returns its element. The key is consulted
// only when position is below 1, and a key that matches none of the cases reads record 0.
int CanvasField::dragTextSetBreakProps(const QString& key, charProps& record, int position) const
{
    return withTrail("CanvasField.dragTextSetBreakProps", [&] {
        int at = 0;
        if (position >= 1) {
            at = getLastBreak(position);
        } else if (key == QLatin1String("firstSelection")) {
            at = originalselstart == 1 ? 1 : getLastBreak(originalselstart - 1);
        } else if (key == QLatin1String("lastSelection")) {
            // A trailing break opens the next paragraph; the drag ends in the one before it.
            const int end = originalselstart + SelLength;
            // A selection from 41 of length 50 ends before 91; with a trailing break at 90 the
            // lookup starts at 89.
            at = getLastBreak(SelText.endsWith(paragraphBreak) && SelLength >= 2 ? end - 2 : end - 1);
        } else if (key == QLatin1String("lastElement")) {
            const bool onClosingMarker = FullContentMode && SelStart > 1 && EditableTextLength() < SelStart;
            at = getLastBreak(onClosingMarker ? SelStart - 1 : SelStart);
        }
        if (at < 0 || at > propsBound())
            throw RuntimeException::nilObject(QStringLiteral("props(%1)").arg(at));
        copyParagraphFormat(record, props[at]);
        return props[at].element();
    });
}

void CanvasField::moveScene(int scenePos, int targetPos, int page)
{
    withTrail("CanvasField.moveScene", [&] {
        if (!ScriptFormat) {
            Methods::showMsgBox(
                QStringLiteral("Move Scene Disabled"), QStringLiteral("Move Scene Disabled"),
                QStringLiteral("You cannot move a scene unless the script field is in Script Mode."), 0,
                QStringLiteral("&OK"), window(), false);
            return;
        }
        scenePos = clampedScenePosition(scenePos);
        targetPos = clampedScenePosition(targetPos);
        // A selection from a heading's break moves the scene that break opens.
        if (TextSelected && charAt(SelStart) == paragraphBreak && isSceneHeadingBreak(SelStart) &&
            SelStart + 1 <= EditableTextLength() && targetPos < SelStart) {
            scenePos = SelStart + 1;
            // This walk meets the break at SelStart itself, so a break at 40 makes both positions
            // 41. The adjustment below moves the target on to the previous scene when it equals
            // the selection's start.
            targetPos = getPreviousSceneStart(SelStart + 1);
        }
        // Everything below reads the selection this sets; if no scene could be selected,
        // TextSelected is tested before anything is moved.
        selectScene(scenePos, true);
        const bool atSceneStart = targetPos == 1 || isSceneHeadingBreak(targetPos - 1);
        // A target at either edge of the scene would leave it where it is, and one inside another
        // scene would split that scene. Both go on to the next boundary in the direction of the
        // move: for a scene at 41 to 90, target 91 becomes the start of the scene after the one at
        // 91.
        if (targetPos == SelStart || targetPos == SelStart + SelLength || !atSceneStart)
            targetPos = originalselstart < targetPos ? getNextSceneStart(targetPos + 1)
                                                     : getPreviousSceneStart(targetPos - 1);
        const bool placeable = targetPos < SelStart ||
                               (targetPos == SelStart && SelStart == 1 && isEmptyStep(1)) ||
                               SelStart + SelLength < targetPos;
        // A scene that fills all the editable text has nowhere to go. When the move is refused,
        // the selection is drawn here, since the quiet selection did not draw it.
        if (!placeable || SelText.size() == EditableTextLength() || !TextSelected) {
            if (TextSelected) {
                renderSelection();
                dragSelected = QStringLiteral("RightToLeft");
                if (Undoable)
                    mUndo.EndCurrentAction();
                SetPic();
            }
            return;
        }
        placeScene(targetPos, page);
    });
}

// Expects the scene to be selected and targetPos to lie outside it, in positions of the text
// before the cut.
void CanvasField::placeScene(int targetPos, int page)
{
    // Whatever way a scene move ends, no saved marker outlives it.
    const auto forgetMarkers = qScopeGuard([this] { clearStepMarkers(); });
    const FlagGuard noSmartSpaces(SmartReplace, false);
    const FlagGuard updating(Methods::updatingScenes, true);
    std::shared_ptr<DragAction> action;
    if (Undoable) {
        // The old text, positions and formats must be captured before the cut; the new ones are
        // filled in after the final wrap.
        action = std::make_shared<DragAction>(this, SelStart, targetPos, mText, QString());
        action->oldlength = SelLength;
        action->menuText = page == 1 ? QStringLiteral("Move Scene") : QStringLiteral("Move Scene Card");
        action->oldstyle = snapshotOf(props);
    }
    {
        const FlagGuard dragging(DragInsert, true);
        charProps targetFormat;
        charProps headingFormat;
        // Both formats are read now because the positions refer to the uncut text.
        const int targetElement =
            dragTextSetBreakProps(QStringLiteral("lastElement"), targetFormat, targetPos);
        const int headingElement =
            dragTextSetBreakProps(QStringLiteral("firstSelection"), headingFormat, originalselstart);
        // Delete takes these records out of props, so copies are kept to format the reinserted
        // text.
        QList<charProps> moved;
        moved.reserve(SelLength);
        for (int k = SelStart; k < SelStart + SelLength; ++k)
            moved.append(props[k]);
        const bool movingDown = originalselstart < targetPos;
        int restoredMarkers = 0;
        SceneEdges edges;
        {
            const FlagGuard pastingGuard(pasting, true);
            // Must come before the cut, which can take step markers with it; they are put back
            // before the scene is inserted.
            saveStepMarkers(nullptr);
            {
                const FlagGuard cutting(Cutting, true);
                Delete();
            }
            TextSelected = false;
            // Counted before clearStepMarkers empties the saved markers, because the insertion
            // position depends on it.
            restoredMarkers = hasStepEndMarkers() ? static_cast<int>(stepBreakProps.size()) : 0;
            std::shared_ptr<ChangeAction> noRecord;
            addStepMarkers(noRecord, true, false, QString(), 0, 0, nullptr);
            clearStepMarkers();
            SelStart = targetPos;
            // Text above a lower target has shrunk by the scene and grown by the restored markers:
            // target 131, length 50 and one marker give 82.
            if (movingDown)
                SelStart = targetPos - SelLength + restoredMarkers;
            // May change SelText and SelLength, so it has to run between setting SelStart and
            // inserting the text.
            edges = fitSceneEdges();
            addText(SelText);
            TextSelected = true;
        }
        restoreMovedRecords(moved, edges);
        repairSceneBreaks(edges, headingFormat, headingElement, targetFormat, targetElement,
                          movingDown ? restoredMarkers : 0);
        Pages = 0;
        wrapText(QString(), false, textLength());
        originalselstart = SelStart;
        // Line numbers are valid only after the wrap above, so the caret and selection lines are
        // looked up again.
        currentline = getLine(SelStart);
        setCharPos();
        scrollCheck(0);
        renderText(true);
        startline = currentline;
        endline = getLine(SelStart + SelLength - 1);
        setCaret();
        seltextOnLine = Dictionary<QVariant>();
        selLinePics = Dictionary<QVariant>();
        oldSelectionDict = Dictionary<QVariant>();
        renderSelection();
        SelText = mText.mid(SelStart - 1, SelLength);
    }
    if (action) {
        action->newContents = mText;
        action->newpos = SelStart;
        action->newlength = SelLength;
        action->newStyle = snapshotOf(props);
        if (UndoStack* stack = mUndo.undoStack())
            stack->Record(action, QString());
    }
    // Sent while updatingScenes is still set; the flag drops before the scene list update is
    // posted.
    Q_EMIT TextChange();
    Methods::updatingScenes = false;
    if (FullContentMode)
        FieldWindowHost::current().postDeferredAction(page == 1 ? QStringLiteral("updateSceneList")
                                                                : QStringLiteral("UpdateSceneListCards"));
}

// The moved text joins the paragraphs at its new place with exactly one break at each side.
CanvasField::SceneEdges CanvasField::fitSceneEdges()
{
    // Records which breaks were added or dropped, so that the saved records can be matched to the
    // shifted characters.
    SceneEdges edges;
    const QChar atInsertion = charAt(SelStart);
    if (!SelText.endsWith(paragraphBreak) && atInsertion != paragraphBreak) {
        SelText += paragraphBreak;
        edges.trailingAdded = true;
    } else if (SelText.endsWith(paragraphBreak) && atInsertion == paragraphBreak) {
        // SelLength still counts the dropped break here; repairSceneBreaks sets it again from
        // SelText.
        SelText.chop(1);
        edges.trailingDropped = true;
    }
    if (SelStart == 1 && SelText.startsWith(paragraphBreak) && SelLength > 1) {
        SelText.remove(0, 1);
        --SelLength;
        edges.leadingDropped = true;
    } else if (SelStart > 1 && !SelText.startsWith(paragraphBreak) &&
               ((SelStart - 1 <= propsBound() && !props[SelStart - 1].isLineBreak) ||
                (SelStart == 2 && charAt(1) != paragraphBreak))) {
        SelText.prepend(paragraphBreak);
        edges.leadingAdded = true;
    }
    return edges;
}

void CanvasField::restoreMovedRecords(const QList<charProps>& moved, const SceneEdges& edges)
{
    // p walks the text and k the saved records. An added leading break has no saved record and is
    // stepped over; a dropped one is skipped in the records. With 50 records and the trailing
    // break dropped, the last index is 48.
    int p = SelStart + (edges.leadingAdded ? 1 : 0);
    const int last = static_cast<int>(moved.size()) - (edges.trailingDropped ? 2 : 1);
    const int editable = EditableTextLength();
    for (int k = edges.leadingDropped ? 1 : 0; k <= last; ++k) {
        if (p > editable || p > propsBound())
            continue;
        restoreFormat(props[p], moved[k]);
        ++p;
    }
}

// Runs after the records are restored: it clears stale break flags, makes sure the first character
// has a paragraph format, then formats the breaks that open the moved scene and the paragraph
// after it.
void CanvasField::repairSceneBreaks(const SceneEdges& edges, const charProps& headingFormat,
                                    int headingElement, const charProps& targetFormat, int targetElement,
                                    int markersAbove)
{
    const int editable = EditableTextLength();
    // Break flags left on characters that no longer open a paragraph.
    const int after = SelStart + SelLength;
    if (SelStart == 1 && after <= editable && charAt(after) != paragraphBreak && props[after].isLineBreak)
        props[after].isLineBreak = false;
    if (SelStart > 1 && SelStart <= propsBound() && charAt(SelStart) != paragraphBreak)
        props[SelStart].isLineBreak = false;
    // A scene from the top of the text had its paragraph format on an ordinary first character.
    // That character now follows an added break, so its flag must go.
    if (originalselstart == 1 && edges.leadingAdded && SelStart + 1 <= editable &&
        charAt(SelStart + 1) != paragraphBreak)
        props[SelStart + 1].isLineBreak = false;
    // The text's first paragraph always has its format on character 1.
    charProps& head = props[1];
    // Needed when the old first paragraph has moved away and the new first character has no flag.
    // In a script field, margins of exactly "0.00" defer to those of the element.
    if (!head.isLineBreak) {
        head.isLineBreak = true;
        head.setSpacebefore(getSpaceBefore(head.element()));
        head.setLinespacing(static_cast<float>(getLineSpacing(head.element())));
        head.setLM(QStringLiteral("0.00"));
        head.setRM(QStringLiteral("0.00"));
        head.stepNumber = 1;
    }
    SelLength = static_cast<int>(SelText.size());
    // An added leading break is part of the selection and opens the scene itself; otherwise the
    // search starts just before the scene.
    const int opening = SelStart == 1        ? 1
                        : edges.leadingAdded ? getLastBreak(SelStart)
                                             : getLastBreak(SelStart - 1);
    // The moved heading's format sat on the break before the scene, which normally stays behind in
    // the cut, so it is written to the break that now opens the scene.
    props[opening].isLineBreak = true;
    copyParagraphFormat(props[opening], headingFormat);
    props[opening].setElement(headingElement);
    if (edges.trailingAdded)
        return;
    // Finds the break that opens the paragraph after the scene, allowing for markers restored
    // above it, and gives it the format read at the target.
    int closing = SelStart + SelLength + markersAbove;
    if (closing < editable || (closing == editable && charAt(closing) == paragraphBreak)) {
        closing = getLastBreak(closing);
        if (closing != opening && charAt(closing + 1) != paragraphBreak) {
            copyParagraphFormat(props[closing], targetFormat);
            props[closing].setElement(targetElement);
        }
    }
}
