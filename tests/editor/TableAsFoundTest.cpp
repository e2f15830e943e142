#include "editor/TableAsFound.h"

#include <gtest/gtest.h>

#include <span>
#include <utility>
#include <vector>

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

// A copied run reads each entry where it lies: below the first written, kept aside, still in the table,
// the closing entry held aside, and outside the table.
TEST(TableAsFound, aCopiedRunReadsAsEachEntryDoes)
{
    QList<int> table = {0, 1, 10, 20, 30, 40, 51};
    const QList<int> found = table;
    TableAsFound<int> before;
    before.start(table, 3);
    table.removeLast();
    before.keep(3);
    before.keep(4);
    table[3] = 0;
    table[4] = 0;
    const qsizetype first = -1;
    const qsizetype count = found.size() + 2;
    std::vector<int> copied(static_cast<std::size_t>(count));
    before.copyTo(copied.data(), first, count, 100);
    for (qsizetype k = 0; k < count; ++k)
        EXPECT_EQ(copied[static_cast<std::size_t>(k)], before.value(first + k) + 100)
            << "entry " << first + k;
    // A run read from any entry holds the entries from there on as found, and none outside the table.
    for (qsizetype index = first; index < first + count; ++index) {
        const std::span<const int> run = before.runFrom(index);
        EXPECT_EQ(run.empty(), index < 0 || index >= found.size()) << "entry " << index;
        for (std::size_t j = 0; j < run.size(); ++j)
            EXPECT_EQ(run[j], found[index + static_cast<qsizetype>(j)]) << "entry " << index << " + " << j;
    }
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
