#include "editor/FieldUndo.h"

#include "app/MethodsOutlineState.h"
#include "app/MethodsScript.h"
#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/FieldWindowHost.h"
#include "editor/RecordEdits.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/DragAction.h"
#include "undo/ElementAction.h"
#include "undo/FormatAction.h"
#include "undo/FormatElementsAction.h"
#include "undo/MainWindowServices.h"
#include "undo/StyleAction.h"

// The replay of an undo record and of text changes (typing, deleting, pasting, mode switches) and of the
// paragraphs that Return opens: the old text is put back in place of the new one with its formats, and
// the reverse change takes the entry's place.

namespace {

bool isModeChange(const QString& menuText)
{
    return menuText == QLatin1String("Script Mode Change") || menuText == QLatin1String("Scene Mode Change");
}

int length(const QString& text)
{
    return static_cast<int>(text.size());
}

} // namespace

// Undo and Redo alike: the branch of the record's class puts the record's old state back and leaves its
// reverse in the entry's place; the tail brings the field's dependents up to date.
void FieldUndo::Undo(const std::shared_ptr<UndoableAction>& action)
{
    withTrail("CanvasField.Undo", [&] {
        // Held on every way out: a failed replay must not leave the scene list, the write-back of the
        // full script or the caret's rendering switched off.
        const FlagGuard replaying(undoCall, true);
        const FlagGuard spelling(mField.spelling().updateSpell, true);
        const FlagGuard scenes(Methods::updatingScenes, true);
        ReplayFrame frame;
        frame.savedPageCount = mField.lastPageCount;
        if ((CanvasFieldGlobals::autoCompleting || CanvasFieldGlobals::ACOpen) &&
            !std::dynamic_pointer_cast<FormatAction>(action))
            CanvasFieldGlobals::ACOff();
        replayRecord(action, frame);
        finishReplay(frame);
    });
}

void FieldUndo::replayRecord(const std::shared_ptr<UndoableAction>& action, ReplayFrame& frame)
{
    if (const auto* change = dynamic_cast<const ChangeAction*>(action.get()))
        return replayChange(*change, frame);
    if (const auto* drag = dynamic_cast<const DragAction*>(action.get()))
        return replayDrag(*drag, frame);
    if (const auto* style = dynamic_cast<const StyleAction*>(action.get()))
        return replayStyle(*style, frame);
    if (const auto* format = dynamic_cast<const FormatAction*>(action.get()))
        return replayFormat(*format, frame);
    if (const auto* element = dynamic_cast<const ElementAction*>(action.get()))
        return replayElement(*element, frame);
    if (const auto* formats = dynamic_cast<const FormatElementsAction*>(action.get()))
        return replayFormatElements(*formats);
}

void FieldUndo::finishReplay(const ReplayFrame& frame)
{
    CanvasField& f = mField;
    if (f.TextSelected) {
        f.formatting().checkStyle();
        f.lastselstart = f.SelStart;
        f.lastbold = f.SelBold;
        f.lastunderline = f.SelUnderline;
        f.lastitalic = f.SelItalic;
        f.lastcolor = f.SelColor;
        f.laststrikeout = f.SelStrikeOut;
    }
    Methods::updatingScenes = false;
    // The scene list follows the replayed paragraphs by itself; the cards are filled again only on request.
    if (f.FullContentMode && (frame.sceneModeChange || frame.sceneCardChange))
        FieldWindowHost::current().postDeferredAction(QStringLiteral("UpdateSceneListCards"));
    Q_EMIT f.SelChange();
    MainWindowServices& mainWindow = MainWindowServices::current();
    if (mainWindow.isMainWindow(f.window()))
        mainWindow.SaveData();
    if (Methods::SpellOpen)
        mainWindow.resumeSpellCheck();
    undoCall = false;
    f.spelling().updateSpell = false;
    Q_EMIT f.UndoAction();
}

// Re-wraps from the line that held the change's start through the paragraph of its last position, with
// the page count from before the replay kept for the scroll check.
void FieldUndo::rewrapAfterReplay(int from, int through, const ReplayFrame& frame)
{
    mField.currentline = from;
    mField.wrapText(QString(), false, mField.getBreakAfter(through));
    mField.lastPageCount = frame.savedPageCount;
}

// The selection as SelStart and SelLength now give it, shown.
void FieldUndo::showReplayedSelection()
{
    CanvasField& f = mField;
    f.currentline = f.getLine(f.SelStart);
    f.caret().setCharPos();
    if (f.SelLength > 0) {
        f.startline = f.getLine(f.SelStart);
        f.endline = f.getLine(f.SelStart + f.SelLength - 1);
        f.TextSelected = true;
    } else {
        f.TextSelected = false;
    }
}

void FieldUndo::replayChange(const ChangeAction& record, ReplayFrame& frame)
{
    if (isModeChange(record.menuText))
        return replayModeChange(record, frame);
    CanvasField& f = mField;
    const QString oldText = record.oldContents.toString();
    const QString newText = record.newContents.toString();
    const int p = record.pos;
    // A record that no longer matches the text is left alone rather than cutting the wrong characters.
    if (p < 1 || p + length(newText) - 1 > f.textLength())
        return;
    if (record.menuText == QLatin1String("Delete Scene Card"))
        frame.sceneCardChange = true;

    const std::shared_ptr<ChangeAction> reverse = record.inverse(f.TextSelected, replacedFormats(record));
    // The replay of this change's reverse gives back the text's opening as it stands now.
    if (p == 1)
        reverse->firstParagraphBefore = f.emptiedFirstParagraph();
    FireModifiedEvent(reverse, QString());

    const int firstLine = f.getLine(std::min(p, std::max(f.textLength(), 1)));
    const FlagGuard keepPicture(f.editPass().dataChange, true);
    const int n = putBackOldText(p, newText, oldText, record.oldStyle, false);
    if (p == 1 && record.firstParagraphBefore)
        f.setEmptiedFirstParagraph(*record.firstParagraphBefore);
    if (const int after = p + length(oldText); record.posAfterOldProps && after <= f.propsBound())
        restoreKeptFields(RecordEdits(f).restoredRecord(after), *record.posAfterOldProps, false, true);
    putBackParagraphFormats(record.paragraphFormats);
    rewrapAfterReplay(firstLine, std::max(p + n, p + length(oldText) - 1), frame);
    selectReplayedChange(record, oldText);
    if (f.FullContentMode && f.textLength() > 0 && f.textLength() < f.SelStart)
        f.SelStart = f.textLength();
    showReplayedChange(frame);
    f.setFocus();
    f.completion().showACCharacters();
}

