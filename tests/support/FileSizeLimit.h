#pragma once

#include <QString>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/resource.h>

// While it lives, the kernel refuses to grow any file of this process past the given size, as a full
// disk refuses a write: it writes what fits and fails the rest with EFBIG, which any user may ask for.
// The signal that would otherwise end the process is ignored meanwhile.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes) : mOldSignal(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &mKept);
        rlimit small = mKept;
        small.rlim_cur = bytes;
        mSet = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &mKept);
        std::signal(SIGXFSZ, mOldSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool isSet() const { return mSet; }
    // The system's words for the refusal.
    static QString reason() { return QString::fromLocal8Bit(std::strerror(EFBIG)); }

private:
    void (*mOldSignal)(int);
    rlimit mKept{};
    bool mSet = false;
};
