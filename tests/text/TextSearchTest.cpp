/*
 * Tests finding and replacing text together with the character records that carry its formatting.
 * A Matcher holds the search and its options, and replaceIn changes the text and the records in
 * place and returns the number of replacements. Records run one ahead of the text: record 0 is the
 * template and the character at k has record k + 1, so every change must leave one record more
 * than there are characters. Fixed cases pin the rules, and random ones check the record count and
 * breaks.
 */
#include "text/TextSearch.h"

#include "support/StoredFormat.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using TextSearch::Matcher;

// A space, bracket or full stop bounds a word, as do the ends of the text, but a tab, digit or
// letter does not. The result is the offset of the match, 10 for "the dog's door", or -1 when
// there is none.
TEST(TextSearch, wholeWordsStandBetweenSeparatorsOrTheEnds)
{
    const struct
    {
        const char* text;
        bool wholeWord;
        bool matchCase;
        qsizetype at;
    } cases[] = {
        {"the door.", true, false, 4},  {"(door)", true, false, 1},          {"doors", true, false, -1},
        {"indoor", true, false, -1},    {"indoor", false, false, 2},         {"door", true, false, 0},
        {"a\tdoor", true, false, -1},   {"2door", true, false, -1},          {"DOOR OPENS", true, false, 0},
        {"DOOR OPENS", true, true, -1}, {"the dog's door", true, false, 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            Matcher(QStringLiteral("door"), c.wholeWord, c.matchCase).indexIn(QString::fromUtf8(c.text)),
            c.at)
            << c.text;
    EXPECT_EQ(Matcher(QStringLiteral("Door"), false, true).indexIn(QStringLiteral("door DOOR Door")), 10);
    EXPECT_EQ(Matcher(QStringLiteral("prot\u00E9g\u00E9"), true, false)
                  .indexIn(QStringLiteral("a PROT\u00C9G\u00C9")),
              2);
    // An empty search finds nothing, not a match at offset 0.
    EXPECT_EQ(Matcher(QString(), false, false).indexIn(QStringLiteral("any")), -1);
}

// An occurrence equal to its own capitals gives capitals, which covers "42", having no letters at
// all, as well as "R2". Otherwise a capital first letter gives a capital first letter, and the
// rest, "cAT" included, gives lower case.
TEST(TextSearch, theReplacementFollowsTheOccurrencesCase)
{
    const std::pair<const char*, const char*> cases[] = {
        {"CAT", "DOG"}, {"Cat", "Dog"}, {"cat", "dog"}, {"cAT", "dog"}, {"42", "DOG"}, {"R2", "DOG"},
    };
    for (const auto& [occurrence, expected] : cases)
        EXPECT_EQ(TextSearch::inCasePattern(QString::fromUtf8(occurrence), QStringLiteral("dog")),
                  QString::fromUtf8(expected));
}

// The scratch records of a stored text: the template, then one per character, breaks at the first
// character and at every carriage return.
std::vector<charProps> recordsOf(const QString& text)
{
    // Starts with the template, so even an empty text has one record.
    std::vector<charProps> records(1);
    for (qsizetype k = 0; k < text.size(); ++k) {
        charProps& record = records.emplace_back();
        record.setLM(QStringLiteral("0.00"));
        record.setRM(QStringLiteral("0.00"));
        record.isLineBreak = k == 0 || text.at(k) == QChar(13);
    }
    return records;
}

// The outcome of one replacement, kept together so that a test can compare text, records and
// count.
struct Replaced
{
    QString text;
    std::vector<charProps> records;
    int count;
};

// Empty records mean that none were given, and plain ones are made from the text; a real list has
// at least the template.
Replaced replace(const QString& text, const QString& find, const QString& with, bool wholeWord = false,
                 bool matchCase = false, std::vector<charProps> records = {})
{
    Replaced result{text, records.empty() ? recordsOf(text) : std::move(records), 0};
    result.count =
        TextSearch::replaceIn(result.text, result.records, Matcher(find, wholeWord, matchCase), with);
    return result;
}

// The search goes on behind the inserted text: "aaa" with "a" replaced by "aa" ends after 3
// replacements. An apostrophe closes a whole word, so the "dog" in "dog's" is replaced and "dogma"
// is left.
TEST(TextSearch, occurrencesNeverOverlapAndReplacementsAreNotSearchedAgain)
{
    const struct
    {
        const char* text;
        const char* find;
        const char* with;
        bool wholeWord;
        bool matchCase;
        const char* expected;
        int count;
    } cases[] = {
        {"aaaa", "aa", "b", false, false, "bb", 2},
        {"aaa", "a", "aa", false, false, "aaaaaa", 3},
        {"CAT Cat cat cAT", "cat", "dog", false, false, "DOG Dog dog dog", 4},
        {"CAT Cat cat", "Cat", "dog", false, true, "CAT Dog cat", 1},
        {"the dog's bowl and dogma", "dog", "cat", true, false, "the cat's bowl and dogma", 1},
        {"dog", "dog", "cat", true, false, "cat", 1},
        {"", "dog", "cat", false, false, "", 0},
    };
    for (const auto& c : cases) {
        const Replaced r = replace(QString::fromUtf8(c.text), QString::fromUtf8(c.find),
                                   QString::fromUtf8(c.with), c.wholeWord, c.matchCase);
        EXPECT_EQ(r.text, QString::fromUtf8(c.expected)) << c.text;
        EXPECT_EQ(r.count, c.count) << c.text;
        EXPECT_EQ(qsizetype(r.records.size()), r.text.size() + 1) << c.text;
    }
}

TEST(TextSearch, aLongerReplacementAtTheEndTakesTheOccurrencesStyle)
{
    std::vector<charProps> records = recordsOf(QStringLiteral("a cat"));
    // Record 3 belongs to the c, the first letter of the occurrence; the a and t stay plain.
    records[3].bold = true;
    records[3].textcolor = 0xFF0000;
    const Replaced r = replace(QStringLiteral("a cat"), QStringLiteral("cat"), QStringLiteral("tiger"), false,
                               false, records);
    EXPECT_EQ(r.text, QStringLiteral("a tiger"));
    ASSERT_EQ(r.records.size(), 8u);
    // All five new letters, records 3 to 7, take the style of the c, including those that stand
    // where plain letters stood.
    for (std::size_t k = 3; k <= 7; ++k) {
        EXPECT_TRUE(r.records[k].bold) << k;
        EXPECT_EQ(r.records[k].textcolor, 0xFF0000u) << k;
    }
    EXPECT_FALSE(r.records[2].bold);
}

// The return is character 2 and so has record 3. After the replacement that place holds y, yet the
// record keeps its break and its element, so the paragraph's format is not lost with the return.
TEST(TextSearch, aBreakInsideAnOccurrenceKeepsItsRecord)
{
    std::vector<charProps> records = recordsOf(QStringLiteral("ab\rcd"));
    records[3].setElement(5);
    const Replaced r = replace(QStringLiteral("ab\rcd"), QStringLiteral("b\rc"), QStringLiteral("xyz"), false,
                               false, records);
    EXPECT_EQ(r.text, QStringLiteral("axyzd"));
    EXPECT_TRUE(r.records[3].isLineBreak);
    EXPECT_EQ(storedFormat(r.records[3]).element, 5);
}

// Once "Dog " is gone, the r, which was no break, becomes the first character. It must become a
// break and take over the old first record's paragraph settings, such as element, alignment,
// spacing and left margin, while the character styles of the removed letters, bold, italic and
// colour, must not pass to it.
TEST(TextSearch, removingTheFirstCharacterMakesThePlainFirstParagraph)
{
    std::vector<charProps> records = recordsOf(QStringLiteral("Dog runs"));
    records[1].setElement(2);
    records[1].setAlignment(1);
    records[1].setSpacebefore(1);
    records[1].setLinespacing(2.0f);
    records[1].setLM(QStringLiteral("1.50"));
    records[1].bold = true;
    records[1].textcolor = 0x00FF00;
    records[2].italic = true;
    const Replaced r =
        replace(QStringLiteral("Dog runs"), QStringLiteral("dog "), QString(), false, false, records);
    EXPECT_EQ(r.text, QStringLiteral("runs"));
    ASSERT_EQ(r.records.size(), 5u);
    const charProps& first = r.records[1];
    EXPECT_TRUE(first.isLineBreak);
    EXPECT_EQ(storedFormat(first).element, 2);
    EXPECT_EQ(storedFormat(first).alignment, 1);
    EXPECT_EQ(storedFormat(first).spacebefore, 1);
    EXPECT_EQ(storedFormat(first).linespacing, 2.0f);
    EXPECT_EQ(storedFormat(first).LM, QStringLiteral("1.50"));
    EXPECT_EQ(first.linenum, 1);
    EXPECT_FALSE(first.bold);
    EXPECT_FALSE(first.italic);
    EXPECT_EQ(first.textcolor, 0u);
}

} // namespace

