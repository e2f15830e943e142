#pragma once

#include "app/MainWindowHost.h"

// The main window as the application shell sees it; main() registers it with the application.
class OutlineWindowHost : public MainWindowHost
{
public:
    QMainWindow& window() override;
    bool exists() const override;
    FolderItem document() const override;

    void startUpThread() override;
    bool startUpOpenPending() const override;
    void runGlitchTimer(const QString& action) override;
    void OpenFile(const QString& saveInfo, const QString& tag) override;
    void SaveData() override;
    void keepUnsavedWork() override;
    void updateToolbarsFromTitle() override;
    void focusTitleForNewProject() override;
    void checkUpdate() override;

    StatusBarTarget& statusBar() override;
    int visiblePage() const override;
    int listPanel() const override;
    Listbox& outlineList() override;
    Listbox& sceneList() override;
    Listbox& referenceList() override;
    Listbox& characterList() override;
    Listbox& libraryList() override;
    Listbox& storyTaskList() override;
    bool scriptFullContentMode() const override;
    bool scriptFormat() const override;
    int scriptStepAtCaret() const override;
    QString scriptPageInfo() const override;
    QString scriptElementInfo() const override;
    bool refSceneScriptFormat() const override;
    QString refScenePageInfo() const override;
    QString titlePagePageInfo() const override;
    bool isolateFactor() const override;
    QString refTitle() const override;
    QString pvSection(int step) const override;
    std::optional<FocusedFieldState> focusedField() const override;
    CanvasField* scriptField() override;
    CanvasField* titleField() override;
    CanvasField* notesField() override;
    CanvasField* storyTaskTitleField() override;
    CanvasField* titlePageField() override;
    Listbox* powerViewList() override;
    QColor pvColor(int step) override;
    void createHighlightMenu() override;
    QMenu* highlightMenu() override;
    void createCharacterMenus() override;
    QMenu* addMenu() override;
    QMenu* editMenu() override;
    QMenu* deleteMenu() override;
    void showLayoutWindow() override;
};
