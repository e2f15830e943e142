#include "platform/FolderLock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Polled rather than blocked on, so that the bound holds; a holder keeps the lock for milliseconds. Null
// once locked, else the reason it is not.
const char* refusalOfLock(int descriptor, std::chrono::milliseconds bound)
{
    const QDeadlineTimer deadline(bound);
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return std::strerror(errno);
        if (deadline.hasExpired())
            return "another process holds it";
        QThread::msleep(2);
    }
    return nullptr;
}

} // namespace

FolderLock::FolderLock(const QString& folder, std::chrono::milliseconds bound)
    : mDescriptor(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    const char* refusal = mDescriptor < 0 ? std::strerror(errno) : refusalOfLock(mDescriptor, bound);
    mHeld = refusal == nullptr;
    if (refusal)
        qWarning("The folder %s could not be locked: %s", qPrintable(folder), refusal);
}

FolderLock::~FolderLock()
{
    if (mDescriptor >= 0)
        ::close(mDescriptor);
}
