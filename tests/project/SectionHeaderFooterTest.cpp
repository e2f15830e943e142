/*
 * Checks the section of 41 header and footer values, from its text form to the preferences and the
 * script field's page settings and back again. setHFData applies a section and getHFData builds
 * one, so most tests compare the two or look at single positions. The sample gives neighbouring
 * numbers different values, which lets a value read from the wrong position show up. The reference
 * field is a special case: it follows only a few header values, and only while it shows a script.
 */
#include "SectionsFixture.h"

#include "project/MethodsSections.h"
#include "support/FailureMessage.h"

#include <QFile>

namespace {

const QString tab(QChar(9));

// A section of the 41 values given, each followed by its Tab.
QString section(const QStringList& values)
{
    // Joining puts Tabs between the values only, so the last one needs its own.
    return values.join(tab) + tab;
}

// Texts, styles, sizes 13 to 18, margins 19 to 30, alignments, shown flags, first-page flags, first page.
QStringList sampleValues()
{
    QStringList values{"Outline <Page>", "", "Script\rhead", "foot", "Notes", "", "", "", "", "", "", ""};
    // Position 13 holds 10 and position 18 holds 15. The script header size is at position 15 and
    // is therefore 12.
    for (int size = 13; size <= 18; ++size)
        values << QString::number(size - 3);
    // Positions 19 to 30 hold 59 to 70. The script's four margins are at positions 23 to 26, so
    // they are 63 to 66.
    for (int margin = 19; margin <= 30; ++margin)
        values << QString::number(margin + 40);
    values << "1"
           << "2";
    // Eight flags at positions 33 to 40, then the first page number 3 at position 41.
    values << "0"
           << "1"
           << "1"
           << "0"
           << "1"
           << "1"
           << "1"
           << "0"
           << "3";
    return values;
}

using SectionHeaderFooter = SectionsFixture;

TEST_F(SectionHeaderFooter, aSectionAppliedAndBuiltAgainComesBackValueForValue)
{
    const QString sample = section(sampleValues());
    Methods::setHFData(sample);
    const QString built = Methods::getHFData();
    EXPECT_EQ(built, sample);
    EXPECT_EQ(built.count(tab), 41);
    EXPECT_TRUE(Methods::getHFData().endsWith(tab));
}

TEST_F(SectionHeaderFooter, theScriptFieldTakesTheScriptValuesEachFromItsOwnPosition)
{
    Methods::setHFData(section(sampleValues()));
    const CanvasField& field = script();
    const FieldPageSettings& page = field.pageSettings();
    EXPECT_EQ(page.Header, QStringLiteral("Script\rhead"));
    EXPECT_EQ(page.Footer, QStringLiteral("foot"));
    EXPECT_EQ(page.HFontSize, 12);
    EXPECT_EQ(page.FFontSize, 13);
    EXPECT_EQ(page.HLM, 63);
    EXPECT_EQ(page.FLM, 64);
    EXPECT_EQ(page.HRM, 65);
    EXPECT_EQ(page.FRM, 66);
    EXPECT_EQ(page.HAlignment, 1);
    EXPECT_EQ(page.FAlignment, 2);
    EXPECT_TRUE(page.ShowHeader);
    EXPECT_FALSE(page.ShowFooter);
    EXPECT_TRUE(page.HOnFirstPage);
    EXPECT_FALSE(page.FOnFirstPage);
    EXPECT_EQ(page.HFirstPage, 3);
    EXPECT_EQ(prefs().GetString(QStringLiteral("OutlineHeader")), QStringLiteral("Outline <Page>"));
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("NotesFRM")), 70);
    // The script header's alignment is not stored under this preference name, though the field has
    // it.
    EXPECT_FALSE(prefs().Exists(QStringLiteral("ScriptHAlignment")));
}

TEST_F(SectionHeaderFooter, anEmptySectionStoresEmptyTextsZerosAndOff)
{
    Methods::setHFData(QString());
    // Twelve empty texts, twenty zeros for six sizes, twelve margins and two alignments, eight
    // flags that are off and a first page of 0 add up to 41.
    EXPECT_EQ(Methods::getHFData(), section(QStringList(12, QString()) + QStringList(20, "0") +
                                            QStringList(8, "0") + QStringList{"0"}));
    const CanvasField& field = script();
    const FieldPageSettings& page = field.pageSettings();
    EXPECT_EQ(page.Header, QString());
    EXPECT_EQ(page.Footer, QString());
    EXPECT_EQ(page.HFontSize, 0);
    EXPECT_EQ(page.HLM + page.FLM + page.HRM + page.FRM, 0);
    EXPECT_EQ(page.HAlignment, 0);
    EXPECT_FALSE(page.ShowHeader);
    EXPECT_FALSE(page.ShowFooter);
}

// One input with the text expected back where it is read as a flag and where it is read as a
// number.
struct ValueCase
{
    const char* value;
    const char* flagBuilt;
    const char* integerBuilt;
};

