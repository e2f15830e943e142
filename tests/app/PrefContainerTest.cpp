/*
 * Checks PrefContainer, an ordered list of named texts, and the file it is kept in. Values go in
 * through typed puts, are held as text and are parsed again by the typed gets; names match without
 * regard to case. Write turns the entries into escaped lines of the form name = value, and Read
 * lays such lines over the entries already present, which act as defaults. The tests of the store
 * alone run in memory, while the PrefFile tests go through the disk, with Methods::PreferenceFile
 * naming the file. A failed Write has to leave the old file in place.
 */
#include "app/PrefContainer.h"
#include "app/Methods.h"
#include "platform/RuntimeException.h"
#include "platform/SpecialFolder.h"
#include "support/FailureMessage.h"
#include "support/FileSizeLimit.h"
#include "support/ScopedPreferencesFolder.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Opens the protected operations that the file format and the index rest on.
class OpenStore : public PrefContainer
{
public:
    using PrefContainer::DecodeString;
    using PrefContainer::DeleteNth;
    using PrefContainer::EncodeString;
    using PrefContainer::FindPrefIndex;
    using PrefContainer::GetNthName;
    using PrefContainer::NumPrefs;
    using PrefContainer::PrefContainer;
};

// Each test writes into a preferences folder of its own, never the sandbox's shared one.
class PrefFile : public ::testing::Test
{
protected:
    void SetUp() override { mSavedApplicationFolder = Methods::MacApplicationFolder; }
    void TearDown() override { Methods::MacApplicationFolder = mSavedApplicationFolder; }

    QString prefsPath() const { return mPreferences + QStringLiteral("/Storyloom 3.0/Prefs.dat"); }

