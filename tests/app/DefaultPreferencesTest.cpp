/*
 * Checks the preferences file that the program writes on a first run, how an older file is merged
 * with the defaults, and how the font list is built. The fixture gives each test a preferences
 * folder of its own, and the tests compare the written file as raw bytes, so order, spelling and
 * line ends count too.
 */
#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/Methods.h"
#include "app/MethodsFonts.h"
#include "app/PrefContainer.h"
#include "platform/FlagGuard.h"
#include "support/ScopedPreferencesFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// A file that can't be opened gives a marker, which a failed comparison then shows in place of an
// empty text.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Writes the defaults into a Prefs.dat of the test's own and gives back its lines.
class DefaultPreferences : public ::testing::Test
{
protected:
    // The resolution is set before MakePreferences, and the guard puts the old one back when the
    // function returns.
    static QByteArray writtenDefaults(std::int32_t screenDPI)
    {
        const FlagGuard resolution(CanvasFieldGlobals::screenDPI, screenDPI);
        App::instance().MakePreferences();
        App::instance().prefs().Write();
        return contents(Methods::PreferenceFile.AbsolutePath());
    }

private:
    const ScopedPreferencesFolder mFolder;
};

TEST_F(DefaultPreferences, aFirstRunWritesExactlyTheDefaultTable)
{
    EXPECT_EQ(writtenDefaults(0), contents(QStringLiteral(STORYLOOM_TEST_DATA "/default-prefs.dat")));
}

TEST_F(DefaultPreferences, headerAndFooterMarginsFollowTheScreenResolution)
{
    // The file is cut into lines and each margin is looked up as a whole line, so 540 would not
    // pass for 54. At 72 dots per inch, 54 is three quarters of an inch and 90 is one and a
    // quarter.
    const QList<QByteArray> lines = writtenDefaults(72).split('\n');
    for (const char* margin : {"OutlineHLM = 54", "OutlineFLM = 54", "OutlineHRM = 54", "OutlineFRM = 54",
                               "ScriptHLM = 90", "ScriptFLM = 90", "ScriptHRM = 54", "ScriptFRM = 54",
                               "NotesHLM = 54", "NotesFLM = 54", "NotesHRM = 54", "NotesFRM = 54"})
        EXPECT_TRUE(lines.contains(QByteArray(margin))) << margin;
}

TEST_F(DefaultPreferences, anOlderFileKeepsDefaultPlacesAndNewNamesFollowTheDefaults)
{
    const QByteArray defaults = writtenDefaults(0);
    QFile older(Methods::PreferenceFile.AbsolutePath());
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    // The older file puts an unknown name first and spells zoom in small letters. After the
    // rewrite Zoom has the default's place and spelling with the old value, and Added comes last.
    older.write("Added = yes\nzoom = 75%25\n");
    // Closing writes out the buffered bytes before Read opens the file.
    older.close();

    App::instance().MakePreferences();
    App::instance().prefs().Read();
    App::instance().prefs().Write();
    QByteArray expected = defaults;
    expected.replace("Zoom = 100%25\n", "Zoom = 75%25\n");
    EXPECT_EQ(contents(Methods::PreferenceFile.AbsolutePath()), expected + "Added = yes\n");
}

TEST(FontsArray, skipsSymbolAndNumberedFontsSortsAndFindsTheCommonFonts)
{
    Methods::fillFontsArray({QStringLiteral("Zapf Chancery"), QStringLiteral("@MS Gothic"),
                             QStringLiteral("3 of 9 Barcode"), QStringLiteral("Arial"),
                             QStringLiteral("Times Roman"), QStringLiteral("Times New Roman"),
                             QStringLiteral("courier new"), QStringLiteral("Courier"),
                             QStringLiteral("System"), QStringLiteral("DejaVu Sans")});
    // Eight of the ten names remain: the one starting with @ and the one starting with a digit are
    // gone. The order ignores letter case, so courier new stands between Courier and DejaVu Sans.
    EXPECT_EQ(Methods::FontsArray,
              QStringList({QStringLiteral("Arial"), QStringLiteral("Courier"), QStringLiteral("courier new"),
                           QStringLiteral("DejaVu Sans"), QStringLiteral("System"),
                           QStringLiteral("Times New Roman"), QStringLiteral("Times Roman"),
                           QStringLiteral("Zapf Chancery")}));
    EXPECT_EQ(Methods::ArialIndex, 0);
    EXPECT_EQ(Methods::CourierIndex, 1);
    EXPECT_EQ(Methods::CourierNewIndex, 2);
    EXPECT_EQ(Methods::SystemIndex, 4);
    // Times is found as Times Roman at 6, not as Times New Roman at 5.
    EXPECT_EQ(Methods::TimesIndex, 6);

    // A second call replaces the list and its indexes. Courier Prime doesn't count as Courier, so
    // every index falls back to -1.
    Methods::fillFontsArray({QStringLiteral("Liberation Sans"), QStringLiteral("Courier Prime")});
    EXPECT_EQ(Methods::FontsArray.size(), 2);
    for (const std::int32_t index : {Methods::ArialIndex, Methods::TimesIndex, Methods::SystemIndex,
                                     Methods::CourierIndex, Methods::CourierNewIndex})
        EXPECT_EQ(index, -1);
}

} // namespace
