/*
 * Opens the auto-complete settings window on lists held in the CanvasFieldGlobals globals and
 * checks what it shows, what OK writes back and what Cancel leaves alone. A test fills the globals
 * and preferences before open(), because the window takes its contents from them. Clicks are
 * followed by settle() before results are read. Two tests need no window: they call the static
 * helpers fitColumn and savedRows with small tables of cases.
 */
#include "AutoCompleteFixture.h"

namespace {

using AutoCompleteLists = AutoCompleteFixture;

// The preferences that snapshot() reads, in a fixed order so that two snapshots can be compared
// position by position. A key left out here would escape the check after Cancel.
const QStringList acKeys{"ACSlug",      "ACTransition", "ACCharacter", "ACGuessCharacter", "ACExtension",
                         "ACSeparator", "ACWindow",     "ACColor",     "TitleACWindow",    "TitleAC"};

// A copy by value of the state that Cancel must not touch. The defaulted comparison goes through
// all members, so a member added later is compared without further code.
struct Snapshot
{
    std::array<QStringList, 6> lists;
    QString introSeparator, timeSeparator;
    QStringList prefValues;
    bool modified;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot()
{
    using namespace CanvasFieldGlobals;
    // Members are filled by position, so this order must follow the declaration. The empty braces
    // stand for prefValues, which the loop below fills.
    Snapshot s{{ACCharacters, ACExtensions, ACIntros, ACLocations, ACTimes, ACTransitions},
               ACIntroSeparator,
               ACTimeSeparator,
               {},
               Methods::ProjectModified};
    for (const QString& key : acKeys)
        s.prefValues << App::instance().prefs().GetString(key);
    return s;
}

} // namespace

TEST_F(AutoCompleteLists, loadsEveryEntryAsStoredAndSelectsRowZero)
{
    using namespace CanvasFieldGlobals;
    // Outer blanks, a null string, a blank-only entry and a duplicate: all five must show up as
    // rows, because loading neither trims nor drops anything. That happens only when rows are
    // saved.
    ACCharacters = {QStringLiteral("  bob "), QString(), QStringLiteral("   "), QStringLiteral("ANN"),
                    QStringLiteral("ANN")};
    ACTimes = {QStringLiteral("day")};
    ACIntroSeparator = QStringLiteral(". ");
    ACTimeSeparator = QStringLiteral(" - ");
    ACWindow& w = open();
    EXPECT_EQ(rows(*w.CharacterList), ACCharacters);
    EXPECT_EQ(w.CharacterList->ListIndex(), 0);
    EXPECT_EQ(w.CharacterField->Text(), QStringLiteral("  bob "));
    EXPECT_EQ(rows(*w.TimeList), QStringList{"day"});
    EXPECT_EQ(w.TimeField->Text(), QStringLiteral("day"));
    EXPECT_EQ(w.IntroSepField->Text(), QStringLiteral(". "));
    EXPECT_EQ(w.TimeSepField->Text(), QStringLiteral(" - "));
    // An empty list: no row, nothing remembered, its field empty and closed to typing.
    EXPECT_EQ(w.ExtensionList->ListCount(), 0);
    // List 1 is the extensions. The lists are numbered characters, extensions, intros, locations,
    // times, transitions, from 0 to 5.
    EXPECT_EQ(w.lastIndex(1), -1);
    EXPECT_TRUE(w.ExtensionField->Text().isEmpty());
    EXPECT_TRUE(w.ExtensionField->ReadOnly);
    EXPECT_EQ(w.ExtensionList->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Loading changes nothing of the project's lists.
    EXPECT_EQ(ACTimes, QStringList{"day"});
}

TEST_F(AutoCompleteLists, anEmptyListOnANewProjectTakesNoTypingThatOkWouldLose)
{
    // The character list has no entries, so there is no row that could take the text, and the
    // field has to refuse it.
    ACWindow& w = open();
    EXPECT_TRUE(w.CharacterField->ReadOnly);
    type(w.CharacterField, QStringLiteral("john"));
    EXPECT_TRUE(w.CharacterField->Text().isEmpty());
    // Add creates a row and selects it, which opens the field. The same keys now reach the row,
    // and "john" is kept as "JOHN".
    w.AddButton->click();
    settle();
    type(w.CharacterField, QStringLiteral("john"));
    EXPECT_EQ(rows(*w.CharacterList), QStringList{"JOHN"});
}

TEST_F(AutoCompleteLists, theColumnWidensOnlyForTextThatDoesNotFitBesideTheMargin)
{
    struct Case
    {
        int width;
        double text;
        int expectedWidth;
        bool bar;
    };
    // The margin is 20. A text of 557 needs 577 and just fits, 558 needs 578 and brings the bar,
    // and 557.2 is rounded up to 578 so that no fraction is cut off.
    const Case cases[] = {
        {577, 557, 577, false}, {577, 558, 578, true}, {577, 557.2, 578, true},
        {577, 0, 577, false},   {577, 900, 920, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ACWindow::ColumnFit fit = ACWindow::fitColumn(c.width, c.text);
        EXPECT_EQ(fit.width, c.expectedWidth);
        EXPECT_EQ(fit.bar, c.bar);
    }
}

TEST_F(AutoCompleteLists, aWideEntryWidensItsOwnListOnly)
{
    CanvasFieldGlobals::ACLocations = {QString(200, QLatin1Char('W'))};
    CanvasFieldGlobals::ACTimes = {QStringLiteral("DAY")};
    ACWindow& w = open();
    // The exact width depends on the font, so only "wider than 577" is checked here, while the
    // list with the short entry must stay at exactly 577 without a bar.
    EXPECT_GT(w.LocationList->columnWidth(0), 577);
    EXPECT_EQ(w.LocationList->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(w.TimeList->columnWidth(0), 577);
    EXPECT_EQ(w.TimeList->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(AutoCompleteLists, savedRowsAreTrimmedNonBlankAndInRowOrder)
{
    struct Case
    {
        QStringList rows;
        QStringList saved;
    };
    // Saving trims the ends and drops rows that are then empty, so four rows become NIGHT and DAY.
    // Duplicates, letter case and double blanks inside a text are kept.
    const Case cases[] = {
        {{"  NIGHT  ", "", "   ", "DAY"}, {"NIGHT", "DAY"}},
        {{"Day", "DAY", "Day"}, {"Day", "DAY", "Day"}},
        {{"MOMENTS  LATER"}, {"MOMENTS  LATER"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        Listbox list;
        for (const QString& row : c.rows)
            list.AddRow(row);
        EXPECT_EQ(ACWindow::savedRows(list), c.saved);
    }
}

TEST_F(AutoCompleteLists, okWritesTheListsInPlaceAndTheSeparatorsExactly)
{
    using namespace CanvasFieldGlobals;
    ACTimes = {QStringLiteral("  NIGHT  "), QStringLiteral("Day"), QStringLiteral("DAY")};
    ACTransitions = {QStringLiteral("CUT TO:")};
    const QStringList* times = &ACTimes;
    // Unlike rows, separators are not trimmed: an empty one stays empty and three blanks stay
    // three blanks.
    const std::pair<QString, QString> separators[] = {{"", " - "}, {"   ", ""}};
    // The second round opens on what the first one saved, so it also shows that saving already
    // trimmed rows again changes nothing.
    for (const auto& [intro, time] : separators) {
        ACWindow& w = open();
        w.IntroSepField->setText(intro, false);
        w.TimeSepField->setText(time, false);
        w.OKButton->click();
        settle();
        EXPECT_TRUE(gone());
        EXPECT_EQ(ACIntroSeparator, intro);
        EXPECT_EQ(ACTimeSeparator, time);
    }
    EXPECT_EQ(&ACTimes, times);
    EXPECT_EQ(ACTimes, (QStringList{"NIGHT", "Day", "DAY"}));
    EXPECT_EQ(ACTransitions, QStringList{"CUT TO:"});
    EXPECT_TRUE(Methods::ProjectModified);
}

TEST_F(AutoCompleteLists, okWithoutChangesStoresTheTenKeysAndMarksTheProject)
{
    // A key spelt in lower case is read, and its value replaced where it stands.
    prefs().Delete(QStringLiteral("ACSlug"));
    prefs().Put(QStringLiteral("acslug"), QStringLiteral("0"));
    ACWindow& w = open();
    // The "0" stored under the lower-case spelling must reach the checkbox, which shows that
    // lookup ignores case.
    EXPECT_FALSE(w.SlugCheckbox->isChecked());
    w.OKButton->click();
    settle();
    EXPECT_TRUE(Methods::ProjectModified);
    EXPECT_EQ(prefs().GetString(QStringLiteral("ACSlug")), QStringLiteral("0"));
    EXPECT_EQ(prefs().GetString(QStringLiteral("TitleAC")), QStringLiteral("1"));
    // One delete must leave nothing under this key. If OK had added a second spelling beside the
    // first, an entry would still be found.
    prefs().Delete(QStringLiteral("ACSlug"));
    EXPECT_FALSE(prefs().Exists(QStringLiteral("ACSlug")));
    EXPECT_EQ(prefs().GetString(QStringLiteral("ACColor")), QStringLiteral("128,128,128"));
    EXPECT_FALSE(CanvasFieldGlobals::ACSlug);
}

TEST_F(AutoCompleteLists, cancelAfterEditsLeavesEverythingAsItWas)
{
    using namespace CanvasFieldGlobals;
    ACCharacters = {QStringLiteral("ANN"), QStringLiteral("BOB")};
    ACIntros = {QStringLiteral("INT")};
    // Taken after the lists are filled but before open(), so a change made by merely opening the
    // window would be noticed too.
    const Snapshot before = snapshot();
    ACWindow& w = open();
    type(w.CharacterField, QStringLiteral("X"));
    w.DeleteButton->click();
    // Page 2 holds the intros. Reset works on the page in front, so the page has to be changed
    // before the click.
    showTab(2);
    w.ResetButton->click();
    w.IntroSepField->setText(QStringLiteral("--"), false);
    // Page 6 comes after the six list pages and is where the checkbox and the colour are edited.
    showTab(6);
    w.SlugCheckbox->setChecked(!w.SlugCheckbox->isChecked());
    w.ResetColorButton->click();
    w.CancelButton->click();
    settle();
    EXPECT_TRUE(gone());
    EXPECT_EQ(snapshot(), before);
}
