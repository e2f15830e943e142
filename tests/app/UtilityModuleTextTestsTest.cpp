/*
 * Checks the module's character tests, its clean-up of text and file names, its word count, and
 * the two functions that fit text to a width. The character tests share one table-driven helper
 * that takes the function under test as a pointer. The fitting tests draw on a picture whose
 * monospaced font lets them state widths as a number of characters, so their results do not depend
 * on the exact size of a glyph.
 */
#include "app/UtilityModule.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

using namespace UtilityModule;

namespace {

struct CharacterCase
{
    QString text;
    bool expected;
};

void expectAll(bool (*test)(const QString&), std::initializer_list<CharacterCase> cases)
{
    // A failure shows the first UTF-16 unit in hex, because many of the characters tested are
    // invisible or look alike; empty text shows as 0.
    for (const auto& c : cases)
        EXPECT_EQ(test(c.text), c.expected)
            << "U+" << std::hex << (c.text.isEmpty() ? 0 : c.text[0].unicode());
}

} // namespace

TEST(UtilityModuleTextTests, characterSets)
{
    SCOPED_TRACE("isWordSplit");
    // Tab and line feed do not split words here, while space and carriage return do. The curly
    // single quotes stay inside a word, as an apostrophe must, but the low one, U+201A, splits.
    expectAll(isWordSplit, {{"\t", false},
                            {"\n", false},
                            {"7", false},
                            {"a", false},
                            {"\u2019", false},
                            {"\u2018", false},
                            {" ", true},
                            {"\r", true},
                            {"\u00A3", true},
                            {"\u201C", true},
                            {"\u201D", true},
                            {"\u201A", true},
                            {"\\", true},
                            {"@", true},
                            {"^", true}});
    SCOPED_TRACE("Punctuation");
    expectAll(Punctuation, {{"\"", true}, {"-", true}, {"'", true}, {"(", false}, {" ", false}});
    SCOPED_TRACE("Digit");
    // The test takes a whole string: "12" is a piece of 0123456789 and passes, "13" is not and
    // fails.
    expectAll(Digit, {{"0", true}, {"9", true}, {"12", true}, {"13", false}, {"x", false}});
    SCOPED_TRACE("isAlphaUpper");
    // Lower case passes too, despite the name; an accented capital does not.
    expectAll(isAlphaUpper,
              {{"A", true}, {"a", true}, {"z", true}, {"5", false}, {" ", false}, {"\u00C9", false}});
    SCOPED_TRACE("hasAlpha");
    // Accented letters do not count as alphabetic. The long run of digits makes sure that a letter
    // at the very end is still found.
    expectAll(hasAlpha, {{"123 -- !?", false},
                         {"\u00E9\u00E8", false},
                         {"", false},
                         {QString(500, QLatin1Char('9')) + "q", true}});
}

TEST(UtilityModuleTextTests, controlCharactersAndFileNames)
{
    // Of the characters below space only the carriage return survives. The tab goes without
    // leaving a space, so DAY and NIGHT join; 7F and é lie above that range and stay.
    EXPECT_EQ(stripControlCharacters("INT. HOUSE\r\nDAY\tNIGHT\x01\x1f\x7f\u00e9\r"),
              "INT. HOUSE\rDAYNIGHT\x7f\u00e9\r");

    // Replacement is one character for one, with no trimming: a colon, slash, "<", bar or U+00AC
    // becomes a space and a double quote becomes a single one. The backslash and ">" are kept.
    const std::pair<QString, QString> names[] = {
        {"Act 1: Home/Away", "Act 1  Home Away"},
        {"\"Quote\" <draft> | v2 \u00AC", "'Quote'  draft>   v2  "},
        {" back\\slash > ", " back\\slash > "},
    };
    for (const auto& [title, name] : names)
        EXPECT_EQ(ValidateFileName(title), name) << title.toStdString();
}

TEST(UtilityModuleTextTests, wordCount)
{
    // A run of marks without a letter or digit is no word, so "-- ... !!" counts 0, while "12"
    // counts as one.
    const std::pair<QString, std::int32_t> cases[] = {
        {"", 0},
        {"   \r\t ", 0},
        {"Hello, world!", 2},
        {"don't stop", 2},
        {"one\rtwo\tthree", 3},
        {"12 angry men", 3},
        {"-- ... !!", 0},
        {"Caf\u00e9 na\u00efve", 2},
    };
    for (const auto& [text, words] : cases)
        EXPECT_EQ(WordCount(text), words) << text.toStdString();
}

class UtilityModuleFitting : public ::testing::Test
{
protected:
    UtilityModuleFitting() : picture(200, 40), g(picture.graphics())
    {
        g.TextFont = QStringLiteral("DejaVu Sans Mono");
        g.TextSize = 12;
        // Measured after the font and size are set, since the width depends on both.
        charWidth = g.StringWidth(QStringLiteral("a"));
    }

    Picture picture;
    Graphics& g;
    double charWidth = 0;
};

TEST_F(UtilityModuleFitting, truncateKeepsTheCharacterThatReachesTheWidth)
{
    const auto widthOf = [&](double characters) { return static_cast<int>(characters * charWidth); };
    ASSERT_GT(charWidth, 1);
    EXPECT_EQ(Truncate("abcdef", g, widthOf(7)), "abcdef");
    // The fourth character crosses a width of 3.5 characters and is kept, and the dots come on top
    // of that width.
    EXPECT_EQ(Truncate("abcdef", g, widthOf(3.5)), "abcd...");
    // The third character, a space, crosses the limit; trailing spaces are removed before the dots
    // are added.
    EXPECT_EQ(Truncate("ab  cdef", g, widthOf(2.5)), "ab...");
    EXPECT_EQ(Truncate("abcdef", g, widthOf(5.5)), "abcdef") << "only the whole text is too wide";
    EXPECT_EQ(Truncate("", g, 0), "");
    EXPECT_EQ(g.TextSize, 12);
}

TEST_F(UtilityModuleFitting, checkWidthFindsTheLargestSizeThatFits)
{
    EXPECT_EQ(checkWidth("short", 12, 20, g), 12);
    // The search stops at size 1 even though the text is still too wide, and leaves the graphics
    // at the size it returns.
    EXPECT_EQ(checkWidth(QString(300, QLatin1Char('W')), 12, 20, g), 1);
    EXPECT_EQ(g.TextSize, 1);
    EXPECT_EQ(checkWidth("", 12, picture.Width(), g), 12) << "a width equal to the space fits";
    // The third argument is taken off the picture's width, so passing the width less fitsAtSix
    // leaves just that much room. Size 7 would need about a sixth more than size 6.
    const int fitsAtSix = static_cast<int>(20 * charWidth / 2) + 1; // twenty characters at half size
    EXPECT_EQ(checkWidth(QString(20, QLatin1Char('m')), 12, picture.Width() - fitsAtSix, g), 6);
    // A size of 0 comes back as 1, but a negative one is returned as given.
    EXPECT_EQ(checkWidth("x", 0, 20, g), 1);
    EXPECT_EQ(checkWidth("x", -3, 20, g), -3);
}