    // A file that cannot be opened gives <missing>, so a missing file is never mistaken for an
    // empty one.
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static void put(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Must stay above mPreferences: members are initialised in the order of declaration, and
    // mPreferences calls path() on this one.
    const ScopedPreferencesFolder mFolder;
    const QString mPreferences = mFolder.path();

private:
    FolderItem mSavedApplicationFolder;
};

TEST(PrefContainer, absentNamesReadAsEmptyZeroFalseAndBlack)
{
    OpenStore store(QStringLiteral("Prefs"));
    store.PutString(QStringLiteral("Present"), QStringLiteral("1"));
    const QString absent = QStringLiteral("Absent");
    EXPECT_EQ(store.GetString(absent), QString());
    EXPECT_EQ(store.GetInteger(absent), 0);
    EXPECT_EQ(store.GetDouble(absent), 0.0);
    EXPECT_FALSE(store.GetBoolean(absent));
    EXPECT_EQ(store.GetColor(absent), QColor(0, 0, 0));
    EXPECT_FALSE(store.Exists(absent));
    store.Delete(absent);
    EXPECT_EQ(store.NumPrefs(), 1);
}

TEST(PrefContainer, namesMatchIgnoringCaseAndKeepTheirFirstSpelling)
{
    OpenStore store(QStringLiteral("Prefs"));
    store.PutString(QStringLiteral("winSettings"), QStringLiteral("-1:-1:780:525"));
    store.PutBoolean(QStringLiteral("PlaySound"), true);
    // Finds winSettings despite the different case and replaces its value in place. Position and
    // first spelling matter because they are what Write puts in the file.
    store.Put(QStringLiteral("winsettings"), QStringLiteral("10:20:800:600"));
    store.PutBoolean(QStringLiteral("playSound"), false);

    EXPECT_EQ(store.NumPrefs(), 2);
    EXPECT_EQ(store.Get(QStringLiteral("WINSETTINGS")), QStringLiteral("10:20:800:600"));
    EXPECT_EQ(store.GetNthName(0), QStringLiteral("winSettings"));
    EXPECT_EQ(store.GetNthName(1), QStringLiteral("PlaySound"));
    EXPECT_FALSE(store.GetBoolean(QStringLiteral("PLAYSOUND")));

    // Case is ignored beyond ASCII, so Ü matches ü; accents still count, so a plain U makes
    // another name.
    store.PutString(QStringLiteral("\u00dcberschrift\u00c9"), QStringLiteral("accented"));
    EXPECT_EQ(store.Get(QStringLiteral("\u00fcBERSCHRIFT\u00e9")), QStringLiteral("accented"));
    EXPECT_FALSE(store.Exists(QStringLiteral("Uberschrift\u00e9")));
}

TEST(PrefContainer, typedPutsStoreTheirTexts)
{
    PrefContainer store(QStringLiteral("Prefs"));
    store.PutInteger(QStringLiteral("Zero"), 0);
    store.PutInteger(QStringLiteral("Splitter"), 227);
    store.PutInteger(QStringLiteral("Minus"), -1);
    store.PutBoolean(QStringLiteral("On"), true);
    store.PutBoolean(QStringLiteral("Off"), false);
    store.PutColor(QStringLiteral("Highlight"), QColor(253, 227, 192));
    store.PutDate(QStringLiteral("Checked"), QDateTime(QDate(2026, 3, 7), QTime(9, 5, 0)));
    // A third has no exact decimal form, so the stored text needs enough digits to parse back to
    // the same double; 0.333333 would not.
    store.PutDouble(QStringLiteral("Third"), 1.0 / 3.0);

    const std::pair<const char*, const char*> stored[] = {
        {"Zero", "0"},
        {"Splitter", "227"},
        {"Minus", "-1"},
        {"On", "1"},
        {"Off", "0"},
        {"Highlight", "253,227,192"},
        {"Checked", "2026,3,7,9,5,0"},
    };
    for (const auto& [name, text] : stored)
        EXPECT_EQ(store.Get(QString::fromUtf8(name)), QString::fromUtf8(text)) << name;
    EXPECT_EQ(store.GetDouble(QStringLiteral("Third")), 1.0 / 3.0);
}

struct NumberReadCase
{
    const char* text;
    std::int32_t integer;
    // In each row true exactly when the integer read is not zero, so "0.4" is false and the word
    // "True" is false too.
    bool flag;
};

TEST(PrefContainer, numbersReadFromTheLeadingNumberAndSaturate)
{
    // The number ends at the first character that cannot continue it, and its fraction is dropped:
    // "12.9px" reads as 12.9 and gives 12. "- 5" gives 0 because the blank parts the sign from the
    // digit. Values beyond 32 bits stop at the limit and do not wrap, so 99999999999 gives
    // 2147483647.
    const NumberReadCase cases[] = {
        {"True", 0, false},
        {"2", 2, true},
        {"-1", -1, true},
        {"12.9px", 12, true},
        {"0.4", 0, false},
        {"007", 7, true},
        {"-0", 0, false},
        {"0,0,0", 0, false},
        {"1,2", 1, true},
        {"1e3", 1000, true},
        {"+5", 5, true},
        {" 5", 5, true},
        {"- 5", 0, false},
        {"1234567890", 1234567890, true},
        {"99999999999", std::numeric_limits<std::int32_t>::max(), true},
        {"-99999999999", std::numeric_limits<std::int32_t>::min(), true},
    };
    PrefContainer store(QStringLiteral("Prefs"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        store.PutString(QStringLiteral("Value"), QString::fromUtf8(c.text));
        EXPECT_EQ(store.GetInteger(QStringLiteral("Value")), c.integer);
        EXPECT_EQ(store.GetBoolean(QStringLiteral("Value")), c.flag);
    }
}

TEST(PrefContainer, colourComponentsClampAndMissingOnesAreZero)
{
    // Each component is read as a number and then held to 0..255: "300,-5,12.9" gives 255, 0 and
    // 12. In "99999999999,1" the first is held at 255, the second is 1 and the missing third is 0.
    const std::pair<const char*, QColor> cases[] = {
        {"253,227,192", QColor(253, 227, 192)},
        {"300,-5,12.9", QColor(255, 0, 12)},
        {"99999999999,1", QColor(255, 1, 0)},
        {"red", QColor(0, 0, 0)},
    };
    PrefContainer store(QStringLiteral("Prefs"));
    for (const auto& [text, colour] : cases) {
        store.PutString(QStringLiteral("Colour"), QString::fromUtf8(text));
        EXPECT_EQ(store.GetColor(QStringLiteral("Colour")), colour) << text;
    }
}

TEST(PrefContainer, datesCarryComponentsOutOfRangeIntoTheirNeighbours)
{
    // Parts out of range roll over. In "2024,2,30,25,0,0" February has 29 days, so day 30 is 1
    // March, and hour 25 moves on to 01:00 on 2 March. In "2024,5" the missing day counts as 0,
    // the day before 1 May, hence 30 April.
    const std::pair<const char*, QDateTime> cases[] = {
        {"2026,3,7,9,5,0", QDateTime(QDate(2026, 3, 7), QTime(9, 5, 0))},
        {"2024,2,30,25,0,0", QDateTime(QDate(2024, 3, 2), QTime(1, 0, 0))},
        {"2024,13,1,0,0,61", QDateTime(QDate(2025, 1, 1), QTime(0, 1, 1))},
        {"2024,5", QDateTime(QDate(2024, 4, 30), QTime(0, 0, 0))},
    };
    PrefContainer store(QStringLiteral("Prefs"));
    for (const auto& [text, date] : cases) {
        store.PutString(QStringLiteral("Date"), QString::fromUtf8(text));
        EXPECT_EQ(store.GetDate(QStringLiteral("Date")), date) << text;
    }
    // QDate has no year 0, so GetDate has to turn it into a valid date and PutDate has to turn
    // that date back into 0.
    store.PutString(QStringLiteral("Date"), QStringLiteral("0,6,1,0,0,0"));
    EXPECT_TRUE(store.GetDate(QStringLiteral("Date")).isValid());
    store.PutDate(QStringLiteral("Again"), store.GetDate(QStringLiteral("Date")));
    EXPECT_EQ(store.Get(QStringLiteral("Again")), QStringLiteral("0,6,1,0,0,0"));
}

TEST(PrefContainer, nilFolderItemIsANilObjectFailure)
{
    PrefContainer store(QStringLiteral("Prefs"));
    EXPECT_THROW(store.PutFolderItem(QStringLiteral("Folder"), FolderItem()), RuntimeException);
    store.PutFolderItem(QStringLiteral("Folder"), FolderItem(QStringLiteral("/tmp/a b")));
    EXPECT_EQ(store.GetFolderItem(QStringLiteral("Folder")), FolderItem(QStringLiteral("/tmp/a b")));
}

TEST(PrefContainer, deletingClosesTheGapAndKeepsLookupsRight)
{
    OpenStore store(QStringLiteral("Prefs"));
    for (const char* name : {"First", "Second", "Third"})
        store.PutString(QString::fromUtf8(name), QString::fromUtf8(name).toLower());
    store.DeleteNth(-1);
    store.DeleteNth(store.NumPrefs());
    EXPECT_EQ(store.NumPrefs(), 3);
    EXPECT_EQ(store.GetNthName(3), QString());

    // Removing index 1 moves Third from 2 to 1, and its lookup has to follow. The next new name
    // then gets index 2; a stale lookup would reach the wrong entry.
    store.Delete(QStringLiteral("second"));
    EXPECT_EQ(store.FindPrefIndex(QStringLiteral("THIRD")), 1);
    EXPECT_EQ(store.Get(QStringLiteral("Third")), QStringLiteral("third"));
    store.PutString(QStringLiteral("Fourth"), QStringLiteral("fourth"));
    EXPECT_EQ(store.FindPrefIndex(QStringLiteral("fourth")), 2);
    store.Clear();
    EXPECT_FALSE(store.Exists(QStringLiteral("First")));
}

TEST(PrefContainer, escapingReplacesPercentEqualsAndControlsOnly)
{
    // A blank is escaped too, as %20. Read splits a line at the first = and trims both sides, so
    // an unescaped = in a name, or blanks at the ends of a value, would be lost. Accented letters
    // stay as they are.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("100%"), QStringLiteral("100%25")},
        {QStringLiteral("a = b"), QStringLiteral("a%20%3D%20b")},
        {QStringLiteral("tab\there"), QStringLiteral("tab%09here")},
        {QStringLiteral("two\r\nlines"), QStringLiteral("two%0D%0Alines")},
        {QString(QChar(0)) + QChar(127), QStringLiteral("%00%7F")},
        {QStringLiteral("Caf\u00e9 \u00a9 <Page>."), QStringLiteral("Caf\u00e9%20\u00a9%20<Page>.")},
    };
    OpenStore store(QStringLiteral("Prefs"));
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(store.EncodeString(text), escaped) << text.toStdString();
        EXPECT_EQ(store.DecodeString(escaped), text) << text.toStdString();
    }
}

