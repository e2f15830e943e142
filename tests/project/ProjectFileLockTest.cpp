#include "project/ProjectFileLock.h"

#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using ProjectFileLock::Hold;

// Another real process of this program: it does what it is given once it starts (opens the file, say)
// and answers with a number; then it stays until it is told to finish (closing what it opened) or is
// killed.
class OtherCopy
{
public:
    OtherCopy(const std::function<qint64()>& start, const std::function<void()>& finish = {})
    {
        int ready[2];
        int go[2];
        if (::pipe(ready) != 0 || ::pipe(go) != 0)
            return;
        mProcess = ::fork();
        if (mProcess == 0) {
            const qint64 answer = start();
            [[maybe_unused]] const ssize_t written = ::write(ready[1], &answer, sizeof answer);
            char told = 0;
            if (::read(go[0], &told, 1) == 1 && finish)
                finish();
            ::_exit(0);
        }
        mAnswered = mProcess > 0 && ::read(ready[0], &mAnswer, sizeof mAnswer) == sizeof mAnswer;
        mGo = go[1];
        ::close(ready[0]);
        ::close(ready[1]);
        ::close(go[0]);
    }
    ~OtherCopy() { end(); }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    bool answered() const { return mAnswered; }
    qint64 answer() const { return mAnswer; }
    qint64 process() const { return mProcess; }
    // Finishes as a program quits.
    void finish()
    {
        const char go = 'g';
        if (mProcess > 0 && ::write(mGo, &go, 1) == 1)
            ::waitpid(mProcess, nullptr, 0);
        mProcess = 0;
    }
    // Gone as a crash goes: what it marked stays behind.
    void end()
    {
        if (mProcess > 0) {
            ::kill(mProcess, SIGKILL);
            ::waitpid(mProcess, nullptr, 0);
            mProcess = 0;
        }
        if (mGo >= 0)
            ::close(mGo);
        mGo = -1;
    }

private:
    pid_t mProcess = -1;
    int mGo = -1;
    bool mAnswered = false;
    qint64 mAnswer = 0;
};

// The process a copy that opens the file now is told has it open.
qint64 holderSeenByAnotherCopy(const FolderItem& file)
{
    OtherCopy probe([file] { return ProjectFileLock::heldElsewhere(file).process; });
    return probe.answered() ? probe.answer() : -1;
}

struct MarkedFile
{
    QString folder = TestEnvironment::makeFolder(QStringLiteral("locks"));
    FolderItem file{folder + QStringLiteral("/Draft.slp")};
    QString mark = folder + QStringLiteral("/.Draft.slp.lock");
};

} // namespace

// A file another running copy marked (an older one, marking through QLockFile) is reported with that
// copy's process; once that process has gone its mark counts for nothing and the file is marked as ours,
// until another file or none is open here.
TEST(ProjectFileLock, aMarkCountsOnlyWhileItsProcessRuns)
{
    const MarkedFile marked;
    OtherCopy other([&marked] {
        static QLockFile lock(marked.mark); // held until the process ends
        lock.setStaleLockTime(0);
        return lock.tryLock(0) ? qint64(1) : qint64(0);
    });
    ASSERT_EQ(other.answer(), 1);
    EXPECT_EQ(ProjectFileLock::heldElsewhere(marked.file).process, other.process());
    EXPECT_EQ(ProjectFileLock::heldElsewhere(marked.file).host, QString());

    other.end();
    ASSERT_TRUE(QFile::exists(marked.mark));
    EXPECT_FALSE(ProjectFileLock::heldElsewhere(marked.file));
    ProjectFileLock::hold(marked.file);
    EXPECT_FALSE(ProjectFileLock::heldElsewhere(marked.file)) << "our own mark is no other copy's";
    EXPECT_EQ(holderSeenByAnotherCopy(marked.file), QCoreApplication::applicationPid());

    ProjectFileLock::hold(marked.file, Hold::ReadOnly);
    EXPECT_FALSE(QFile::exists(marked.mark)) << "a file open read-only is not marked";
    EXPECT_TRUE(ProjectFileLock::readOnlyHere(marked.file));
    ProjectFileLock::hold(FolderItem());
    EXPECT_FALSE(ProjectFileLock::readOnlyHere(marked.file));
    EXPECT_FALSE(QFile::exists(marked.mark));
}

// The project's folder goes (a disk pulled out) and comes back without the mark: the next save marks
// the file again, and another copy is told.
TEST(ProjectFileLock, theMarkIsMadeAgainOnceItsFolderIsBack)
{
    const MarkedFile marked;
    ProjectFileLock::hold(marked.file);
    ASSERT_TRUE(QFile::exists(marked.mark));
    ASSERT_TRUE(QDir(marked.folder).removeRecursively());
    ProjectFileLock::hold(marked.file);
    ASSERT_TRUE(QDir().mkpath(marked.folder));
    ProjectFileLock::hold(marked.file);
    EXPECT_TRUE(QFile::exists(marked.mark));
    EXPECT_EQ(holderSeenByAnotherCopy(marked.file), QCoreApplication::applicationPid());
    ProjectFileLock::hold(FolderItem());
}

