#pragma once

#include "app/MethodsOutlineState.h"
#include "platform/FolderItem.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The program-wide module of globals and helpers. Later layers add their own functions to this
// namespace in headers of their own; the globals every layer reads live here.
namespace Methods {

// The preference file in use; nil until start-up (or the first write) finds its folder.
inline FolderItem PreferenceFile;
// The folder that holds the application.
inline FolderItem MacApplicationFolder;
// The text encoding chosen at start-up from the user's language (an encoding name); empty until then.
inline QString DefaultSystemEncoding;
// The main window's "top:left:width:height", as read at start-up.
inline QString windowSettings;

// The installed font families, sorted, and the positions of the fonts the defaults look for (-1: absent).
inline QStringList FontsArray;
inline std::int32_t ArialIndex = -1;
inline std::int32_t TimesIndex = -1;
inline std::int32_t SystemIndex = -1;
inline std::int32_t CourierIndex = -1;
inline std::int32_t CourierNewIndex = -1;

// Folders for projects, backup copies and PowerView templates, set by the folder set-up.
inline FolderItem ProjectFolder;
inline FolderItem BackupFolder;
inline FolderItem TemplateFolder;

// True while the open project has changes that are not saved.
inline bool ProjectModified = false;
// True while a reference outline of the library is loaded in the reference panel.
inline bool refAvailable = false;

// Which floating text windows are open (the spell-check window's flag is with the outline state).
inline bool FindOpen = false;
inline bool thesOpen = false;
inline bool symbolOpen = false;

} // namespace Methods
