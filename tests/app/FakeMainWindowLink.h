#pragma once

#include "app/MainWindowLink.h"

#include <QWidget>

// A main window link that tests fill in directly; installed by InstalledMainWindowLink for one test.
class FakeMainWindowLink : public MainWindowLink
{
public:
    QWidget* window() override { return mainWindow; }
    FolderItem Document() const override { return document; }
    StatusBarSurface* StatusBar() override { return statusBar; }

    QWidget* mainWindow = nullptr;
    FolderItem document;
    StatusBarSurface* statusBar = nullptr;
};

// Installs a fake link for the length of a scope and removes it again.
class InstalledMainWindowLink
{
public:
    InstalledMainWindowLink()
    {
        auto link = std::make_unique<FakeMainWindowLink>();
        mLink = link.get();
        MainWindowLink::install(std::move(link));
    }
    ~InstalledMainWindowLink() { MainWindowLink::install(nullptr); }

    InstalledMainWindowLink(const InstalledMainWindowLink&) = delete;
    InstalledMainWindowLink& operator=(const InstalledMainWindowLink&) = delete;

    FakeMainWindowLink* operator->() const { return mLink; }

private:
    FakeMainWindowLink* mLink;
};
