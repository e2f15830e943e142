/*
 * Feeds random, partly malformed text to the setters of five sections and checks that what the
 * builders then write is stable. The first build may differ from the random input, because the
 * setters bring values into a form they can hold. Applying that build and building again must give
 * the same texts, and none of it may mark the project as modified.
 */
#include "SectionsFixture.h"

#include "app/Methods.h"
#include "project/MethodsSections.h"

#include <QRandomGenerator>

#include <array>

namespace {

using Sections = std::array<QString, 5>;

// Takes the sections in the order in which buildAll returns them; a change to one order must be
// made in the other too.
void applyAll(const Sections& sections)
{
    Methods::setElements(sections[0]);
    Methods::setLayout(sections[1]);
    Methods::setHFData(sections[2]);
    Methods::setMCData(sections[3]);
    Methods::setAC(sections[4]);
}

Sections buildAll()
{
    return {Methods::getElementData(), Methods::getLayoutData(), Methods::getHFData(), Methods::getMCData(),
            Methods::getACData()};
}

// A value as a damaged or hand-made file might hold it: numbers, blanks, separators' halves, NULs, Tabs.
QString randomValue(QRandomGenerator& random)
{
    static const QStringList pieces = {"0",
                                       "1",
                                       "7",
                                       "-1",
                                       "012",
                                       "1.5",
                                       "0.75",
                                       "2.25",
                                       "A",
                                       "INT. ",
                                       "<<",
                                       ">>",
                                       " ",
                                       "\r",
                                       "é",
                                       "|",
                                       "¬",
                                       "128128128",
                                       QString(QChar(0)),
                                       QString(QChar(9))};
    QString value;
    // Joins 0 to 3 pieces, so a value can be empty or, by chance, hold a tab that splits it in
    // two.
    for (int n = random.bounded(4); n > 0; --n)
        value += pieces.at(random.bounded(pieces.size()));
    return value;
}

QString randomSection(QRandomGenerator& random, int values)
{
    QString section;
    // Draws 0 to values + 2 values: for a section of 5 that is 0 to 7, so short and overlong
    // sections both occur.
    for (int n = random.bounded(values + 3); n > 0; --n)
        section += randomValue(random) + QChar(9);
    return section;
}

using SectionRoundTrip = SectionsFixture;

TEST_F(SectionRoundTrip, randomSettingsAppliedBuiltAndAppliedAfreshBuildTheSameTexts)
{
    // The fixed seed repeats the same inputs on each run, so the round shown by a failure can be
    // run again.
    QRandomGenerator random(20261217);
    Methods::ProjectModified = false;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        // Elements of a braced list are evaluated from left to right, which keeps the order of the
        // random draws fixed.
        applyAll({randomSection(random, 56), randomSection(random, 5), randomSection(random, 41),
                  randomSection(random, 9), randomSection(random, 9)});
        const Sections first = buildAll();
        applyAll(first);
        const Sections second = buildAll();
        for (std::size_t i = 0; i < first.size(); ++i)
            EXPECT_EQ(second[i], first[i]) << "section " << i;
    }
    EXPECT_FALSE(Methods::ProjectModified) << "applying a section is no change to the project";
}

} // namespace
