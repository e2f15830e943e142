#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/Methods.h"
#include "app/MethodsDisplay.h"
#include "app/MethodsMessages.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsShellState.h"
#include "app/MethodsSounds.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "controls/KeyboardState.h"
#include "editor/AutoCompleteWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/shell/DeferredActionRunner.h"
#include "mainwindow/tasks/StoryTasks.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/SpecialFolder.h"
#include "platform/WindowTimer.h"
#include "undo/UndoableListbox.h"

#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStackedWidget>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

enum Move
{
    firstRow,
    lastRow,
    previousRow,
    nextRow,
};

const KeyboardState& keys()
{
    return KeyboardState::instance();
}

bool keypadDown(Qt::Key key)
{
    return keys().isKeyDown(key | Qt::KeypadModifier);
}

// A second launch leaves this file and quits; a file another program holds open is left for later. Only
// the file is looked for, with no look at its folder first: it cannot exist unless the folder does.
bool takeSecondLaunchSignal()
{
    const QString preferences = SpecialFolder::path(SpecialFolder::Kind::Preferences);
    if (preferences.isEmpty())
        return false;
    const QString path = preferences + QStringLiteral("/btf.tmp");
    // Every tick looks and nearly always finds nothing: the cheap look-up first.
    if (!QFileInfo::exists(path))
        return false;
    const QFileInfo signal(path);
    if (!signal.isWritable())
        return false;
    return QFile::remove(signal.absoluteFilePath());
}

} // namespace

void OutlineWindow::KeyboardTimer_Action()
{
    withTrail("OutlineWindow.K-Timer", [&] {
        housekeeping();
        Methods::ControlFlag = keys().command();
        commandDisplays();
    });
}

void OutlineWindow::housekeeping()
{
    // Only once the file is really gone, and never onto a window still being built.
    if (takeSecondLaunchSignal() && !Methods::startingUp) {
        show();
        raise();
        activateWindow();
    }
    Methods::setProxyIcon(false);
    if (Methods::UpdateError && !Methods::updateOpen) {
        Methods::UpdateError = false;
        Methods::showMsgBox(QStringLiteral("Update Connection Unavailable."),
                            QStringLiteral("Update Connection Unavailable."),
                            QStringLiteral("Please ensure you are connected to the internet and try again."),
                            0, QStringLiteral("&OK"), this, false);
    }
    if (CanvasFieldGlobals::ACOpen && CanvasFieldGlobals::AutoCompleteWin)
        CanvasFieldGlobals::AutoCompleteWin->followMouse(QCursor::pos());
    // The auto-save question held back is asked once nothing makes it wait; never over another deferred
    // action, which it would replace, nor inside a save or an open.
    if (askAutoSave && !autoSaveQuestionWaits() && !Methods::ProcessingData &&
        !deferredActions().GlitchTimer->isActive()) {
        askAutoSave = false;
        runGlitchTimer(QStringLiteral("askAutoSave"));
    }
}

// While Ctrl is held: the element shortcuts in the status bar, or the chosen factor alone in the graph.
void OutlineWindow::commandDisplays()
{
    const bool command = Methods::ControlFlag;
    CanvasField* working = CanvasFieldGlobals::WorkingCanvasField;
    if (command && !SKDisplayed && working) {
        if (working == scriptPage().ScriptField) {
            if (scriptPage().ScriptField->ScriptFormat) {
                Methods::setStatusBar(scriptPage().ScriptField->getShortcuts());
                SKDisplayed = true;
            }
            scriptPage().ScriptField->input().controlKey = true;
        } else if (working == mTitlePagePanel->TPField &&
                   (keypadDown(Qt::Key_Plus) || keypadDown(Qt::Key_Minus))) {
            mTitlePagePanel->TPField->input().controlKey = true;
        }
    } else if (command && !SKDisplayed && TabsPanel->currentIndex() == 4 &&
               !mZeruDezeriPanel->IsolateFactor) {
        mZeruDezeriPanel->IsolateFactor = true;
        generateFactorGraph();
        setGraph = true;
        SKDisplayed = true;
        Methods::ShowStatusBar(true);
    }
    if (scriptPage().ScriptField->input().controlKey) {
        scriptPage().ScriptField->checkKeyCode();
    } else if (mTitlePagePanel->TPField->input().controlKey) {
        mTitlePagePanel->TPField->checkKeyCode();
        mTitlePagePanel->TPField->input().controlKey = false;
    }
    // The shortcut list speaks of keys for the script field; a dialog that has taken the keyboard from
    // it ends the list as releasing Ctrl does.
    const bool shortcutListStale = !setGraph && working != scriptPage().ScriptField;
    if (SKDisplayed && (!command || shortcutListStale)) {
        if (std::exchange(setGraph, false)) {
            mZeruDezeriPanel->IsolateFactor = false;
            generateFactorGraph();
        }
        SKDisplayed = false;
        Methods::ShowStatusBar(true);
    }
}

namespace {

// A row of the window's shortcut tables: the keys it needs held, and what it does once its own key is the
// one pressed.
struct ShortcutRow
{
    int key;
    bool matches;
    std::function<void()> act;
};

} // namespace

