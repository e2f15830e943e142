/*
 * Checks Unicode case mapping against fixed expected strings, the reuse of parsed tables, and the
 * parser that turns tab separated text into a mapping table. One loop serves both directions,
 * because each row of the case array carries a pointer to the function it exercises.
 */
#include "app/UnicodeStuff.h"

#include <gtest/gtest.h>

namespace {

struct CaseMapping
{
    const char* name;
    QString (*map)(const QString&);
    QString data;
    QString expected;
};

// Each number is one code point, not one QChar: 0x1044F becomes a surrogate pair in the text, so
// the Deseret rows check that mapping works beyond 16 bits.
QString chars(std::initializer_list<char32_t> codes)
{
    QString text;
    for (const char32_t code : codes)
        text += QString::fromUcs4(&code, 1);
    return text;
}

} // namespace

TEST(UnicodeStuff, mapsByTheUnicode41Tables)
{
    const auto U = &UnicodeStuff::Upper;
    const auto L = &UnicodeStuff::Lower;
    // A result may be longer than its input, as with the ff ligature giving "FF". Characters whose
    // case pair is not in the 4.1 tables must come back unchanged.
    const CaseMapping cases[] = {
        {"a", U, "a", "A"},
        {"A", L, "A", "a"},
        {"y diaeresis", U, chars({0xFF}), chars({0x178})},
        {"micro sign", U, chars({0xB5}), chars({0x39C})},
        {"dotless i", U, chars({0x131}), "I"},
        {"sharp s stays", U, chars({0xDF}), chars({0xDF})},
        {"ff ligature", U, chars({0xFB00}), "FF"},
        {"n apostrophe", U, chars({0x149}), chars({0x2BC, 'N'})},
        {"prosgegrammeni", U, chars({0x1F88}), chars({0x1F08, 0x399})},
        {"ypogegrammeni, full form wins", U, chars({0x1F80}), chars({0x1F08, 0x399})},
        {"I with dot, full form wins", L, chars({0x130}), chars({'i', 0x307})},
        {"glottal stop 4.1 pair", L, chars({0x241}), chars({0x294})},
        {"glottal stop back", U, chars({0x294}), chars({0x241})},
        {"Kelvin", L, chars({0x212A}), "k"},
        {"k is not Kelvin", U, "k", "K"},
        {"Georgian capital", L, chars({0x10A0}), chars({0x2D00})},
        {"Georgian small", U, chars({0x2D00}), chars({0x10A0})},
        {"Georgian Mkhedruli unchanged", U, chars({0x10D0, 0x10FA}), chars({0x10D0, 0x10FA})},
        {"Roman numeral", U, chars({0x2170}), chars({0x2160})},
        {"circled", U, chars({0x24D0}), chars({0x24B6})},
        {"fullwidth", U, chars({0xFF41}), chars({0xFF21})},
        {"Deseret", U, chars({0x1044F}), chars({0x10427})},
        {"Deseret lower", L, chars({0x10400}), chars({0x10428})},
        {"later than 4.1 (upper)", U, chars({0x180}), chars({0x180})},
        {"later than 4.1 (lower)", L, chars({0x23A}), chars({0x23A})},
        {"empty", U, "", ""},
        {"Hangul", U, "한국어", "한국어"},
        {"Hangul lower", L, "한국어", "한국어"},
        {"mixed text, digits and punctuation kept", U, "Ça va? 12 ŝ", "ÇA VA? 12 Ŝ"},
        {"dashes map to themselves", L, "--", "--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.map(c.data), c.expected);
    }
}

TEST(UnicodeStuff, tablesAreParsedOnceAndTheDataIsNotChanged)
{
    const QString data = QStringLiteral("straße");
    EXPECT_EQ(UnicodeStuff::Upper(data), QStringLiteral("STRAßE"));
    EXPECT_EQ(UnicodeStuff::Lower(QStringLiteral("ÀB")), QStringLiteral("àb"));
    // Both directions have run by now, so their tables are loaded and two further calls must leave
    // this count as it is.
    const int loads = UnicodeStuff::loadCount();
    UnicodeStuff::Upper(data);
    UnicodeStuff::Lower(data);
    EXPECT_EQ(UnicodeStuff::loadCount(), loads);
    EXPECT_EQ(data, QStringLiteral("straße"));
}

TEST(UnicodeStuff, loadTakesEveryLineEndAndIgnoresExtraFields)
{
    // The rows end in CRLF, LF and CR, with a blank line last. In "abcxz", a gives B, c gives D
    // with the third field dropped, x grows to YY, and b and z have no row and stay.
    const auto table = UnicodeStuff::Load(QStringLiteral("a\tB\r\nc\tD\textra\nx\tYY\r\r"));
    EXPECT_EQ(table.ReplaceAll(QStringLiteral("abcxz")), QStringLiteral("BbDYYz"));
}
