#include "project/ProjectFileLock.h"

#include "platform/AtomicFileWriter.h"
#include "platform/FolderWatch.h"
#include "platform/RuntimeException.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <optional>

#include <cerrno>
#include <csignal>

namespace ProjectFileLock {
namespace {

// A mark's lines are those of QLockFile (process, program, machine, machine id, boot id), so that copies
// of every version read each other's marks.
struct Mark
{
    qint64 process = 0;
    QString program;
    QString host;
    QByteArray machine;
};

QString programOf(qint64 process)
{
    QString target = QFileInfo(QStringLiteral("/proc/%1/exe").arg(process)).symLinkTarget();
    // A program replaced on disk while it runs is still that program.
    target.remove(QStringLiteral(" (deleted)"));
    return QFileInfo(target).fileName();
}

QByteArray ourMark()
{
    const qint64 process = QCoreApplication::applicationPid();
    return QByteArray::number(process) + '\n' + programOf(process).toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n';
}

std::optional<Mark> readMark(const QString& markFile)
{
    QFile file(markFile);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.read(4096);
    // Found empty, the mark is being made this instant: its maker writes it at once.
    for (int wait = 0; content.isEmpty() && wait < 50; ++wait) {
        QThread::msleep(1);
        file.seek(0);
        content = file.read(4096);
    }
    const QList<QByteArray> lines = content.split('\n');
    Mark mark;
    mark.process = lines.value(0).trimmed().toLongLong();
    mark.program = QString::fromUtf8(lines.value(1));
    mark.host = QString::fromUtf8(lines.value(2));
    mark.machine = lines.value(3).trimmed();
    return mark;
}

// Machines that share a synced folder may share a default host name too, never a machine id; an older
// mark without one is known by its host name alone.
bool onThisMachine(const Mark& mark)
{
    if (!mark.machine.isEmpty())
        return mark.machine == QSysInfo::machineUniqueId();
    return mark.host.isEmpty() || mark.host == QSysInfo::machineHostName();
}

bool isOurs(const Mark& mark)
{
    return onThisMachine(mark) && mark.process == QCoreApplication::applicationPid();
}

// A process killed a moment ago stays in the table as a zombie until its parent reaps it, and a signal can
// still be sent to it: its state in /proc (after the command's closing parenthesis) says it has ended.
bool ended(qint64 process)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray fields = stat.read(4096);
    const QByteArray state = fields.mid(fields.lastIndexOf(')') + 1).trimmed();
    return state.startsWith('Z') || state.startsWith('X');
}

// A process of this machine runs the mark's program; one that has gone, or whose number went to another
// program since, has left a mark that counts for nothing.
bool stillRuns(const Mark& mark)
{
    const auto process = static_cast<pid_t>(mark.process);
    if (process <= 0 || (::kill(process, 0) != 0 && errno != EPERM) || ended(mark.process))
        return false;
    const QString program = programOf(mark.process);
    return mark.program.isEmpty() || program.isEmpty() || program == mark.program;
}

Holder holderOf(const Mark& mark)
{
    if (mark.process <= 0 || isOurs(mark))
        return {};
    if (!onThisMachine(mark))
        return {mark.process, mark.host};
    return stillRuns(mark) ? Holder{mark.process, {}} : Holder{};
}

// Hidden beside the project, so that every copy that can see the file sees the mark.
QString markFor(const QString& path)
{
    const QFileInfo info(path);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".lock");
}

void releaseMark(const QString& path)
{
    const QString markFile = markFor(path);
    if (const std::optional<Mark> mark = readMark(markFile); mark && isOurs(*mark))
        QFile::remove(markFile);
}

