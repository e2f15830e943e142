#include "project/ProjectFileLock.h"

#include "support/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

// A copy killed a moment ago (kill -9) stays a zombie until its parent reaps it, and a signal can still
// be sent to it: its mark counts for nothing from the moment it has ended, reaped or not.
TEST(ProjectFileLockHolder, aKilledHolderNotYetReapedHoldsNothing)
{
    const QString folder = TestEnvironment::makeFolder(QStringLiteral("zombie"));
    const FolderItem file(folder + QStringLiteral("/Draft.slp"));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        ProjectFileLock::hold(file);
        const char marked = 'm';
        [[maybe_unused]] const ssize_t written = ::write(ready[1], &marked, 1);
        ::pause();
        ::_exit(0);
    }
    ASSERT_GT(holder, 0);
    char marked = 0;
    ASSERT_EQ(::read(ready[0], &marked, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(ProjectFileLock::heldElsewhere(file).process, holder);

    ASSERT_EQ(::kill(holder, SIGKILL), 0);
    siginfo_t ended = {};
    // Waits for the end without reaping, so the holder stays a zombie.
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(holder), &ended, WEXITED | WNOWAIT), 0);
    ASSERT_EQ(::kill(holder, 0), 0) << "the killed holder was reaped already";
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/.Draft.slp.lock")));
    EXPECT_FALSE(ProjectFileLock::heldElsewhere(file)) << "a zombie is taken for a running copy";
    ::waitpid(holder, nullptr, 0);
}
