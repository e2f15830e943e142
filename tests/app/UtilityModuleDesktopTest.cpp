/*
 * Covers the helpers that deal with the desktop: string references, font names, file references,
 * the trash folder and the system information text. Tests that depend on a special folder redirect
 * it through a scoped override, so the folder is put back when the test ends.
 */
#include "app/UtilityModule.h"
#include "platform/RuntimeException.h"
#include "platform/SpecialFolder.h"
#include "support/TestEnvironment.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace UtilityModule;

namespace {

// Points one special folder elsewhere for the test and puts the sandbox's folder back afterwards.
class FolderOverride
{
public:
    // The old path is read in the initialiser list, before the body sets the new one; the other
    // way round, the new path would be saved as the old.
    FolderOverride(SpecialFolder::Kind kind, const QString& path)
        : mKind(kind), mOld(SpecialFolder::path(kind))
    {
        SpecialFolder::setOverride(kind, path);
    }
    // Being a destructor, this also runs when a failed ASSERT leaves the test early.
    ~FolderOverride() { SpecialFolder::setOverride(mKind, mOld); }

private:
    SpecialFolder::Kind mKind;
    QString mOld;
};

} // namespace

TEST(UtilityModuleDesktop, platformStringsGiveTheirTextBackUntilReleased)
{
    for (const QString& text : {QString(), QStringLiteral("Scène — 東京 😀")}) {
        const std::int32_t reference = CreateCFString(text);
        EXPECT_EQ(GetStringFromCFString(reference), text);
        ReleaseCFString(reference);
        // A released reference yields an empty text, not a failure.
        EXPECT_EQ(GetStringFromCFString(reference), QString());
    }
    ReleaseCFString(-12345); // never made: ignored
}

TEST(UtilityModuleDesktop, fontPostScriptNames)
{
    EXPECT_EQ(GetFontPSName(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVuSans"));
    // An unknown font is reported in the returned text itself, so callers cannot take any
    // non-empty result for a font name.
    EXPECT_EQ(GetFontPSName(QStringLiteral("No Such Font Anywhere")), QStringLiteral("Error: #-50"));
}

TEST(UtilityModuleDesktop, fileReferencesOfExistingItemsAndTheApplicationFolder)
{
    const QString folder = TestEnvironment::makeFolder(QStringLiteral("fsref"));
    const auto ref = GetFSRefFromFolderItem(FolderItem(folder));
    // The reference is only worth comparing if it is valid, hence an ASSERT.
    ASSERT_TRUE(ref->IsValid());
    EXPECT_EQ(ref->FolderItem(), FolderItem(folder));

    EXPECT_FALSE(GetFSRefFromFolderItem(FolderItem(folder + QStringLiteral("/missing")))->IsValid());

    // An empty folder item stands for the application folder, which is pointed at the test folder
    // here.
    const FolderOverride app(SpecialFolder::Kind::Application, folder);
    EXPECT_EQ(GetFSRefFromFolderItem({})->FolderItem(), FolderItem(folder));
}

TEST(UtilityModuleDesktop, nullReferenceIsOneSharedEmptyBlock)
{
    // Without an application folder, the empty item leads to one shared block that is valid yet
    // has no folder item. A null reference, or a block built on null, throws instead.
    const FolderOverride app(SpecialFolder::Kind::Application, QString());
    const auto first = GetFSRefFromFolderItem({});
    EXPECT_EQ(first, GetFSRefFromFolderItem({}));
    EXPECT_TRUE(first->IsValid());
    EXPECT_TRUE(first->FolderItem().isNull());
    EXPECT_THROW(GetFolderItemFromFSRef(nullptr), RuntimeException);
    const FSRef nilBlock(nullptr);
    EXPECT_THROW(nilBlock.FolderItem(), RuntimeException);
}

TEST(UtilityModuleDesktop, insideTrashComparesWholePathComponentsIgnoringCase)
{
    const QString home = TestEnvironment::makeFolder(QStringLiteral("trashhome"));
    const QString trash = home + QStringLiteral("/Trash");
    const FolderOverride override(SpecialFolder::Kind::Trash, trash);
    // "/Trash2" begins with the same letters as the trash path but is a different folder, so a
    // plain prefix comparison would fail here. The trash folder itself counts as inside.
    const struct
    {
        QString path;
        bool inside;
    } cases[] = {
        {trash, true},
        {trash + QStringLiteral("/files/Draft.slp"), true},
        {home + QStringLiteral("/TRASH/files/Draft.slp"), true},
        {home + QStringLiteral("/Trash2/Draft.slp"), false},
        {home + QStringLiteral("/Draft.slp"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsInsideTrash(FolderItem(c.path)), c.inside) << c.path.toStdString();

    // The exception is caught by hand because its kind and the method name at the end of its
    // message are checked too.
    try {
        IsInsideTrash({});
        FAIL() << "no failure";
    } catch (const RuntimeException& failure) {
        EXPECT_EQ(failure.kind(), RuntimeException::Kind::NilObject);
        EXPECT_TRUE(failure.Message.endsWith(QStringLiteral("\rUtilities.IsInsideTrash")));
    }
}

TEST(UtilityModuleDesktop, withoutTrashNothingIsInside)
{
    const FolderOverride override(SpecialFolder::Kind::Trash, QString());
    // The same empty item throws in the test above; with no trash folder the answer is false
    // before the item matters.
    EXPECT_FALSE(IsInsideTrash({}));
}

TEST(UtilityModuleDesktop, systemInformationLinesLabelsAndUnits)
{
    // Memory is counted in units of 1024 * 1024 bytes and then divided by 1000: 2097151 kB is just
    // under 2048 units, shown as 2.05 GB. In the same way, 1073741824 bytes below give 1.02 GB.
    const auto facts = SystemInformation::fromProc(
        QStringLiteral("processor\t: 0\nmodel name\t: Test CPU 9000\ncpu MHz\t\t: 2000.000\n"),
        QStringLiteral("MemTotal:        2097151 kB\nMemFree:  1 kB\n"),
        QStringLiteral("Debian GNU/Linux 12"));
    EXPECT_EQ(GetSystemInformation(facts), QStringLiteral("OS Version:\t\tDebian GNU/Linux 12\n"
                                                          "RAM Size:\t\t2.05 GB\n"
                                                          "CPU Type:\t\tTest CPU 9000\n"
                                                          "CPU Speed:\t\t2.00 GHz\n"));

    // Facts left unset must print as "Unknown" while their labels stay.
    SystemInformation::Facts gigabyte;
    gigabyte.ramBytes = 1073741824;
    EXPECT_EQ(GetSystemInformation(gigabyte), QStringLiteral("OS Version:\t\tUnknown\n"
                                                             "RAM Size:\t\t1.02 GB\n"
                                                             "CPU Type:\t\tUnknown\n"
                                                             "CPU Speed:\t\tUnknown\n"));
    // Without given facts the values depend on the machine, so only the first label is compared.
    EXPECT_TRUE(GetSystemInformation().startsWith(QStringLiteral("OS Version:\t\t")));
}
