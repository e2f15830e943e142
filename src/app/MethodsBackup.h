#pragma once

class FolderItem;

namespace Methods {

// Copies the project file about to be overwritten into the backup folder under a dated, numbered
// name and keeps the newest 61 backups. A copy that cannot be written whole is an IO failure and prunes
// nothing.
void AutoBackup(const FolderItem& projectFile);

} // namespace Methods
