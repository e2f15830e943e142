#include "editor/FieldUndo.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/MethodsFolders.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CharPropsStore.h"
#include "editor/ElementTable.h"
#include "editor/ParagraphFormat.h"
#include "editor/RecordEdits.h"
#include "platform/Listbox.h"
#include "undo/DragAction.h"
#include "undo/FormatAction.h"
#include "undo/FormatElementsAction.h"
#include "undo/StyleAction.h"
#include "undo/UndoStack.h"

#include <array>

// The replay of changes kept as whole states or as formats alone: drags and scene moves (the whole text
// and every record), character styles over a run, paragraph formats on their break records, and changed
// element formats.

void FieldUndo::replayDrag(const DragAction& record, ReplayFrame& frame)
{
    CanvasField& f = mField;
    const QString oldText = record.oldContents.toString();
    // Entry 0 is unused and entry k is character k's record; a record out of step with its text would
    // leave the formats shifted against the characters, so it is refused whole.
    if (record.oldstyle.size() != oldText.size() + 1)
        return;
    FireModifiedEvent(record.inverse(), QString());
    restoreAllRecords(record.oldstyle);
    f.mText = oldText;
    f.saveAllSteps = true;
    f.SelStart = std::clamp(record.oldpos, 1, f.textLength() + 1);
    f.originalselstart = f.SelStart;
    f.SelLength = std::clamp(record.oldlength, 0, f.textLength() - f.SelStart + 1);
    f.SelText = f.mText.mid(f.SelStart - 1, f.SelLength);
    f.Pages = 0;
    f.wrapText(QString(), false, f.textLength());
    f.lastPageCount = frame.savedPageCount;
    showReplayedSelection();
    f.viewport().scrollCheck(0);
    f.renderer().renderEditedText();
    f.caret().setCaret();
    Q_EMIT f.TextChange();
    f.SetPic();
    f.setFocus();
    if (record.menuText == QLatin1String("Move Scene Card"))
        frame.sceneCardChange = true;
}

FormatSnapshot FieldUndo::snapshotOf(const CanvasFieldModel& field)
{
    const CharPropsStore& props = field.wholeRecords();
    FormatSnapshot snapshot;
    snapshot.reserve(props.size());
    snapshot.append(field.emptiedFirstParagraph().record());
    for (qsizetype k = 1; k < props.size(); ++k)
        snapshot.append(props[k]);
    return snapshot;
}

EmptiedFirstParagraph FieldUndo::openingOf(const FormatSnapshot& snapshot)
{
    return snapshot.isEmpty() ? EmptiedFirstParagraph() : EmptiedFirstParagraph::of(snapshot.at(0));
}

// Every record from the snapshot. The records are overwritten where they stand (a scene move changes the
// text's length by a break at most): a new store of a whole script would cost its memory's first touch
// and the old one's release on top of the records themselves.
void FieldUndo::restoreAllRecords(const FormatSnapshot& snapshot)
{
    mField.setEmptiedFirstParagraph(openingOf(snapshot));
    RecordEdits props(mField);
    const qsizetype count = std::max<qsizetype>(snapshot.size(), 2);
    props.resize(count);
    for (qsizetype k = 1; k < count; ++k) {
        // Indexing settles the line-number shift a record's block still owes before it is overwritten.
        charProps& target = props.restoredRecord(k);
        if (k < snapshot.size())
            snapshot.restore(k, target);
        else
            target = charProps();
    }
}

void FieldUndo::replayStyle(const StyleAction& record, ReplayFrame& frame)
{
    CanvasField& f = mField;
    const int n = static_cast<int>(record.oldStyle.size()) - 1;
    const int p = record.pos;
    if (p < 1 || p > f.textLength())
        return;
    f.SelStart = p;
    f.originalselstart = p;
    f.SelLength = std::min(n + 1, f.textLength() - p + 1);
    f.SelText = f.mText.mid(p - 1, f.SelLength);
    f.TextSelected = true;
    int notedStep = -1;
    for (int k = 0; k <= n && p + k <= f.textLength(); ++k) {
        restoreKeptFields(RecordEdits(f).restoredRecord(p + k), record.oldStyle.at(k), true, false);
        f.saveStepChanges(p + k, notedStep);
    }
    FireModifiedEvent(record.inverse(), QString());
    rewrapAfterReplay(f.getLine(p), p + n, frame);
    showReplayedSelection();
    f.viewport().scrollCheck(0);
    f.renderer().renderText(true);
    f.caret().setCaret();
    Q_EMIT f.FieldModified();
    f.SetPic();
    f.setFocus();
}