TEST(PrefContainer, unescapingResumesAfterEachEscape)
{
    // Decoded text is not decoded again: in "%2541" the %25 becomes % and the 41 stays, giving
    // "%41" and not "A". A % without two hex digits after it stays as written, and so does what
    // looks like an escape starting within its next two characters: "%4%41" does not become "%4A".
    const std::pair<const char*, const char*> cases[] = {
        {"%2541", "%41"}, {"%41%6a", "Aj"}, {"100%", "100%"},   {"%4", "%4"},
        {"%G1x", "%G1x"}, {"%%41", "%%41"}, {"%4%41", "%4%41"},
    };
    OpenStore store(QStringLiteral("Prefs"));
    for (const auto& [escaped, text] : cases)
        EXPECT_EQ(store.DecodeString(QString::fromUtf8(escaped)), QString::fromUtf8(text)) << escaped;
}

TEST_F(PrefFile, firstWriteMakesTheProgramFolderAndWritesGoldenLines)
{
    PrefContainer store(QStringLiteral("Prefs"));
    store.PutInteger(QStringLiteral("SplitterPos"), 227);
    store.PutString(QStringLiteral("winSettings"), QStringLiteral("-1:-1:780:525"));
    store.PutString(QStringLiteral("Zoom"), QStringLiteral("100%"));
    store.PutString(QStringLiteral("lastRef"), QString());
    store.PutString(QStringLiteral("DBottomLabel"), QStringLiteral("(MORE)"));
    store.Put(QStringLiteral("WinSettings"), QStringLiteral("0:0:800:600"));
    store.Write();

    // Nothing here named the file beforehand: Write works out the place, makes the folder and
    // records the path in PreferenceFile.
    EXPECT_EQ(Methods::PreferenceFile, FolderItem(prefsPath()));
    EXPECT_EQ(contents(prefsPath()), QByteArray("SplitterPos = 227\n"
                                                "winSettings = 0:0:800:600\n"
                                                "Zoom = 100%25\n"
                                                "lastRef = \n"
                                                "DBottomLabel = (MORE)\n"));
}

