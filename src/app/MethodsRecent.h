#pragma once

class FolderItem;

namespace Methods {

// Fills Methods::Recents from the stored entries, dropping those that no longer name a file.
void createRecentMenu();
// Puts the file first among the recent files and writes the preferences.
void addRecent(const FolderItem& file);
// Replaces the recent entries of the File menu; touches no disk.
void buildRecentMenu();

} // namespace Methods
