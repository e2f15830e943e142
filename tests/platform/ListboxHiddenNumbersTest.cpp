/*
 * Checks that numbers given to a zero-width column stay with their rows and read back through Cell
 * like texts. Each case fills a fresh list, applies one change and compares every row, so a number
 * left behind or shifted shows up as a wrong pair. The last test checks that a range reaching
 * outside the rows is refused as a whole.
 */
#include "platform/Listbox.h"
#include "platform/RuntimeException.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

// A hidden column's numbers are kept by their rows beside the rows' texts: they read as cells, go where
// their rows go, and give way to a text written over them.
namespace {

// The second column, which the widths "*,0" hide.
constexpr int hiddenColumn = 1;

QStringList hiddenCells(const Listbox& list)
{
    QStringList cells;
    // Pairs the visible text with the hidden cell, as in "b=11".
    for (int row = 0; row < list.ListCount(); ++row)
        cells << list.Cell(row, 0) + QLatin1Char('=') + list.Cell(row, hiddenColumn);
    return cells;
}

struct RowChange
{
    const char* what;
    std::function<void(Listbox&)> change;
    QStringList after;
};

} // namespace

TEST(ListboxHiddenNumbers, readAsCellsAndGoWithTheirRows)
{
    const RowChange changes[] = {
        {"as written", [](Listbox&) {}, {"a=0", "b=11", "c=12", "d=13"}},
        {"a row inserted above",
         [](Listbox& list) {
             // The new row brings a hidden text, "5", in among rows that hold numbers; b moves to
             // row 2 and keeps its 11.
             list.InsertRow(1, QStringList{"x", "5"});
         },
         {"a=0", "x=5", "b=11", "c=12", "d=13"}},
        {"a row removed above", [](Listbox& list) { list.RemoveRow(1); }, {"a=0", "c=12", "d=13"}},
        {"the last row dragged to the top",
         [](Listbox& list) {
             // The drop moves the selected row, so d has to be selected first.
             list.setListIndex(3);
             list.dropSelectedRowAt(0);
         },
         {"d=13", "a=0", "b=11", "c=12"}},
        {"a text written over a number",
         [](Listbox& list) { list.setCell(2, hiddenColumn, "7"); },
         {"a=0", "b=11", "c=7", "d=13"}},
        {"a number written over that text",
         [](Listbox& list) {
             // Puts a text in place first, so that the number has one to replace.
             list.setCell(2, hiddenColumn, "7");
             const std::array numbers{40};
             list.setHiddenNumbers(hiddenColumn, 2, numbers);
         },
         {"a=0", "b=11", "c=40", "d=13"}},
    };
    for (const RowChange& c : changes) {
        SCOPED_TRACE(c.what);
        Listbox list(nullptr, 2);
        list.setColumnWidths(QStringLiteral("*,0"));
        ASSERT_TRUE(list.isColumnHidden(hiddenColumn));
        for (const char* name : {"a", "b", "c", "d"})
            list.AddRow(QStringList{name, "0"});
        const std::array numbers{11, 12, 13};
        // Starting at row 1, the three numbers replace the "0" of b, c and d, while a keeps its
        // text.
        list.setHiddenNumbers(hiddenColumn, 1, numbers);
        c.change(list);
        EXPECT_EQ(hiddenCells(list), c.after);
    }
}

TEST(ListboxHiddenNumbers, rowsPastTheEndAreRefused)
{
    Listbox list(nullptr, 2);
    list.setColumnWidths(QStringLiteral("*,0"));
    list.AddRows({"a", "b"});
    const std::array numbers{1, 2};
    // Two numbers from row 1 would need rows 1 and 2, but the last row is 1.
    EXPECT_THROW(list.setHiddenNumbers(hiddenColumn, 1, numbers), RuntimeException);
    EXPECT_THROW(list.setHiddenNumbers(hiddenColumn, -1, numbers), RuntimeException);
    // Even the number that had a row, the 1 for b, was not written.
    EXPECT_EQ(hiddenCells(list), QStringList({"a=", "b="}));
}