// A switch between the views is replayed by switching again, the field built anew from the steps as they
// stand at this point of the history and never from the text the switch once saw: the records replayed
// after it then meet the text they were made on.
void FieldUndo::replayModeChange(const ChangeAction& record, ReplayFrame& frame)
{
    frame.sceneModeChange = record.menuText == QLatin1String("Scene Mode Change");
    FireModifiedEvent(record.inverse(false), QString());
    MainWindowServices::current().replayScriptModeChange(frame.sceneModeChange ? 8 : 1);
}

// The old text in place of the new at p, with its formats (their break flags too with breaks) and the
// steps they belong to noted; answers the index of the last format.
int FieldUndo::putBackOldText(int p, const QString& newText, const QString& oldText,
                              const QList<charProps>& oldStyle, bool breaks)
{
    CanvasField& f = mField;
    f.editPass().NoSelChange = true;
    replaceRange(p, length(newText), oldText, {}, false);
    // The owner learns of the text put back as of text typed: the project turns modified and the views
    // that show the text are marked stale.
    Q_EMIT f.TextChange();
    const int n = static_cast<int>(oldStyle.size()) - 1;
    int notedStep = -1;
    for (int k = 0; k <= n && p + k <= f.propsBound(); ++k) {
        restoreKeptFields(RecordEdits(f).restoredRecord(p + k), oldStyle[k], breaks, true);
        f.saveStepChanges(p + k, notedStep);
    }
    return n;
}

void FieldUndo::putBackParagraphFormats(const QList<ParagraphFormatChange>& changes)
{
    CanvasField& f = mField;
    for (auto change = changes.crbegin(); change != changes.crend(); ++change) {
        f.setParagraphFormatAt(change->caret, change->before);
        f.saveParagraphChanges(f.paragraphRecordAt(change->caret));
    }
}

// The formats of the text the replay takes out, for the reverse change to put back. A typing entry
// still open (or closed before it kept one per character) is read from the text itself, so that Redo
// brings typed text back in the style it was typed in.
QList<charProps> FieldUndo::replacedFormats(const ChangeAction& record) const
{
    const int count = length(record.newContents.toString());
    if (record.menuText != QLatin1String("Typing") || record.newStyle.size() == count)
        return record.newStyle;
    QList<charProps> copies;
    copies.reserve(count);
    for (int k = 0; k < count; ++k)
        copies.append(formatCopy(record.pos + k));
    return copies;
}

void FieldUndo::selectReplayedChange(const ChangeAction& record, const QString& oldText)
{
    CanvasField& f = mField;
    if (record.isSelected) {
        f.SelStart = record.pos;
        f.SelLength = length(oldText);
        f.SelText = oldText;
        if (!oldText.isEmpty() && f.SelLength > 0) {
            f.startline = f.getLine(f.SelStart);
            f.endline = f.getLine(f.SelStart + f.SelLength - 1);
            f.TextSelected = true;
        }
        return;
    }
    if (!oldText.isEmpty() && record.newStartPos >= 1 && record.newStartPos <= f.textLength() + 1)
        f.SelStart = record.newStartPos;
    f.ForcesetStyle = true;
    f.editPass().NoSelChange = false;
}

// The display steps shared by the text and element replays: caret line, scene numbers redrawn, caret
// placed and the picture shown again.
void FieldUndo::showReplayedChange(const ReplayFrame& frame)
{
    CanvasField& f = mField;
    f.lastPageCount = frame.savedPageCount;
    f.currentline = f.getLine(f.SelStart);
    f.caret().setCharPos();
    f.editPass().updateSceneNumbers = f.ScriptFormat && (f.sceneNumberLeft || f.sceneNumberRight);
    f.viewport().scrollCheck(0);
    f.renderer().renderText(true);
    f.editPass().updateSceneNumbers = false;
    f.caret().setCaret();
    f.editPass().dataChange = false;
    f.SetPic();
}

void FieldUndo::replayElement(const ElementAction& record, ReplayFrame& frame)
{
    CanvasField& f = mField;
    const QString oldText = record.oldContents.toString();
    const QString newText = record.newContents.toString();
    const int p = record.pos;
    if (p < 1 || p + length(newText) - 1 > f.textLength())
        return;
    FireModifiedEvent(record.inverse(), QString());
    const int firstLine = f.getLine(std::min(p, std::max(f.textLength(), 1)));
    const FlagGuard keepPicture(f.editPass().dataChange, true);
    const int n = putBackOldText(p, newText, oldText, record.oldStyle, true);
    if (!oldText.isEmpty() && record.newPos >= 1 && record.newPos <= f.textLength() + 1)
        f.SelStart = record.newPos;
    rewrapAfterReplay(firstLine, std::max(p + n, p + length(oldText) - 1), frame);
    f.ForcesetStyle = true;
    f.editPass().NoSelChange = false;
    showReplayedChange(frame);
    f.setFocus();
}
