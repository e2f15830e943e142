#include "editor/CanvasField.h"
#include "editor/dragdrop/DragMoveSteps.h"

#include "app/MethodsScript.h"
#include "platform/DragItem.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/SystemClipboard.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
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

void CanvasField::dragText()
{
    withTrail("CanvasField.dragText", [&] {
        DragMove move;
        beginMove(*this, move);
        if (!acceptsDrop(*this)) {
            refuseDrop(*this, EditableTextLength());
            return;
        }
        if (ScriptFormat && !settleBreaks(*this, move))
            return;
        // Whatever way the move ends, it leaves none of its own modes behind.
        const bool smartReplace = SmartReplace;
        const auto leaveModes = qScopeGuard([&] {
            DragInsert = mEditing.AddSpace = pasting = mEditing.Cutting = mEditing.NoSpaceAfter = false;
            SmartReplace = smartReplace;
            Methods::updatingScenes = false;
        });
        try {
            if (!runMove(*this, move))
                return;
        } catch (...) {
            rollBack(*this, move);
            throw;
        }
        closingNotices(*this);
    });
}

void CanvasField::insertSelection()
{
    withTrail("CanvasField.insertSelection", [&] {
        GetSelStart();
        const bool outside = SelStart < originalselstart || originalselstart + SelLength < SelStart;
        if (!outside || SelText.size() == textLength()) {
            refuseDrop(*this, propsBound());
            return;
        }
        const int dropPoint = SelStart;
        SelStart = originalselstart;
        Copy();
        DeselectText();
        const FlagGuard copying(mClipboard.dragCopying, true);
        SelStart = dropPoint;
        currentline = getLine(SelStart);
        setCharPos();
        Paste();
    });
}

void CanvasField::Event_DropObject(const DragItem* item, int /*action*/)
{
    if (!item || !item->TextAvailable)
        return;
    // Text from another program takes the paste's limit: more than that would be laid out before any of
    // it showed, and could run the machine out of memory.
    if (const QString text = SystemClipboard::fromSystemText(item->Text); mClipboard.pasteFits(text))
        Insert(text, QString(), true);
}

void CanvasField::dragEnterEvent(QDragEnterEvent* event)
{
    if (DragItem::offersText(event->mimeData()))
        event->acceptProposedAction();
}

void CanvasField::dragMoveEvent(QDragMoveEvent* event)
{
    if (DragItem::offersText(event->mimeData()))
        event->acceptProposedAction();
}

void CanvasField::dropEvent(QDropEvent* event)
{
    // A copy, whatever the source offered: a source told of a move would delete its own text.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    const DragItem item = DragItem::fromMimeData(event->mimeData());
    Event_DropObject(&item, 0);
}
