#include "OutputSession.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "dialogs/output/OutputWizard.h"
#include "mainwindow/OutlinePages.h"
#include "output/ExportModule.h"
#include "platform/AtomicFileWriter.h"

#include <QDir>
#include <QFile>

#include <cstdio>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// An export that cannot write its file, for want of space or of permission, leaves the file it would
// have replaced byte for byte, leaves no temporary file beside it, tells the writer and opens nothing.

namespace {

const QByteArray oldContent("the export the writer made yesterday\n");

// The writer learns of the failure from a message with this title.
struct Format
{
    QRadioButton* OutputWizard::*kind;
    const char* format;
    const char* extension;
    QString title;
};

const QString exportFailed = QStringLiteral("Export Failed.");

const Format formats[] = {
    {&OutputWizard::ScriptRadioButton, "text", "txt", exportFailed},
    {&OutputWizard::ScriptRadioButton, "rtf", "rtf", exportFailed},
    {&OutputWizard::ScriptRadioButton, "pdf", "pdf", QStringLiteral("Error: PDF could not be created.")},
    {&OutputWizard::ScriptRadioButton, "html", "html", exportFailed},
    {&OutputWizard::ScriptRadioButton, "fdx", "fdx",
     QStringLiteral("Error: Final Draft File could not be created.")},
    {&OutputWizard::ScriptRadioButton, "sex", "sex",
     QStringLiteral("Error: Scheduling File could not be created.")},
    {&OutputWizard::FactorRadioButton, "jpg", "jpg", exportFailed},
    {&OutputWizard::FactorRadioButton, "bmp", "bmp", exportFailed},
    {&OutputWizard::OutlineRadioButton, "slr", "slr", QStringLiteral("File Export Failed.")},
};

// A folder nobody can add a file to. Its permissions say so; where the user writes past permissions (the
// superuser), the file system's immutable flag holds it too.
class LockedFolder
{
public:
    explicit LockedFolder(QString path) : mPath(std::move(path))
    {
        QFile::setPermissions(mPath, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (!writable())
            return;
        setImmutable(true);
        mImmutable = true;
    }
    ~LockedFolder()
    {
        if (mImmutable)
            setImmutable(false);
        QFile::setPermissions(mPath,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;

    bool writable() const
    {
        QFile probe(QDir(mPath).filePath(QStringLiteral("probe")));
        if (!probe.open(QIODevice::WriteOnly))
            return false;
        probe.remove();
        return true;
    }

private:
    void setImmutable(bool on) const
    {
        const int folder = ::open(QFile::encodeName(mPath).constData(), O_RDONLY | O_DIRECTORY);
        if (folder < 0)
            return;
        int flags = 0;
        if (::ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ::ioctl(folder, FS_IOC_SETFLAGS, &flags);
        }
        ::close(folder);
    }

    QString mPath;
    bool mImmutable = false;
};

class SimulatedFullDisk
{
public:
    SimulatedFullDisk() { AtomicFileWriter::simulateFreeSpace(16); }
    ~SimulatedFullDisk() { AtomicFileWriter::simulateFreeSpace(std::nullopt); }
    SimulatedFullDisk(const SimulatedFullDisk&) = delete;
    SimulatedFullDisk& operator=(const SimulatedFullDisk&) = delete;
};

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class ExportFailureSession : public OutputSession
{
protected:
    void recordLaunches()
    {
        App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), true);
        ExportModule::openExportedFile = [this](const QString& path) { launched << path; };
    }

    // Every format's export into the folder, over a file of each's name, fails as a whole.
    void expectEveryFormatFails(const QString& folder)
    {
        for (const Format& f : formats) {
            SCOPED_TRACE(f.format);
            const QString target = QDir(folder).filePath(QStringLiteral("Day.") + QLatin1String(f.extension));
            const QStringList before = entries(folder);
            const Told told = exportThroughWizard(f.kind, QLatin1String(f.format), target);
            EXPECT_EQ(told.title, f.title) << told.text.toStdString();
            EXPECT_EQ(takeEscapedFailures(), QStringList());
            EXPECT_EQ(bytesOf(target), oldContent);
            EXPECT_EQ(entries(folder), before);
            EXPECT_EQ(launched, QStringList());
        }
    }

    QString makeFolderOfOldFiles(const QString& name)
    {
        const QString folder = QDir(documents()).filePath(name);
        QDir().mkpath(folder);
        for (const Format& f : formats)
            writeBytes(QDir(folder).filePath(QStringLiteral("Day.") + QLatin1String(f.extension)),
                       oldContent);
        return folder;
    }

    QStringList launched;
};

WRITER_SCENARIO_OF(ExportFailureSession, ExportFailure,
                   keepsTheOldFileAndTellsTheWriterOnAFullDiskOrLockedFolder)
{
    openSample(OutlinePages::script);
    recordLaunches();
    const QString full = makeFolderOfOldFiles(QStringLiteral("Full"));
    {
        const SimulatedFullDisk disk;
        expectEveryFormatFails(full);
    }
    const QString locked = makeFolderOfOldFiles(QStringLiteral("Locked"));
    {
        const LockedFolder lock(locked);
        if (lock.writable())
            std::printf(
                "[walk] this user writes past a folder's permissions: the locked folder was not tried\n");
        else
            expectEveryFormatFails(locked);
    }

    // The same export on a disk with room replaces the old file and opens the new one.
    const QString target = QDir(full).filePath(QStringLiteral("Day.pdf"));
    exportThroughWizard(&OutputWizard::ScriptRadioButton, QStringLiteral("pdf"), target,
                        [this] { return !launched.isEmpty(); });
    EXPECT_EQ(launched, QStringList{target});
    EXPECT_TRUE(bytesOf(target).startsWith("%PDF-"));
    ExportModule::openExportedFile = nullptr;
}
