#pragma once

#include "platform/FolderItem.h"

class QWidget;

// The main window's document mark and title-bar document, as the desktop offers them through Qt: the
// modified mark is the window's "[*]" title placeholder, the document is the window's file path.
namespace UtilityModule {

// Shows the window's modified mark while the open project has unsaved changes.
void SetWindowModified(QWidget& window);
// Makes the file the window's document, when the window has a native handle and the file exists in a
// folder; otherwise leaves the window as it was.
void SetProxyAlias(QWidget& window, const FolderItem& file);
// Takes the document off the window, for a project that has no file of its own yet.
void SetProxyCreatorAndType(QWidget& window);

} // namespace UtilityModule
