#pragma once

#include "platform/FolderItem.h"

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
    FolderItem askForFile();
    FolderItem saveFolder();
    QString loadedReference() const;
    // The system's reason the file could not be written; nothing once it holds the project.
    std::optional<QString> writeFile(const FolderItem& file, const QStringList& sections);
    // The reason, where the system gave one, is the explanation's last line.
    void cannotSave(const QString& reason);
    void cannotBackUp(const QString& reason);

    OutlineWindow& mWindow;
};
