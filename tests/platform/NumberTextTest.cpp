#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

TEST(NumberText, valReadsTheLeadingNumber)
{
    // Reading stops where the number can go no further: "1.2.3" gives 1.2, and "1e" gives 1
    // because no exponent follows. Text without a number gives 0.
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

// A short decimal is read without the general conversion; it must come out as that conversion reads it.
TEST(NumberText, valReadsEveryShortDecimalAsTheFullConversion)
{
    // The fixed seed repeats the same texts on every run, so a failure can be reproduced.
    std::mt19937 random(3);
    const auto pick = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
    for (int round = 0; round < 20000; ++round) {
        QString text = pick(4) == 0 ? QStringLiteral("-") : QString();
        const int digits = 1 + pick(16);
        // Ranges from 0 to digits + 1. With three digits, 0 gives ".123", while 3 and 4 are never
        // reached and leave a whole number.
        const int point = pick(digits + 2);
        for (int k = 0; k < digits; ++k) {
            if (k == point)
                text += QLatin1Char('.');
            text += QChar(u'0' + pick(10));
        }
        SCOPED_TRACE(text.toStdString());
        const double expected = text.toDouble();
        const double read = val(text);
        ASSERT_EQ(read, expected);
        // Needed besides the comparison above, as -0.0 equals 0.0.
        ASSERT_EQ(std::signbit(read), std::signbit(expected));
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
    // 0.125 is exact in binary, so it is a true tie. A result that rounds to zero loses its minus
    // sign.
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
