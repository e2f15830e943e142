#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

TEST(NumberText, valReadsTheLeadingNumber)
{
    const struct
    {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},   {"abc", 0},    {"12abc", 12}, {"  -3.5x", -3.5}, {"1e3", 1000},
        {"1e", 1}, {"&hFF", 255}, {".5", 0.5},   {"-", 0},          {"True", 0},
        {"+7", 7}, {"0.00\"", 0}, {"100%", 100}, {"1.2.3", 1.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(val(QString::fromUtf8(c.text)), c.value);
    }
}

TEST(NumberText, integersTruncateTowardZeroAndSaturate)
{
    EXPECT_EQ(NumberText::toInt32(2.9), 2);
    EXPECT_EQ(NumberText::toInt32(-2.9), -2);
    EXPECT_EQ(NumberText::toInt32(1e12), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(NumberText::toInt32(-1e12), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(NumberText::toInt32(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(NumberText, formatRoundsHalfAwayFromZero)
{
    const struct
    {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {1.5, "0.00", "1.50"},    {0.125, "0.00", "0.13"}, {-0.125, "0.00", "-0.13"},
        {-0.001, "0.00", "0.00"}, {2.5, "0", "3"},         {1.0 / 3, "0.000", "0.333"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberText::Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.text));
    }
}

TEST(NumberText, hashDigitsShowOnlyWhereSignificant)
{
    const struct
    {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {0, "##", ""},       {0.5, "#.00", ".50"}, {10, "##", "10"},   {3.4, "###", "3"},
        {12.5, "###", "13"}, {-2, "##", "-2"},     {0, "#.00", ".00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberText::Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(NumberText::Format(std::numeric_limits<double>::quiet_NaN(), u"###"), QStringLiteral("nan"));
}