TEST_F(SectionHeaderFooter, flagsAndNumbersAreReadByTheirLeadingInteger)
{
    // Reading stops at the first character that is no digit, so "1.5" gives 1 and "0.5" gives 0,
    // which also leaves the flag off. Any integer other than 0, even -1, turns a flag on and is
    // written back as "1".
    const ValueCase cases[] = {{"2", "1", "2"},   {"-1", "1", "-1"},  {"0", "0", "0"},   {"", "0", "0"},
                               {"abc", "0", "0"}, {"012", "1", "12"}, {"1.5", "1", "1"}, {"0.5", "0", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        QStringList values = sampleValues();
        // Indexes count from 0, so index 14 is position 15.
        values[14] = QLatin1String(c.value); // script header size
        values[30] = QLatin1String(c.value); // script header alignment
        values[34] = QLatin1String(c.value); // script header shown
        Methods::setHFData(section(values));
        const QStringList built = Methods::getHFData().split(tab);
        EXPECT_EQ(built[14], QLatin1String(c.integerBuilt));
        EXPECT_EQ(built[30], QLatin1String(c.integerBuilt));
        EXPECT_EQ(built[34], QLatin1String(c.flagBuilt));
    }
}

// The first page number is typed in three digits at most, and every page number is counted from it: a
// number no one could type (one that made the header's page numbers overflow) reads as no number.
TEST_F(SectionHeaderFooter, aFirstPageNumberNoOneCouldTypeReadsAsNone)
{
    QFile reproducer(QStringLiteral(STORYLOOM_TEST_DATA "/header-footer-first-page-2147483647.txt"));
    ASSERT_TRUE(reproducer.open(QIODevice::ReadOnly));
    const QString stored = QString::fromUtf8(reproducer.readAll());
    // Three digits is the limit: 999 is kept and 1000 becomes 0. A leading zero is allowed, so
    // "012" gives 12, while a negative number gives 0.
    const std::pair<QString, int> cases[] = {{QStringLiteral("999"), 999}, {QStringLiteral("012"), 12},
                                             {QStringLiteral(""), 0},      {QStringLiteral("1000"), 0},
                                             {QStringLiteral("-1"), 0},    {stored.split(tab).value(40), 0}};
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value.toStdString());
        QStringList values = sampleValues();
        values[40] = value;
        Methods::setHFData(section(values));
        EXPECT_EQ(Methods::getHFData().split(tab).value(40), QString::number(expected));
        EXPECT_EQ(script().pageSettings().HFirstPage, expected);
    }
}

TEST_F(SectionHeaderFooter, aShortSectionKeepsItsTextsAndLaterValuesAreIgnored)
{
    // Only the twelve texts are given; the other 29 values come back as 0, which makes 41 again.
    QStringList values = sampleValues().mid(0, 12);
    Methods::setHFData(section(values));
    EXPECT_EQ(Methods::getHFData(), section(values + QStringList(29, "0")));

    // Here two values follow the 41st, and neither comes back.
    Methods::setHFData(section(sampleValues() + QStringList{"99", "98"}));
    EXPECT_EQ(Methods::getHFData(), section(sampleValues()));
}

TEST_F(SectionHeaderFooter, theReferenceScriptTakesOnlyTheHeaderPlacesWhileItShowsAScript)
{
    CanvasField& reference = *window->referencePanel().RefSceneField;
    FieldPageSettings& page = reference.pageSettings();
    // Each preset differs from the script value in the sample, so a setting that is taken over can
    // be told from one that is left alone.
    page.ShowHeader = false;
    page.HFirstPage = 0;
    page.ShowFooter = true;
    page.HLM = 5;
    Methods::setHFData(section(sampleValues()));
    EXPECT_FALSE(page.ShowHeader) << "the reference panel shows an outline";

    // The same section is applied again, and now the header's shown flag, its first-page flag and
    // the first page number are taken over.
    window->referencePanel().RefScriptView = true;
    Methods::setHFData(section(sampleValues()));
    EXPECT_TRUE(page.ShowHeader);
    EXPECT_TRUE(page.HOnFirstPage);
    EXPECT_EQ(page.HFirstPage, 3);
    // The section turns the script footer off and sets the header margin to 63, but the reference
    // field keeps its own values for both.
    EXPECT_TRUE(page.ShowFooter);
    EXPECT_EQ(page.HLM, 5);
}

TEST_F(SectionHeaderFooter, aFailureOfTheApplierCarriesItsTrailText)
{
    // Taking the script field away makes the applier fail. The pointer is put back before the
    // check, so the window is whole again for teardown.
    CanvasField* const field = std::exchange(window->scriptPage().ScriptField, nullptr);
    const QString trail = failureMessage([] { Methods::setHFData(QString()); });
    window->scriptPage().ScriptField = field;
    EXPECT_TRUE(trail.endsWith(QStringLiteral("\rMethods.setdata"))) << trail.toStdString();
}

} // namespace
