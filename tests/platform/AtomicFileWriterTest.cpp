/*
 * Makes whole-file writes and copies fail in several ways, then checks that the old file is intact
 * and that the message names the path and the system's reason. The failures come from a file size
 * limit, a folder that does not exist, a small full tmpfs and a read-only mount. The small helpers
 * read a file, create one and turn an exception into its text. Limits and mounts are undone before
 * the results are asserted, so a failed check leaves none behind.
 */
#include "platform/AtomicFileWriter.h"
#include "platform/RuntimeException.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstring>

#include <sys/mount.h>
#include <unistd.h>

namespace {

// The marker separates a file that cannot be opened from one that is empty.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Returns nothing because ASSERT_TRUE leaves the function with a plain return. The file is closed
// on the way out, so the bytes are on disk for the next step.
void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Only a RuntimeException becomes text; any other exception passes through to the test framework.
// The marker for success matches no expected message, so a write that wrongly succeeds shows up in
// the comparison.
QString failureOf(const std::function<void()>& body)
{
    try {
        body();
    } catch (const RuntimeException& failure) {
        return failure.Message;
    }
    return QStringLiteral("<no failure>");
}

} // namespace

TEST(AtomicFileWriter, aRefusedWriteOrCopyKeepsTheOldFileAndSaysWhy)
{
    const QString folder = TestEnvironment::makeFolder(QStringLiteral("atomic-full"));
    const QString target = folder + QStringLiteral("/Prefs.dat");
    put(target, "old = 1\n");
    {
        // Both texts are 8 bytes long, so neither the write nor the copy fits in 4. The block ends
        // the limit before the later writes, which have to succeed.
        const FileSizeLimit limit(4);
        EXPECT_EQ(failureOf([&] { AtomicFileWriter::writeWhole(target, QByteArray("new = 2\n")); }),
                  QStringLiteral("Cannot write ") + target + QStringLiteral(": ") + FileSizeLimit::reason());
        // The message names the copy's destination, since reading the source works.
        EXPECT_EQ(failureOf([&] { AtomicFileWriter::copyWhole(target, folder + QStringLiteral("/copy")); }),
                  QStringLiteral("Cannot write ") + folder + QStringLiteral("/copy: ") +
                      FileSizeLimit::reason());
    }
    EXPECT_EQ(contents(target), QByteArray("old = 1\n"));
    // Neither a short copy nor a temporary file is left behind.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Prefs.dat")});

    // The earlier refusal must not hinder a later write to the same path.
    AtomicFileWriter::writeWhole(target, QByteArray("new = 2\n"));
    EXPECT_EQ(contents(target), QByteArray("new = 2\n"));
    AtomicFileWriter::copyWhole(target, folder + QStringLiteral("/copy"));
    EXPECT_EQ(contents(folder + QStringLiteral("/copy")), QByteArray("new = 2\n"));
}

TEST(AtomicFileWriter, aWriterThatCannotStartOrReadChangesNothing)
{
    const QString folder = TestEnvironment::makeFolder(QStringLiteral("atomic-cancel"));
    const QString target = folder + QStringLiteral("/file");
    put(target, "old");
    // Writing into a folder that is not there fails at once; nothing is made and nothing replaced.
    AtomicFileWriter nowhere(folder + QStringLiteral("/missing/file"));
    EXPECT_FALSE(nowhere.write("x"));
    // After a failed write, commit has to refuse as well, or a caller that checks only commit
    // would take the file for saved.
    EXPECT_FALSE(nowhere.commit());
    EXPECT_FALSE(nowhere.errorString().isEmpty());

    // The source is missing, so the copy fails while reading and the target keeps its content.
    EXPECT_TRUE(failureOf([&] {
                    AtomicFileWriter::copyWhole(folder + QStringLiteral("/absent"), target);
                }).startsWith(QStringLiteral("Cannot read ")));
    EXPECT_EQ(contents(target), QByteArray("old"));
}

// A real full disk: a tiny tmpfs, which only the administrator may mount.
TEST(AtomicFileWriter, aRealFullDiskKeepsTheOldFile)
{
    const QString folder = TestEnvironment::makeFolder(QStringLiteral("atomic-tmpfs"));
    // The mount is tried only for user id 0, because || stops at the first true condition. The
    // test is skipped when mounting fails too.
    if (geteuid() != 0 || mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "mounting a small disk needs the administrator";
    const QString target = folder + QStringLiteral("/Prefs.dat");
    put(target, "old = 1\n");
    // Four times the size of the 64 KiB disk.
    const QByteArray tooLarge(256 * 1024, 'x');
    const QString failure = failureOf([&] { AtomicFileWriter::writeWhole(target, tooLarge); });
    // Content and file list are taken before the unmount, which takes the disk's files out of
    // reach.
    const QByteArray kept = contents(target);
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    umount(folder.toLocal8Bit().constData());
    EXPECT_EQ(failure,
              QStringLiteral("Cannot write ") + target + QStringLiteral(": No space left on device"));
    EXPECT_EQ(kept, QByteArray("old = 1\n"));
    EXPECT_EQ(left, QStringList{QStringLiteral("Prefs.dat")});
}

// A file on a disk mounted read-only is refused in the system's words, not the framework's.
TEST(AtomicFileWriter, aReadOnlyDiskNamesTheSystemsReason)
{
    const QString folder = TestEnvironment::makeFolder(QStringLiteral("atomic-readonly"));
    const QByteArray mountPoint = folder.toLocal8Bit();
    if (geteuid() != 0 || mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "mounting a disk needs the administrator";
    const QString target = folder + QStringLiteral("/Project.slp");
    put(target, "old");
    // The old file had to be written first, so the disk becomes read-only only now. The result is
    // kept and asserted after the unmount, because a failed ASSERT_TRUE would return and leave the
    // disk mounted.
    const bool readOnly =
        mount(nullptr, mountPoint.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    const QString failure = failureOf([&] { AtomicFileWriter::writeWhole(target, QByteArray("new")); });
    const QByteArray kept = contents(target);
    umount(mountPoint.constData());
    ASSERT_TRUE(readOnly);
    EXPECT_EQ(failure, QStringLiteral("Cannot write ") + target + QStringLiteral(": ") +
                           QString::fromLocal8Bit(std::strerror(EROFS)));
    EXPECT_EQ(kept, QByteArray("old"));
}

// A limit on the size of files cuts a write short as a full disk does: the system writes what fits and
// says why only when asked to write the rest.
TEST(AtomicFileWriter, aWriteCutShortNamesTheSystemsReason)
{
    const QString folder = TestEnvironment::makeFolder(QStringLiteral("atomic-short"));
    const QString target = folder + QStringLiteral("/Project.slp");
    put(target, "old");
    // The lambda confines the limit to the write, so it is lifted before the file is read back and
    // checked.
    const QString failure = [&] {
        const FileSizeLimit limit(4096);
        // Of the 12288 bytes the first 4096 fit; the request for the rest brings the reason.
        return failureOf([&] { AtomicFileWriter::writeWhole(target, QByteArray(3 * 4096, 'x')); });
    }();
    EXPECT_EQ(failure,
              QStringLiteral("Cannot write ") + target + QStringLiteral(": ") + FileSizeLimit::reason());
    EXPECT_EQ(contents(target), QByteArray("old"));
}
