/*
 * Switches the script field between one step's script and the full script, and turns its
 * screenplay formatting on or off. A request sets FullContentMode to the wanted view and posts the
 * switch; setScriptMode later reads that flag and hands over to toStepMode or toFullScript. The
 * step rows of OutlineList are the common store: text must be saved there before the flag changes,
 * because the new view is built from the rows. settingScriptMode and the pending requests tell
 * other handlers that field and flag may disagree meanwhile. Undo and redo take the same path
 * through replayScriptModeChange, without recording a new entry.
 */
#include "mainwindow/script/ScriptPage.h"

#include "app/App.h"
#include "app/MethodsDisplay.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsScript.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/PrefContainer.h"
#include "controls/KillerToolBar.h"
#include "controls/PanelTabClass.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ElementTable.h"
#include "editor/FullScriptJoin.h"
#include "mainwindow/DialogsHost.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/shell/DeferredActionRunner.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/FormatCopy.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

#include <QComboBox>
#include <QStackedWidget>

#include <vector>

// The two views of the script: one step's script, or every step's script joined into the full script,
// switched as one undoable entry; and Script Mode, the screenplay formatting of the script field.

namespace {

// The text and style cells of a step's row in OutlineList; they are read as a pair, since the
// styles describe that text.
constexpr int scriptColumn = 6;
constexpr int styleColumn = 7;

PrefContainer& prefs()
{
    return App::instance().prefs();
}

QString modeName(int sourcePage)
{
    return QLatin1String(sourcePage == OutlinePages::script ? "Script Mode Change" : "Scene Mode Change");
}

// Copies of the records undo keeps of every character of the field's text.
void copyRecords(const CanvasField& field, QList<charProps>& copies)
{
    // Positions are 1-based, and the loop stops at the shorter of text and records: with 120
    // characters and 100 records, 1 to 100 are copied.
    copies.reserve(field.textLength());
    for (int k = 1; k <= std::min(field.textLength(), field.propsBound()); ++k)
        appendFormatCopy(copies, field.wholeRecord(k));
}

int joinedLength(const QList<FullScriptJoin::StepLoad>& loads)
{
    // Counts the characters of the joined loads, not of the stored cells, so anything the join
    // adds or drops is included.
    int length = 0;
    for (const FullScriptJoin::StepLoad& load : loads)
        length += static_cast<int>(load.text.size());
    return length;
}

// Holds off the painting of some widgets for a scope, each painted whole once it ends.
class PaintingHeld
{
public:
    explicit PaintingHeld(std::initializer_list<QWidget*> widgets)
    {
        // A widget whose updates are already off is not noted, so the destructor does not switch
        // on what someone else is holding off.
        for (QWidget* widget : widgets)
            if (widget->updatesEnabled()) {
                widget->setUpdatesEnabled(false);
                mHeld.push_back(widget);
            }
    }
    ~PaintingHeld()
    {
        // Switching updates back on makes Qt repaint the widget; as a destructor this also runs
        // when the scope is left by an exception.
        for (QWidget* widget : mHeld)
            widget->setUpdatesEnabled(true);
    }
    // A copy would switch painting back on when it died, while the original was still holding it
    // off.
    PaintingHeld(const PaintingHeld&) = delete;
    PaintingHeld& operator=(const PaintingHeld&) = delete;

private:
    std::vector<QWidget*> mHeld;
};

// The first character carrying a step number; 0 when none does.
int firstOfStep(const CanvasField& field, int step)
{
    for (int k = 1; k <= field.propsBound(); ++k)
        if (field.characterFields(k).stepNumber == step)
            return k;
    // Positions start at 1, so 0 cannot be mistaken for a character.
    return 0;
}

} // namespace

