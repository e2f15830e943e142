#include "dialogs/elements/MarginRules.h"

#include <gtest/gtest.h>

using namespace MarginRules;

namespace {

const QString mark = QStringLiteral("\"");

} // namespace

TEST(ElementFormatRules, stepsRunByEighthsFromAQuarterToFourInches)
{
    const QStringList& list = steps();
    ASSERT_EQ(list.size(), 31);
    EXPECT_EQ(list.first(), QStringLiteral("0.25"));
    EXPECT_EQ(list.at(1), QStringLiteral("0.38"));
    EXPECT_EQ(list.at(5), QStringLiteral("0.88"));
    EXPECT_EQ(list.last(), QStringLiteral("4.00"));
}

TEST(ElementFormatRules, valuesDropInchMarksAndReadTheLeadingNumber)
{
    const struct
    {
        const char* text;
        double value;
        const char* cell;
        const char* field;
    } cases[] = {
        {"1.5\"", 1.5, "1.50", "1.50\""},   {"abc", 0, "0.00", "0.25\""},   {"", 0, "0.00", "0.25\""},
        {"1.3", 1.3, "1.30", "1.30\""},     {"9", 9, "9.00", "4.00\""},     {"7.\"", 7, "7.00", "4.00\""},
        {"1.125", 1.125, "1.13", "1.13\""}, {"0.1", 0.1, "0.10", "0.25\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(value(QString::fromUtf8(c.text)), c.value);
        EXPECT_EQ(cellText(QString::fromUtf8(c.text)), QString::fromUtf8(c.cell));
        EXPECT_EQ(fieldForm(QString::fromUtf8(c.text), steps()), QString::fromUtf8(c.field));
    }
}

TEST(ElementFormatRules, arrowsMoveToTheNextStepOrStopAtTheEnds)
{
    const struct
    {
        const char* from;
        const char* up;
        const char* down;
    } cases[] = {
        {"1.30", "1.38", "1.25"}, {"1.50\"", "1.63", "1.38"}, {"4.00\"", "4.00", "3.88"},
        {"5", "4.00", "4.00"},    {"", "0.25", "0.25"},       {"0.25\"", "0.38", "0.25"},
        {"0.1", "0.25", "0.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(stepUp(QString::fromUtf8(c.from), steps()), QString::fromUtf8(c.up) + mark);
        EXPECT_EQ(stepDown(QString::fromUtf8(c.from), steps()), QString::fromUtf8(c.down) + mark);
    }
}

TEST(ElementFormatRules, oneInchOfTextMustStayBetweenTheMargins)
{
    EXPECT_TRUE(breaksOneInch(8.5, 4.0, 4.0));
    EXPECT_FALSE(breaksOneInch(8.5, 3.5, 4.0));
    EXPECT_FALSE(breaksOneInch(8.5, 7.0, 0.5));
    EXPECT_TRUE(breaksOneInch(8.27, 3.5, 4.0));
}

TEST(ElementFormatRules, keysStartReplaceOrRefuse)
{
    const FieldState empty;
    const FieldState plain{QStringLiteral("1.50\""), 0, {}, false};
    const FieldState whole{QStringLiteral("1.50\""), 5, QStringLiteral("1.50\""), true};
    const FieldState partPoint{QStringLiteral("1.50\""), 2, QStringLiteral("1."), true};

    KeyOutcome digit = filterKey(empty, QLatin1Char('1'));
    EXPECT_TRUE(digit.replaces);
    EXPECT_EQ(digit.text, QStringLiteral("1.\""));
    EXPECT_EQ(digit.caret, 3);
    EXPECT_FALSE(digit.typed);
    EXPECT_EQ(filterKey(whole, QLatin1Char('4')).text, QStringLiteral("4.\""));
    EXPECT_TRUE(filterKey(plain, QLatin1Char('5')).typed);

    EXPECT_EQ(filterKey(empty, QLatin1Char('.')).text, QStringLiteral("0."));
    EXPECT_EQ(filterKey(whole, QLatin1Char('.')).text, QStringLiteral("0."));
    EXPECT_EQ(filterKey(whole, QLatin1Char('"')).text, QStringLiteral("0.\""));
    EXPECT_EQ(filterKey(empty, QLatin1Char('"')).text, QStringLiteral("0.\""));
    EXPECT_TRUE(filterKey(partPoint, QLatin1Char('.')).typed);
    EXPECT_TRUE(filterKey({QStringLiteral("15"), 0, {}, false}, QLatin1Char('.')).typed);

    for (const QChar refused : {QChar(u'.'), QChar(u'"'), QChar(u'a'), QChar(u'-'), QChar(30), QChar(31),
                                QChar(27), QChar(5), QChar(11), QChar(12), QChar(9), QChar(13), QChar(3)}) {
        SCOPED_TRACE(int(refused.unicode()));
        const KeyOutcome outcome = filterKey(plain, refused);
        EXPECT_FALSE(outcome.typed);
        EXPECT_FALSE(outcome.replaces);
    }
    for (const QChar passed : {QChar(8), QChar(28), QChar(29), QChar(1), QChar(4), QChar(127)}) {
        SCOPED_TRACE(int(passed.unicode()));
        EXPECT_TRUE(filterKey(plain, passed).typed);
    }
}

TEST(ElementFormatRules, pastedOrDroppedTextMustLookLikeAMargin)
{
    for (const char* text : {"2.5", "2.5\"", "3"})
        EXPECT_TRUE(acceptsInserted(QString::fromUtf8(text))) << text;
    for (const char* text : {"-3", "1e3", "", " 2", "2,5", "abc"})
        EXPECT_FALSE(acceptsInserted(QString::fromUtf8(text))) << text;
}
