/*
 * Checks the auto-complete section of a project: six word lists, two separators and a colour, each
 * ended by a Tab, with a NUL after every list entry. The tests build the section from the globals
 * with getACData, apply one with setAC, and compare both directions. Since those globals are
 * shared by the whole process, setup empties the lists and resets the separators and colour before
 * each test.
 */
#include "SectionsFixture.h"

#include "editor/CanvasFieldGlobalsEditor.h"
#include "project/MethodsSections.h"

namespace {

const QString tab(QChar(9));
const QString nul(QChar(0));

class SectionAutoComplete : public SectionsFixture
{
protected:
    void SetUp() override
    {
        SectionsFixture::SetUp();
        using namespace CanvasFieldGlobals;
        for (QStringList* list :
             {&ACCharacters, &ACExtensions, &ACIntros, &ACLocations, &ACTimes, &ACTransitions})
            list->clear();
        ACIntroSeparator = QStringLiteral(". ");
        ACTimeSeparator = QStringLiteral(" - ");
        ACColor = QColor(128, 128, 128);
    }
};

TEST_F(SectionAutoComplete, theWorkedSampleAndItsWayBack)
{
    CanvasFieldGlobals::ACCharacters = {QStringLiteral("A"), QStringLiteral("B")};
    // Only the first list has entries, so its Tab is followed by five more for the empty lists.
    // The separators and the colour bring the count to nine Tabs.
    const QString sample = "A" + nul + "B" + nul + tab + tab + tab + tab + tab + tab + ". " + tab + " - " +
                           tab + "128128128" + tab;
    EXPECT_EQ(Methods::getACData(), sample);

    CanvasFieldGlobals::ACCharacters.clear();
    // A leftover entry in a list that the sample leaves empty shows whether applying clears it.
    CanvasFieldGlobals::ACTimes = {QStringLiteral("NIGHT")};
    Methods::setAC(sample);
    EXPECT_EQ(CanvasFieldGlobals::ACCharacters, (QStringList{"A", "B"}));
    EXPECT_TRUE(CanvasFieldGlobals::ACTimes.isEmpty()) << "applying replaces the lists";
    EXPECT_EQ(Methods::getACData(), sample);
}

struct ListCase
{
    QString field;
    QStringList entries;
};

TEST_F(SectionAutoComplete, entriesAreThePartsBeforeTheLastNul)
{
    // A NUL ends an entry, so text after the last one is dropped: in the third case "B" has no NUL
    // and only "A" remains. Empty and repeated entries are kept.
    const ListCase cases[] = {
        {QString(), {}},
        {nul, {""}},
        {"A" + nul + "B", {"A"}},
        {"A" + nul + nul + "C" + nul, {"A", "", "C"}},
        {"A" + nul + "A" + nul, {"A", "A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries.join(QLatin1Char('|')).toStdString());
        // Three Tabs pass over characters, extensions and intros, which puts the field in the
        // fourth list, the locations.
        Methods::setAC(tab + tab + tab + c.field + tab);
        EXPECT_EQ(CanvasFieldGlobals::ACLocations, c.entries);
        EXPECT_TRUE(CanvasFieldGlobals::ACCharacters.isEmpty());
    }
}

TEST_F(SectionAutoComplete, entriesThatWouldBreakTheSectionAreMendedAsTheyAreWritten)
{
    // A NUL inside an entry is removed and a Tab becomes a space; otherwise either would split the
    // entry or shift the fields behind it.
    CanvasFieldGlobals::ACCharacters = {"BOB" + nul + "BY", "ANN\tMARIE", QString()};
    CanvasFieldGlobals::ACIntroSeparator = QStringLiteral("\t<<");
    CanvasFieldGlobals::ACTimeSeparator = QStringLiteral(">>");
    const QString built = Methods::getACData();
    EXPECT_EQ(built.count(tab), 9);
    // The space added after the first separator keeps "<<", Tab and ">>" from meeting, and it
    // comes back as part of that separator.
    EXPECT_FALSE(built.contains(QStringLiteral("<<\t>>")));
    Methods::setAC(built);
    EXPECT_EQ(CanvasFieldGlobals::ACCharacters, (QStringList{"BOBBY", "ANN MARIE", ""}));
    EXPECT_EQ(CanvasFieldGlobals::ACIntroSeparator, QStringLiteral(" << "));
    EXPECT_EQ(CanvasFieldGlobals::ACTimeSeparator, QStringLiteral(">>"));
}

TEST_F(SectionAutoComplete, theColourReachesGlobalAndPreferenceAndOnlyNineDigitsAreAColour)
{
    // Each colour channel takes three digits, so 010020030 is red 10, green 20, blue 30.
    Methods::setAC(tab + tab + tab + tab + tab + tab + "." + tab + "-" + tab + "010020030" + tab);
    EXPECT_EQ(CanvasFieldGlobals::ACColor, QColor(10, 20, 30));
    EXPECT_EQ(prefs().GetColor(QStringLiteral("ACColor")), QColor(10, 20, 30));

    // The preference now differs from the global, which shows which of the two is read and, below,
    // that a rejected colour changes neither.
    prefs().PutColor(QStringLiteral("ACColor"), QColor(1, 2, 3));
    EXPECT_TRUE(Methods::getACData().endsWith(QStringLiteral("010020030\t")))
        << "built from the global alone";

    for (const char* colour : {"", "12345678", "abcdefghi", "1234567890"}) {
        SCOPED_TRACE(colour);
        Methods::setAC(QString(8, QChar(9)) + QLatin1String(colour) + tab);
        EXPECT_EQ(CanvasFieldGlobals::ACColor, QColor(10, 20, 30));
        EXPECT_EQ(prefs().GetColor(QStringLiteral("ACColor")), QColor(1, 2, 3));
    }
}

TEST_F(SectionAutoComplete, aSectionThatStopsAfterTheListsGivesEmptySeparators)
{
    // Setup gave both separators a value, so the empty results prove that missing fields overwrite
    // them.
    Methods::setAC("A" + nul + tab + tab + tab + tab + tab + tab);
    EXPECT_EQ(CanvasFieldGlobals::ACIntroSeparator, QString());
    EXPECT_EQ(CanvasFieldGlobals::ACTimeSeparator, QString());
    EXPECT_EQ(CanvasFieldGlobals::ACCharacters, QStringList{"A"});
}

} // namespace