namespace {

TEST(TextSearch, randomReplacementsKeepOneRecordPerCharacterAndTheBreaksOnTheirReturns)
{
    std::mt19937 random(37);
    const QString letters = QStringLiteral("aAb \r'");
    // Draws up to the given number of characters. When returns are not wanted they are drawn
    // again, not dropped, so the chosen length is still reached.
    const auto draw = [&](int most, bool returns) {
        QString text;
        const int length = int(random() % (most + 1));
        while (text.size() < length) {
            const QChar c = letters.at(random() % letters.size());
            if (returns || c != QChar(13))
                text += c;
        }
        return text;
    };
    for (int round = 0; round < 500; ++round) {
        const QString text = draw(30, true);
        // Neither the search nor the replacement holds a return, so each return in the result
        // comes from the original text and must still have its break.
        QString find = draw(3, false);
        // An empty search would match nothing and waste the round.
        if (find.isEmpty())
            find = QStringLiteral("a");
        const QString with = draw(4, false);
        std::vector<charProps> records = recordsOf(text);
        QString changed = text;
        // The two remainders take the options through all four combinations within six rounds.
        TextSearch::replaceIn(changed, records, Matcher(find, round % 2 == 0, round % 3 == 0), with);
        // Stops the test on a wrong count, since the checks below index the records by text
        // position.
        ASSERT_EQ(qsizetype(records.size()), changed.size() + 1) << text.toStdString();
        for (qsizetype k = 1; k < changed.size(); ++k)
            if (changed.at(k) == QChar(13)) {
                EXPECT_TRUE(records[k + 1].isLineBreak) << text.toStdString() << " / " << find.toStdString();
            }
        // An emptied text has only the template left, so there is no record 1 to look at.
        if (!changed.isEmpty()) {
            EXPECT_TRUE(records[1].isLineBreak) << text.toStdString() << " / " << find.toStdString();
        }
    }
}

} // namespace
