/*
 * Checks how text is cut into runs at a fixed set of separators, and how many words are counted
 * from those runs. WordMoverUTF8 steps through a string and reports each run with its start, empty
 * runs included; WordCounter takes bytes and counts the runs that are not empty.
 */
#include "platform/WordMoverUTF8.h"
#include "platform/WordCounter.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Each run is written as its start and its text, such as "4:cat", so one comparison covers both.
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
    // In "a, b." the comma at 1 and the space at 2 enclose an empty run that starts at 2, b starts
    // at 3, and the full stop at 4 leaves an empty run at 5.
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
    // Starts count UTF-16 units: a is 0, the emoji takes 1 and 2, b is 3 and the space 4, so c
    // starts at 5.
    EXPECT_EQ(runs(QStringLiteral("a\U0001F600b c")),
              (QStringList{QStringLiteral("0:a\U0001F600b"), QStringLiteral("5:c")}));
}

} // namespace

namespace {

TEST(WordMoverUTF8, separatesAtExactlyItsSixtySixCharacters)
{
    // The set is built from 30 control characters, 31 ASCII signs and 5 typographic marks, 66 in
    // all. The apostrophe, the tilde and the line feed are left out on purpose, and the loop below
    // also checks that character 0 does not separate.
    QSet<char32_t> expected;
    for (char32_t c = 1; c < 32; ++c)
        if (c != 10)
            expected << c;
    for (const char c : QByteArray(" !\"#$%&()*+,-./:;<=>?@[\\]^_`{|}"))
        expected << char32_t(c);
    expected << 0x201C << 0x201D << 0x201A << 0x2022 << 0x2013;
    ASSERT_EQ(expected.size(), 66);
    for (char32_t c = 0; c < 0x3000; ++c)
        EXPECT_EQ(WordMoverUTF8::isSeparator(c), expected.contains(c)) << int(c);
}

TEST(WordCounter, countsTheNonEmptyRuns)
{
    // The right single quote U+2019 does not separate, unlike the double quotes, so "don’t" stays
    // one word with either apostrophe. "3.5" counts as two, and "--- ..." gives nothing but empty
    // runs and so 0.
    const std::pair<const char*, int> cases[] = {
        {"one, two", 2},         {"--- ...", 0},   {"", 0},          {"don't", 1},      {"don\u2019t", 1},
        {"e-mail", 2},           {"3.5", 2},       {"1st", 1},       {"end\nstart", 1}, {"end\rstart", 2},
        {"\u201Cword\u201D", 1}, {"caf\u00E9", 1}, {"last word", 2},
    };
    for (const auto& [text, words] : cases)
        EXPECT_EQ(WordCounter::CountWords(QByteArray(text)), words) << text;
}

} // namespace