// Start-up names the file in the program's folder before that folder exists.
TEST_F(PrefFile, aWriteMakesTheProgramFolderStartUpAlreadyNamed)
{
    Methods::PreferenceFile = FolderItem(prefsPath());
    PrefContainer store(QStringLiteral("Prefs"));
    store.PutInteger(QStringLiteral("SplitterPos"), 227);
    store.Write();
    EXPECT_EQ(contents(prefsPath()), QByteArray("SplitterPos = 227\n"));
}

TEST_F(PrefFile, awkwardNamesAndValuesSurviveARoundTrip)
{
    // The entries aim at the ways a line could be misread: an = inside a name, blanks or a
    // no-break space at the ends that trimming would take, line breaks that would split the entry,
    // escapes in the raw text, and names starting with # or ;, whose lines must not pass for
    // comments.
    const std::pair<QString, QString> entries[] = {
        {QStringLiteral("Zoom"), QStringLiteral("100%")},
        {QStringLiteral("a = b"), QStringLiteral("b = c")},
        {QStringLiteral("Spaces"), QStringLiteral("  both ends  ")},
        {QStringLiteral("Tabs\t"), QStringLiteral("\tcolumn\t")},
        {QStringLiteral("Lines"), QStringLiteral("one\rtwo\nthree\r\n")},
        {QStringLiteral("Letters"),
         QStringLiteral("\u00a0Gr\u00fc\u00dfe \u00ac\u00a9 \u65e5\u672c \U0001F3AC\u00a0")},
        {QStringLiteral("Escapes"), QStringLiteral("%2541 %%")},
        {QStringLiteral("Empty"), QString()},
        {QStringLiteral("#NotAComment"), QStringLiteral(";value")},
        {QStringLiteral(";NorThis"), QStringLiteral("#value")},
    };
    PrefContainer written(QStringLiteral("Prefs"));
    for (const auto& [name, value] : entries)
        written.PutString(name, value);
    written.Write();

    PrefContainer read(QStringLiteral("Prefs"));
    read.Read();
    for (const auto& [name, value] : entries) {
        // Asked separately because GetString also gives an empty string for a name that was lost.
        EXPECT_TRUE(read.Exists(name)) << name.toStdString();
        EXPECT_EQ(read.GetString(name), value) << name.toStdString();
    }
}

