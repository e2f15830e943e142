#pragma once

#include <QString>

#include <functional>
#include <vector>

struct ExportJob;
class FolderItem;

// What the main window asks of the project layer above it: the project file and its settings sections,
// new projects, auto-save and the reference outlines.
class ProjectFileHost
{
public:
    static constexpr const char* interfaceName = "ProjectFileHost";
    virtual ~ProjectFileHost() = default;

    // "OutlineWindow.SaveFile": the project into its file, or into one the user picks when saveAs is set
    // or the project has none yet.
    virtual void saveFile(bool saveAs) = 0;
    // The auto-save's save: into the project's file without asking, a failure noted in the status line;
    // an untitled project asks for its file as saveFile does.
    virtual void autoSaveFile() = 0;
    // The unsaved changes kept without a question when the program is told to end: saved as auto-save
    // saves when Auto-Save is on and the file takes them, else written as a recovered copy beside the
    // backups, which the next start offers to open. Still modified when neither could be written.
    virtual void keepUnsavedWork() = 0;
    // "Methods.OpenOutline": the project file into the window; the source tags where the open came from
    // ("ClickedFile" for the opens of start-up).
    virtual void openOutline(const FolderItem& file, const QString& source) = 0;
    // "OutlineWindow.NewFile": an empty project in place of the open one, which was offered for saving.
    virtual void newFile() = 0;
    // The window closes over the project: its file is no longer open here for another copy to be told.
    virtual void closeProject() = 0;
    // The writer is back at the window, maybe from making the project's disk writable or read-only: the
    // title says again whether a save can go into the file's own place.
    virtual void windowActivated() = 0;

    // "OutlineWindow.AutoSaveTimer_Action": the auto-save timer's tick.
    virtual void autoSaveTimerAction() = 0;
    // "OutlineWindow.AutoSave": the save the auto-save prompt deferred while the window was minimised.
    virtual void autoSave() = 0;

    // "OutlineWindow.setScriptField": the script field's switches from the preferences.
    virtual void setScriptField() = 0;
    // "Methods.setHFPrefs": the headers and footers from the preferences; keepScript keeps the script's
    // own scene numbering.
    virtual void setHFPrefs(bool keepScript) = 0;
    // "Methods.getEmptyCharacterData": the record a new character starts with.
    virtual QString getEmptyCharacterData() = 0;

    // "OutlineWindow.setReference": the selected reference step into the reference page.
    virtual void setReference() = 0;
    // "ExportModule.exportReference": the open project into the library as a reference outline, for the
    // export wizard's job.
    virtual void exportReference(ExportJob& run) = 0;
    // "OutlineWindow.FillLibrary": the library list's fill, as steps for the start-up to run.
    virtual std::vector<std::function<void()>> fillLibrary() = 0;
};
