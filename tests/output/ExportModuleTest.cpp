#include "output/ExportModule.h"

#include <gtest/gtest.h>

namespace {

const QString plain = QStringLiteral("|00000000000000100000.000.00\u00AC");

QString record(int position)
{
    return QString::number(position) + plain;
}

TEST(ExportModuleTest, ChopLastBreakRemovesTrailingBreaksWithTheirRecords)
{
    struct Case
    {
        const char* text;
        int records;
        int count;
        const char* expectedText;
        int expectedRecords;
    };
    // A positive count removes that many trailing returns, while zero or less removes the whole
    // run. One record goes from the end of the style for each return removed. A text without
    // trailing returns keeps its records, and a style without records stays empty.
    const Case cases[] = {
        {"ab\r\r\r", 4, 1, "ab\r\r", 3},
        {"ab\r\r\r", 4, 2, "ab\r", 2},
        {"ab\r\r\r", 4, 0, "ab", 1},
        {"ab\r\r\r", 4, -1, "ab", 1},
        {"ab", 1, 0, "ab", 1},
        {"\r\r", 2, 0, "", 0},
        {"", 1, 0, "", 1},
        {"ab\r\r", 0, 0, "ab", 0},
    };
    for (const Case& c : cases) {
        QString text = QString::fromLatin1(c.text);
        QString style;
        for (int i = 1; i <= c.records; ++i)
            style += record(i);
        ExportModule::chopLastBreak(text, style, c.count);
        EXPECT_EQ(text, QString::fromLatin1(c.expectedText)) << c.text << " " << c.count;
        QString expectedStyle;
        for (int i = 1; i <= c.expectedRecords; ++i)
            expectedStyle += record(i);
        EXPECT_EQ(style, expectedStyle) << c.text << " " << c.count;
    }
}

TEST(ExportModuleTest, GetStyleShiftsRecordsAfterThePointAndDropsEmptyOnes)
{
    const QString style = record(1) + QStringLiteral("\u00AC") + record(5) + record(12);
    EXPECT_EQ(ExportModule::getStyle(style, 9, 0), record(10) + record(14) + record(21));
    // Only positions beyond 5 move, by 3: 12 becomes 15, while the record at 5 itself stays.
    EXPECT_EQ(ExportModule::getStyle(style, 3, 5), record(1) + record(5) + record(15));
    EXPECT_EQ(ExportModule::getStyle(QString(), 4, 0), QString());
}

TEST(ExportModuleTest, ChopStyleKeepsRecordsUpToTheCut)
{
    // The format fields alone, without the leading bar and the closing sign.
    const QString flags = plain.mid(1, 27);
    struct Case
    {
        QString style;
        int cut;
        QString expected;
    };
    // The record at the cut is kept. Records are judged one by one, so 2 survives a cut at 3
    // although 8 comes before it. Kept records are also normalised: "001" becomes "1", empty
    // records vanish and a third field is dropped.
    const Case cases[] = {
        {record(1) + record(5) + record(9), 5, record(1) + record(5)},
        {record(1) + record(5), 0, QString()},
        {QString(), 7, QString()},
        {QStringLiteral("001") + plain + QStringLiteral("\u00AC") + record(4), 9, record(1) + record(4)},
        {record(8) + record(2), 3, record(2)},
        {QStringLiteral("3|") + flags + QStringLiteral("|extra\u00AC"), 3, record(3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style.toStdString());
        EXPECT_EQ(ExportModule::chopStyle(c.style, c.cut), c.expected);
    }
}

} // namespace
