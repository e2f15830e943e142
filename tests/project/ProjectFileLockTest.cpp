#include "project/ProjectFileLock.h"

#include "support/TestEnvironment.h"

#include <QFile>
#include <QLockFile>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Another real process of this program that marks the file as open and stays until it is killed.
class OtherCopy
{
public:
    explicit OtherCopy(const QString& mark)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        mProcess = ::fork();
        if (mProcess == 0) {
            QLockFile lock(mark);
            lock.setStaleLockTime(0);
            const char taken = lock.tryLock(0) ? 'y' : 'n';
            [[maybe_unused]] const ssize_t written = ::write(ready[1], &taken, 1);
            for (;;)
                ::pause();
        }
        char taken = 'n';
        mMarked = mProcess > 0 && ::read(ready[0], &taken, 1) == 1 && taken == 'y';
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~OtherCopy() { end(); }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    bool marked() const { return mMarked; }
    qint64 process() const { return mProcess; }
    // Gone as a crash goes: its mark stays behind.
    void end()
    {
        if (mProcess <= 0)
            return;
        ::kill(mProcess, SIGKILL);
        ::waitpid(mProcess, nullptr, 0);
        mProcess = 0;
    }

private:
    pid_t mProcess = -1;
    bool mMarked = false;
};

} // namespace

// A file another running copy marked is reported with that copy's process; once that process has gone its
// mark counts for nothing and the file is marked as ours, until another file or none is open here.
TEST(ProjectFileLock, aMarkCountsOnlyWhileItsProcessRuns)
{
    const QString folder = TestEnvironment::makeFolder(QStringLiteral("locks"));
    const FolderItem file(folder + QStringLiteral("/Draft.slp"));
    const QString mark = folder + QStringLiteral("/.Draft.slp.lock");
    OtherCopy other(mark);
    ASSERT_TRUE(other.marked());
    EXPECT_EQ(ProjectFileLock::heldElsewhere(file), other.process());

    other.end();
    ASSERT_TRUE(QFile::exists(mark));
    EXPECT_EQ(ProjectFileLock::heldElsewhere(file), 0);
    ProjectFileLock::hold(file);
    EXPECT_EQ(ProjectFileLock::heldElsewhere(file), 0) << "our own mark is no other copy's";
    EXPECT_TRUE(QFile::exists(mark));

    ProjectFileLock::hold(file, true);
    EXPECT_FALSE(QFile::exists(mark)) << "a file open read-only is not marked";
    EXPECT_TRUE(ProjectFileLock::readOnlyHere(file));
    ProjectFileLock::hold(FolderItem());
    EXPECT_FALSE(ProjectFileLock::readOnlyHere(file));
    EXPECT_FALSE(QFile::exists(mark));
}
