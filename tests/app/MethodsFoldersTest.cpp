#include "app/MethodsFolders.h"
#include "app/App.h"
#include "app/MethodsState.h"
#include "app/MsgWindow.h"
#include "app/PrefContainer.h"
#include "platform/SpecialFolder.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A sandbox of its own per test: documents, trash and what the program ships.
class MethodsFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = TestEnvironment::makeFolder(QStringLiteral("folders"));
        documents = root + QStringLiteral("/Documents");
        QDir().mkpath(documents);
        SpecialFolder::setOverride(SpecialFolder::Kind::Documents, documents);
        SpecialFolder::setOverride(SpecialFolder::Kind::Trash, root + QStringLiteral("/Trash"));
        shipped = root + QStringLiteral("/share");
        writeFile(shipped + QStringLiteral("/Library/Hero.slr"), "shipped hero");
        writeFile(shipped + QStringLiteral("/Templates/Acts.slt"), "shipped acts");
        writeFile(shipped + QStringLiteral("/Sample Project.slp"), "sample");
        Methods::MacApplicationFolder = FolderItem(root + QStringLiteral("/bin"));
        Methods::MacResourcesFolder = FolderItem(shipped);
        for (FolderItem* folder : {&Methods::UserFolder, &Methods::ProjectFolder, &Methods::BackupFolder,
                                   &Methods::TemplateFolder, &Methods::LibraryFolder})
            *folder = FolderItem();
        App::instance().MakePreferences();
    }

    PrefContainer& prefs() { return App::instance().prefs(); }
    QString user(const QString& child = {}) const
    {
        return documents + QStringLiteral("/Storyloom Documents") +
               (child.isEmpty() ? QString() : QLatin1Char('/') + child);
    }

    QString root;
    QString documents;
    QString shipped;
};

} // namespace

TEST_F(MethodsFolders, firstRunMakesTheUserFoldersAndCopiesWhatShips)
{
    ASSERT_TRUE(Methods::setFolders());
    for (const char* child : {"Projects", "Backup", "Templates", "Library"})
        EXPECT_TRUE(QFileInfo(user(QString::fromLatin1(child))).isDir()) << child;
    EXPECT_EQ(Methods::UserFolder.AbsolutePath(), user());
    EXPECT_EQ(Methods::ProjectFolder.AbsolutePath(), user(QStringLiteral("Projects")));
    EXPECT_EQ(Methods::LibraryFolder.AbsolutePath(), user(QStringLiteral("Library")));
    EXPECT_EQ(prefs().GetString(QStringLiteral("SaveToDirectory")),
              FolderItem(user(QStringLiteral("Projects"))).SaveInfo());
    EXPECT_EQ(prefs().GetString(QStringLiteral("BackupDirectory")),
              FolderItem(user(QStringLiteral("Backup"))).SaveInfo());
    EXPECT_EQ(prefs().GetString(QStringLiteral("TemplateDirectory")),
              FolderItem(user(QStringLiteral("Templates"))).SaveInfo());
    EXPECT_EQ(readFile(user(QStringLiteral("Library/Hero.slr"))), "shipped hero");
    EXPECT_EQ(readFile(user(QStringLiteral("Templates/Acts.slt"))), "shipped acts");
    EXPECT_EQ(readFile(user(QStringLiteral("Projects/Sample Project.slp"))), "sample");
}

TEST_F(MethodsFolders, shippedItemsNeverReplaceTheUsers)
{
    writeFile(user(QStringLiteral("Library/Hero.slr")), "edited by the user");
    writeFile(user(QStringLiteral("Projects/Sample Project.slp")), "user's sample");
    ASSERT_TRUE(Methods::setFolders());
    EXPECT_EQ(readFile(user(QStringLiteral("Library/Hero.slr"))), "edited by the user");
    EXPECT_EQ(readFile(user(QStringLiteral("Projects/Sample Project.slp"))), "user's sample");
}

TEST_F(MethodsFolders, oldPlainPathsAreConvertedOrCleared)
{
    const QString chosen = root + QStringLiteral("/Elsewhere/Scripts");
    const QString lastRef = root + QStringLiteral("/ref.slr");
    writeFile(lastRef, "ref");
    QDir().mkpath(chosen);
    prefs().PutString(QStringLiteral("Version"), QStringLiteral("2.5"));
    prefs().PutString(QStringLiteral("SaveToDirectory"), chosen);
    prefs().PutString(QStringLiteral("BackupDirectory"), chosen + QStringLiteral("\tBackup"));
    prefs().PutString(QStringLiteral("lastRef"), lastRef);
    prefs().PutString(QStringLiteral("DefaultTemplate"), QStringLiteral("relative/path.slt"));
    ASSERT_TRUE(Methods::setFolders());
    EXPECT_EQ(prefs().GetString(QStringLiteral("SaveToDirectory")), FolderItem(chosen).SaveInfo());
    EXPECT_EQ(Methods::ProjectFolder.AbsolutePath(), chosen);
    EXPECT_EQ(prefs().GetString(QStringLiteral("lastRef")), FolderItem(lastRef).SaveInfo());
    EXPECT_EQ(prefs().GetString(QStringLiteral("DefaultTemplate")), QString());
    // The key with a tab was cleared, so the default backup folder took its place.
    EXPECT_EQ(prefs().GetString(QStringLiteral("BackupDirectory")),
              FolderItem(user(QStringLiteral("Backup"))).SaveInfo());
    // A chosen projects folder elsewhere still leaves "Projects" with the sample in the user folder.
    EXPECT_EQ(readFile(user(QStringLiteral("Projects/Sample Project.slp"))), "sample");
}

