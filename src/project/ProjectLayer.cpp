/*
 * Joins the main window to the project code through the ProjectFileHost interface. install()
 * provides a factory that builds a host for the window it is given, and the host passes that
 * window's requests on to its own saver or to the project functions. It also installs the word
 * counter for project files, which is tied to no window.
 */
#include "project/ProjectLayer.h"

#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ProjectFileHost.h"
#include "mainwindow/UpperLayers.h"
#include "mainwindow/titlepage/TitlePagePanel.h"
#include "project/AutoSave.h"
#include "project/MethodsDocumentSettings.h"
#include "project/MethodsProjectRecords.h"
#include "project/MethodsReader.h"
#include "project/NewProject.h"
#include "project/ProjectFileLock.h"
#include "project/ProjectFileWords.h"
#include "project/ProjectSaver.h"
#include "project/ProjectWindowTitle.h"
#include "project/ScriptFieldSettings.h"
#include "project/reference/ReferenceOutlines.h"

namespace {

class ProjectLayerHost final : public ProjectFileHost
{
public:
    explicit ProjectLayerHost(OutlineWindow& window) : mWindow(window), mSaver(window)
    {
        ReferenceOutlines::install(window);
    }

    void saveFile(bool saveAs) override { mSaver.SaveFile(saveAs); }
    void autoSaveFile() override { mSaver.AutoSaveFile(); }
    void keepUnsavedWork() override { mSaver.KeepUnsavedWork(); }
    void openOutline(const FolderItem& file, const QString& source) override
    {
        // No window is passed on: OpenOutline works on OutlineWindow::instance(), not on mWindow.
        Methods::OpenOutline(file, source);
    }
    void newFile() override { NewProject::NewFile(mWindow); }
    // A null file gives hold() an empty path, so it removes the closed project's mark if that is
    // still ours, ends a read-only hold and marks nothing new.
    void closeProject() override { ProjectFileLock::hold(FolderItem()); }
    void windowActivated() override
    {
        // The title page names itself in the title while it shows.
        if (!mWindow.titlePagePanel().TitlePage)
            ProjectWindowTitle::show(mWindow);
    }
    void autoSaveTimerAction() override { AutoSave::AutoSaveTimer_Action(mWindow); }
    void autoSave() override { AutoSave::AutoSave(mWindow); }
    void setScriptField() override { ScriptFieldSettings::setScriptField(mWindow); }
    void setHFPrefs(bool keepScript) override { Methods::setHFPrefs(mWindow, keepScript); }
    QString getEmptyCharacterData() override { return Methods::getEmptyCharacterData(); }
    void setReference() override { ReferenceOutlines::setReference(mWindow); }
    void exportReference(ExportJob& run) override { ReferenceOutlines::exportReference(mWindow, run); }
    std::vector<std::function<void()>> fillLibrary() override
    {
        return ReferenceOutlines::FillLibrarySteps(mWindow);
    }

private:
    // Held by reference, so the window must outlive its host.
    OutlineWindow& mWindow;
    // Kept as a member, so that one saver serves the window's saves, auto-saves and unsaved work
    // alike.
    ProjectSaver mSaver;
};

} // namespace

void ProjectLayer::install()
{
    UpperLayers::provide<ProjectFileHost>(
        [](OutlineWindow& window) { return std::make_unique<ProjectLayerHost>(window); });
    ProjectWords::install(std::make_unique<ProjectFileWords>());
}
