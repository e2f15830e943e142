/*
 * Checks the text form of a PowerView structure and the section list built from it, without a
 * window. Text is read into a list, written back and compared, and rows are expanded through the
 * same handler that a click would reach. Start steps are not part of the text: they follow from
 * the section lengths, counted from step 1. The later tests look up section names by step, choose
 * the default structure from the preferences and check the built-in notes.
 */
#include "mainwindow/powerview/PowerViewStructure.h"
#include "app/PrefContainer.h"
#include "mainwindow/MethodsPowerView.h"
#include "platform/FolderItem.h"
#include "platform/Listbox.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString sep = Methods::sectionSeparator;

// A section list as the window has it, whose folders expand through the structure's own handler.
struct StructureList
{
    StructureList()
    {
        // Without this connection setExpanded would add no point rows, since the list itself knows
        // nothing of a section's points.
        QObject::connect(&list, &Listbox::ExpandRow,
                         [this](int row) { Methods::expandPVSection(list, row); });
    }
    QStringList column(int c) const
    {
        QStringList cells;
        for (int row = 0; row < list.ListCount(); ++row)
            cells << list.Cell(row, c);
        return cells;
    }
    Listbox list{nullptr, 8};
};

} // namespace

TEST(PowerViewStructure, theDefaultIsWrittenWholeAndReadsBackToTheSameRows)
{
    StructureList first;
    Methods::readPVStructure(first.list, Methods::defaultStructureText());
    const QString written = Methods::getPVStructure(first.list);
    const QStringList sections = written.split(sep);
    // Five sections each end in a separator, so the split gives a sixth, empty part.
    ASSERT_EQ(sections.size(), 6);
    EXPECT_TRUE(sections.last().isEmpty()) << "a separator follows Denouement";
    for (const QString& section : sections.first(5)) {
        const QString head = section.section(Methods::pointsMarker, 0, 0);
        EXPECT_TRUE(head.endsWith('\t')) << qPrintable(head.left(20));
        // Name, colour, length and description are each closed by a Tab, even where no points
        // follow.
        EXPECT_EQ(head.count('\t'), 4);
    }
    StructureList second;
    Methods::readPVStructure(second.list, written);
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(second.column(c), first.column(c)) << "column " << c;
    // Each start is the one before plus that section's length: 1, 12, 21 and 10 steps lead from 1
    // to 2, 14, 35 and 45.
    EXPECT_EQ(first.column(1), QStringList({"1", "2", "14", "35", "45"}));
    EXPECT_EQ(Methods::getPVStructure(second.list), written);
}

TEST(PowerViewStructure, emptyChunksAddNoSectionsAndOrdinalsStayConsecutive)
{
    StructureList s;
    // Separators at the front, doubled and at the end make empty chunks. They take no ordinal and
    // no steps, so B has ordinal 1 and starts at 1 + 2 = 3.
    Methods::readPVStructure(s.list,
                             sep + "A\t111111111\t2\tone" + sep + sep + "B\t222222222\t3\ttwo" + sep + sep);
    EXPECT_EQ(s.column(0), QStringList({"A", "B"}));
    EXPECT_EQ(s.column(7), QStringList({"0", "1"}));
    EXPECT_EQ(s.column(1), QStringList({"1", "3"}));
    // Reading replaces the rows already there, so an empty text empties the list.
    Methods::readPVStructure(s.list, QString());
    EXPECT_EQ(s.list.ListCount(), 0);
    EXPECT_EQ(Methods::getPVStructure(s.list), QString());
}

TEST(PowerViewStructure, expandingShowsPointsWithStartsAndCollapsingRemovesExactlyThem)
{
    StructureList s;
    Methods::readPVStructure(s.list, Methods::defaultStructureText());
    const QString before = Methods::getPVStructure(s.list);
    s.list.setExpanded(2, true); // Act II
    EXPECT_EQ(s.column(0), QStringList({"Prologue", "Act I", "Act II", "Mid-Point", "Turning Point II",
                                        "Act III", "Denouement"}));
    // Rows 3 and 4 are the inserted points. Act II starts at 14, so they lie 9 and 15 steps after
    // its start.
    EXPECT_EQ(s.column(1).mid(3, 2), QStringList({"23", "29"}));
    EXPECT_EQ(Methods::getPVStructure(s.list), before) << "point rows are never written";
    s.list.setExpanded(2, false);
    EXPECT_EQ(s.column(0), QStringList({"Prologue", "Act I", "Act II", "Act III", "Denouement"}));
}

