#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

#include <functional>

// Tells of every change in one folder as the kernel reports it, so that nothing runs while the folder stays
// as it is. While the folder is missing (a disk pulled out) the nearest folder above it that is there is
// watched instead, so that its return is told as well.
class FolderWatch : public QObject
{
public:
    explicit FolderWatch(std::function<void()> changed, QObject* parent = nullptr);

    // The folder to watch from now on; none when empty.
    void follow(const QString& folder);
    const QString& folder() const { return mFolder; }

private:
    void watchAgain();

    QFileSystemWatcher mWatcher;
    QString mFolder;
    std::function<void()> mChanged;
};