// The window's shortcuts act once for each press and each of the desktop's repeats, whichever control has
// the keyboard: the first row whose keys are held picks the act, which runs once the key has been handled
// (it may open a window). A row whose keys are held while another key is pressed does nothing.
void OutlineWindow::shortcuts(int pressed, bool autoRepeat)
{
    if (!Methods::Controls || !OutlineWindowActive)
        return;
    const auto down = [](int key) { return keys().isKeyDown(key); };
    const bool option = keys().option();
    const bool shift = keys().shift();
    const auto move = [this](Move to) { return std::function<void()>([this, to] { moveInList(to); }); };
    std::vector<ShortcutRow> rows;
    if (keys().command()) {
        rows = {
            {Qt::Key_K, down(Qt::Key_K), [this] { addInShownList(); }},
            {Qt::Key_L, down(Qt::Key_L), [this] { deleteInShownList(); }},
            {Qt::Key_Left, down(Qt::Key_Left) && option, shift ? nullptr : move(firstRow)},
            {Qt::Key_Right, down(Qt::Key_Right) && option, shift ? nullptr : move(lastRow)},
            {Qt::Key_Up, down(Qt::Key_Up) && !shift && option, move(previousRow)},
            {Qt::Key_Down, down(Qt::Key_Down) && !shift && option, move(nextRow)},
            // A highlight follows each press; a held key would only make it flicker.
            {Qt::Key_F8, down(Qt::Key_F8) && ListPanel->currentIndex() != 4,
             autoRepeat ? nullptr : std::function<void()>([this] { toggleHighlight(); })},
        };
    } else if (option) {
        rows = {
            {Qt::Key_Left, down(Qt::Key_Left), [this] { turnPage(-1); }},
            {Qt::Key_Right, down(Qt::Key_Right), [this] { turnPage(1); }},
        };
    }
    const auto row = std::find_if(rows.begin(), rows.end(), [](const ShortcutRow& r) { return r.matches; });
    if (row != rows.end() && row->key == pressed && row->act)
        QMetaObject::invokeMethod(this, FailureBoundary::slot(std::move(row->act)), Qt::QueuedConnection);
}

void OutlineWindow::addInShownList()
{
    const int page = TabsPanel->currentIndex();
    const bool stepPage = page <= 6 || page == 8;
    if (stepPage && ListPanel->currentIndex() == 4)
        scriptPage().addScene();
    else if (stepPage)
        mOutlineSteps->addStep();
    else if (page == 9)
        StoryTasks::addTask(*this);
}

void OutlineWindow::deleteInShownList()
{
    const int page = TabsPanel->currentIndex();
    const bool stepPage = page <= 6 || page == 8;
    if (stepPage && ListPanel->currentIndex() == 4)
        scriptPage().deleteScene(true);
    else if (stepPage)
        mOutlineSteps->deleteStep();
    else if (page == 9)
        StoryTasks::deleteTask(*this);
}

// Pages 0 to 9 in a ring; the title page is left towards both ends of it.
void OutlineWindow::turnPage(int by)
{
    const int page = TabsPanel->currentIndex();
    if (by < 0)
        TabsPanel->setCurrentIndex(page < 1 || page > 9 ? 9 : page - 1);
    else
        TabsPanel->setCurrentIndex(page < 9 ? page + 1 : 0);
}

void OutlineWindow::moveInList(int move)
{
    const int page = TabsPanel->currentIndex();
    const int listPage = ListPanel->currentIndex();
    if (listPage != 4) {
        ChangeSignal = true;
        SaveData();
    }
    Listbox* list = OutlineList;
    if (page == 9) {
        list = STList;
    } else if (listPage == 4) {
        list = scriptPage().sceneListPanel().SceneList;
        if (page == 1)
            CanvasFieldGlobals::ACOff();
    }
    const bool scenes = list == scriptPage().sceneListPanel().SceneList;
    const int count = list->ListCount();
    const int selected = list->ListIndex();
    int target = -1;
    switch (move) {
    case firstRow:
        if (scenes ? count >= 1 : selected != 0)
            target = 0;
        break;
    case lastRow:
        if (scenes ? count >= 1 : selected != count - 1)
            target = count - 1;
        break;
    case previousRow:
        if (selected > 0)
            target = selected - 1;
        break;
    case nextRow:
        if (selected < count - 1)
            target = selected + 1;
        else if (!scenes)
            list->setListIndex(selected);
        break;
    }
    if (target < 0)
        return;
    Methods::Play(QStringLiteral("console"));
    list->setListIndex(target);
}

void OutlineWindow::toggleHighlight()
{
    Methods::Play(QStringLiteral("click2"));
    SaveData();
    const bool tasks = ListPanel->currentIndex() == 3;
    UndoableListbox* list = tasks ? STList : OutlineList;
    const int row = list->ListIndex();
    if (row < 0 || row >= list->ListCount())
        return;
    list->uModifyCell(row, 5, QLatin1String(tasks ? "Task Highlight" : "Step Highlight"));
    const QColor colour = App::instance().prefs().GetColor(QStringLiteral("HighlightColor"));
    list->setCell(row, 5,
                  list->Cell(row, 5).isEmpty() ? CanvasFieldGlobals::getColorValue(colour.rgb()) : QString());
}