TEST_F(PrefFile, readingLaysTheFileOverTheDefaultsAndSkipsWhatIsNotALine)
{
    // Blank lines, comments and the line without = are skipped. "a = b = c" splits at the first =,
    // so the value is "b = c". The lower-case zoom changes the default Zoom, the second EXTRA
    // beats the first, and "Cleared =" replaces its default with an empty text.
    put(prefsPath(), "\n"
                     "   \t \n"
                     "; a comment\n"
                     "  # another = comment\n"
                     "no separator here\n"
                     "  zoom   =   50%25  \r\n"
                     "a = b = c\n"
                     "Extra = 1\n"
                     "EXTRA = 2\n"
                     "Cleared =\n"
                     "= nameless\n"
                     "Hex = %4a%4A\n");
    Methods::PreferenceFile = FolderItem(prefsPath());
    OpenStore store(QStringLiteral("Prefs"));
    store.PutString(QStringLiteral("Zoom"), QStringLiteral("100%"));
    store.PutString(QStringLiteral("Cleared"), QStringLiteral("default"));
    store.Read();

    const std::pair<const char*, const char*> expected[] = {
        {"Zoom", "50%"}, {"Cleared", ""}, {"a", "b = c"}, {"Extra", "2"}, {"", "nameless"}, {"Hex", "JJ"},
    };
    // Must stop the test on a mismatch, since the loop runs to NumPrefs() and indexes expected.
    // The order is the defaults first, then new names as the file brings them.
    ASSERT_EQ(store.NumPrefs(), std::size(expected));
    for (int i = 0; i < store.NumPrefs(); ++i) {
        EXPECT_EQ(store.GetNthName(i), QString::fromUtf8(expected[i].first));
        EXPECT_EQ(store.Get(store.GetNthName(i)), QString::fromUtf8(expected[i].second));
    }
}

TEST_F(PrefFile, missingFileOrEmptyFileNameChangesNothing)
{
    PrefContainer store(QStringLiteral("Prefs"));
    store.PutString(QStringLiteral("Zoom"), QStringLiteral("100%"));
    Methods::PreferenceFile = FolderItem(prefsPath());
    store.Read();
    EXPECT_EQ(store.GetString(QStringLiteral("Zoom")), QStringLiteral("100%"));

    put(prefsPath(), "Zoom = 50%25\n");
    // An empty name turns both Read and Write into no-ops, although PreferenceFile still points at
    // an existing file.
    store.SetPrefFileName(QString());
    store.Read();
    store.Write();
    EXPECT_EQ(store.GetString(QStringLiteral("Zoom")), QStringLiteral("100%"));
    EXPECT_EQ(contents(prefsPath()), QByteArray("Zoom = 50%25\n"));
}

TEST_F(PrefFile, anEmptyStoreWritesAnEmptyFile)
{
    put(prefsPath(), "Old = 1\n");
    PrefContainer(QStringLiteral("Prefs")).Write();
    EXPECT_EQ(contents(prefsPath()), QByteArray());
}