// FullContentMode gives the direction and must already name the wanted view when this is called:
// true builds the full script, false goes to step mode. leaveFullScript overrides a true flag, and
// toStepMode then stores the full script itself. The join and caret arguments matter only on the
// way to the full script.
void ScriptPage::setScriptMode(bool userSwitch, bool showView, bool joinSteps, bool resetCaret,
                               bool caretInStep, bool leaveFullScript, int sourcePage)
{
    withTrail("OutlineWindow.setScriptMode", [&] {
        // Raised before the completion list closes: closing it can move the focus, and the script
        // field's focus loss must not store the half-switched field as a step.
        const FlagGuard switching(settingScriptMode, true);
        CanvasFieldGlobals::ACOff();
        CanvasField& field = *ScriptField;
        bool movedStep = false;
        if (!field.FullContentMode || leaveFullScript)
            movedStep = toStepMode(userSwitch, leaveFullScript, sourcePage);
        else
            toFullScript(userSwitch, showView, joinSteps, resetCaret, caretInStep, sourcePage);
        // A switch that moved the selection to the caret's step has had that step loaded by the list's
        // change where the script page is shown, and left the page stale where it is not.
        if (!movedStep)
            Methods::setViews[OutlinePages::script] = true;
        // The cards show steps in one mode and scenes in the other, so they are stale after either
        // switch.
        Methods::setViews[OutlinePages::cards] = false;
        w.outlineSteps().UpdateListbox();
        // Cards already on screen are refilled here, since no change of tab will follow to do it.
        if (w.TabsPanel->currentIndex() == OutlinePages::cards && sourcePage == OutlinePages::cards)
            w.setFieldsData(true, true);
        Methods::ShowStatusBar(true);
        Methods::ProjectModified = true;
        if (showView) {
            w.ActiveField = sourcePage == OutlinePages::script ? 3 : 14;
            // If the source page is behind another tab, bringing it forward is all that is done
            // here; the list page and the focus are set by hand only when it is already in front.
            if (sourcePage == OutlinePages::script && w.TabsPanel->currentIndex() != OutlinePages::script) {
                w.TabsPanel->setCurrentIndex(OutlinePages::script);
            } else if (sourcePage == OutlinePages::cards &&
                       w.TabsPanel->currentIndex() != OutlinePages::cards) {
                w.TabsPanel->setCurrentIndex(OutlinePages::cards);
            } else {
                w.showListPage(field.FullContentMode ? OutlinePages::sceneList : OutlinePages::stepList);
                if (sourcePage == OutlinePages::script)
                    field.setFocus();
                else
                    w.stepCardsPanel().CardCanvas->setFocus();
            }
        }
        // Lets the scene list take clicks again after its double click asked for the switch. The
        // tick count beside it starts the short period in which the list still ignores clicks.
        doubleClickModeChange = false;
        lastModeChangeTicks = OutlineWindow::tickCount();
    });
}

// Back to one step's script: the step of the caret (or the selected one) is loaded; true when the
// caret's step became the selected step.
bool ScriptPage::toStepMode(bool userSwitch, bool leaveFullScript, int sourcePage)
{
    CanvasField& field = *ScriptField;
    const int count = w.OutlineList->ListCount();
    // With no selected step the first one stands in for the current step.
    const int currentRow = std::max(w.OutlineList->ListIndex(), 0);
    bool movedStep = false;
    // Storing comes before showStepMode, which clears FullContentMode while the field still holds
    // the joined text.
    if (leaveFullScript)
        w.stepRecord().saveStepData();
    showStepMode();
    // A switch not made by the user loads no text here; replayScriptModeChange fills the field
    // itself afterwards.
    if (userSwitch) {
        // Caret and step number are read from the joined text and must be taken before
        // restoreStepMode replaces it.
        const int caret = field.SelStart;
        const int caretStep = field.getStepNumber(caret);
        const bool caretStepExists = caretStep >= 1 && caretStep <= count;
        const bool noSelection = w.OutlineList->ListIndex() < 0;
        // Without a selected step the caret's step is loaded and then selected quietly.
        const int step = noSelection ? (caretStepExists ? caretStep : 1) : currentRow + 1;
        // Turns the full-script caret into a position within its step: with the step's first
        // character at 201, caret 250 becomes 250 - 201 + 1 = 50. If the loaded step is not the
        // caret's, the caret goes to 1.
        const int caretInStepPos = caretStep == step ? caret - firstOfStep(field, caretStep) + 1 : 1;
        field.restoreStepMode(w.OutlineList->Cell(step - 1, scriptColumn),
                              w.OutlineList->Cell(step - 1, styleColumn), caretInStepPos, sourcePage);
        // The three values are set together so that they agree: for step 4 both row indexes are 3,
        // while CurrentStep, counted from 1, is 4.
        if (noSelection && count > 0) {
            const FlagGuard quiet(Methods::ProcessingData, true);
            w.OutlineList->setListIndex(step - 1);
            w.OutlineList->lastSetIndex = step - 1;
            Methods::CurrentStep = step;
        } else if (caretStep != step && caretStepExists) {
            // With step 2 selected and the caret in step 5, step 2 has just been loaded; the
            // script view is marked stale before row 4 is selected, so that the list's change
            // knows the field needs step 5.
            Methods::setViews[OutlinePages::script] = false;
            w.ChangeSignal = true;
            w.OutlineList->setListIndex(caretStep - 1);
            movedStep = true;
        }
        field.updateCharPos(caretInStepPos, false);
    }
    return movedStep;
}

