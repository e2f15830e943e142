#pragma once

#include <QString>

// The desktop's special folders, over QStandardPaths. Tests point any of them at a temporary folder.
namespace SpecialFolder {

enum class Kind
{
    Preferences,     // ~/.config
    ApplicationData, // ~/.local/share
    Documents,       // ~/Documents
    Temporary,
    Trash,       // the freedesktop trash, ~/.local/share/Trash
    Application, // the folder that holds the executable
    Resources,   // what the install ships beside the program (data, images, sounds)
};

// The folder's absolute path, or an empty text when the desktop has none.
QString path(Kind kind);

// A test or an unusual install replaces a folder; an empty path means "none available".
void setOverride(Kind kind, const QString& path);
void clearOverrides();

} // namespace SpecialFolder