// Opened anyway, the file is marked as ours: the other copy leaves our mark when it closes the file, and a
// third copy is told of us. A plain open leaves the other copy's mark alone.
TEST(ProjectFileLock, openingAnywayTakesTheMarkOver)
{
    const MarkedFile marked;
    OtherCopy other(
        [&marked] {
            ProjectFileLock::hold(marked.file);
            return qint64(1);
        },
        [] { ProjectFileLock::hold(FolderItem()); });
    ASSERT_TRUE(other.answered());
    EXPECT_EQ(ProjectFileLock::heldElsewhere(marked.file).process, other.process());
    ProjectFileLock::hold(marked.file, Hold::TakeOver);
    EXPECT_FALSE(ProjectFileLock::heldElsewhere(marked.file));

    other.finish();
    EXPECT_EQ(holderSeenByAnotherCopy(marked.file), QCoreApplication::applicationPid())
        << "the other copy's close took our mark away";
    ProjectFileLock::hold(FolderItem());
}

// A mark written on another machine cannot be looked up here: it counts, names its machine, stands
// through a plain open and goes to us when the file is opened anyway.
TEST(ProjectFileLock, aMarkFromAnotherMachineNamesItUntilTakenOver)
{
    const MarkedFile marked;
    QFile mark(marked.mark);
    ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
    mark.write("4242\nstoryloom\nelsewhere.example\n");
    mark.close();

    const ProjectFileLock::Holder holder = ProjectFileLock::heldElsewhere(marked.file);
    EXPECT_EQ(holder.process, 4242);
    EXPECT_EQ(holder.host, QStringLiteral("elsewhere.example"));
    ProjectFileLock::hold(marked.file);
    EXPECT_EQ(ProjectFileLock::heldElsewhere(marked.file).host, QStringLiteral("elsewhere.example"));
    ProjectFileLock::hold(marked.file, Hold::TakeOver);
    EXPECT_FALSE(ProjectFileLock::heldElsewhere(marked.file));
    EXPECT_EQ(holderSeenByAnotherCopy(marked.file), QCoreApplication::applicationPid());
    ProjectFileLock::hold(FolderItem());
    EXPECT_FALSE(QFile::exists(marked.mark));
}

// Machines of one default host name that share a synced folder are told apart by the machine id the mark
// carries: the other machine's mark counts though its process number runs nothing here. A mark without an
// id, as older copies made them, is still placed by its host name.
TEST(ProjectFileLock, aMarkIsPlacedByItsMachineIdWhereItHasOne)
{
    OtherCopy gone([] { return qint64(0); });
    const qint64 process = gone.process();
    gone.end();
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const struct
    {
        const char* machine;
        QByteArray id;
        bool counts;
    } cases[] = {
        {"another machine of this one's name", "0123456789abcdef0123456789abcdef", true},
        {"this machine", QSysInfo::machineUniqueId(), false},
        {"a mark without the machine's id", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.machine);
        const MarkedFile marked;
        QFile mark(marked.mark);
        ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
        mark.write(QByteArray::number(process) + "\nstoryloom\n" + host + '\n' + c.id + "\n");
        mark.close();
        const ProjectFileLock::Holder holder = ProjectFileLock::heldElsewhere(marked.file);
        EXPECT_EQ(holder.process, c.counts ? process : 0);
        EXPECT_EQ(holder.host, c.counts ? QString::fromUtf8(host) : QString());
    }
}

// Copies that open the file in the very same instant, each finding it unmarked: exactly one marks it,
// and every other is told of that one.
TEST(ProjectFileLock, copiesMarkingAtOnceLeaveOneHolder)
{
    const MarkedFile marked;
    constexpr int copies = 8;
    int barrier[2];
    int answers[2];
    ASSERT_EQ(::pipe(barrier), 0);
    ASSERT_EQ(::pipe(answers), 0);
    std::vector<pid_t> racers;
    for (int copy = 0; copy < copies; ++copy) {
        const pid_t process = ::fork();
        if (process == 0) {
            ::close(barrier[1]);
            char none = 0;
            [[maybe_unused]] const ssize_t started = ::read(barrier[0], &none, 1); // all go when it closes
            const qint64 holder = ProjectFileLock::hold(marked.file).process;
            [[maybe_unused]] const ssize_t written = ::write(answers[1], &holder, sizeof holder);
            ::pause(); // its mark stands while it runs
            ::_exit(0);
        }
        racers.push_back(process);
    }
    ::close(barrier[0]);
    ::close(barrier[1]);
    int holders = 0;
    std::set<qint64> toldOf;
    for (int copy = 0; copy < copies; ++copy) {
        qint64 holder = -1;
        ASSERT_EQ(::read(answers[0], &holder, sizeof holder), qint64(sizeof holder));
        if (holder == 0)
            ++holders;
        else
            toldOf.insert(holder);
    }
    const qint64 standing = ProjectFileLock::heldElsewhere(marked.file).process;
    for (const pid_t process : racers) {
        ::kill(process, SIGKILL);
        ::waitpid(process, nullptr, 0);
    }
    ::close(answers[0]);
    ::close(answers[1]);
    EXPECT_EQ(holders, 1);
    EXPECT_TRUE(std::find(racers.begin(), racers.end(), standing) != racers.end());
    EXPECT_EQ(toldOf, (std::set<qint64>{standing})) << "every other copy is told of the one that marked it";
}
