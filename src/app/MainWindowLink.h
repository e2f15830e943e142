#pragma once

#include "platform/FolderItem.h"

#include <memory>

class QWidget;
class StatusBarSurface;

// The main window as the layers below it see it. The main window's layer installs its link at
// start-up; until then (and in tests of the lower layers) there is none, or a fake.
class MainWindowLink
{
public:
    virtual ~MainWindowLink() = default;

    // The main window itself (OutlineWindow).
    virtual QWidget* window() = 0;
    // The file of the open project; nil for a project that has never been saved.
    virtual FolderItem Document() const = 0;
    // The main window's status bar.
    virtual StatusBarSurface* StatusBar() = 0;

    // The installed link, or null.
    static MainWindowLink* current();
    // Replaces the installed link; null removes it.
    static void install(std::unique_ptr<MainWindowLink> link);

    // The main window and its status bar through the installed link; null while there is none.
    static QWidget* currentWindow();
    static StatusBarSurface* currentStatusBar();
};