// Fails while the lines are being made, after the file's place is known.
class FailingStore : public PrefContainer
{
public:
    using PrefContainer::PrefContainer;

protected:
    // Index 0 is encoded normally and index 1 throws, so the failure comes when one line is
    // already made. The old file must survive whole, with no partly written file beside it.
    QString EncodePreference(std::int32_t index) const override
    {
        if (index == 1)
            throw RuntimeException::io(QStringLiteral("disk full"));
        return PrefContainer::EncodePreference(index);
    }
};

TEST_F(PrefFile, aFailedWriteKeepsTheOldFileAndCarriesItsTrail)
{
    put(prefsPath(), "Zoom = 100%25\n");
    Methods::PreferenceFile = FolderItem(prefsPath());
    FailingStore store(QStringLiteral("Prefs"));
    store.PutString(QStringLiteral("Zoom"), QStringLiteral("50%"));
    store.PutString(QStringLiteral("Second"), QStringLiteral("x"));

    EXPECT_EQ(failureMessage([&] { store.Write(); }), QStringLiteral("disk full\rPrefContainer.Write"));
    EXPECT_EQ(contents(prefsPath()), QByteArray("Zoom = 100%25\n"));
    EXPECT_EQ(QDir(QFileInfo(prefsPath()).absolutePath()).entryList(QDir::Files),
              QStringList{QStringLiteral("Prefs.dat")});
}

TEST_F(PrefFile, aProgramFolderThatCannotBeMadeIsAFailureNotASilentLoss)
{
    put(mPreferences + QStringLiteral("/Storyloom 3.0"), "a file where the folder belongs");
    PrefContainer store(QStringLiteral("Prefs"));
    store.PutString(QStringLiteral("Zoom"), QStringLiteral("100%"));
    EXPECT_TRUE(failureMessage([&] { store.Write(); }).endsWith(QStringLiteral("\rPrefContainer.Write")));
    // A place that could not be made must not be recorded as the preferences file.
    EXPECT_TRUE(Methods::PreferenceFile.isNull());
}

TEST_F(PrefFile, withoutAPreferencesFolderTheFileLiesBesideTheApplication)
{
    // With no preferences folder the file goes straight into MacApplicationFolder, without the
    // program folder in between.
    SpecialFolder::setOverride(SpecialFolder::Kind::Preferences, QString());
    const QString applicationFolder = TestEnvironment::makeFolder(QStringLiteral("application"));
    Methods::MacApplicationFolder = FolderItem(applicationFolder);
    PrefContainer store(QStringLiteral("Prefs"));
    store.PutString(QStringLiteral("Zoom"), QStringLiteral("100%"));
    store.Write();
    EXPECT_EQ(contents(applicationFolder + QStringLiteral("/Prefs.dat")), QByteArray("Zoom = 100%25\n"));

    // The same store wrote its file just before, so Write has to look at MacApplicationFolder anew
    // each time and fail when that is null too.
    Methods::MacApplicationFolder = FolderItem();
    EXPECT_TRUE(failureMessage([&] { store.Write(); }).endsWith(QStringLiteral("\rPrefContainer.Write")));

    // A folder nobody may create files in, not even the administrator.
    Methods::MacApplicationFolder = FolderItem(QStringLiteral("/proc"));
    EXPECT_TRUE(failureMessage([&] { store.Write(); }).endsWith(QStringLiteral("\rPrefContainer.Write")));
}

} // namespace

TEST_F(PrefFile, aFullDiskKeepsTheOldFileAndSaysSo)
{
    put(prefsPath(), "Zoom = 100%25\n");
    Methods::PreferenceFile = FolderItem(prefsPath());
    PrefContainer store(QStringLiteral("Prefs"));
    store.PutString(QStringLiteral("Zoom"), QStringLiteral("50%"));
    // The lambda keeps the limit alive for the Write alone, so the checks below read the file
    // without it.
    const QString failure = [&] {
        const FileSizeLimit limit(4);
        return failureMessage([&] { store.Write(); });
    }();
    EXPECT_EQ(failure, QStringLiteral("Cannot write ") + prefsPath() + QStringLiteral(": ") +
                           FileSizeLimit::reason() + QStringLiteral("\rPrefContainer.Write"));
    EXPECT_EQ(contents(prefsPath()), QByteArray("Zoom = 100%25\n"));
}

