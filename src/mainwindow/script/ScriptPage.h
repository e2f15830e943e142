#pragma once

#include "mainwindow/script/SceneListPanel.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class CanvasField;
class HorizontalScrollBar;
class OutlineWindow;
class Ruler;
class VerticalScrollbar;
class WindowTimer;

// The script page: the script field with its ruler and scroll bars, its two views (one step's script or
// the full script) and Script Mode, the scene list beside it (its own part), the scenes it adds, deletes
// and moves, and the field's side of the zoom. One page per main window, a child of it, made before the
// window's controls so that it makes its own among them; the window reaches it through
// OutlineWindow::scriptPage().
class ScriptPage : public QObject
{
    Q_OBJECT

public:
    explicit ScriptPage(OutlineWindow& window);

    // The page's controls, made in the window's creation order: the ruler, the field and its scroll bars
    // among the step pages.
    void createScriptPage();
    // The scene list's thread and timer and the field's slugline timer, made last among the window's.
    void createTimers();
    // Connects the handlers of the page's controls and of the scene list; the window's set-up runs it
    // after the character panel's.
    void install();

    // The scene list beside the full script.
    SceneListPanel& sceneListPanel() { return *mSceneListPanel; }
    const SceneListPanel& sceneListPanel() const { return *mSceneListPanel; }

    // --- the page's controls ---
    Ruler* ScriptRuler = nullptr;
    CanvasField* ScriptField = nullptr;
    VerticalScrollbar* ScriptvScrollbar = nullptr;
    HorizontalScrollBar* ScripthScrollbar = nullptr;
    WindowTimer* sluglineTimer = nullptr;

    // --- step and full-script modes (ScriptPageMode.cpp) ---
    void setScriptMode(bool userSwitch, bool showView, bool joinSteps, bool resetCaret, bool caretInStep,
                       bool leaveFullScript, int sourcePage);
    // The undo or redo of a switch: the steps take the field as it is shown, and the other view is built
    // from them.
    void replayScriptModeChange(int sourcePage);
    void setMode();
    // Step mode as the view shows it: the script and cards tabs read "Script" and "Step Cards", the cards
    // are step cards and the field holds one step's script. Nothing is loaded or stored.
    void showStepMode();
    // Asks for a switch to full-script (or step) mode on the shown page: stores the page, the wish, and
    // posts the switch.
    void requestScriptMode(bool fullScript);
    // The deferred switches of the script page and of the cards page.
    void fullScriptModeForScript();
    void fullScriptModeForCards();
    // The status bar's mode label clicked on the script or cards page: the mode menu, answered later.
    void offerModeMenu(int page, const QString& label);
    // The mode menu of the status bar: its items in, the chosen item out (none: dismissed), answered
    // after the click's handler has returned; tests answer at once.
    static inline std::function<void(const QStringList& items, std::function<void(const QString&)> answer)>
        chooseModeItem;
    bool settingScriptMode = false;
    // The field holds the view its mode names: not while a switch runs, nor between a switch's request,
    // which names the new view at once, and its run, which loads the field. Nothing may store the field
    // as steps meanwhile.
    bool fieldHoldsItsView() const;
    bool doubleClickModeChange = false;
    qint64 lastModeChangeTicks = 0;

    // --- the script field's events (ScriptPageEvents.cpp) ---
    void ScriptField_SelChange();
    void ScriptField_TextChange();
    void ScriptField_FieldModified();
    // The scene list stands for the full script only: step by step it waits for the script to be joined.
    void ScriptField_ParagraphsChange();
    void ScriptField_LostFocus();
    void ScriptField_GotFocus();
    void ScriptField_UpdateField(const QString& what);
    bool showsCaretStep() const;
    // Where the full script's step begins, as a 1-based position; step 0 is the step that holds the caret,
    // the one "current step" of that view.
    int stepStart(int step) const;

    // --- the field's side of the zoom, the rulers and the element menu (ScriptPageZoom.cpp) ---
    void updateZoom(bool applyToFields, bool ignoreFileZoom);
    void applyZoom(float zoom, bool withReference);
    // A field's keyboard zoom handed to the other fields, the zoom box and the preference.
    void handOverZoom(CanvasField& source);
    void ToggleRuler();
    void ElementMenu_Change();

    // --- scenes (ScriptPageScenes.cpp) ---
    void addScene();
    void deleteScene(bool locateCard);
    // The deferred second phase of a card's deletion, once its maximise animation has ended.
    void deleteSceneCard();
    void moveSelectedScene(bool up);
    // A row of the scene list dragged to another: its scene moves there.
    bool SceneList_DragReorderRows(int targetRow);
    void toggleSceneNumbersLeft();
    void toggleSceneNumbersRight();
    // Set while the question of a scene deletion waits for its answer.
    bool sceneDeletePending = false;
    // The step of the scene chosen last in the scene list; the full script's save copies it back.
    int lastStepNum = 0;

private:
    // Makes the field a screenplay field; the window's full set-up takes this over.
    void makeScriptField();
    void bindScriptFieldEvents();
    void sluglineTimer_Action();
    // The steps of setScriptMode.
    bool toStepMode(bool userSwitch, bool leaveFullScript, int sourcePage);
    void toFullScript(bool userSwitch, bool showView, bool joinSteps, bool resetCaret, bool caretInStep,
                      int sourcePage);
    int joinStepsIntoScript(int caret, bool caretInStep);
    void toggleSceneNumbers(bool left);

    OutlineWindow& w;
    SceneListPanel* mSceneListPanel = nullptr;
};
