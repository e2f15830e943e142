#include "project/ProjectFileLock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>

#include <memory>

namespace ProjectFileLock {
namespace {

struct Held
{
    QString path;
    bool readOnly = false;
    std::unique_ptr<QLockFile> mark;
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

// Hidden beside the project, so that every copy that can see the file sees the mark.
std::unique_ptr<QLockFile> markFor(const QString& path)
{
    const QFileInfo info(path);
    auto mark = std::make_unique<QLockFile>(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                            QStringLiteral(".lock"));
    // Only a mark whose process has gone is stale: a project stays open for days.
    mark->setStaleLockTime(0);
    return mark;
}

} // namespace

qint64 heldElsewhere(const FolderItem& file)
{
    if (file.isNull())
        return 0;
    const QString path = absolute(file);
    if (held().mark && held().path == path)
        return 0;
    const std::unique_ptr<QLockFile> probe = markFor(path);
    if (probe->tryLock(0))
        return 0; // the probe's mark goes with it
    qint64 process = 0;
    QString host;
    QString application;
    if (probe->error() != QLockFile::LockFailedError || !probe->getLockInfo(&process, &host, &application))
        return 0;
    return process == QCoreApplication::applicationPid() ? 0 : process;
}

void hold(const FolderItem& file, bool readOnly)
{
    Held& current = held();
    const QString path = file.isNull() ? QString() : absolute(file);
    if (current.path == path && current.readOnly == readOnly && (readOnly || current.mark))
        return;
    current.mark.reset();
    current.path = path;
    current.readOnly = readOnly;
    if (path.isEmpty() || readOnly)
        return;
    current.mark = markFor(path);
    if (!current.mark->tryLock(0))
        current.mark.reset();
}

bool readOnlyHere(const FolderItem& file)
{
    return held().readOnly && !file.isNull() && held().path == absolute(file);
}

} // namespace ProjectFileLock
