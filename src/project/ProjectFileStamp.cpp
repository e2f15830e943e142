#include "project/ProjectFileStamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

QByteArray bytesOf(const FolderItem& file)
{
    QFile stream(file.AbsolutePath());
    return stream.open(QIODevice::ReadOnly) ? stream.readAll() : QByteArray();
}

} // namespace

ProjectFileStamp& ProjectFileStamp::remembered()
{
    static ProjectFileStamp stamp;
    return stamp;
}

ProjectFileStamp ProjectFileStamp::of(const FolderItem& file, const QByteArray& bytes)
{
    const QFileInfo info(file.AbsolutePath());
    ProjectFileStamp stamp;
    stamp.mPath = info.absoluteFilePath();
    stamp.mSize = info.size();
    stamp.mHash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    return stamp;
}

void ProjectFileStamp::take(const FolderItem& file, const QByteArray& bytes)
{
    remembered() = of(file, bytes);
}

void ProjectFileStamp::take(const FolderItem& file)
{
    take(file, bytesOf(file));
}

bool ProjectFileStamp::changedElsewhere(const FolderItem& file)
{
    const ProjectFileStamp& known = remembered();
    const QFileInfo info(file.AbsolutePath());
    if (file.isNull() || known.mPath != info.absoluteFilePath() || !info.isFile())
        return false;
    // The size first: reading the file again is needed only when it agrees. A file only touched, its
    // bytes the same, is not taken for a change.
    if (info.size() != known.mSize)
        return true;
    return QCryptographicHash::hash(bytesOf(file), QCryptographicHash::Sha256) != known.mHash;
}
