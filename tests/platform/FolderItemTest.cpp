/*
 * Paths as FolderItem values, where a text that names no item gives a null item rather than an
 * exception. Save records must lead back to the same item.
 */
#include "platform/FolderItem.h"
#include "support/TestEnvironment.h"

#include <QStringList>

#include <gtest/gtest.h>

TEST(FolderItem, nilForTextsThatNameNoItem)
{
    EXPECT_TRUE(FolderItem().isNull());
    EXPECT_TRUE(FolderItem::fromAbsolutePath(QString()).isNull());
    EXPECT_TRUE(FolderItem::fromAbsolutePath(QStringLiteral("relative/path")).isNull());
    EXPECT_TRUE(FolderItem::fromSaveInfo(QStringLiteral("!!not base64!!")).isNull());
}

TEST(FolderItem, childrenNeverStepOutOfTheirFolder)
{
    const FolderItem folder(QStringLiteral("/tmp/a"));
    EXPECT_EQ(folder.Child(QStringLiteral("b")).AbsolutePath(), QStringLiteral("/tmp/a/b"));
    // Each of these would name the parent, the folder itself, something deeper or nothing, so none
    // counts as a child.
    for (const char* name : {"..", ".", "x/y", ""})
        EXPECT_TRUE(folder.Child(QString::fromUtf8(name)).isNull()) << name;
}

TEST(FolderItem, saveInfoIsBase64InLinesOf76AndFindsTheItemAgain)
{
    // Long enough to need a line break: even at one byte each, the 93 characters make 124 Base64
    // characters, more than one line of 76.
    const FolderItem item(QStringLiteral("/home/writer/Storyloom Documents/") + QString(60, QChar(0x00e9)));
    const QString record = item.SaveInfo();
    for (const QString& line : record.split(QLatin1Char('\n')))
        EXPECT_LE(line.size(), 76);
    EXPECT_GT(record.count(QLatin1Char('\n')), 0);
    EXPECT_EQ(FolderItem::fromSaveInfo(record), item);
}

TEST(FolderItem, createsFoldersAndTellsWhatExists)
{
    const FolderItem root(TestEnvironment::makeFolder(QStringLiteral("items")));
    const FolderItem nested = root.Child(QStringLiteral("a")).Child(QStringLiteral("b"));
    EXPECT_FALSE(nested.Exists());
    // Neither a nor b exists yet, so creating b has to create its parent as well.
    EXPECT_TRUE(nested.CreateAsFolder());
    EXPECT_TRUE(nested.Directory());
    EXPECT_EQ(nested.Parent().Name(), QStringLiteral("a"));
}
