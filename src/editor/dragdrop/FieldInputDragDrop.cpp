#include "editor/FieldInput.h"

#include "editor/CanvasField.h"
#include "editor/dragdrop/DragMoveSteps.h"

#include "app/MethodsScript.h"
#include "platform/DragItem.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/SystemClipboard.h"

#include <QScopeGuard>

using namespace DragMoveSteps;

namespace {

// False when the move turns out void: it has ended with nothing changed.
bool settleScript(CanvasField& f, DragMove& move)
{
    readDragFormats(f, move);
    checkParenthetical(f, move);
    moveDropBack(f, move);
    if (!settleEdgeBreaks(f, move))
        return false;
    if (move.keepFormat) {
        findCues(f, move);
        fitParentheticalDrop(f, move);
        completeCutBrackets(f, move);
        fitDropPoint(f, move);
    }
    noteOldPlace(f, move);
    return true;
}

// The drop runs the move's steps in this order; a failure before the record is on the undo stack puts
// the field back as it was, so no dragged word is ever lost half-way. False when the move was void.
bool runMove(CanvasField& f, DragMove& move)
{
    if (f.ScriptFormat && !settleScript(f, move))
        return false;
    widenOverStepEnd(f, move);
    // The range may now reach the drop point over a bracket, a space or a break beside it.
    if (!landsOutsideRange(f)) {
        refuseSettledDrop(f, move);
        return false;
    }
    startUndoRecord(f, move);
    captureDraggedFormats(f, move);
    if (f.ScriptFormat)
        decideCueReturn(f, move);
    takeNeighbouringSpace(f, move);
    saveMarkersOfRange(f, move);
    removeDraggedText(f, move);
    writeOldPlace(f, move);
    placeInsertionPoint(f, move);
    insertDraggedText(f, move);
    restoreDraggedFormats(f, move);
    markEdgeBreaks(f, move);
    if (f.ScriptFormat) {
        formatFirstParagraph(f, move);
        formatParagraphsAround(f, move);
    }
    finishLayout(f, move);
    recordUndo(f, move);
    return true;
}

} // namespace

void FieldInput::dragText()
{
    withTrail("CanvasField.dragText", [&] {
        CanvasField& f = mField;
        DragMove move;
        beginMove(f, move);
        if (!acceptsDrop(f)) {
            refuseDrop(f, f.EditableTextLength());
            return;
        }
        if (f.ScriptFormat && !settleBreaks(f, move))
            return;
        // Whatever way the move ends, it leaves none of its own modes behind.
        const bool smartReplace = f.SmartReplace;
        const auto leaveModes = qScopeGuard([&] {
            f.DragInsert = f.editing().AddSpace = f.pasting = false;
            f.editing().Cutting = f.editing().NoSpaceAfter = false;
            f.SmartReplace = smartReplace;
            Methods::updatingScenes = false;
        });
        try {
            if (!runMove(f, move))
                return;
        } catch (...) {
            rollBack(f, move);
            throw;
        }
        closingNotices(f);
    });
}

void FieldInput::insertSelection()
{
    withTrail("CanvasField.insertSelection", [&] {
        CanvasField& f = mField;
        f.caret().GetSelStart();
        const bool outside = f.SelStart < f.originalselstart || f.originalselstart + f.SelLength < f.SelStart;
        if (!outside || f.SelText.size() == f.textLength()) {
            refuseDrop(f, f.propsBound());
            return;
        }
        const int dropPoint = f.SelStart;
        f.SelStart = f.originalselstart;
        f.Copy();
        f.caret().DeselectText();
        const FlagGuard copying(f.clipboard().dragCopying, true);
        f.SelStart = dropPoint;
        f.currentline = f.getLine(f.SelStart);
        f.caret().setCharPos();
        f.Paste();
    });
}

void FieldInput::Event_DropObject(const DragItem* item, int /*action*/)
{
    if (!item || !item->TextAvailable)
        return;
    // Text from another program takes the paste's limit: more than that would be laid out before any of
    // it showed, and could run the machine out of memory.
    if (const QString text = SystemClipboard::fromSystemText(item->Text); mField.clipboard().pasteFits(text))
        mField.editing().Insert(text, QString(), true);
}
