#pragma once

#include <QString>

class FolderItem;

namespace Methods {

// Copies the project file about to be overwritten into the backup folder under a dated, numbered
// name and keeps the newest 61 backups. A copy that cannot be made whole (a full or locked backup disk)
// prunes nothing and returns the system's reason; otherwise the result is empty, also when there was
// no folder or no file to back up.
QString AutoBackup(const FolderItem& projectFile);

} // namespace Methods
