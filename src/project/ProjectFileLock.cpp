#include "project/ProjectFileLock.h"

#include "platform/AtomicFileWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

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
    return mark;
}

bool onThisMachine(const Mark& mark)
{
    return mark.host.isEmpty() || mark.host == QSysInfo::machineHostName();
}

bool isOurs(const Mark& mark)
{
    return onThisMachine(mark) && mark.process == QCoreApplication::applicationPid();
}

// A process of this machine runs the mark's program; one that has gone, or whose number went to another
// program since, has left a mark that counts for nothing.
bool stillRuns(const Mark& mark)
{
    const auto process = static_cast<pid_t>(mark.process);
    if (process <= 0 || (::kill(process, 0) != 0 && errno != EPERM))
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

    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { release(); }
    void release() const
    {
        if (!path.isEmpty() && !readOnly)
            releaseMark(path);
    }
};

Held& held()
{
    static Held current;
    return current;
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
    if (path.isEmpty() || readOnly)
        return {};
    return takeMark(path, how == Hold::TakeOver);
}

bool readOnlyHere(const FolderItem& file)
{
    return held().readOnly && !file.isNull() && held().path == absolute(file);
}

} // namespace ProjectFileLock
