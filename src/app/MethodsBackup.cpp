/*
 * Copies a project file into the backup folder under a name made of date, running number and
 * project name, then removes surplus old copies. AutoBackup makes the folder if needed, lists the
 * backups in it, derives the next number from the last of them and copies the file. The same list
 * then drives the pruning; it was taken before the copy, so the new backup is not in it.
 */
#include "app/MethodsBackup.h"

#include "app/MethodsState.h"
#include "app/fileClassComparer.h"
#include "platform/AtomicFileWriter.h"
#include "platform/EventYield.h"
#include "platform/FailureTrail.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace Methods {
namespace {

// Only names we made count: the folder may be the user's projects folder, whose own files must never
// take part in the numbering or be pruned.
bool isBackupName(const QString& name)
{
    // Twelve digits are the eight of the date plus the four of the number that backupName puts in
    // front of the project name.
    static const QRegularExpression stamp(QStringLiteral("^\\d{12}"));
    return name.endsWith(QLatin1String(".slp"), Qt::CaseInsensitive) && stamp.match(name).hasMatch();
}

// Counts the backups that were there before the current copy; with that copy the folder holds 61.
constexpr qsizetype olderBackupsKept = 60;

QList<fileClass> listBackups(const QDir& folder)
{
    QList<fileClass> backups;
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (isBackupName(entry.fileName()))
            backups.append(fileClass(entry.fileName(), entry.lastModified().toMSecsSinceEpoch() / 1000.0));
        yieldToEventLoop();
    }
    const fileClassComparer comparer;
    std::stable_sort(backups.begin(), backups.end(),
                     [&](const fileClass& a, const fileClass& b) { return comparer.Compare(a, b) < 0; });
    return backups;
}

QString backupName(const QDate& day, int number, const QString& projectName)
{
    return day.toString(QStringLiteral("yyyyMMdd")) +
           QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0')) + projectName;
}

// Expects the newest backup last and walks from the end: of 62 entries, indexes 61 to 2 stay and 1
// and 0 are removed. A backup that is not writable is left in place.
void pruneOldest(const QDir& folder, const QList<fileClass>& backups)
{
    qsizetype counted = 0;
    for (qsizetype i = backups.size() - 1; i >= 0; --i) {
        if (++counted <= olderBackupsKept)
            continue;
        const QFileInfo backup(folder.filePath(backups.at(i).name));
        if (backup.exists() && backup.isWritable())
            QFile::remove(backup.absoluteFilePath());
        yieldToEventLoop();
    }
}

// mkdir makes a single level, so a backup folder whose parent is absent is refused.
bool ensureBackupFolder()
{
    if (BackupFolder.Directory())
        return true;
    const FolderItem parent = BackupFolder.Parent();
    return parent.Directory() && QDir(parent.AbsolutePath()).mkdir(BackupFolder.Name());
}

} // namespace

QString AutoBackup(const FolderItem& projectFile)
{
    // The return type is spelled out because a lambda cannot deduce one from "return {}".
    return withTrail("Methods.autoBackup", [&]() -> QString {
        const QDateTime now = QDateTime::currentDateTime();
        if (BackupFolder.isNull() || !ensureBackupFolder())
            return {};
        const QFileInfo folderInfo(BackupFolder.AbsolutePath());
        if (!folderInfo.isWritable() || !folderInfo.isReadable() || !projectFile.Exists())
            return {};
        const QDir folder(BackupFolder.AbsolutePath());
        const QList<fileClass> backups = listBackups(folder);
        // Characters 8 to 11 hold the number, which runs on across days: 0007 is followed by 0008
        // whatever the date. The loop below steps past names already taken.
        int number = backups.isEmpty() ? 1 : backups.last().name.mid(8, 4).toInt() + 1;
        QString name = backupName(now.date(), number, projectFile.Name());
        while (folder.exists(name))
            name = backupName(now.date(), ++number, projectFile.Name());
        if (const auto failure =
                AtomicFileWriter::tryCopyWhole(projectFile.AbsolutePath(), folder.filePath(name)))
            return failure->reason;
        if (backups.size() > olderBackupsKept)
            pruneOldest(folder, backups);
        return {};
    });
}

} // namespace Methods
