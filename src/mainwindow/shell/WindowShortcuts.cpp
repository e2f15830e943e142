#include "mainwindow/shell/WindowShortcuts.h"

#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/MethodsDisplay.h"
#include "app/MethodsShellState.h"
#include "app/MethodsSounds.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/PrefContainer.h"
#include "controls/KeyboardState.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/tasks/StoryTasks.h"
#include "platform/FailureBoundary.h"
#include "undo/UndoableListbox.h"

#include <QStackedWidget>

#include <algorithm>
#include <functional>
#include <utility>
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

} // namespace

WindowShortcuts::WindowShortcuts(OutlineWindow& window) : QObject(&window), mWindow(window) {}

// While Ctrl is held: the element shortcuts in the status bar, or the chosen factor alone in the graph.
void WindowShortcuts::commandDisplays()
{
    const bool command = Methods::ControlFlag;
    CanvasField* working = CanvasFieldGlobals::WorkingCanvasField;
    CanvasField* script = mWindow.scriptPage().ScriptField;
    CanvasField* titlePage = mWindow.titlePagePanel().TPField;
    ZeruDezeriPanel& factors = mWindow.zeruDezeriPanel();
    if (command && !mSKDisplayed && working) {
        if (working == script) {
            if (script->ScriptFormat) {
                Methods::setStatusBar(script->getShortcuts());
                mSKDisplayed = true;
            }
            script->input().controlKey = true;
        } else if (working == titlePage && (keypadDown(Qt::Key_Plus) || keypadDown(Qt::Key_Minus))) {
            titlePage->input().controlKey = true;
        }
    } else if (command && !mSKDisplayed && mWindow.TabsPanel->currentIndex() == 4 && !factors.IsolateFactor) {
        factors.IsolateFactor = true;
        factors.generateFactorGraph();
        mSetGraph = true;
        mSKDisplayed = true;
        Methods::ShowStatusBar(true);
    }
    if (script->input().controlKey) {
        script->checkKeyCode();
    } else if (titlePage->input().controlKey) {
        titlePage->checkKeyCode();
        titlePage->input().controlKey = false;
    }
    // The shortcut list speaks of keys for the script field; a dialog that has taken the keyboard from
    // it ends the list as releasing Ctrl does.
    const bool shortcutListStale = !mSetGraph && working != script;
    if (mSKDisplayed && (!command || shortcutListStale)) {
        if (std::exchange(mSetGraph, false)) {
            factors.IsolateFactor = false;
            factors.generateFactorGraph();
        }
        mSKDisplayed = false;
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
void WindowShortcuts::shortcuts(int pressed, bool autoRepeat)
{
    if (!Methods::Controls || !mWindow.OutlineWindowActive)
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
            {Qt::Key_F8, down(Qt::Key_F8) && mWindow.ListPanel->currentIndex() != 4,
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

void WindowShortcuts::addInShownList()
{
    const int page = mWindow.TabsPanel->currentIndex();
    const bool stepPage = page <= 6 || page == 8;
    if (stepPage && mWindow.ListPanel->currentIndex() == 4)
        mWindow.scriptPage().addScene();
    else if (stepPage)
        mWindow.outlineSteps().addStep();
    else if (page == 9)
        StoryTasks::addTask(mWindow);
}

void WindowShortcuts::deleteInShownList()
{
    const int page = mWindow.TabsPanel->currentIndex();
    const bool stepPage = page <= 6 || page == 8;
    if (stepPage && mWindow.ListPanel->currentIndex() == 4)
        mWindow.scriptPage().deleteScene(true);
    else if (stepPage)
        mWindow.outlineSteps().deleteStep();
    else if (page == 9)
        StoryTasks::deleteTask(mWindow);
}

// Pages 0 to 9 in a ring; the title page is left towards both ends of it.
void WindowShortcuts::turnPage(int by)
{
    const int page = mWindow.TabsPanel->currentIndex();
    if (by < 0)
        mWindow.TabsPanel->setCurrentIndex(page < 1 || page > 9 ? 9 : page - 1);
    else
        mWindow.TabsPanel->setCurrentIndex(page < 9 ? page + 1 : 0);
}

void WindowShortcuts::moveInList(int move)
{
    const int page = mWindow.TabsPanel->currentIndex();
    const int listPage = mWindow.ListPanel->currentIndex();
    if (listPage != 4) {
        mWindow.ChangeSignal = true;
        mWindow.SaveData();
    }
    Listbox* list = mWindow.OutlineList;
    if (page == 9) {
        list = mWindow.STList;
    } else if (listPage == 4) {
        list = mWindow.scriptPage().sceneListPanel().SceneList;
        if (page == 1)
            CanvasFieldGlobals::ACOff();
    }
    const bool scenes = list == mWindow.scriptPage().sceneListPanel().SceneList;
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

void WindowShortcuts::toggleHighlight()
{
    Methods::Play(QStringLiteral("click2"));
    mWindow.SaveData();
    const bool tasks = mWindow.ListPanel->currentIndex() == 3;
    UndoableListbox* list = tasks ? mWindow.STList : mWindow.OutlineList;
    const int row = list->ListIndex();
    if (row < 0 || row >= list->ListCount())
        return;
    list->uModifyCell(row, 5, QLatin1String(tasks ? "Task Highlight" : "Step Highlight"));
    const QColor colour = App::instance().prefs().GetColor(QStringLiteral("HighlightColor"));
    list->setCell(row, 5,
                  list->Cell(row, 5).isEmpty() ? CanvasFieldGlobals::getColorValue(colour.rgb()) : QString());
}
