#include "project/ProjectFileStamp.h"

#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>

namespace {

QByteArray bytesOf(const FolderItem& file)
{
    QFile stream(file.AbsolutePath());
    return stream.open(QIODevice::ReadOnly) ? stream.readAll() : QByteArray();
}

// The digest only tells the bytes this copy read or wrote from another program's of the same size, and
// nothing outside this process sees it: a fixed-seed hash of a few instructions a byte does that, where a
// cryptographic one cost a long script's open a fifth of its time.
size_t digestOf(const QByteArray& bytes)
{
    return qHashBits(bytes.constData(), static_cast<size_t>(bytes.size()), 0);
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
    stamp.mHash = digestOf(bytes);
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
    return digestOf(bytesOf(file)) != known.mHash;
}