// Undoes the titles and flags toFullScript sets; the four belong together, or tabs, cards and
// field would name different modes.
void ScriptPage::showStepMode()
{
    w.commandSurface().panelToolbar->changeTitle(OutlinePages::script, QStringLiteral("Script"));
    w.commandSurface().panelToolbar->changeTitle(OutlinePages::cards, QStringLiteral("Step Cards"));
    w.stepCardsPanel().CardCanvas->SceneMode = false;
    ScriptField->FullContentMode = false;
}

// Every step's script joined into the full script, as one undoable entry when the user switched.
void ScriptPage::toFullScript(bool userSwitch, bool showView, bool joinSteps, bool resetCaret,
                              bool caretInStep, int sourcePage)
{
    CanvasField& field = *ScriptField;
    const int count = w.OutlineList->ListCount();
    const int currentRow = std::max(w.OutlineList->ListIndex(), 0);
    w.commandSurface().panelToolbar->changeTitle(OutlinePages::script, QStringLiteral("Full Script"));
    w.commandSurface().panelToolbar->changeTitle(OutlinePages::cards, QStringLiteral("Scene Cards"));
    w.stepCardsPanel().CardCanvas->SceneMode = true;
    // When the switch comes from the cards, the field may still hold another step. The selected
    // step is loaded first, so that the caret and the undo entry's old text belong to it.
    if (sourcePage == OutlinePages::cards && userSwitch && !Methods::setViews.value(OutlinePages::script)) {
        field.setTextAndStyle(w.OutlineList->Cell(currentRow, scriptColumn),
                              w.OutlineList->Cell(currentRow, styleColumn));
        Methods::setViews[OutlinePages::script] = true;
    }
    field.FullContentMode = true;
    if (resetCaret)
        field.SelStart = 1;
    // Read before the join replaces the text, since joinStepsIntoScript works from the caret's
    // place in the old view.
    const int caret = field.SelStart;
    std::shared_ptr<ChangeAction> action;
    // The first half of the undo entry: the running action is closed, then the old text and its
    // records are copied while the field still holds them. The new contents stay empty until the
    // join is done.
    if (userSwitch && field.Undoable) {
        field.EndCurrentAction();
        action = field.undo().textChange(1, field.Text(), QString());
        action->menuText = modeName(sourcePage);
        action->newStartPos = caret;
        copyRecords(field, action->oldStyle);
    }
    int target = 0;
    if (joinSteps && count > 0) {
        target = joinStepsIntoScript(caret, caretInStep);
    } else if (!joinSteps) {
        // Without a join the caret is kept only for a switch not made by the user, and only inside
        // the text: in 500 characters, 120 stays 120 and 501 gives 0.
        target = !userSwitch && caret >= 1 && caret <= field.textLength() ? caret : 0;
    }
    // The second half of the entry, filled from the joined text. It is recorded only now, when
    // both sides are complete, and not at all if the field has no undo stack.
    if (action) {
        copyRecords(field, action->newStyle);
        action->newContents = field.Text();
        action->oldStartPos = field.SelStart;
        if (UndoStack* stack = field.undo().undoStack())
            stack->Record(action, QString());
    }
    // The scene list is rebuilt after the join because its rows are made from the field's new
    // text.
    mSceneListPanel->updateSceneList(target, false);
    // SceneList_Change compares a chosen scene's step with lastStepNum to decide whether to save,
    // so the number must match the row now selected. With no row selected the old number stays.
    if (const int selected = mSceneListPanel->SceneList->ListIndex(); selected >= 0)
        lastStepNum = mSceneListPanel->SceneList->Cell(selected, 3).toInt();
    if (showView && !w.IconsVisible)
        w.outlineSteps().ToggleListbox();
}

