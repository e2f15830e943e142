#include "ReaderFixture.h"

#include "project/MethodsReader.h"
#include "undo/UndoableListbox.h"

namespace {

const QString record = QStringLiteral("|00000000000000100000.000.00\u00AC");

} // namespace

TEST(createStyle, recordsAParagraphAtTheStartAndAtEveryReturn)
{
    const std::pair<QString, QString> cases[] = {
        {QString(), QString()},
        {QStringLiteral("abc"), QStringLiteral("1") + record},
        {QStringLiteral("ab\rcd"), QStringLiteral("1") + record + QStringLiteral("3") + record},
        {QStringLiteral("\rx"), QStringLiteral("1") + record},
        {QStringLiteral("ab\r"), QStringLiteral("1") + record + QStringLiteral("3") + record},
        // Positions count as the caret does: a character outside the BMP takes two.
        {QStringLiteral("\U0001F600\r"), QStringLiteral("1") + record + QStringLiteral("3") + record},
    };
    for (const auto& [text, style] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(Methods::createStyle(text), style);
    }
}

using fillListbox = ReaderFixture;

TEST_F(fillListbox, cutsTheCellsIntoRowsByTheColumnCount)
{
    struct Case
    {
        QString section;
        QList<QStringList> rows;
    };
    const Case cases[] = {
        {QString(), {}},
        {QStringLiteral("no tab"), {}},
        {QStringLiteral("a\tb\tc\td\te\tf\tg\tignored"), {{"a", "b", "c"}, {"d", "e", "f"}, {"g", "", ""}}},
        {QStringLiteral("TRUE\tx\t\t"), {{"TRUE", "x", ""}}},
    };
    UndoableListbox& list = *window->characterPanel().CharacterList;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section.toStdString());
        list.DeleteAllRows();
        Methods::fillListbox(list, c.section);
        QList<QStringList> rows;
        for (int row = 0; row < list.ListCount(); ++row)
            rows << QStringList{list.Cell(row, 0), list.Cell(row, 1), list.Cell(row, 2)};
        EXPECT_EQ(rows, c.rows);
    }
    // Rows go after those the list holds.
    Methods::fillListbox(list, QStringLiteral("n\tp\tk\t"));
    EXPECT_EQ(list.ListCount(), 2);
}

TEST_F(fillListbox, checksACheckBoxCellOnlyForTrue)
{
    UndoableListbox& tasks = *window->STList;
    tasks.DeleteAllRows();
    Methods::fillListbox(tasks, QStringLiteral("true\t\t\t\t\t\t1\t\t\t\t\t\tFALSE\t\t\t\t\t\t\tTitle"));
    ASSERT_EQ(tasks.ListCount(), 4);
    EXPECT_TRUE(tasks.CellCheck(0, 0));
    EXPECT_FALSE(tasks.CellCheck(1, 0));
    EXPECT_FALSE(tasks.CellCheck(2, 0));
    EXPECT_FALSE(tasks.CellCheck(3, 0));
    EXPECT_EQ(tasks.Cell(3, 1), QString());
}
