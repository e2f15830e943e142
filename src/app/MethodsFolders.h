#pragma once

#include "platform/FolderItem.h"

#include <QString>

namespace Methods {

// "Storyloom 3.0": the program's folder in the preferences and application-data folders.
QString programFolderName();
// The program's folder in the user's application data, which holds "Error.log"; it may not exist yet.
QString programDataFolder();
// The sample project that start-up copies into the projects folder and the Help menu opens.
QString sampleProjectName();
// Copies the sample project of the resources folder into the projects folder, when it is there, the
// folder can be written and holds no sample yet; true when the copy was made whole.
bool copySampleProject(const FolderItem& projects);

// Stored file references are save information when "Version" has exactly three fields, plain paths
// when it was written by an older program.
bool storedReferencesAreCurrent(const QString& version);
// The text a stored reference stands for: the decoded save information, or the plain path (emptied
// when it holds a line break or a tab).
QString decodeStoredReference(const QString& value, bool current);
// The item a decoded reference names; nil when nothing resolves or it lies in the trash.
FolderItem usableItem(const QString& decoded);

// Makes the program's folder that holds the preference file when it is missing: the open event names
// the file there but creates nothing, and the file cannot be written into a missing folder.
void ensurePreferenceFolder();

// Settles the user folder with its projects, backup, templates and library folders, brings the stored
// folder references into the current form and copies what the program ships where it is missing.
// False when no user folder can be made: the user has been told and the program quits.
bool setFolders();

} // namespace Methods
