#include "editor/TableAsFound.h"

#include <gtest/gtest.h>

#include <utility>

// A pass writes over a table from its first line on, drops the closing entry first, appends past the
// old end and may write a little below where it started: the table as found still reads what it held.
TEST(TableAsFound, readsTheTableAsItWasWhileThePassWritesOverIt)
{
    QList<int> table = {0, 1, 10, 20, 30, 41};
    const QList<int> found = table;
    TableAsFound<int> before;
    before.start(table, 3);
    table.removeLast();
    const auto write = [&](qsizetype index, int value) {
        before.keep(index);
        while (table.size() <= index)
            table.append(value);
        table[index] = value;
    };
    write(3, 25);
    write(7, 99);
    write(2, 12);
    for (qsizetype k = 0; k < found.size(); ++k)
        EXPECT_EQ(before[k], found[k]) << "entry " << k;
    EXPECT_EQ(before.size(), found.size());
    EXPECT_EQ(before.value(found.size()), 0);
    EXPECT_EQ(before.value(-1), 0);
}

TEST(TableAsFound, aTableThePassReplacesIsReadWhole)
{
    QList<int> table = {0, 1, 5, 9};
    TableAsFound<int> before;
    before.startReplaced(std::exchange(table, {0, 1}));
    EXPECT_EQ(before.size(), 4);
    EXPECT_EQ(before[2], 5);
    EXPECT_EQ(before[3], 9);
}
