#include "app/OpenableFile.h"

#include "platform/FolderItem.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace OpenableFile {

QString refusal(const FolderItem& file)
{
    struct stat status = {};
    if (file.isNull() || ::stat(QFile::encodeName(file.AbsolutePath()).constData(), &status) != 0) {
        // A folder on the way that may not be searched hides the file, which has not gone for that. A path
        // handed over may never have named a file: it is not said to have gone.
        if (file.isNull() || errno == ENOENT || errno == ENOTDIR)
            return QStringLiteral("The file path does not exist.");
        return QStringLiteral("The file cannot be read: ") + QString::fromLocal8Bit(std::strerror(errno));
    }
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("\"") + file.Name() + QStringLiteral("\" is a folder, not a project file.");
    return {};
}

} // namespace OpenableFile
