#pragma once

#include "platform/FolderItem.h"
#include "platform/FolderWatch.h"
#include "project/ProjectFileLock.h"

#include <QString>
#include <QStringList>

#include <optional>

class Listbox;
class OutlineWindow;

// Writes the open project of one main window into its project file: the fields of the current step
// into their row, the nineteen body sections, the enciphered body behind its header, written whole or
// not at all.
class ProjectSaver
{
public:
    explicit ProjectSaver(OutlineWindow& window);

    // Saves the project; with saveAs the user always chooses the file, otherwise only when the project
    // has none or it cannot be written. The outcome shows in the title and in Methods::ProjectModified.
    void SaveFile(bool saveAs);
    // The auto-save's save. A project with a file goes there or nowhere: nothing is asked, and what kept
    // it from the file shows in the status line (Methods::AutoSaveNote) until a save succeeds. An untitled
    // project, whose save the writer agreed to, asks for its file as SaveFile does.
    void AutoSaveFile();
    // For a program told to end: the unsaved changes saved as AutoSaveFile saves when Auto-Save is on,
    // else (or when that failed) written as a recovered copy (RecoveredCopy::keep), which the next start
    // offers. Nothing is asked and the project is left unmodified either way, so that the close that
    // follows asks nothing.
    void KeepUnsavedWork();

    // A list section: every cell followed by a Tab, row after row; check boxes as "TRUE" or "FALSE".
    // With showProgress the status bar's progress advances by one per row.
    static QString getListboxData(const Listbox& list, bool showProgress);

    // The file a chosen name saves into: the name with ".slp" appended unless it ends so (any case).
    static FolderItem projectFileFor(const FolderItem& chosen);
    // Whether a save can replace or create the file: the folder takes the temporary file beside it.
    static bool canWrite(const FolderItem& file);

    // The plain body's sections of the open project, in the file's order.
    QStringList bodySections() const;

private:
    enum class Request
    {
        Save,
        SaveAs,
        AutoSave,
        // The auto-save of a project without a file yet, which the writer chooses as a save would.
        AutoSaveNew,
    };
    enum class ChangedElsewhere
    {
        Replace,
        SaveAsNew,
        Cancel,
    };
    // The file a save goes to, and how it is held once the project is in it: taken over from the copy
    // that has it open when the writer chose to replace it there.
    struct Target
    {
        FolderItem file;
        ProjectFileLock::Hold hold = ProjectFileLock::Hold::Mark;
    };
    struct Failure
    {
        QString reason;
        bool backup = false;
    };

    void save(Request request);
    // The file to write, asked for where the request allows it; nothing when the save stops here.
    std::optional<Target> target(Request request);
    std::optional<FolderItem> autoSaveTarget();
    ChangedElsewhere askChangedElsewhere(const FolderItem& file);
    bool askReplaceOpenElsewhere(const FolderItem& file, const ProjectFileLock::Holder& holder);
    // The file the writer chose, null when the choice was cancelled.
    Target askForFile();
    FolderItem saveFolder();
    QString loadedReference() const;
    QByteArray encodedProject() const;
    // Writes the project whole into the file, the old file backed up only once the new one is written
    // and before it takes its place; nothing once the file holds the project.
    std::optional<Failure> writeFile(const FolderItem& file);
    // Why the file cannot be written, in the system's words; empty when nothing refuses it.
    static QString refusal(const FolderItem& file);
    void cannotSaveThere(const FolderItem& file);
    // The auto-save's note that the project's folder is gone stays while the folder is; the folder is
    // watched for its return.
    void noteGoneFolder(const QString& folder);
    void goneFolderChanged();
    void autoSaveFailed(const QString& reason, const QString& next = QStringLiteral(
                                                   "Your changes are kept here and saved at the next try."));
    void writeRecoveredCopy();
    void sayFailure(const QString& title, const QString& explanation);
    // The reason, where the system gave one, is the explanation's last line.
    void cannotSave(const QString& reason, Request request);
    void cannotBackUp(const QString& reason);

    OutlineWindow& mWindow;
    FolderWatch mGoneFolder{[this] { goneFolderChanged(); }};
    QString mGoneFolderNote;
};
