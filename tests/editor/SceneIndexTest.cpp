#include "editor/SceneIndex.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// A laid-out line: the record that formats it and whether its paragraph is a Scene Heading.
using Line = std::pair<int, bool>;

struct NumberingCase
{
    const char* what;
    bool sharedOpening;
    std::vector<Line> lines;
    QList<int> records;
};

} // namespace

// The one rule the script view, print and the Final Draft writer number their headings by.
TEST(SceneIndex, numbersEachHeadingParagraphOnceInTextOrder)
{
    const NumberingCase cases[] = {
        {"a heading's wrapped lines share its record",
         false,
         {{1, true}, {1, true}, {20, false}, {35, true}, {35, true}},
         {0, 1, 35}},
        {"a heading right below a heading", false, {{1, true}, {9, true}, {10, false}}, {0, 1, 9}},
        {"an emptied first heading on record 0", false, {{0, true}, {1, false}, {8, true}}, {0, 0, 8}},
        {"an emptied first heading above a heading", false, {{0, true}, {1, true}}, {0, 0, 1}},
        {"a text that opens with a break heading a Scene Heading",
         true,
         {{1, true}, {1, true}, {6, true}},
         {0, 1, 1, 6}},
        {"a shared opening's later lines", true, {{1, true}, {1, true}, {1, true}}, {0, 1, 1}},
        {"no heading", false, {{1, false}, {4, false}}, {0}},
    };
    for (const NumberingCase& c : cases) {
        SCOPED_TRACE(c.what);
        SceneIndex index(c.sharedOpening);
        for (const auto& [record, heading] : c.lines)
            index.noteLine(record, heading);
        EXPECT_EQ(index.records(), c.records);
    }
}

TEST(SceneIndex, numberOfARecordIsItsPlaceAfterTheZeroForNoScene)
{
    const QList<int> records{0, 0, 12, 40};
    EXPECT_EQ(SceneIndex::numberOf(records, 0), 1) << "the emptied first heading";
    EXPECT_EQ(SceneIndex::numberOf(records, 40), 3);
    EXPECT_EQ(SceneIndex::numberOf(records, 13), 0) << "not a heading's record";
    EXPECT_EQ(SceneIndex::numberOf({0}, 0), 0) << "nothing numbered";
}

// A heading's first line, the line counted from 1: a shared opening's record numbers its line 1 and its
// line 2 as two scenes, and no later line.
TEST(SceneIndex, numberOfLineGivesASharedOpeningsSecondLineTheSecondScene)
{
    const QList<int> shared{0, 1, 1, 30};
    const QList<int> plain{0, 1, 30};
    struct Case
    {
        const QList<int>& records;
        int record, line;
        bool sharedOpening;
        int number;
    };
    const Case cases[] = {
        {shared, 1, 1, true, 1}, {shared, 1, 2, true, 2},  {shared, 30, 3, true, 3},
        {plain, 1, 1, false, 1}, {plain, 30, 2, false, 2}, {plain, 5, 2, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            SceneIndex::numberOfLine(SceneIndex::numberOf(c.records, c.record), c.line, c.sharedOpening),
            c.number)
            << "record " << c.record << ", line " << c.line;
}
