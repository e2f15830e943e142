#include "mainwindow/script/SceneListPanel.h"

#include "app/App.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsScript.h"
#include "app/MethodsSounds.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/PrefContainer.h"
#include "controls/DragCanvas.h"
#include "controls/KeyboardState.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/script/ScriptPage.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/UndoableListbox.h"

#include <QStackedWidget>

// Going about the script by its scene list: a row goes to its scene, the list follows the caret, and a
// double click leaves full-script mode at that place.

namespace {

// Half a second after a mode change, clicks on the list are taken for the switch's own.
constexpr int modeChangeGuardTicks = 30;

} // namespace

void SceneListPanel::SceneList_Change()
{
    withTrail("OutlineWindow.SceneList.Change", [&] {
        if (Methods::ProcessingData || Methods::updatingScenes || dragReorderScenes)
            return;
        const int page = w.TabsPanel->currentIndex();
        int selected = SceneList->ListIndex();
        if (selected < 0) {
            // A click below the rows: the current scene's row comes back.
            if (currentScene >= 1 && currentScene <= scriptScenes && SceneList->ListCount() >= currentScene) {
                SceneList->setListIndex(currentScene - 1);
                if (page == OutlinePages::script)
                    mPage.ScriptField->setFieldFocus();
            }
            return;
        }
        if (page == OutlinePages::script && !Methods::noSceneChange) {
            selected = freshSceneRow(selected);
            if (selected < 0)
                return;
            lastScriptSelStart = currentScene == selected + 1 ? mPage.ScriptField->SelStart : 0;
            {
                const FlagGuard quiet(Methods::noSceneChange, true);
                mPage.ScriptField->gotoScene(SceneList->Cell(selected, 4).toInt(), 0);
            }
            currentScene = selected + 1;
        }
        const int step = SceneList->Cell(selected, 3).toInt();
        if (page == OutlinePages::script && step != w.scriptPage().lastStepNum)
            w.SaveData();
        w.scriptPage().lastStepNum = step;
        if (page == OutlinePages::cards) {
            w.stepCardsPanel().CardCanvas->setIndex(selected, true, true);
            if (w.stepCardsPanel().CardCanvas->maximized)
                w.stepCardsPanel().CardCanvas->setView(selected);
            if (App::instance().prefs().GetBoolean(QStringLiteral("SceneIndexScriptLink")))
                mPage.ScriptField->updateCharPos(SceneList->Cell(selected, 4).toInt(), false);
            w.stepCardsPanel().CardCanvas->setFocus();
        } else {
            w.stepCardsPanel().CardCanvas->setIndex(selected, true, false);
        }
        Methods::ShowStatusBar(true);
    });
}

// A caret moved by the program rather than by the writer's keys, after an edit that made no new rows (a
// replacement): the old rows' starts would name the scene the caret was in before.
void SceneListPanel::selectCaretScene()
{
    if (mPage.ScriptField->textLength() == lastSceneListUpdateTextCount)
        setSceneIndex();
    else
        updateSceneList(0, true);
}

// Rows older than the text hold starts that the typing since has moved, and the rebuild it asked for would
// take the caret's old scene for the current one: the rows are made again before the caret goes to the
// chosen one, which stays chosen.
int SceneListPanel::freshSceneRow(int row)
{
    if (mPage.ScriptField->textLength() == lastSceneListUpdateTextCount)
        return row;
    updateSceneList(0, true);
    const int kept = std::min(row, SceneList->ListCount() - 1);
    const FlagGuard quiet(Methods::updatingScenes, true);
    SceneList->setListIndex(kept);
    return kept;
}

void SceneListPanel::SceneList_DoubleClick()
{
    withTrail("OutlineWindow.SceneList.DoubleClick", [&] {
        if (!Methods::Controls || Methods::ProcessingData || mPage.settingScriptMode ||
            Methods::updatingScenes || dragReorderScenes || mPage.doubleClickModeChange ||
            mPage.lastModeChangeTicks + modeChangeGuardTicks >= OutlineWindow::tickCount())
            return;
        const int selected = SceneList->ListIndex();
        const int page = w.TabsPanel->currentIndex();
        if (KeyboardState::instance().command()) {
            if (selected < 0)
                return;
            w.TabsPanel->setCurrentIndex(OutlinePages::outline);
            const int stepRow = SceneList->Cell(selected, 3).toInt() - 1;
            if (w.OutlineList->ListIndex() != stepRow) {
                w.ChangeSignal = true;
                Methods::Play(QStringLiteral("console"));
                w.OutlineList->setListIndex(stepRow);
            }
            return;
        }
        mPage.doubleClickModeChange = true;
        if (page == OutlinePages::script) {
            mPage.ScriptField->resetSlugTimer();
            w.SaveData();
            if (lastScriptSelStart >= 1 && lastScriptSelStart <= mPage.ScriptField->EditableTextLength())
                mPage.ScriptField->SelStart = lastScriptSelStart;
        } else if (page == OutlinePages::cards && selected >= 0 &&
                   SceneList->Cell(selected, 3).toInt() != w.OutlineList->ListIndex() + 1) {
            mPage.ScriptField->SelStart = SceneList->Cell(selected, 4).toInt();
        }
        App::instance().prefs().PutBoolean(QStringLiteral("FullScriptMode"), false);
        mPage.ScriptField->FullContentMode = false;
        w.runGlitchTimer(
            QLatin1String(page == OutlinePages::script ? "FullScriptMode" : "FullScriptModeScenes"));
    });
}

bool SceneListPanel::SceneList_MouseDown(int, int)
{
    if (mPage.doubleClickModeChange ||
        mPage.lastModeChangeTicks + modeChangeGuardTicks >= OutlineWindow::tickCount())
        return true;
    CanvasFieldGlobals::ACOff();
    return false;
}

void SceneListPanel::setSceneIndex()
{
    withTrail("OutlineWindow.setSceneIndex", [&] {
        const CanvasField& field = *mPage.ScriptField;
        if (field.textLength() != lastSceneListUpdateTextCount || sceneStarts.empty())
            return;
        int pos = field.SelStart;
        // A caret just before a break lies in the paragraph the break ends.
        if (pos >= 2 && pos <= field.propsBound() && field.characterFields(pos).isLineBreak)
            --pos;
        // The last row whose start is at most the caret; row 0 when the caret lies before them all.
        const auto after = std::upper_bound(sceneStarts.begin(), sceneStarts.end(), pos);
        const int row = after == sceneStarts.begin() ? 0 : static_cast<int>(after - sceneStarts.begin()) - 1;
        if (row < SceneList->ListCount() && row != SceneList->ListIndex()) {
            const FlagGuard quiet(Methods::noSceneChange, true);
            SceneList->setListIndex(row);
        }
    });
}