void FieldUndo::replayFormat(const FormatAction& record, ReplayFrame& frame)
{
    CanvasField& f = mField;
    if (UndoStack* stack = undoStack())
        stack->Record(record.inverse(), QString());
    f.SelStart = std::clamp(record.pos, 1, f.textLength() + 1);
    f.originalselstart = f.SelStart;
    f.SelLength = std::clamp(record.length, 0, f.textLength() - f.SelStart + 1);
    f.SelText = f.mText.mid(f.SelStart - 1, f.SelLength);
    const bool caretOnly = record.length == 0;
    const int last = caretOnly ? record.firstBreak : f.SelStart + f.SelLength - 1;
    // At the caret the popup may stay when the paragraph keeps its element; a record without copies or
    // with its break beyond the text keeps it closed.
    const bool keepPopup = caretOnly && !record.oldStyle.isEmpty() && record.firstBreak >= 1 &&
                           record.firstBreak <= f.propsBound() &&
                           f.paragraphFormatOn(record.firstBreak).element ==
                               paragraphFormatKeptOn(record.oldStyle.first()).element;
    qsizetype i = 0;
    // A first break of 0 is the record before the text, which stands for an emptied first paragraph.
    for (int j = std::max(record.firstBreak, 0);
         j <= last && j <= f.propsBound() && i < record.oldStyle.size(); ++j) {
        if (!f.isParagraphBreak(j))
            continue;
        const charProps& copy = record.oldStyle[i++];
        RecordEdits(f).changeParagraphRecord(
            j, [&copy](charProps& target) { restoreKeptFields(target, copy, true, false); });
        f.saveParagraphChanges(j);
    }
    rewrapAfterReplay(f.getLine(std::max(record.firstBreak, 1)), caretOnly ? 0 : last, frame);
    showReplayedSelection();
    f.editPass().updateSceneNumbers = f.ScriptFormat && (f.sceneNumberLeft || f.sceneNumberRight);
    f.viewport().scrollCheck(0);
    f.renderer().renderText(true);
    f.editPass().updateSceneNumbers = false;
    f.caret().setCaret();
    Q_EMIT f.FieldModified();
    f.SetPic();
    f.setFocus();
    if (keepPopup)
        f.rePosAC();
    else if (CanvasFieldGlobals::autoCompleting || CanvasFieldGlobals::ACOpen)
        CanvasFieldGlobals::ACOff();
}

// Every step's style string, the field's element table, the preferences and their file go back together,
// and the open script is reloaded with them.
void FieldUndo::replayFormatElements(const FormatElementsAction& record)
{
    if (UndoStack* stack = undoStack())
        stack->Record(record.inverse(), QString());

    Listbox& steps = App::instance().mainWindowHost().outlineList();
    for (int row = 0; row < record.oldStyle.size() && row < steps.ListCount(); ++row)
        steps.setCell(row, 7, record.oldStyle.at(row));

    std::array<FormatElementsAction::ElementFormat, ElementTable::elementCount> formats;
    for (int element = 0; element < ElementTable::elementCount; ++element)
        formats[element] = FormatElementsAction::unpack(record.oldSummary(element));
    const auto keyOf = [](int element, const char* suffix) -> QString {
        return ElementTable::keyName(element) + QLatin1String(suffix);
    };
    auto& elements = mField.elementDict;
    for (int element = 0; element < ElementTable::elementCount; ++element) {
        const FormatElementsAction::ElementFormat& f = formats[element];
        elements.setValue(keyOf(element, "Alignment"), static_cast<double>(f.alignment));
        elements.setValue(keyOf(element, "LS"), static_cast<double>(f.lineSpacing));
        elements.setValue(keyOf(element, "SB"), static_cast<double>(f.spaceBefore));
        elements.setValue(keyOf(element, "Return"), static_cast<double>(f.returnTo));
        elements.setValue(keyOf(element, "SK"), static_cast<double>(f.shortcut));
        elements.setValue(keyOf(element, "LM"), f.LM);
        elements.setValue(keyOf(element, "RM"), f.RM);
    }
    PrefContainer& prefs = App::instance().prefs();
    for (int element = 0; element < ElementTable::elementCount; ++element) {
        const FormatElementsAction::ElementFormat& f = formats[element];
        prefs.PutInteger(keyOf(element, "Alignment"), f.alignment);
        prefs.PutInteger(keyOf(element, "LS"), f.lineSpacing);
        prefs.PutInteger(keyOf(element, "SB"), f.spaceBefore);
        prefs.PutInteger(keyOf(element, "Return"), f.returnTo);
        prefs.PutInteger(keyOf(element, "SK"), f.shortcut);
        prefs.PutString(keyOf(element, "LM"), f.LM);
        prefs.PutString(keyOf(element, "RM"), f.RM);
    }
    Methods::ensurePreferenceFolder();
    prefs.Write();

    mField.formatting().elements().reloadForElements();
    mField.formatting().elements().restoreSelectionAfterReload(record.length > 0, record.pos, record.length);
    mField.setFocus();
}