// Loads every step's script into the field behind the others, with the progress bar; the caret's
// position in the joined script.
int ScriptPage::joinStepsIntoScript(int caret, bool caretInStep)
{
    CanvasField& field = *ScriptField;
    const int count = w.OutlineList->ListCount();
    const int currentRow = std::max(w.OutlineList->ListIndex(), 0);
    int target = 0;
    // All rows are read before the field is touched, so the join works from one consistent set of
    // steps.
    QList<FullScriptJoin::StoredStep> steps;
    steps.reserve(count);
    for (int row = 0; row < count; ++row)
        steps.append({w.OutlineList->Cell(row, scriptColumn), w.OutlineList->Cell(row, styleColumn)});
    const FullScriptJoin::HeadingFormat heading{field.getAlignment(ElementTable::SceneHeading),
                                                field.getSpaceBefore(ElementTable::SceneHeading),
                                                field.getLineSpacing(ElementTable::SceneHeading)};
    // The loop below takes loads by row index, so the join has to return one load for each stored
    // step, empty steps included.
    const QList<FullScriptJoin::StepLoad> loads = FullScriptJoin::join(steps, heading);
    // Room for the whole script is reserved once, instead of growing the records step by step.
    field.reserveRecords(joinedLength(loads));
    Methods::ShowStatusBar(false);
    w.StatusBar->setMaximum(count - 1);
    // The progress display repaints at every step; the pages, emptied at the first step and
    // filled at the last, would be painted in between for nothing.
    const PaintingHeld pages({w.TabsPanel, w.ListPanel});
    int offset = 0;
    for (int j = 0; j < count; ++j) {
        // Checked at every step, so the progress display comes back if something has turned it off
        // during the loop.
        if (!w.StatusBar->ProgressActive)
            w.StatusBar->setProgressActive(true);
        Methods::updateProgressBar(1);
        // The offset still counts only the steps before this one. With steps of 100, 80 and 60
        // characters, the third selected and the caret at 15, the target is 15 + 180 = 195.
        // Without caretInStep the caret already counts from the start of the full script and stays
        // 15.
        if (j == currentRow)
            target = caretInStep ? caret + offset : caret;
        const FullScriptJoin::StepLoad& load = loads[j];
        offset += static_cast<int>(load.text.size());
        // Steps are numbered from 1, so row j goes in as j + 1. The target is 0 until the selected
        // row is reached and keeps its value from there on.
        field.setStepTextAndStyle(load.text, load.style, j + 1, count, target);
    }
    return target;
}

void ScriptPage::replayScriptModeChange(int sourcePage)
{
    withTrail("OutlineWindow.replayScriptModeChange", [&] {
        CanvasField& field = *ScriptField;
        // Here the flag still names the view being left, so each branch stores the field first and
        // then flips the flag, which setScriptMode reads as the view to build.
        if (field.FullContentMode) {
            // If the rows have changed under the field, its text is out of date and storing it
            // would overwrite the newer rows.
            if (StepRecord::scriptFieldIsCurrent()) {
                field.saveAllSteps = true;
                w.stepRecord().saveStepData();
            }
            field.FullContentMode = false;
            // The first argument is false so that the replay records no undo entry of its own. It
            // also keeps toStepMode from loading a step, which is why the selected row is loaded
            // below.
            setScriptMode(false, true, false, false, false, false, sourcePage);
            const int row = std::max(w.OutlineList->ListIndex(), 0);
            // With an empty list the row is 0 and the count 0, so nothing is loaded.
            if (row < w.OutlineList->ListCount())
                field.setTextAndStyle(w.OutlineList->Cell(row, scriptColumn),
                                      w.OutlineList->Cell(row, styleColumn));
        } else {
            w.stepRecord().storeScriptField();
            field.FullContentMode = true;
            // The caret stands within a single step here, so the join is told to shift it by the
            // length of the steps before it.
            setScriptMode(false, true, true, false, true, false, sourcePage);
        }
    });
}

