#include "project/ProjectWindowTitle.h"

#include "mainwindow/OutlineWindow.h"
#include "project/ProjectFileLock.h"

#include <QFileInfo>

namespace ProjectWindowTitle {
namespace {

// A save writes a new file beside the old one and renames it over: both the file and its folder must take
// a write. The folder of a read-only disk refuses even root. A file that has gone with its disk is not
// read-only: the auto-save's note says where it went.
bool onReadOnlyDisk(const FolderItem& file)
{
    const QFileInfo info(file.AbsolutePath());
    return info.exists() && !(info.isWritable() && QFileInfo(info.absolutePath()).isWritable());
}

} // namespace

void show(OutlineWindow& window)
{
    const FolderItem& file = window.Document;
    if (!file)
        return;
    const bool readOnly = ProjectFileLock::readOnlyHere(file) || onReadOnlyDisk(file);
    window.setWindowTitle(QStringLiteral("Storyloom - ") + file.Name() +
                          (readOnly ? QStringLiteral(" (Read-Only)[*]") : QStringLiteral("[*]")));
}

} // namespace ProjectWindowTitle
