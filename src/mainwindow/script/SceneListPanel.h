#pragma once

#include "mainwindow/SceneRows.h"
#include "mainwindow/SceneScan.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class GuiThread;
class Listbox;
class OutlineWindow;
class QPainter;
class SceneListJob;
class ScriptPage;
class WindowTimer;

// The scene list beside the full script: its rows rebuilt from the script field after the typing stops,
// in slices on its own thread, the caret's scene selected, and the rows that take the caret to their
// scenes. The script page's part, a child of the window so that the window's shut-down disconnects it
// with the other parts; reached through ScriptPage::sceneListPanel().
class SceneListPanel : public QObject
{
    Q_OBJECT

public:
    SceneListPanel(OutlineWindow& window, ScriptPage& page);
    ~SceneListPanel() override;

    // The list's thread and timer, made among the window's timers.
    void createTimers();
    // Connects the list's handlers; the script page's set-up runs it.
    void install();

    // Made by the window's list panel with its other lists.
    Listbox* SceneList = nullptr;
    GuiThread* SceneListThread = nullptr;
    WindowTimer* SceneListTimer = nullptr;

    // --- the rebuild (SceneListPanel.cpp) ---
    // A rebuild 75 ms from now, so that a burst of requests while the writer types makes one.
    void requestRebuild();
    void updateSceneList(int caretTarget, bool fromBackground);
    void SceneListTimer_Action();
    void SceneListThread_Run();
    // Drops a rebuild under way on the scene-list thread and asks for the list again: what the script
    // field holds must reach the steps now, not wait for a list of scenes that the change makes stale.
    void dropRunningRebuild();
    // The script field's scene rows, scanned again where the field's edits since the last scan reach.
    const QList<SceneScan::Row>& scanScenes();
    // The deferred refill of the list for the cards page.
    void updateSceneListCards();
    // The numbers column shown while the script numbers its scenes.
    void showSceneNumberColumn(bool numbered);
    bool SceneList_CellBackgroundPaint(QPainter& g, int row, int column);
    bool SceneList_CellTextPaint(QPainter& g, int row, int column);

    // --- going about the script by the list (SceneListPanelNavigation.cpp) ---
    void SceneList_Change();
    void SceneList_DoubleClick();
    bool SceneList_MouseDown(int x, int y);
    void setSceneIndex();
    // The caret's scene selected, from rows made again where the text changed since they were made.
    void selectCaretScene();
    int freshSceneRow(int row);

    int scriptScenes = 0;
    int currentScene = 0;
    bool dragReorderScenes = false;
    int lastScriptSelStart = 0;
    int lastSceneListUpdateTextCount = 0;
    // The start positions as last filled, for mapping the caret without reading the cells.
    std::vector<int> sceneStarts;
    // Runs before the list is filled; a failure raised there fails the rebuild (tests use it).
    std::function<void()> beforeSceneListFill;

private:
    void finishSceneList(SceneListJob& job);
    // The rows a rebuild changed on the screen: every row, or the few whose cells it rewrote.
    struct ShownChange
    {
        bool everyRow = false;
        std::vector<int> rows;
    };
    // Brings the list's rows to the scan's by the scan's splice, or fills them afresh, and tells which rows
    // show otherwise (a start position shows nowhere).
    ShownChange showRows(const QList<SceneScan::Row>& rows, bool scriptFormat);
    ShownChange fillAfresh(const QList<SceneScan::Row>& rows, bool scriptFormat);
    // Inserts and removes the rows the splice does, writes the rows it made anew and the row below them,
    // whose step cell follows the row above it, and the scene numbers it moved.
    ShownChange spliceRows(const QList<SceneScan::Row>& rows, const SceneSplice& splice, bool scriptFormat);
    // The starts of the rows from first up to end, kept and stored in the list's hidden column.
    void storeStarts(const QList<SceneScan::Row>& rows, qsizetype first, qsizetype end);
    // The numbers column's width for the script's numbering; true when a width changed.
    bool fitSceneNumberColumn(bool numbered);
    // Writes the cells but the start of the list's row index where they differ from rows[index]; answers the
    // columns written, a bit each.
    int rewriteRow(const QList<SceneScan::Row>& rows, qsizetype index, bool scriptFormat);
    // Whether the numbers column shows: while the script numbers its scenes.
    bool numbersShown(bool scriptFormat) const;
    // A row's six cells as the list shows them: the scene number (with Script Mode), the heading, the
    // step, the start, and the step again on the first row of each step.
    static QStringList sceneCells(const QList<SceneScan::Row>& rows, qsizetype index, bool scriptFormat);
    static bool opensStep(const QList<SceneScan::Row>& rows, qsizetype index);
    static QString sceneNumberCell(const SceneScan::Row& row, bool scriptFormat);
    // Answers whether there was a rebuild to drop.
    bool dropRebuild();
    // The scan of the script field into the job; a scan that fails gives a failed job.
    void scanInto(SceneListJob& job);

    OutlineWindow& w;
    ScriptPage& mPage;
    // The rebuild under way on the scene-list thread, and the text whose rebuild failed last.
    std::shared_ptr<SceneListJob> mSceneJob;
    std::optional<QString> mFailedSceneText;
    SceneRows mSceneRows;
    // The Script Mode of the rows the list shows, as the last rebuild wrote them; none while no rebuild has
    // written them whole.
    std::optional<bool> mShownScriptFormat;
};
