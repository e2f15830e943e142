#pragma once

#include "controls/DragCanvas.h"
#include "controls/ListCanvas.h"
#include "platform/FolderItem.h"
#include "undo/UndoWindow.h"

#include <QTimer>

class CanvasField;
class HPSocket;
class Listbox;
class QStackedWidget;
class StatusBarClass;

// The main window: the hub that holds the open project in its lists and fields, with the undo history
// its fields and lists record on.
class OutlineWindow : public UndoWindow
{
    Q_OBJECT

public:
    explicit OutlineWindow(QWidget* parent = nullptr);
    ~OutlineWindow() override;

    // The single main window, made on first use.
    static OutlineWindow& instance();

    // The current step's title, content, script and notes; the current story task's title and
    // information; the title page; the reference step's fields (read-only).
    CanvasField* TitleField;
    CanvasField* SceneField;
    CanvasField* ScriptField;
    CanvasField* NotesField;
    CanvasField* STTitleField;
    CanvasField* STInfoField;
    CanvasField* TPField;
    CanvasField* RefSceneField;
    CanvasField* RefTitleField;
    // The four answers of the current step's chosen character.
    CanvasField* CharacterField1;
    CanvasField* CharacterField2;
    CanvasField* CharacterField3;
    CanvasField* CharacterField4;

    Listbox* OutlineList;
    Listbox* SceneList;
    Listbox* STList;
    Listbox* ReferenceList;
    Listbox* CharacterList;
    Listbox* StepCharacterList;
    Listbox* LibraryList;

    // Settings taken from the preferences: auto-save, field fonts and editing switches, the display font's
    // canvases and graph, the reference panel's view and the preferences dialog's deferred page.
    void setAutoSave();
    void setFonts(const QString& fontsSection);
    void setFieldPrefs();
    void generateFactorGraph();
    QTimer* AutoSaveTimer = new QTimer(this);
    DragCanvas* CardCanvas = new DragCanvas(this);
    ListCanvas* PVCanvas = new ListCanvas(this);
    bool RefScriptView = false;

    // Start-up, window bounds, deferred actions, the second-copy signal and shut-down.
    void startUpThread();
    // Posts a deferred action; a second post before it runs replaces the first.
    void runGlitchTimer(const QString& action);
    void OpenFile(const QString& saveInfo, const QString& tag);
    void SaveData();
    void KeyboardTimer_Action();
    void Event_EnableMenuItems();
    void StatusBar_MouseClick(const QString& label);
    // The script field's element formats from the preferences.
    void setElementDictionary();
    void ScriptField_SelChange();

    // The deferred action waiting for the glitch timer; empty when none is pending.
    QString GlitchAction;

    // The open project's file; nil for a project never saved.
    FolderItem Document;
    QStackedWidget* TabsPanel = nullptr;
    QStackedWidget* ListPanel = nullptr;
    StatusBarClass* StatusBar = nullptr;
    HPSocket* HPSocket1 = nullptr;
    bool IsolateFactor = false;
    QString RefTitle;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setUpShell();
    void placeStepFields();
    // Makes the script page's field a screenplay field; the window's full set-up takes this over.
    void makeScriptField();
    void bindMenuHandlers();
    void startUpSteps(int step);
    void GlitchTimer_Action();

    QTimer* mGlitchTimer = nullptr;
    QTimer* KeyboardTimer = nullptr;
};