TEST(PowerViewStructure, aLastPointWithoutItsTerminatorIsDropped)
{
    StructureList s;
    // P is closed by pointEnd and Q is not, so Q is lost. The section itself lacks its closing
    // separator and is still read.
    Methods::readPVStructure(s.list, "A\t1\t10\td\t" + Methods::pointsMarker + "P\t1\t0\t1\tx" +
                                         Methods::pointEnd + "Q\t1\t3\t1\ty");
    s.list.setExpanded(0, true);
    EXPECT_EQ(s.column(0), QStringList({"A", "P"}));
}

TEST(PowerViewStructure, sectionNamesAtSteps)
{
    StructureList s;
    // With no sections there is no name to give, whatever the step.
    EXPECT_EQ(Methods::getPVSection(s.list, 1), QString());
    Methods::readPVStructure(s.list, Methods::defaultStructureText());
    // A point's name is added in brackets at its exact step, so 8 has it and 9 does not. The
    // sections stay collapsed here, so points are found without their rows. Steps past the last
    // start, even 500, belong to the last section; step 0 lies before the first and gives an empty
    // name.
    const std::pair<int, const char*> cases[] = {
        {1, "Prologue"},
        {2, "Act I"},
        {8, "Act I (Turning Point I)"},
        {9, "Act I"},
        {23, "Act II (Mid-Point)"},
        {24, "Act II"},
        {29, "Act II (Turning Point II)"},
        {45, "Denouement"},
        {46, "Denouement"},
        {500, "Denouement"},
        {0, ""},
    };
    for (const auto& [step, name] : cases)
        EXPECT_EQ(Methods::getPVSection(s.list, step), QString::fromUtf8(name)) << step;
}

TEST(PowerViewStructure, theDefaultRequestFallsBackAndForgetsABrokenTemplate)
{
    PrefContainer prefs(QStringLiteral("StructurePrefs"));
    int reads = 0;
    const Methods::TemplateReader reader = [&reads](const QString&) {
        ++reads;
        return QStringLiteral("!INVALID!");
    };
    // With no template in the preferences the built-in text is returned and the reader is not
    // called.
    EXPECT_EQ(Methods::defaultPVStructure(prefs, reader), Methods::defaultStructureText());
    EXPECT_EQ(reads, 0);

    QTemporaryDir dir;
    prefs.PutString("DefaultTemplate", FolderItem::fromAbsolutePath(dir.filePath("gone.slt")).SaveInfo());
    EXPECT_EQ(Methods::defaultPVStructure(prefs, reader), Methods::defaultStructureText());
    // The failed template is removed from the preferences, so the entry has to be put back before
    // the next case.
    EXPECT_EQ(prefs.GetString("DefaultTemplate"), QString());

    prefs.PutString("DefaultTemplate", FolderItem::fromAbsolutePath(dir.filePath("mine.slt")).SaveInfo());
    const QString mine = "Mine\t123123123\t4\tall" + sep;
    // A readable template is returned unchanged and its entry is kept.
    EXPECT_EQ(Methods::defaultPVStructure(prefs, [&mine](const QString&) { return mine; }), mine);
    EXPECT_FALSE(prefs.GetString("DefaultTemplate").isEmpty());
}

TEST(PowerViewStructure, theBuiltInNotesOpenAsWritersExpect)
{
    const QList<Methods::StructureSection>& sections = Methods::defaultStructure();
    const char* openings[] = {
        "Not every film has one but most do.", "This is where the story truly begins.",
        "This is where the plot thickens and the story shifts gear",
        "This is what the audience has been waiting for: the dramatic conclusion to the story.",
        "Denouement comes from the French word dénouer which means to untie a knot."};
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(sections[k].description.startsWith(QString::fromUtf8(openings[k]))) << k;
        // Paragraphs are parted by a pair of carriage returns, not line feeds; one pair makes two
        // paragraphs.
        EXPECT_EQ(sections[k].description.count("\r\r"), 1) << "two paragraphs";
    }
    EXPECT_TRUE(sections[2].points[0].description.startsWith("The Mid-Point occurs exactly halfway"));
    EXPECT_TRUE(
        sections[2].points[1].description.contains("\r\rTurning Point Two occurs during the second half"));
}
