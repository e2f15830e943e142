#include "text/WordMoverUTF8.h"

#include <gtest/gtest.h>

namespace {

QStringList runs(const QString& text)
{
    QStringList found;
    WordMoverUTF8 words(text);
    while (words.MoveNext())
        found << QString::number(words.Start()) + QLatin1Char(':') + words.Word();
    return found;
}

TEST(WordMoverUTF8, splitsAtItsOwnSeparatorsOnly)
{
    const struct
    {
        QString text;
        QStringList expected;
    } cases[] = {
        {QStringLiteral("Teh cat"), {QStringLiteral("0:Teh"), QStringLiteral("4:cat")}},
        // Tab, carriage return and the en dash split; a line feed, the pound sign and "'" do not.
        {QStringLiteral("a\tb\rc\u2013d"),
         {QStringLiteral("0:a"), QStringLiteral("2:b"), QStringLiteral("4:c"), QStringLiteral("6:d")}},
        {QStringLiteral("a\nb \u00A3c don't"),
         {QStringLiteral("0:a\nb"), QStringLiteral("4:\u00A3c"), QStringLiteral("7:don't")}},
        {QStringLiteral("well-known"), {QStringLiteral("0:well"), QStringLiteral("5:known")}},
        // Two separators in a row leave an empty run between them, and a closing one an empty tail.
        {QStringLiteral("a, b."),
         {QStringLiteral("0:a"), QStringLiteral("2:"), QStringLiteral("3:b"), QStringLiteral("5:")}},
        {QStringLiteral("x`y~z"), {QStringLiteral("0:x"), QStringLiteral("2:y~z")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runs(c.text), c.expected) << c.text.toStdString();
}

TEST(WordMoverUTF8, aCharacterOfTwoUnitsStaysInItsWord)
{
    EXPECT_EQ(runs(QStringLiteral("a\U0001F600b c")),
              (QStringList{QStringLiteral("0:a\U0001F600b"), QStringLiteral("5:c")}));
}

} // namespace
