#pragma once

#include <QString>

class FolderItem;

// A copy of a project's unsaved changes that the program wrote when it was told to end with no one there
// to be asked (a shutdown), and the offer to open it at the next start.
namespace RecoveredCopy {

// Notes for the next start that the copy holds the unsaved changes of the project of that name; the note
// is written into the preference file at once, since the program is ending.
void remember(const FolderItem& copy, const QString& projectName);
// Asks, once, whether to open the copy the last run left; Yes opens it in the main window.
void offer();

} // namespace RecoveredCopy
