#include "platform/Listbox.h"

#include <gtest/gtest.h>

namespace {

struct SortCase
{
    QStringList rows;
    int direction;
    QStringList sorted;
};

} // namespace

// Rows without an ordering handler come in the order a reader looks names up: accents beside their plain
// letter, capitals and small letters alike, and names the reader takes for one in a strict order of their
// own whatever order they came in.
TEST(ListboxSort, rowsGoInTheReadersOrder)
{
    const SortCase cases[] = {
        {{"Zoe", "\u00c9lodie", "Anna"}, 1, {"Anna", "\u00c9lodie", "Zoe"}},
        {{"carl", "Ben", "anna"}, 1, {"anna", "Ben", "carl"}},
        {{"anna", "Anna", "Ben"}, 1, {"Anna", "anna", "Ben"}},
        {{"Ben", "Anna", "anna"}, 1, {"Anna", "anna", "Ben"}},
        {{"Anna", "Zoe", "\u00e9mile", "Ben"}, -1, {"Zoe", "\u00e9mile", "Ben", "Anna"}},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.rows.join(QLatin1Char(' ')).toStdString());
        Listbox list(nullptr, 1);
        for (const QString& row : c.rows)
            list.AddRow(row);
        list.setSortColumn(0);
        list.setColumnSortDirection(0, c.direction);
        list.Sort();
        QStringList sorted;
        for (int row = 0; row < list.ListCount(); ++row)
            sorted << list.Cell(row, 0);
        EXPECT_EQ(sorted, c.sorted);
    }
}
