/*
 * Checks that the preferences window gives back exactly what it was given. One test fills the
 * store with random values, opens the window, presses OK and compares each listed key as text
 * before and after. The other stores values out of the ordinary, plays with the controls, cancels
 * and compares the preference file's bytes. Both go through the fixture's open and click, so
 * loading and saving are tested together and a value lost in either direction shows up.
 */
#include "PrefsOpeningFixture.h"

#include "platform/Listbox.h"

#include <QRandomGenerator>

namespace {

const char* const booleanKeys[] = {
    "ShowRefList",
    "ShowRefPanel",
    "Tips",
    "AutoSave",
    "askAutoSave",
    "OpenLastProject",
    "autoBackup",
    "PlaySound",
    "lockPVSections",
    "checkUpdate",
    "SmartReplace",
    "Overtype",
    "AutoFind",
    "liveSpell",
    "IgnoreUKVariations",
    "scriptPaste",
    "retainFormat",
    "autoCapitalize",
    "autoCapitalizeException",
    "ShowPageBreak",
    "SmartBreaks",
    "ResetElementStyle",
    "ResetHeaders",
    "ResetMargins",
    "ResetElements",
    "ResetPageBreaks",
    "ACSlug",
    "ACCharacter",
    "ACTransition",
    "ACGuessCharacter",
    "ACExtension",
    "ACSeparator",
    "TitleAC",
    "TitleACWindow",
    "ACWindow",
    "SlugAnimation",
    "EmptyStepHighlight",
    "ShowStepMarker",
    "SceneIndexScriptLink",
    "ImportSlug",
    "ImportCharacters",
    "SortCharacters",
    "launchExport",
    "UseDefaultSystemFont",
};

// ExportEncoding is drawn from these. The save test shows that a page the menu cannot match, such
// as 437, is kept as well, so an entry here exercises the menu only if the menu has a row for it.
const int codePages[] = {1252,  1250,  1256,  1257,  1251,  1253,  1255,  1361,  874,
                         1254,  1258,  10000, 10029, 10004, 10002, 10008, 10082, 10007,
                         10005, 10006, 10079, 10001, 10003, 10010, 10021, 10081};
const int pointSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24};
const char* const fontKeys[] = {"OutlineFont", "ScriptFont", "NotesFont", "STFont", "DSFont"};
const char* const sizeKeys[] = {"OutlineFontSize", "ScriptFontSize", "NotesFontSize", "STFontSize",
                                "PVFontSize"};

// The list compared before and after. NewProjectSceneNumbering is compared too although no round
// sets it, so a plain OK must leave it alone.
QStringList dialogKeys()
{
    QStringList keys;
    for (const char* key : booleanKeys)
        keys << QString::fromUtf8(key);
    for (const char* key : fontKeys)
        keys << QString::fromUtf8(key);
    for (const char* key : sizeKeys)
        keys << QString::fromUtf8(key);
    keys << QStringLiteral("AutoSaveIndex") << QStringLiteral("MaxRecents")
         << QStringLiteral("ExportEncoding") << QStringLiteral("PlainTextEncoding")
         << QStringLiteral("slugAnimationSpeed") << QStringLiteral("ACColor")
         << QStringLiteral("SaveToDirectory") << QStringLiteral("BackupDirectory")
         << QStringLiteral("TemplateDirectory") << QStringLiteral("NewProjectSceneNumbering");
    return keys;
}

TEST_F(PrefsOpening, randomStoredValuesComeBackUnchangedThroughOk)
{
    // Start-up stores the folders in use under their keys.
    prefs().PutString(QStringLiteral("SaveToDirectory"), Methods::ProjectFolder.SaveInfo());
    prefs().PutString(QStringLiteral("BackupDirectory"), Methods::BackupFolder.SaveInfo());
    prefs().PutString(QStringLiteral("TemplateDirectory"), Methods::TemplateFolder.SaveInfo());
    // The fixed seed repeats the same eight rounds on every run, so a failing round can be run
    // again.
    QRandomGenerator random(43);
    const QStringList fonts = Methods::FontsArray;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        for (const char* key : booleanKeys)
            prefs().PutBoolean(QString::fromUtf8(key), random.bounded(2) == 1);
        for (const char* key : fontKeys)
            prefs().PutString(QString::fromUtf8(key), fonts.at(random.bounded(int(fonts.size()))));
        for (const char* key : sizeKeys)
            prefs().PutInteger(QString::fromUtf8(key),
                               pointSizes[random.bounded(int(std::size(pointSizes)))]);
        // The upper bound of bounded is exclusive: this gives 0 to 6, the recents 0 to 10, and the
        // speed below, shifted by one, 1 to 10.
        prefs().PutInteger(QStringLiteral("AutoSaveIndex"), random.bounded(7));
        prefs().PutInteger(QStringLiteral("MaxRecents"), random.bounded(11));
        prefs().PutInteger(QStringLiteral("ExportEncoding"),
                           codePages[random.bounded(int(std::size(codePages)))]);
        prefs().PutInteger(QStringLiteral("PlainTextEncoding"), random.bounded(2));
        prefs().PutInteger(QStringLiteral("slugAnimationSpeed"), 1 + random.bounded(10));
        prefs().PutColor(QStringLiteral("ACColor"),
                         QColor(random.bounded(256), random.bounded(256), random.bounded(256)));
        // Taken before the window opens, so a change made while loading counts as much as one made
        // by OK.
        QStringList before;
        for (const QString& key : dialogKeys())
            before << key + QLatin1Char('=') + prefs().GetString(key);

        open();
        click(dialog->OKButton);
        ASSERT_FALSE(PrefsWindow::isOpen());
        QStringList after;
        for (const QString& key : dialogKeys())
            after << key + QLatin1Char('=') + prefs().GetString(key);
        EXPECT_EQ(after.join(QLatin1Char('\n')).toStdString(), before.join(QLatin1Char('\n')).toStdString());
    }
}

TEST_F(PrefsOpening, openAndCancelLeavesThePreferenceFileByteForByte)
{
    // An unlikely font name and a speed above the 1 to 10 drawn in the other test: if opening the
    // window corrected either one in the file, the bytes would differ.
    prefs().PutString(QStringLiteral("ScriptFont"), QStringLiteral("Nowhere Mono"));
    prefs().PutInteger(QStringLiteral("slugAnimationSpeed"), 15);
    // The odd values have to be on disk before the snapshot is taken.
    prefs().Write();
    const QByteArray file = prefsFile();
    open("SceneNumbering");
    // Changing the page and resetting the colours gives Cancel something to discard.
    dialog->PrefsListbox->setListIndex(5);
    click(dialog->ResetColorButton);
    click(dialog->CancelButton);
    EXPECT_EQ(prefsFile(), file);
}

} // namespace