TEST_F(PrefFile, aLineCutShortOrAValueOfTheWrongKindLeavesTheDefault)
{
    // A number is expected for SplitterPos, so "tall" is refused and 227 stays; "1,2" passes for a
    // colour although a component is missing. Title holds text and takes 12. The last line has no
    // line end, so its empty value counts as cut short and 1.13 stays.
    put(prefsPath(), "SplitterPos = tall\n"
                     "HighlightColor = 1,2\n"
                     "Tip# = 7\n"
                     "Title = 12\n"
                     "SlugRM = ");
    Methods::PreferenceFile = FolderItem(prefsPath());
    PrefContainer store(QStringLiteral("Prefs"));
    store.PutInteger(QStringLiteral("SplitterPos"), 227);
    store.PutColor(QStringLiteral("HighlightColor"), QColor(253, 227, 192));
    store.PutInteger(QStringLiteral("Tip#"), 0);
    store.PutString(QStringLiteral("Title"), QStringLiteral("Untitled"));
    store.PutDouble(QStringLiteral("SlugRM"), 1.13);
    store.Read();
    EXPECT_EQ(store.GetString(QStringLiteral("SplitterPos")), QStringLiteral("227"));
    EXPECT_EQ(store.GetString(QStringLiteral("HighlightColor")), QStringLiteral("1,2"));
    EXPECT_EQ(store.GetString(QStringLiteral("Tip#")), QStringLiteral("7"));
    EXPECT_EQ(store.GetString(QStringLiteral("Title")), QStringLiteral("12"));
    EXPECT_EQ(store.GetDouble(QStringLiteral("SlugRM")), 1.13);
    EXPECT_TRUE(store.setAsideFile().isEmpty());
}

TEST_F(PrefFile, aFileThatIsNotAPreferenceFileIsSetAsideAndTheDefaultsStand)
{
    // The first line alone would read well, but a line of 2 << 20 = 2097152 bytes makes Read
    // reject the file as a whole.
    const QByteArray huge = QByteArray("Zoom = 50%25\n") + QByteArray(2 << 20, 'x') + '\n';
    // The literal is split after \x7f because the E that follows is a hex digit and would be taken
    // into the escape.
    const QByteArray cases[] = {huge, "\x7f"
                                      "ELF\x02\x01\n\x00\x00garbage\nmore garbage\nZoom = 50%25\n"};
    for (const QByteArray& damaged : cases) {
        // Clears the set-aside file of the previous round, which would otherwise force the name
        // Prefs (damaged 2).dat.
        QDir(QFileInfo(prefsPath()).absolutePath()).removeRecursively();
        put(prefsPath(), damaged);
        Methods::PreferenceFile = FolderItem(prefsPath());
        PrefContainer store(QStringLiteral("Prefs"));
        store.PutString(QStringLiteral("Zoom"), QStringLiteral("100%"));
        store.Read();
        EXPECT_EQ(store.GetString(QStringLiteral("Zoom")), QStringLiteral("100%"));
        EXPECT_EQ(store.setAsideFile(), QStringLiteral("Prefs (damaged).dat"));
        // Moved, not copied: the old path is free for the next Write, and the bytes are kept
        // unchanged under the new name.
        EXPECT_FALSE(QFileInfo::exists(prefsPath()));
        EXPECT_EQ(contents(QFileInfo(prefsPath()).absolutePath() + QStringLiteral("/Prefs (damaged).dat")),
                  damaged);
    }
    // A second damaged file never replaces the first one set aside.
    put(prefsPath(), "junk\n");
    PrefContainer store(QStringLiteral("Prefs"));
    store.Read();
    EXPECT_EQ(store.setAsideFile(), QStringLiteral("Prefs (damaged 2).dat"));
}