TEST_F(MethodsFolders, unusableChosenFoldersFallBackToTheDefaults)
{
    const QString inTrash = root + QStringLiteral("/Trash/files/Old Projects");
    const QString regularFile = root + QStringLiteral("/not-a-folder");
    const QString unmounted = root + QStringLiteral("/media/usb/Templates");
    QDir().mkpath(inTrash);
    writeFile(regularFile, "x");
    prefs().PutString(QStringLiteral("SaveToDirectory"), FolderItem(inTrash).SaveInfo());
    prefs().PutString(QStringLiteral("BackupDirectory"), FolderItem(regularFile).SaveInfo());
    prefs().PutString(QStringLiteral("TemplateDirectory"), FolderItem(unmounted).SaveInfo());
    ASSERT_TRUE(Methods::setFolders());
    EXPECT_EQ(Methods::ProjectFolder.AbsolutePath(), user(QStringLiteral("Projects")));
    EXPECT_EQ(Methods::BackupFolder.AbsolutePath(), user(QStringLiteral("Backup")));
    EXPECT_EQ(Methods::TemplateFolder.AbsolutePath(), user(QStringLiteral("Templates")));
    EXPECT_EQ(prefs().GetString(QStringLiteral("SaveToDirectory")),
              FolderItem(user(QStringLiteral("Projects"))).SaveInfo());
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/media")));
}

TEST_F(MethodsFolders, aDeletedChosenFolderIsMadeAgain)
{
    const QString chosen = root + QStringLiteral("/Mine/Backups");
    QDir().mkpath(root + QStringLiteral("/Mine"));
    prefs().PutString(QStringLiteral("BackupDirectory"), FolderItem(chosen).SaveInfo());
    ASSERT_TRUE(Methods::setFolders());
    EXPECT_TRUE(QFileInfo(chosen).isDir());
    EXPECT_EQ(Methods::BackupFolder.AbsolutePath(), chosen);
}

TEST(MethodsFoldersForms, storedReferenceForms)
{
    EXPECT_TRUE(Methods::storedReferencesAreCurrent(QStringLiteral("3.0.5")));
    EXPECT_FALSE(Methods::storedReferencesAreCurrent(QStringLiteral("2.5")));
    EXPECT_FALSE(Methods::storedReferencesAreCurrent(QStringLiteral("3.0.5.1")));
    EXPECT_EQ(Methods::decodeStoredReference(QStringLiteral("/a/b\r"), false), QString());
    EXPECT_EQ(Methods::decodeStoredReference(QStringLiteral("/a/b"), false), QStringLiteral("/a/b"));
    EXPECT_EQ(Methods::decodeStoredReference(FolderItem(QStringLiteral("/a/b")).SaveInfo(), true),
              QStringLiteral("/a/b"));
}

TEST_F(MethodsFolders, allThreeChosenFoldersElsewhereStillKeepTheUserFolderForTheUser)
{
    const char* keys[] = {"SaveToDirectory", "BackupDirectory", "TemplateDirectory"};
    for (const char* key : keys) {
        const QString chosen = root + QStringLiteral("/Chosen/") + QString::fromLatin1(key);
        QDir().mkpath(chosen);
        prefs().PutString(QString::fromLatin1(key), FolderItem(chosen).SaveInfo());
    }
    ASSERT_TRUE(Methods::setFolders());
    EXPECT_EQ(Methods::UserFolder.AbsolutePath(), user());
    EXPECT_EQ(Methods::LibraryFolder.AbsolutePath(), user(QStringLiteral("Library")));
    EXPECT_EQ(Methods::TemplateFolder.AbsolutePath(), root + QStringLiteral("/Chosen/TemplateDirectory"));
    EXPECT_EQ(readFile(root + QStringLiteral("/Chosen/TemplateDirectory/Acts.slt")), "shipped acts");
    EXPECT_FALSE(QFileInfo::exists(Methods::MacApplicationFolder.AbsolutePath() + QStringLiteral("/Projects")));
}

TEST_F(MethodsFolders, noUserFolderAnywhereTellsTheUserAndEnds)
{
    writeFile(root + QStringLiteral("/blocker"), "a file where folders would go");
    SpecialFolder::setOverride(SpecialFolder::Kind::Documents, root + QStringLiteral("/blocker/Documents"));
    const QString data = SpecialFolder::path(SpecialFolder::Kind::ApplicationData);
    SpecialFolder::setOverride(SpecialFolder::Kind::ApplicationData, root + QStringLiteral("/blocker/data"));
    QStringList told;
    MsgWindow::setModalRunner([&](MsgWindow& box) {
        told << box.TitleText->text();
        box.Button1->click();
    });
    EXPECT_FALSE(Methods::setFolders());
    EXPECT_EQ(told, QStringList{QStringLiteral("Application Must Quit: Cannot Create Folders")});
    EXPECT_TRUE(Methods::UserFolder.isNull());
    SpecialFolder::setOverride(SpecialFolder::Kind::ApplicationData, data);
    MsgWindow::setModalRunner({});
}
