#pragma once

#include "platform/FolderItem.h"

#include <QColor>
#include <QString>

#include <optional>

class CanvasField;
class Listbox;
class QMainWindow;
class QMenu;
class StatusBarTarget;

// The state of the editor field that has the keyboard focus, as the failure report lists it.
struct FocusedFieldState
{
    QString name;
    int SelStart = 0;
    int currentline = 0;
    int SelLength = 0;
    int startline = 0;
    int endline = 0;
    int textLength = 0;
    int propsUpperBound = -1;
    int lines = 0;
    int Pages = 0;
    int firstline = 0;
    int lastline = 0;
    int linesperscreen = 0;
    bool PageView = false;
    bool hasScrollbar = false;
    int scrollValue = 0;
    int scrollMaximum = 0;
    float Zoom = 1;
    QString TextFont;
    int TextSize = 0;
    int width = 0;
    int height = 0;
};

// The main window as the application shell reaches it. The main window sits in a higher layer; it
// implements this and registers it with the application object at start-up.
class MainWindowHost
{
public:
    virtual ~MainWindowHost() = default;

    // The main window, created (hidden) on first use.
    virtual QMainWindow& window() = 0;
    virtual bool exists() const = 0;
    // The open project's file; nil for a project that has never been saved.
    virtual FolderItem document() const = 0;

    // Start-up steps run cooperatively on the GUI thread; Methods::startingUp is True until they end.
    virtual void startUpThread() = 0;
    // The project the start-up chose to open is posted and has not been opened yet; a window that opens
    // nothing by itself has none.
    virtual bool startUpOpenPending() const { return false; }
    virtual void runGlitchTimer(const QString& action) = 0;
    virtual void OpenFile(const QString& saveInfo, const QString& tag) = 0;
    virtual void SaveData() = 0;
    // The open project's unsaved changes kept without asking, for a program told to end: saved where
    // auto-save may save, else written as a recovered copy that the next start offers.
    virtual void keepUnsavedWork() = 0;
    // Sets the style and alignment toolbars from the title field.
    virtual void updateToolbarsFromTitle() = 0;
    // On the outline page with no project file open, the title field takes the keyboard focus.
    virtual void focusTitleForNewProject() = 0;
    // The quiet update check on the window's socket.
    virtual void checkUpdate() = 0;

    // What the status texts and the failure report read.
    virtual StatusBarTarget& statusBar() = 0;
    virtual int visiblePage() const = 0;
    virtual int listPanel() const = 0;
    virtual Listbox& outlineList() = 0;
    virtual Listbox& sceneList() = 0;
    virtual Listbox& referenceList() = 0;
    virtual Listbox& characterList() = 0;
    virtual Listbox& libraryList() = 0;
    virtual Listbox& storyTaskList() = 0;
    virtual bool scriptFullContentMode() const = 0;
    virtual bool scriptFormat() const = 0;
    virtual int scriptStepAtCaret() const = 0;
    virtual QString scriptPageInfo() const = 0;
    virtual QString scriptElementInfo() const = 0;
    virtual bool refSceneScriptFormat() const = 0;
    virtual QString refScenePageInfo() const = 0;
    virtual QString titlePagePageInfo() const = 0;
    virtual bool isolateFactor() const = 0;
    virtual QString refTitle() const = 0;
    virtual QString pvSection(int step) const = 0;
    virtual std::optional<FocusedFieldState> focusedField() const = 0;
    // The script field, whose element formats and page settings the output runs read; none in a host
    // without one (the output fails as on a missing field).
    virtual CanvasField* scriptField() { return nullptr; }
    virtual CanvasField* titleField() { return nullptr; }
    virtual CanvasField* notesField() { return nullptr; }
    virtual CanvasField* storyTaskTitleField() { return nullptr; }
    virtual CanvasField* titlePageField() { return nullptr; }
    // The PowerView structure list, and the colour of the block that holds a step (0-based).
    virtual Listbox* powerViewList() { return nullptr; }
    virtual QColor pvColor(int step);

    // The menus that toolbar buttons "highlight", "addChar", "editChar" and "deleteChar" show, rebuilt
    // from the open project just before they open. A window without them leaves the buttons their own.
    virtual void createHighlightMenu() {}
    virtual QMenu* highlightMenu() { return nullptr; }
    virtual void createCharacterMenus() {}
    virtual QMenu* addMenu() { return nullptr; }
    virtual QMenu* editMenu() { return nullptr; }
    virtual QMenu* deleteMenu() { return nullptr; }
    // "LayoutWindow.showModal": the page layout dialog, for the print preview's Page Setup button.
    virtual void showLayoutWindow() = 0;
};