void ScriptPage::setMode()
{
    withTrail("OutlineWindow.setMode", [&] {
        CanvasField& field = *ScriptField;
        // The toggle is ignored while the scene list is being updated, as the full script would be
        // joined again underneath it.
        if (field.FullContentMode && Methods::updatingScenes)
            return;
        field.ScriptFormat = !field.ScriptFormat;
        w.ElementMenu->setEnabled(field.ScriptFormat);
        prefs().PutBoolean(QStringLiteral("ScriptMode"), field.ScriptFormat);
        // The rejoin is not a user switch, so it adds no undo entry, and the caret is taken as a
        // full-script position that needs no offset.
        if (field.FullContentMode)
            setScriptMode(false, false, true, false, false, false, OutlinePages::script);
        // Scene numbers need screenplay formatting and at least one numbered side; otherwise the
        // column is hidden.
        mSceneListPanel->showSceneNumberColumn(field.ScriptFormat &&
                                               (field.sceneNumberLeft || field.sceneNumberRight));
        field.setMode();
        if (w.bottomToolbar)
            w.bottomToolbar->Update();
        Methods::ShowStatusBar(true);
        Methods::ProjectModified = true;
    });
}

bool ScriptPage::fieldHoldsItsView() const
{
    // The two names must stay equal to those requestScriptMode and the scene list's double click
    // post. If they differed, ScriptField_LostFocus could store one view's text as the other's
    // between request and switch.
    const DeferredActionRunner& deferred = w.deferredActions();
    return !settingScriptMode && !deferred.isPending(QLatin1StringView("FullScriptMode")) &&
           !deferred.isPending(QLatin1StringView("FullScriptModeScenes"));
}

void ScriptPage::requestScriptMode(bool fullScript)
{
    const int page = w.TabsPanel->currentIndex();
    // Saved before the flag flips below, while field and flag still describe the same view.
    if (page == OutlinePages::script)
        w.SaveData();
    prefs().PutBoolean(QStringLiteral("FullScriptMode"), fullScript);
    ScriptField->FullContentMode = fullScript;
    // The switch is posted, not run here; until it runs, fieldHoldsItsView returns false.
    w.runGlitchTimer(QLatin1String(page == OutlinePages::cards ? "FullScriptModeScenes" : "FullScriptMode"));
}

void ScriptPage::offerModeMenu(int page, const QString& label)
{
    if (page == OutlinePages::script)
        w.SaveData();
    // The label names the current mode and the menu offers the opposite one: "Step Mode" on the
    // cards page gives "Switch to Scene Mode", and either full-mode label gives "Switch to Step
    // Mode". An unknown label opens no menu.
    const bool stepMode = label == QLatin1String("Step Mode");
    if (!stepMode && label != QLatin1String("Full Script Mode") && label != QLatin1String("Scene Mode"))
        return;
    const QString toFull =
        QLatin1String(page == OutlinePages::cards ? "Switch to Scene Mode" : "Switch to Full Script Mode");
    const QString first = stepMode ? toFull : QStringLiteral("Switch to Step Mode");
    // install must have filled the chooser by now, since calling an empty std::function throws.
    chooseModeItem({first, QStringLiteral("-"), QStringLiteral("Options")},
                   [this, page](const QString& item) {
                       // The answer comes later, when the window may be gone or another tab in
                       // front. The window is checked first, because w may be used only while it
                       // exists.
                       if (!OutlineWindow::exists() || w.TabsPanel->currentIndex() != page)
                           return;
                       if (item == QLatin1String("Options")) {
                           if (page == OutlinePages::script)
                               w.runGlitchTimer(QStringLiteral("ScriptModeOptions"));
                           else
                               w.upperLayers().dialogs().showCardWindow();
                       } else if (item.startsWith(QLatin1String("Switch to "))) {
                           // Only the step item asks for step mode; both other "Switch to" items
                           // mean the full script. The comparison relies on the item coming back
                           // exactly as it was offered.
                           requestScriptMode(item != QLatin1String("Switch to Step Mode"));
                       }
                   });
}

// Serves both directions, since the flag set by the request decides which way to go. The caret is
// kept and, towards the full script, shifted to its step's place.
void ScriptPage::fullScriptModeForScript()
{
    setScriptMode(true, true, true, false, true, false, OutlinePages::script);
}

// The same switch from the cards: the undo entry reads "Scene Mode Change", a stale script field
// is loaded before the join, and the keyboard goes to the cards.
void ScriptPage::fullScriptModeForCards()
{
    setScriptMode(true, true, true, false, true, false, OutlinePages::cards);
}
