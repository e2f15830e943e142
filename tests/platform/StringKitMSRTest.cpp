/*
 * Fills a replacement table, compresses it and checks what ReplaceAll makes of short strings.
 */
#include "platform/StringKitMSR.h"

#include <gtest/gtest.h>

TEST(StringKitMSR, replacesInOnePassLongestFirstAndNeverRescans)
{
    StringKit::MSR table;
    table.Add(QStringLiteral("a"), QStringLiteral("b"));
    table.Add(QStringLiteral("b"), QStringLiteral("c"));
    table.Add(QStringLiteral("ab"), QStringLiteral("X"));
    table.Add(QStringLiteral("😀"), QStringLiteral("smile"));
    table.Add(QStringLiteral("b"), QStringLiteral("B")); // a second entry replaces the first
    table.Compress();
    // In "aab" the first a has no b after it and gives b, then ab matches as a whole and gives X;
    // the b just written is not turned into B.
    const struct
    {
        QString data;
        QString expected;
    } cases[] = {
        {"", ""}, {"a", "b"}, {"aab", "bX"}, {"bba", "BBb"}, {"x😀y", "xsmiley"}, {"zzz", "zzz"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.ReplaceAll(c.data), c.expected) << c.data.toStdString();
}
