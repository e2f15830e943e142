#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "platform/FlagGuard.h"
#include "platform/Listbox.h"
#include "undo/ElementAction.h"
#include "undo/MainWindowServices.h"

// The replay of text changes (typing, deleting, pasting, mode switches) and of the paragraphs that
// Return opens: the old text is put back in place of the new one with its formats, and the reverse
// change takes the entry's place.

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

void CanvasField::replayChange(const ChangeAction& record, ReplayFrame& frame)
{
    const bool modeChange = isModeChange(record.menuText);
    const QString oldText = record.oldContents.toString();
    const QString newText = record.newContents.toString();
    const int p = record.pos;
    // A record that no longer matches the text is left alone rather than cutting the wrong characters;
    // a mode change may first load the text it exchanges.
    const bool loadsText = switchScriptModeForReplay(record, frame);
    if (!loadsText && (p < 1 || p + length(newText) - 1 > textLength()))
        return;
    if (record.menuText == QLatin1String("Delete Scene Card"))
        frame.sceneCardChange = true;

    FireModifiedEvent(record.inverse(TextSelected, replacedFormats(record)), QString());

    const int firstLine = getLine(std::min(p, std::max(textLength(), 1)));
    const FlagGuard keepPicture(dataChange, true);
    NoSelChange = true;
    replaceRange(p, length(newText), oldText, {}, false);
    // The owner learns of the text put back as of text typed: the project turns modified and the views
    // that show the text are marked stale.
    Q_EMIT TextChange();
    const int n = static_cast<int>(record.oldStyle.size()) - 1;
    int notedStep = -1;
    for (int k = 0; k <= n && p + k <= propsBound(); ++k) {
        restoreKeptFields(props[p + k], record.oldStyle[k], false, true);
        saveStepChanges(p + k, notedStep);
    }
    if (FullContentMode && !modeChange && p - 1 >= 1 && p - 1 <= propsBound() && record.posBeforeOldProps) {
        restoreKeptFields(props[p - 1], *record.posBeforeOldProps, false, false);
        saveStepChanges(p - 1);
    }
    if (const int after = p + length(oldText); record.posAfterOldProps && after <= propsBound())
        restoreKeptFields(props[after], *record.posAfterOldProps, false, true);
    rewrapAfterReplay(firstLine, std::max(p + n, p + length(oldText) - 1), frame);
    selectReplayedChange(record, oldText);
    if (FullContentMode && !modeChange && textLength() > 0 && textLength() < SelStart)
        SelStart = textLength();
    showReplayedChange(frame);
    setFocus();
    showACCharacters();
    if (modeChange)
        MainWindowServices::current().setScriptMode(
            false, true, false, false, false, false,
            record.menuText == QLatin1String("Script Mode Change") ? 1 : 8);
}

// A mode change toggles full-script mode before its text is exchanged; the cards' switch back into full
// script first loads the selected step (the first when none is selected) when the script page was never
// loaded. Answers whether the field's text was loaded here.
bool CanvasField::switchScriptModeForReplay(const ChangeAction& record, ReplayFrame& frame)
{
    if (!isModeChange(record.menuText))
        return false;
    const bool sceneMode = record.menuText == QLatin1String("Scene Mode Change");
    frame.sceneModeChange = sceneMode;
    if (FullContentMode) {
        FullContentMode = false;
        return false;
    }
    bool loaded = false;
    if (sceneMode && !Methods::setViews.value(1) && App::instance().hasMainWindowHost()) {
        Listbox& steps = App::instance().mainWindowHost().outlineList();
        const int row = steps.ListIndex() >= 0 ? steps.ListIndex() : 0;
        if (row < steps.ListCount()) {
            setTextAndStyle(steps.Cell(row, 6), steps.Cell(row, 7));
            Methods::setViews[1] = true;
            loaded = true;
            if (steps.ListIndex() < 0) {
                const FlagGuard quiet(Methods::ProcessingData, true);
                steps.setListIndex(row);
            }
        }
    }
    FullContentMode = true;
    return loaded;
}

// The formats of the text the replay takes out, for the reverse change to put back. A typing entry
// still open (or closed before it kept one per character) is read from the text itself, so that Redo
// brings typed text back in the style it was typed in.
QList<charProps> CanvasField::replacedFormats(const ChangeAction& record) const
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

void CanvasField::selectReplayedChange(const ChangeAction& record, const QString& oldText)
{
    if (record.isSelected && !isModeChange(record.menuText)) {
        SelStart = record.pos;
        SelLength = length(oldText);
        SelText = oldText;
        if (!oldText.isEmpty() && SelLength > 0) {
            startline = getLine(SelStart);
            endline = getLine(SelStart + SelLength - 1);
            TextSelected = true;
        }
        return;
    }
    if (!oldText.isEmpty() && record.newStartPos >= 1 && record.newStartPos <= textLength() + 1)
        SelStart = record.newStartPos;
    ForcesetStyle = true;
    NoSelChange = false;
}

// The display steps shared by the text and element replays: caret line, scene numbers redrawn, caret
// placed and the picture shown again.
void CanvasField::showReplayedChange(const ReplayFrame& frame)
{
    lastPageCount = frame.savedPageCount;
    currentline = getLine(SelStart);
    setCharPos();
    updateSceneNumbers = ScriptFormat && (sceneNumberLeft || sceneNumberRight);
    scrollCheck(0);
    renderText(true);
    updateSceneNumbers = false;
    setCaret();
    dataChange = false;
    SetPic();
}

void CanvasField::replayElement(const ElementAction& record, ReplayFrame& frame)
{
    const QString oldText = record.oldContents.toString();
    const QString newText = record.newContents.toString();
    const int p = record.pos;
    if (p < 1 || p + length(newText) - 1 > textLength())
        return;
    FireModifiedEvent(record.inverse(), QString());
    const int firstLine = getLine(std::min(p, std::max(textLength(), 1)));
    const FlagGuard keepPicture(dataChange, true);
    NoSelChange = true;
    replaceRange(p, length(newText), oldText, {}, false);
    // The owner learns of the text put back as of text typed: the project turns modified and the views
    // that show the text are marked stale.
    Q_EMIT TextChange();
    const int n = static_cast<int>(record.oldStyle.size()) - 1;
    int notedStep = -1;
    for (int k = 0; k <= n && p + k <= propsBound(); ++k) {
        restoreKeptFields(props[p + k], record.oldStyle[k], true, true);
        saveStepChanges(p + k, notedStep);
    }
    if (!oldText.isEmpty() && record.newPos >= 1 && record.newPos <= textLength() + 1)
        SelStart = record.newPos;
    rewrapAfterReplay(firstLine, std::max(p + n, p + length(oldText) - 1), frame);
    ForcesetStyle = true;
    NoSelChange = false;
    showReplayedChange(frame);
    setFocus();
}
