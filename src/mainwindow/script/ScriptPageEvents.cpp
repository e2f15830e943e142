#include "mainwindow/script/ScriptPage.h"

#include "app/CanvasFieldGlobals.h"
#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsScript.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/PageFieldEvents.h"
#include "mainwindow/powerview/PowerViewStructure.h"
#include "mainwindow/steps/StepRecord.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/UndoableListbox.h"

#include <QComboBox>
#include <QStackedWidget>

// The script field's events: edits mark the project modified, leaving the field stores it into the step
// rows, and the caret drives the element menu, toolbars, status bar and scene list.

namespace {

constexpr int stepSection = 2;
constexpr int elementSection = 4;

} // namespace

// The main label names the caret's step unless a passing text has it for now: the shortcut list while
// Ctrl is held, the name being completed, a progress display.
bool ScriptPage::showsCaretStep() const
{
    return !w.windowShortcuts().SKDisplayed() && !CanvasFieldGlobals::autoCompleting &&
           !CanvasFieldGlobals::ACOpen && !w.StatusBar->ProgressActive;
}

// Step numbers ascend along the text, so the step's first character is found by halving.
int ScriptPage::stepStart(int step) const
{
    const CanvasField& field = *ScriptField;
    const int wanted = step > 0 ? step : field.getStepNumber(0);
    const int length = field.textLength();
    int low = 1;
    int high = length + 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (field.getStepNumber(middle) < wanted)
            low = middle + 1;
        else
            high = middle;
    }
    return low <= length && field.getStepNumber(low) == wanted ? low : 1;
}

void ScriptPage::ScriptField_SelChange()
{
    withTrail("ScriptField.SelChange", [&] {
        CanvasField& field = *ScriptField;
        PageFieldEvents::followCaretTools(w, field);
        if (field.SelElement != w.ElementMenu->currentIndex() && !Methods::IndexChange) {
            const FlagGuard byCode(Methods::IndexChange, true);
            w.ElementMenu->setCurrentIndex(field.SelElement);
        }
        const bool scriptShown = w.TabsPanel->currentIndex() == OutlinePages::script;
        if (scriptShown && showsCaretStep())
            Methods::ShowStepLabel();
        if (field.ScriptFormat && scriptShown)
            w.StatusBar->setLabel(field.getElementInfo(), elementSection);
        if (scriptShown && field.FullContentMode) {
            w.StatusBar->setLabel(Methods::getPVSection(*w.PVListbox, field.getStepNumber(0)), stepSection);
            if (!Methods::noSceneChange && !mSceneListPanel->SceneListThread->isRunning())
                mSceneListPanel->setSceneIndex();
        }
        PageFieldEvents::checkFindReplace(w, field);
    });
}

void ScriptPage::ScriptField_TextChange()
{
    w.stepFields().markTextChanged(ScriptField);
}

void ScriptPage::ScriptField_ParagraphsChange()
{
    if (ScriptField->FullContentMode)
        mSceneListPanel->requestRebuild();
}

void ScriptPage::ScriptField_FieldModified()
{
    Methods::ProjectModified = true;
    if (ScriptField->FullContentMode)
        Methods::setViews[OutlinePages::cards] = false;
}

void ScriptPage::ScriptField_LostFocus()
{
    if (w.SelectedText)
        w.commandSurface().setCutCopy(false);
    const int row = w.OutlineList->ListIndex();
    // A mode switch stores the steps itself; until it ends the field may hold the other mode's text. A
    // field the rows have changed under holds what they held before, and waits to be loaded again.
    if (Methods::ProcessingData || row < 0 || !fieldHoldsItsView() || !StepRecord::scriptFieldIsCurrent())
        return;
    if (!ScriptField->FullContentMode)
        w.stepRecord().storeStepScript(row);
    else
        w.stepRecord().saveStepData();
    if (!mSceneListPanel->SceneListThread->isRunning())
        w.outlineSteps().UpdateListbox();
}

void ScriptPage::ScriptField_GotFocus()
{
    w.ActiveField = 3;
    PageFieldEvents::fieldGotFocus(w, *ScriptField);
}

void ScriptPage::ScriptField_UpdateField(const QString& what)
{
    if (what == QLatin1String("Zoom"))
        handOverZoom(*ScriptField);
}
