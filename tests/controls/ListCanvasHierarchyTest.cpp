/*
 * Checks the index arithmetic of the list's hierarchy on plain vectors, with no widget involved. A
 * small local row type holds the fields the helpers read and paint, and fourSteps supplies the
 * usual layout of four parents with one of them expanded. The setExpanded test changes the vector
 * from inside the callback, as a list that opens rows would.
 */
#include "controls/ListCanvasHierarchy.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Row
{
    bool parent = false;
    bool child = false;
    int index = 0;
    int parentRow = 0;
    QColor bgColor;
};

Row parentRow(int index)
{
    return Row{true, false, index, 0, {}};
}

Row line(int parent)
{
    return Row{false, true, 0, parent, {}};
}

// Parents 0 to 3, parent 2 expanded into four lines at positions 3 to 6.
std::vector<Row> fourSteps()
{
    return {parentRow(0), parentRow(1), parentRow(2), line(2), line(2), line(2), line(2), parentRow(3)};
}

} // namespace

TEST(ListCanvasHierarchy, positionsAndIndexes)
{
    const std::vector<Row> rows = fourSteps();
    EXPECT_EQ(ListCanvasHierarchy::getParentIndex(rows, -1), -1);
    EXPECT_EQ(ListCanvasHierarchy::getParentIndex(rows, 5), 2);
    EXPECT_EQ(ListCanvasHierarchy::getParentIndex(rows, 7), 3);
    EXPECT_EQ(ListCanvasHierarchy::getParentIndex(std::vector<Row>{line(0), parentRow(0)}, 0), 0);
    EXPECT_EQ(ListCanvasHierarchy::getInsertPos(rows, 3), 7);
    // An unknown index gives 0, the same answer as for parent 0 or an empty list, so the result
    // alone can't tell these apart.
    EXPECT_EQ(ListCanvasHierarchy::getInsertPos(rows, 9), 0);
    EXPECT_EQ(ListCanvasHierarchy::getInsertPos(std::vector<Row>{}, 0), 0);
    EXPECT_EQ(ListCanvasHierarchy::parentCount(rows), 4);
}

TEST(ListCanvasHierarchy, setExpandedWalksOnceAndStopsAtAnUnknownIndex)
{
    struct Case
    {
        std::vector<int> saved;
        std::vector<int> expanded;
    };
    // In the last case 7 matches none of the four parents. The walk ends there, so 3 is not
    // expanded although it exists.
    const Case cases[] = {{{}, {}}, {{0, 3}, {0, 3}}, {{1, 7, 3}, {1}}};
    for (const Case& c : cases) {
        std::vector<Row> rows{parentRow(0), parentRow(1), parentRow(2), parentRow(3)};
        std::vector<int> expanded;
        ListCanvasHierarchy::setExpanded(rows, c.saved, [&](int index) {
            expanded.push_back(index);
            // The parent's lines go in right after it.
            const int at = ListCanvasHierarchy::getInsertPos(rows, index);
            // The vector grows during the walk: after parent 0 opens, parent 3 has moved from
            // position 3 to 5 and must still be found.
            rows.insert(rows.begin() + at + 1, 2, line(index));
        });
        EXPECT_EQ(expanded, c.expanded);
    }
}

TEST(ListCanvasHierarchy, setColorsPaintsParentRowsByStep)
{
    std::vector<Row> rows = fourSteps();
    EXPECT_TRUE(ListCanvasHierarchy::setColors(rows, [](int step) { return QColor(step, 0, 0); }));
    EXPECT_EQ(rows[7].bgColor, QColor(3, 0, 0));
    EXPECT_EQ(rows[2].bgColor, QColor(2, 0, 0));
    EXPECT_FALSE(rows[3].bgColor.isValid());
    std::vector<Row> none;
    EXPECT_FALSE(ListCanvasHierarchy::setColors(none, [](int) { return QColor(); }));
}
