#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CharPropsStore.h"
#include "platform/FlagGuard.h"
#include "undo/DragAction.h"
#include "undo/FormatAction.h"
#include "undo/StyleAction.h"
#include "undo/UndoStack.h"
#include "undo/UndoWindow.h"

// The replay of changes kept as whole states or as formats alone: drags and scene moves (the whole text
// and every record), character styles over a run, and paragraph formats on their break records.

void CanvasField::replayDrag(const DragAction& record, ReplayFrame& frame)
{
    const QString oldText = record.oldContents.toString();
    // Entry 0 is unused and entry k is character k's record; a record out of step with its text would
    // leave the formats shifted against the characters, so it is refused whole.
    if (record.oldstyle.size() != oldText.size() + 1)
        return;
    FireModifiedEvent(record.inverse(), QString());
    restoreAllRecords(record.oldstyle);
    mText = oldText;
    saveAllSteps = true;
    SelStart = std::clamp(record.oldpos, 1, textLength() + 1);
    originalselstart = SelStart;
    SelLength = std::clamp(record.oldlength, 0, textLength() - SelStart + 1);
    SelText = mText.mid(SelStart - 1, SelLength);
    Pages = 0;
    wrapText(QString(), false, textLength());
    lastPageCount = frame.savedPageCount;
    showReplayedSelection();
    scrollCheck(0);
    renderEditedText();
    setCaret();
    Q_EMIT TextChange();
    SetPic();
    setFocus();
    if (record.menuText == QLatin1String("Move Scene Card"))
        frame.sceneCardChange = true;
}

// Every record from the snapshot, record 0 kept. The records are overwritten where they stand (a scene
// move changes the text's length by a break at most): a new store of a whole script would cost its
// memory's first touch and the old one's release on top of the records themselves.
void CanvasField::restoreAllRecords(const FormatSnapshot& snapshot)
{
    const qsizetype count = std::max<qsizetype>(snapshot.size(), 2);
    props.resize(count);
    for (qsizetype k = 1; k < count; ++k) {
        // Indexing settles the line-number shift a record's block still owes before it is overwritten.
        charProps& target = props[k];
        if (k < snapshot.size())
            snapshot.restore(k, target);
        else
            target = charProps();
    }
}

void CanvasField::replayStyle(const StyleAction& record, ReplayFrame& frame)
{
    const int n = static_cast<int>(record.oldStyle.size()) - 1;
    const int p = record.pos;
    if (p < 1 || p > textLength())
        return;
    SelStart = p;
    originalselstart = p;
    SelLength = std::min(n + 1, textLength() - p + 1);
    SelText = mText.mid(p - 1, SelLength);
    TextSelected = true;
    int notedStep = -1;
    for (int k = 0; k <= n && p + k <= textLength(); ++k) {
        restoreKeptFields(props[p + k], record.oldStyle.at(k), true, false);
        saveStepChanges(p + k, notedStep);
    }
    FireModifiedEvent(record.inverse(), QString());
    rewrapAfterReplay(getLine(p), p + n, frame);
    showReplayedSelection();
    scrollCheck(0);
    renderText(true);
    setCaret();
    Q_EMIT FieldModified();
    SetPic();
    setFocus();
}

void CanvasField::replayFormat(const FormatAction& record, ReplayFrame& frame)
{
    if (UndoStack* stack = undoStack())
        stack->Record(record.inverse(), QString());
    SelStart = std::clamp(record.pos, 1, textLength() + 1);
    originalselstart = SelStart;
    SelLength = std::clamp(record.length, 0, textLength() - SelStart + 1);
    SelText = mText.mid(SelStart - 1, SelLength);
    const bool caretOnly = record.length == 0;
    const int last = caretOnly ? record.firstBreak : SelStart + SelLength - 1;
    // At the caret the popup may stay when the paragraph keeps its element; a record without copies or
    // with its break beyond the text keeps it closed.
    const bool keepPopup = caretOnly && !record.oldStyle.isEmpty() && record.firstBreak >= 1 &&
                           record.firstBreak <= propsBound() &&
                           props[record.firstBreak].element() == record.oldStyle.first().element();
    qsizetype i = 0;
    for (int j = record.firstBreak; j <= last && j <= propsBound() && i < record.oldStyle.size(); ++j) {
        if (j < 1 || !props[j].isLineBreak)
            continue;
        restoreKeptFields(props[j], record.oldStyle[i++], true, false);
        saveStepChanges(j);
    }
    rewrapAfterReplay(getLine(std::max(record.firstBreak, 1)), caretOnly ? 0 : last, frame);
    showReplayedSelection();
    updateSceneNumbers = ScriptFormat && (sceneNumberLeft || sceneNumberRight);
    scrollCheck(0);
    renderText(true);
    updateSceneNumbers = false;
    setCaret();
    Q_EMIT FieldModified();
    SetPic();
    setFocus();
    if (keepPopup)
        rePosAC();
    else if (CanvasFieldGlobals::autoCompleting || CanvasFieldGlobals::ACOpen)
        CanvasFieldGlobals::ACOff();
}
