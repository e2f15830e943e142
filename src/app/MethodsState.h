#pragma once

#include "app/Methods.h"
#include "platform/Dictionary.h"
#include "platform/FolderItem.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>

class CanvasField;
class QAction;
class RecentMenuItem;

// The shared state of the open project, of start-up and of the working tools. Read and assigned
// directly by every window; the start-up and the deferred openings hand values over through it.
namespace Methods {

// Project information, edited by the project-info dialog and stored in the project file.
inline QString ProjectTitle;
inline QString Author;
inline QString Genre;
inline QString Theme;
inline QString Logline;
inline QString CreationDate;
inline QString Copyright;
inline QString CurrentDate;
// The open project's name as the main window's title shows it.
inline QString CurrentProject;

// The application bundle's folders, found by the application's open event.
inline FolderItem MacBundleFolder;
inline FolderItem MacContentsFolder;
inline FolderItem MacOSFolder;
inline FolderItem MacResourcesFolder;
// The user's documents folder of the program and its reference library.
inline FolderItem UserFolder;
inline FolderItem LibraryFolder;

// Hand-over of files to open: the one the desktop asked for, and the next deferred "OpenFile".
inline FolderItem ClickedFile;
inline FolderItem FiletoLoad;
inline QString FileCall;

// "Page Width" while the open project asked for a zoom that fits the page, else empty.
inline QString fileZoom;
// True while a project's zoom is put into the zoom menu: its change handling then leaves the preference
// and the modified mark alone.
inline bool loadingFile = false;

// Per-project look-ups and lists.
// Character name (in the system encoding) back to key; the key-to-name map is with the outline state.
// Names ignore letter case, so "JOHN" and "John" are one character.
inline Dictionary<QString> newCharDict;
// Main panel index to whether its fields already hold the current step.
inline QHash<int, bool> setViews;
// The recent-file entries of the File menu, newest first; the menu items themselves.
inline QList<RecentMenuItem*> Recents;
inline QStringList tipArray;
inline QList<std::int32_t> userExpanded;
inline QList<std::int32_t> refExpanded;

// Find, spelling and thesaurus.
inline QPointer<CanvasField> SearchField;
// The row of the step list where find or spell check starts or goes on.
inline std::int32_t SearchStartIndex = 0;
inline QPointer<CanvasField> spellCheckField;
inline QString findWord;
inline QString replaceWord;
inline QString thesWord;

// SmartSearch and copying.
inline QString smartWord;
inline QList<std::int32_t> smartResults;
inline QString smartView;
// The "PowerView" menu is in the menu bar, before Help.
inline bool PVOpen = false;
inline QString lastSmartValue;
inline QString smartLocale;
// The SmartSearch results are shown; the PowerView view they match; the search's options.
inline bool showSmartSearch = false;
inline std::int32_t smartViewIndex = 0;
inline bool smartWholeWord = false;
inline bool smartMatchCase = false;
// Set just before the PowerView switches outlines, so its next load does not search again.
inline bool noPVUpdate = false;
inline QString toolbarButton;
inline QString stepCopyData;
inline QString taskCopyData;
inline QAction* subMenu = nullptr;

// The gate of user commands: handlers do nothing while it is False.
inline bool Controls = false;

// Start-up: a second copy must quit; the start-up thread is running; start-up has finished.
inline bool MustQuit = false;
inline std::int32_t doubleClickTime = 0; // ticks of 1/60 second
inline bool startingUp = false;
inline bool ApplicationLaunched = false;
inline bool noToolbarUpdate = false;
inline bool About = false;

// An update window is open; a failed update request still waits to be reported.
inline bool updateOpen = false;
inline bool UpdateError = false;

} // namespace Methods
