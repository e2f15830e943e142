#include "platform/FolderWatch.h"

#include <QFileInfo>

#include <utility>

FolderWatch::FolderWatch(std::function<void()> changed, QObject* parent)
    : QObject(parent), mChanged(std::move(changed))
{
    connect(&mWatcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        watchAgain();
        mChanged();
    });
}

void FolderWatch::follow(const QString& folder)
{
    mFolder = folder;
    watchAgain();
}

// A folder that goes takes its watch with it, and one that comes back is a new folder to the kernel: the
// watch is set again after every change.
void FolderWatch::watchAgain()
{
    if (const QStringList watched = mWatcher.directories(); !watched.isEmpty())
        mWatcher.removePaths(watched);
    if (mFolder.isEmpty())
        return;
    QString there = QFileInfo(mFolder).absoluteFilePath();
    while (!QFileInfo(there).isDir()) {
        const QString above = QFileInfo(there).absolutePath();
        if (above == there)
            return;
        there = above;
    }
    mWatcher.addPath(there);
}
