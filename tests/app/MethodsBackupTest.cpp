#include "app/MethodsBackup.h"
#include "app/MethodsState.h"
#include "app/fileClassComparer.h"
#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class MethodsBackup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = TestEnvironment::makeFolder(QStringLiteral("backup"));
        backups = root + QStringLiteral("/Backup");
        QDir().mkpath(backups);
        Methods::BackupFolder = FolderItem(backups);
        project = makeFile(root + QStringLiteral("/My Story.slp"), QDateTime::currentDateTime());
    }

    FolderItem makeFile(const QString& path, const QDateTime& modified)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("project");
        file.setFileTime(modified, QFileDevice::FileModificationTime);
        return FolderItem(path);
    }

    // Older backups, oldest first, one minute apart, numbered from first.
    void makeBackups(int count, int first, const QString& project = QStringLiteral("Old.slp"))
    {
        const QDateTime start = QDateTime::currentDateTime().addDays(-10);
        for (int i = 0; i < count; ++i)
            makeFile(backups + QStringLiteral("/20130507%1").arg(first + i, 4, 10, QLatin1Char('0')) +
                         project,
                     start.addSecs(60 * i));
    }

    QStringList names() const { return QDir(backups).entryList(QDir::Files, QDir::Name); }
    static QString today() { return QDate::currentDate().toString(QStringLiteral("yyyyMMdd")); }

    QString root;
    QString backups;
    FolderItem project;
};

} // namespace

TEST_F(MethodsBackup, firstBackupInAnEmptyFolder)
{
    Methods::AutoBackup(project);
    EXPECT_EQ(names(), QStringList{today() + QStringLiteral("0001My Story.slp")});
}

TEST_F(MethodsBackup, numberingGoesOnFromTheNewestAcrossProjectsAndDays)
{
    makeBackups(3, 7);
    Methods::AutoBackup(project);
    EXPECT_TRUE(names().contains(today() + QStringLiteral("0010My Story.slp")));
}

TEST_F(MethodsBackup, keepsTheNewestSixtyOne)
{
    struct Case
    {
        int older;
        int expectedCount;
        bool oldestKept;
    };
    for (const Case c : {Case{60, 61, true}, Case{61, 61, false}}) {
        SCOPED_TRACE(c.older);
        SetUp();
        makeBackups(c.older, 1);
        Methods::AutoBackup(project);
        EXPECT_EQ(names().size(), c.expectedCount);
        EXPECT_EQ(names().contains(QStringLiteral("201305070001Old.slp")), c.oldestKept);
    }
}

TEST_F(MethodsBackup, theUsersOwnFilesNeverCountOrGo)
{
    makeBackups(61, 1);
    const QStringList users = {QStringLiteral("Draft.slp"), QStringLiteral("Notes.SLP"),
                               QStringLiteral("readme.txt")};
    for (const QString& name : users)
        makeFile(backups + QLatin1Char('/') + name, QDateTime::currentDateTime().addDays(-100));
    makeFile(backups + QStringLiteral("/Newest.slp"), QDateTime::currentDateTime());
    Methods::AutoBackup(project);
    for (const QString& name : users)
        EXPECT_TRUE(names().contains(name)) << name.toStdString();
    EXPECT_TRUE(names().contains(today() + QStringLiteral("0062My Story.slp")));
    EXPECT_FALSE(names().contains(QStringLiteral("201305070001Old.slp")));
}

TEST_F(MethodsBackup, numberBeyondFourDigitsAndClashes)
{
    makeBackups(1, 9999);
    Methods::AutoBackup(project);
    const QString tenThousand = today() + QStringLiteral("10000My Story.slp");
    ASSERT_TRUE(names().contains(tenThousand));
    // The newest now reads 1000 at its number's place; the next is 1001.
    makeFile(backups + QLatin1Char('/') + tenThousand, QDateTime::currentDateTime().addSecs(5));
    Methods::AutoBackup(project);
    EXPECT_TRUE(names().contains(today() + QStringLiteral("1001My Story.slp")));
}

TEST_F(MethodsBackup, nothingWithoutTheProjectFile)
{
    Methods::AutoBackup(FolderItem(root + QStringLiteral("/Missing.slp")));
    EXPECT_TRUE(names().isEmpty());
}

TEST(FileClassComparer, ordersByModificationTime)
{
    const fileClassComparer comparer;
    EXPECT_EQ(comparer.Compare(fileClass(QStringLiteral("a"), 1), fileClass(QStringLiteral("b"), 2)), -1);
    EXPECT_EQ(comparer.Compare(fileClass(QStringLiteral("a"), 2), fileClass(QStringLiteral("b"), 1)), 1);
    EXPECT_EQ(comparer.Compare(fileClass(QStringLiteral("a"), 2), fileClass(QStringLiteral("b"), 2)), 0);
}
