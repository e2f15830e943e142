#pragma once

#include "platform/FolderItem.h"

#include <QByteArray>

// The project file as this program last read or wrote it: its size and a hash of its bytes, so that a save
// can tell that another program (another copy of this one) changed it since.
class ProjectFileStamp
{
public:
    // Remembers the file as it is on disk now, holding these bytes.
    static void take(const FolderItem& file, const QByteArray& bytes);
    // Remembers the file as it is on disk now.
    static void take(const FolderItem& file);
    // True when the file is there and is no longer what was remembered of it. A file nothing was
    // remembered of (it was never read or written here), or one that has gone, was changed by no one.
    static bool changedElsewhere(const FolderItem& file);

private:
    static ProjectFileStamp of(const FolderItem& file, const QByteArray& bytes);
    static ProjectFileStamp& remembered();

    QString mPath;
    qint64 mSize = -1;
    size_t mHash = 0;
};