// Made only where no mark stands, so that of two copies marking the file in the same instant one
// makes the mark and the other finds it. The mark goes down in one write, so a reader that finds it
// empty is reading it as it is made.
bool createMark(const QString& markFile)
{
    QFile file(markFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const QByteArray mark = ourMark();
    if (file.write(mark) == mark.size() && file.flush())
        return true;
    file.remove();
    return false;
}

// Replaces the other copy's mark in one step, so that no third copy ever finds the file unmarked.
void replaceMark(const QString& markFile)
{
    AtomicFileWriter writer(markFile);
    writer.write(ourMark());
    writer.commit();
}

// A mark left by a process that has gone goes only while it is still that mark: a copy that removed it
// an instant ago may have made its own since.
void removeStale(const QString& markFile, const Mark& stale)
{
    const std::optional<Mark> now = readMark(markFile);
    if (now && now->process == stale.process && now->program == stale.program && now->host == stale.host)
        QFile::remove(markFile);
}

// Makes our mark unless it is there already or another copy's stands and is not to be taken over; the
// copy whose mark stands, none when ours does or the folder takes no mark.
Holder takeMark(const QString& path, bool takeOver)
{
    const QString markFile = markFor(path);
    // A second try follows a stale mark removed, or a mark that went between the make and the read.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (createMark(markFile))
            return {};
        const std::optional<Mark> mark = readMark(markFile);
        if (!mark)
            continue;
        if (isOurs(*mark))
            return {};
        if (takeOver) {
            replaceMark(markFile);
            return {};
        }
        if (const Holder holder = holderOf(*mark))
            return holder;
        removeStale(markFile, *mark);
    }
    return {};
}

struct Held
{
    QString path;
    bool readOnly = false;
    // Owned by the application, so that they go while the event loop they report to is still there.
    QPointer<FolderWatch> folderWatch;
    QPointer<QTimer> settled;

    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { release(); }
    bool marks() const { return !path.isEmpty() && !readOnly; }
    void release() const
    {
        if (marks())
            releaseMark(path);
    }
};

Held& held()
{
    static Held current;
    return current;
}

// Another copy that opened the file anyway, and so took the mark over, removes it when it closes the
// file; a folder pulled out comes back without it. While the file is still open here, and still there, it
// is marked again once its folder has been still for settleMs: a folder being removed whole (rm -r) is
// gone by then, where a mark made again in the middle would be left behind and keep the folder.
constexpr int settleMs = 100;

void markAgain()
{
    if (const Held& current = held(); current.marks() && QFileInfo::exists(current.path))
        takeMark(current.path, false);
}

void watchFolder(Held& current)
{
    // The kernel's news reaches a program through its event loop: a tool that saves a project without an
    // application (the fuzz seed writer) holds the mark alone, as nothing could hear the folder change.
    if (!QCoreApplication::instance() || (!current.folderWatch && !current.marks()))
        return;
    if (!current.folderWatch) {
        QObject& application = requireObject(QCoreApplication::instance(), "ProjectFileLock.watch");
        current.settled = new QTimer(&application);
        current.settled->setSingleShot(true);
        current.settled->setInterval(settleMs);
        QObject::connect(current.settled, &QTimer::timeout, markAgain);
        current.folderWatch = new FolderWatch([] { held().settled->start(); }, &application);
    }
    current.folderWatch->follow(current.marks() ? QFileInfo(current.path).absolutePath() : QString());
}

QString absolute(const FolderItem& file)
{
    return QFileInfo(file.AbsolutePath()).absoluteFilePath();
}

} // namespace

Holder heldElsewhere(const FolderItem& file)
{
    if (file.isNull())
        return {};
    const std::optional<Mark> mark = readMark(markFor(absolute(file)));
    return mark ? holderOf(*mark) : Holder{};
}

Holder hold(const FolderItem& file, Hold how)
{
    Held& current = held();
    const QString path = file.isNull() ? QString() : absolute(file);
    const bool readOnly = how == Hold::ReadOnly;
    if (current.path != path || current.readOnly != readOnly) {
        current.release();
        current.path = path;
        current.readOnly = readOnly;
    }
    watchFolder(current);
    if (!current.marks())
        return {};
    return takeMark(path, how == Hold::TakeOver);
}

bool readOnlyHere(const FolderItem& file)
{
    return held().readOnly && !file.isNull() && held().path == absolute(file);
}

} // namespace ProjectFileLock
