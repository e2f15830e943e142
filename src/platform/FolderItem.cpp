/*
 * File operations on one absolute path, with the empty path as the nil state. The constructor
 * decides which texts become nil, and operations that touch the disk test for nil first.
 */
#include "platform/FolderItem.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int saveInfoLineLength = 76;

} // namespace

// Cleaning makes equal paths compare equal as text: "/a/./b/../c/" is kept as "/a/c". Symbolic
// links are not resolved.
FolderItem::FolderItem(const QString& absolutePath)
    : mPath(QDir::isAbsolutePath(absolutePath) ? QDir::cleanPath(absolutePath) : QString())
{}

FolderItem FolderItem::fromAbsolutePath(const QString& path)
{
    return FolderItem(path);
}

FolderItem FolderItem::fromSaveInfo(const QString& record)
{
    QString compact = record;
    // The strict decoding below fails on any character outside the alphabet, line breaks included.
    compact.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    const auto decoded =
        QByteArray::fromBase64Encoding(compact.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    return FolderItem(QString::fromUtf8(*decoded));
}

QString FolderItem::Name() const
{
    return QFileInfo(mPath).fileName();
}

bool FolderItem::Exists() const
{
    return !isNull() && QFileInfo::exists(mPath);
}

bool FolderItem::Directory() const
{
    return !isNull() && QFileInfo(mPath).isDir();
}

FolderItem FolderItem::Child(const QString& name) const
{
    // A child is always inside its folder: no separators and no "." or ".." that would step out.
    if (isNull() || name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return {};
    // Under the root this builds "//etc", which the constructor cleans to "/etc".
    return FolderItem(mPath + QLatin1Char('/') + name);
}

FolderItem FolderItem::Parent() const
{
    // The root would otherwise be its own parent, and a walk upwards would never end.
    if (isNull() || mPath == QLatin1String("/"))
        return {};
    return FolderItem(QFileInfo(mPath).absolutePath());
}

bool FolderItem::CreateAsFolder() const
{
    return !isNull() && QDir().mkpath(mPath);
}

bool FolderItem::Delete() const
{
    if (!Exists())
        return false;
    // rmdir takes only an empty folder; one with contents stays and the answer is false.
    return Directory() ? QDir().rmdir(mPath) : QFile::remove(mPath);
}

QString FolderItem::SaveInfo() const
{
    if (isNull())
        return {};
    return base64Lines(mPath.toUtf8());
}

QString FolderItem::base64Lines(QByteArrayView data)
{
    const QString encoded = QString::fromLatin1(data.toByteArray().toBase64());
    QStringList lines;
    // An 80-byte path encodes to 108 characters, giving lines of 76 and 32.
    for (qsizetype i = 0; i < encoded.size(); i += saveInfoLineLength)
        lines << encoded.mid(i, saveInfoLineLength);
    return lines.join(QLatin1Char('\n'));
}
