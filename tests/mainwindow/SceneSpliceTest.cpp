#include "mainwindow/SceneSplice.h"
#include "support/SceneChecks.h"

#include <gtest/gtest.h>

namespace {

using Rows = QList<SceneScan::Row>;

// Four scenes of step 1 and one of step 2, and the rows of an edit or two on them.
const Rows opened{{"A", 1, 1, 1}, {"B", 10, 1, 2}, {"C", 20, 1, 3}, {"D", 30, 1, 4}, {"E", 40, 2, 5}};
// A letter typed in scene A.
const Rows aLetterInA{{"A", 1, 1, 1}, {"B", 11, 1, 2}, {"C", 21, 1, 3}, {"D", 31, 1, 4}, {"E", 41, 2, 5}};
// A heading of nine characters and its break inserted after C.
const Rows aHeadingAfterC{{"A", 1, 1, 1},  {"B", 10, 1, 2}, {"C", 20, 1, 3},
                          {"X", 24, 1, 4}, {"D", 40, 1, 5}, {"E", 50, 2, 6}};
// Both.
const Rows aLetterAndAHeading{{"A", 1, 1, 1},  {"B", 11, 1, 2}, {"C", 21, 1, 3},
                              {"X", 25, 1, 4}, {"D", 41, 1, 5}, {"E", 51, 2, 6}};
// Scenes B and C cut whole.
const Rows bAndCCut{{"A", 1, 1, 1}, {"D", 10, 1, 2}, {"E", 20, 2, 3}};
// A letter typed in heading D, after the cut.
const Rows aLetterInD{{"A", 1, 1, 1}, {"DY", 10, 1, 2}, {"E", 21, 2, 3}};
// An unnumbered row for a step opening with another element, in place of scene E.
const Rows aStepWithoutAHeading{
    {"A", 1, 1, 1}, {"B", 10, 1, 2}, {"C", 20, 1, 3}, {"D", 30, 1, 4}, {"", 40, 2, 0}};

} // namespace

// Each splice between two lists of rows, and two splices folded into one, bring the first rows to the
// last; rows neither splice made are not counted as made by the fold, as far as the splices lie apart.
TEST(SceneSplice, splicesAndFoldsBringTheRowsBeforeToTheRowsAfter)
{
    struct Case
    {
        const char* name;
        Rows first, second, third;
        qsizetype foldedFirst, foldedEnd;
    };
    const Case cases[] = {
        {"a letter, then a heading below it", opened, aLetterInA, aLetterAndAHeading, 1, 4},
        {"a heading, then a letter above it", opened, aHeadingAfterC, aLetterAndAHeading, 1, 4},
        {"a cut, then a letter below it", opened, bAndCCut, aLetterInD, 1, 2},
        {"a heading, then the row it made cut again", aLetterInA, aLetterAndAHeading, aLetterInA, 3, 3},
        {"the last heading made another element, and back", opened, aStepWithoutAHeading, opened, 4, 5},
        {"nothing, then everything", opened, opened, {}, 0, 0},
        {"everything from nothing", {}, {}, opened, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SceneSplice toSecond = SceneSplice::between(c.first, c.second);
        const SceneSplice toThird = SceneSplice::between(c.second, c.third);
        EXPECT_EQ(SceneScan::splicedRows(c.first, toSecond, c.second), c.second);
        EXPECT_EQ(SceneScan::splicedRows(c.second, toThird, c.third), c.third);
        SceneSplice folded = toSecond;
        folded.fold(toThird);
        EXPECT_EQ(SceneScan::splicedRows(c.first, folded, c.third), c.third);
        EXPECT_EQ(folded.first(), c.foldedFirst);
        EXPECT_EQ(folded.first() + folded.inserted(), c.foldedEnd) << "the end of the rows made";
    }
}

// The rows a rescan makes again are told apart from the rows it found as they were: those at either end
// of what it made that equal the rows they replace, the later shifted, are left out of the splice.
TEST(SceneSplice, rowsMadeAsTheyWereAreLeftOut)
{
    const Rows made{{"B", 10, 1, 2}, {"CX", 20, 1, 3}, {"D", 31, 1, 4}};
    const SceneSplice splice = SceneSplice::replacing(opened, 1, 4, made, 1, 0);
    EXPECT_EQ(splice.first(), 2);
    EXPECT_EQ(splice.removed(), 1);
    EXPECT_EQ(splice.inserted(), 1);
    const Rows after{{"A", 1, 1, 1}, {"B", 10, 1, 2}, {"CX", 20, 1, 3}, {"D", 31, 1, 4}, {"E", 41, 2, 5}};
    EXPECT_EQ(SceneScan::splicedRows(opened, splice, after), after);
}

// A whole splice stays whole whatever is folded into it, and takes the place of whatever it is folded into.
TEST(SceneSplice, aWholeSpliceFoldsWhole)
{
    SceneSplice whole = SceneSplice::whole();
    whole.fold(SceneSplice::between(opened, aLetterInA));
    EXPECT_TRUE(whole.isWhole());
    SceneSplice letter = SceneSplice::between(opened, aLetterInA);
    letter.fold(SceneSplice::whole());
    EXPECT_TRUE(letter.isWhole());
    SceneSplice none;
    none.fold(SceneSplice::between(opened, opened));
    EXPECT_TRUE(none.isEmpty());
}
