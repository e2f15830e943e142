#include "OutputSession.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "dialogs/output/OutputWizard.h"
#include "mainwindow/OutlinePages.h"
#include "output/ExportModule.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedOutputDesktop.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

// An export that cannot write its file, for want of space or of permission, leaves the file it would
// have replaced byte for byte, leaves no temporary file beside it, tells the writer and opens nothing.

namespace {

const QByteArray oldContent("the export the writer made yesterday\n");

// The writer learns of the failure from a message with this title, whose explanation ends in a line of
// the system's reason.
struct Format
{
    QRadioButton* OutputWizard::*kind;
    const char* format;
    const char* extension;
    QString title;
    QString explanation;
};

const QString exportFailed = QStringLiteral("Export Failed.");
const QString notCreated =
    QStringLiteral("Target file could not be created.  Please check it is not in use by another program.");
const QString mayBeOpen = QStringLiteral("If the document is already open please close it and try again.");

const Format formats[] = {
    {&OutputWizard::ScriptRadioButton, "text", "txt", exportFailed, notCreated},
    {&OutputWizard::ScriptRadioButton, "rtf", "rtf", exportFailed, notCreated},
    {&OutputWizard::ScriptRadioButton, "pdf", "pdf", QStringLiteral("Error: PDF could not be created."),
     mayBeOpen},
    {&OutputWizard::ScriptRadioButton, "html", "html", exportFailed, notCreated},
    {&OutputWizard::ScriptRadioButton, "fdx", "fdx",
     QStringLiteral("Error: Final Draft File could not be created."), mayBeOpen},
    {&OutputWizard::ScriptRadioButton, "sex", "sex",
     QStringLiteral("Error: Scheduling File could not be created."), mayBeOpen},
    {&OutputWizard::FactorRadioButton, "jpg", "jpg", exportFailed, notCreated},
    {&OutputWizard::FactorRadioButton, "bmp", "bmp", exportFailed, notCreated},
    {&OutputWizard::OutlineRadioButton, "slr", "slr", QStringLiteral("File Export Failed."),
     QStringLiteral("Target File could not be created.")},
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

    bool writable() const { return refusal().isEmpty(); }
    // The system's reason a new file in the folder is refused; empty when it is not.
    QString refusal() const
    {
        const QByteArray probe = QFile::encodeName(QDir(mPath).filePath(QStringLiteral("probe")));
        const int file = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (file < 0)
            return QString::fromLocal8Bit(std::strerror(errno));
        ::close(file);
        ::unlink(probe.constData());
        return {};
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

// A small disk of the system's own mounted over the folder, which the test fills to its last byte or
// makes read-only, so that writes meet the kernel's own refusals; only the administrator may mount one.
class SmallDisk
{
public:
    explicit SmallDisk(const QString& folder) : mFolder(QFile::encodeName(folder))
    {
        mMounted = ::geteuid() == 0 && ::mount("tmpfs", mFolder.constData(), "tmpfs", 0, "size=4m") == 0;
    }
    ~SmallDisk()
    {
        if (mMounted)
            ::umount(mFolder.constData());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mMounted; }
    // Takes every byte still free.
    void fill() const
    {
        QFile filler(QFile::decodeName(mFolder) + QStringLiteral("/.filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(64 * 1024, 'x');
        while (filler.write(block) > 0) {
        }
    }
    bool makeReadOnly() const
    {
        return ::mount(nullptr, mFolder.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QByteArray mFolder;
    bool mMounted = false;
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
        launches.emplace();
        (*launches)->opening = [this](const QString& path) { launched << path; };
    }

    // Every format's export into the folder, over a file of each's name, fails as a whole and gives the
    // system's reason.
    void expectEveryFormatFails(const QString& folder, const QString& reason)
    {
        for (const Format& f : formats) {
            SCOPED_TRACE(f.format);
            const QString target = QDir(folder).filePath(QStringLiteral("Day.") + QLatin1String(f.extension));
            const QStringList before = entries(folder);
            const Told told = exportThroughWizard(f.kind, QLatin1String(f.format), target);
            EXPECT_EQ(told.title, f.title) << told.text.toStdString();
            EXPECT_EQ(told.text, QString(f.explanation + u'\n' + reason));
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
        writeOldFiles(folder);
        return folder;
    }

    static void writeOldFiles(const QString& folder)
    {
        for (const Format& f : formats)
            writeBytes(QDir(folder).filePath(QStringLiteral("Day.") + QLatin1String(f.extension)),
                       oldContent);
    }

    QStringList launched;
    // The opener noting each file it is handed, from recordLaunches() on.
    std::optional<ScopedOutputDesktop> launches;
};

WRITER_SCENARIO_OF(ExportFailureSession, ExportFailure,
                   keepsTheOldFileAndTellsTheWriterOnAFullDiskOrLockedFolder)
{
    openSample(OutlinePages::script);
    recordLaunches();
    const QString full = makeFolderOfOldFiles(QStringLiteral("Full"));
    {
        const FileSizeLimit limit(16);
        ASSERT_TRUE(limit.isSet());
        expectEveryFormatFails(full, FileSizeLimit::reason());
    }
    {
        const QString small = QDir(documents()).filePath(QStringLiteral("Small"));
        QDir().mkpath(small);
        const SmallDisk disk(small);
        if (!disk.mounted()) {
            std::printf("[walk] this user cannot mount a disk: full and read-only disks were not tried\n");
        } else {
            writeOldFiles(small);
            disk.fill();
            expectEveryFormatFails(small, QString::fromLocal8Bit(std::strerror(ENOSPC)));
            ASSERT_TRUE(disk.makeReadOnly());
            expectEveryFormatFails(small, QString::fromLocal8Bit(std::strerror(EROFS)));
        }
    }
    const QString locked = makeFolderOfOldFiles(QStringLiteral("Locked"));
    {
        const LockedFolder lock(locked);
        if (lock.writable())
            std::printf(
                "[walk] this user writes past a folder's permissions: the locked folder was not tried\n");
        else
            expectEveryFormatFails(locked, lock.refusal());
    }

    // The same export on a disk with room replaces the old file and opens the new one.
    const QString target = QDir(full).filePath(QStringLiteral("Day.pdf"));
    exportThroughWizard(&OutputWizard::ScriptRadioButton, QStringLiteral("pdf"), target,
                        [this] { return !launched.isEmpty(); });
    EXPECT_EQ(launched, QStringList{target});
    EXPECT_TRUE(bytesOf(target).startsWith("%PDF-"));
    launches.reset();
}
