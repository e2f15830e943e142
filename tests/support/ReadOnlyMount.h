#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sched.h>
#include <sys/mount.h>

// The folder mounted again read-only, as a read-only disk is, for this thread alone: its own mount
// namespace, private, so that nothing of it reaches the machine. Even root cannot write there. False where
// the machine grants no mount namespace.
class ReadOnlyMount
{
public:
    explicit ReadOnlyMount(const QString& folder) : mFolder(QFile::encodeName(folder))
    {
        mMounted =
            ::unshare(CLONE_NEWNS) == 0 &&
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            ::mount(mFolder.constData(), mFolder.constData(), nullptr, MS_BIND, nullptr) == 0 &&
            ::mount(nullptr, mFolder.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    ~ReadOnlyMount()
    {
        if (mMounted)
            ::umount2(mFolder.constData(), MNT_DETACH);
    }
    ReadOnlyMount(const ReadOnlyMount&) = delete;
    ReadOnlyMount& operator=(const ReadOnlyMount&) = delete;
    explicit operator bool() const { return mMounted; }

private:
    const QByteArray mFolder;
    bool mMounted = false;
};
