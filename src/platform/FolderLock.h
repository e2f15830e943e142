#pragma once

#include <QString>

#include <chrono>

// A lock on a folder that every running process taking the same folder's lock waits for while this
// one lives: the read, change and write of a file there that several copies of the program share is
// then one step. The folder itself is locked, not a file in it, since the shared file is replaced by a
// rename on every write and a lock file of its own would stay behind. The system lets go of the lock
// of a process that ends, however it ends; the wait is bounded, so a holder that hangs costs no more.
class FolderLock
{
public:
    FolderLock(const QString& folder, std::chrono::milliseconds bound);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False when the bound passed first, or the folder could not be locked at all (it is not there).
    bool held() const { return mHeld; }

private:
    int mDescriptor = -1;
    bool mHeld = false;
};
