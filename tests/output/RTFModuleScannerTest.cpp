/*
 * Tests the RTF scanner's small functions on short strings. The scanning functions share one
 * convention: the caller owns the position, and a call moves it past what it consumed, so the
 * tests compare the rest of the string as well as the result. The character tests at the end pin
 * down which characters count as letters and as parts of a number.
 */
#include "output/RTFModuleScanner.h"

#include <limits>

#include <gtest/gtest.h>

using namespace RTFModule;

namespace {

// A parameter value the scanner never produces, to show when a call leaves the parameter alone.
constexpr int untouched = 4711;

// The text starts just after the backslash that introduces the command, and after is what must be
// left unread.
struct CommandCase
{
    QString before;
    QString word;
    int parameter;
    QString after;
};

struct GroupCase
{
    QString before;
    QString after;
};

struct LabelCase
{
    QString before;
    QString label;
    QString after;
};

} // namespace

TEST(RTFModuleScanner, parseCommandReadsWordParameterAndDelimiter)
{
    // A word is a run of letters with an optional signed number, 1 if there is none. One space
    // after it is consumed as the delimiter, so "b  two" keeps its second space. An apostrophe
    // takes up to two hex digits: e9 is 14 * 16 + 9 = 233. Other symbols stand alone and leave the
    // parameter as it was. In "x-10-5;" the number stops at -10, yet the whole run of digits and
    // hyphens is consumed.
    const CommandCase cases[] = {
        {"red255\\green0", "red", 255, "\\green0"},
        {"b0 plain", "b", 0, "plain"},
        {"par;x", "par", 1, ";x"},
        {"li-720 x", "li", -720, "x"},
        {"u8212?x", "u", 8212, "?x"},
        {"u-10179?", "u", -10179, "?"},
        {"'e9abc", "'", 233, "abc"},
        {"'4", "'", 4, ""},
        {"'7D}", "'", 125, "}"},
        {"{abc", "{", untouched, "abc"},
        {"\\x", "\\", untouched, "x"},
        {"\nx", "\n", untouched, "x"},
        {"fs24", "fs", 24, ""},
        {"b", "b", 1, ""},
        {"", "", 1, ""},
        {"Red5;", "Red", 5, ";"},
        {"x-10-5;", "x", -10, ";"},
        {"x-;", "x", 0, ";"},
        {"b  two", "b", 1, " two"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.toStdString());
        qsizetype position = 0;
        QStringView word;
        int parameter = untouched;
        RtfParseCommand(c.before, position, word, parameter);
        EXPECT_EQ(word.toString(), c.word);
        EXPECT_EQ(parameter, c.parameter);
        EXPECT_EQ(QStringView(c.before).mid(position).toString(), c.after);
    }
}

TEST(RTFModuleScanner, parseCommandKeepsOutOfRangeNumbersInRange)
{
    // Numbers too large for an int stop at its limits instead of wrapping. After an apostrophe
    // both characters are consumed even when they are not hex digits, and the value comes from the
    // valid ones before them.
    const CommandCase cases[] = {
        {"li99999999999999999999 x", "li", std::numeric_limits<int>::max(), "x"},
        {"li-99999999999999999999 x", "li", std::numeric_limits<int>::min(), "x"},
        {"'zz!", "'", 0, "!"},
        {"'4z!", "'", 4, "!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.toStdString());
        qsizetype position = 0;
        QStringView word;
        int parameter = untouched;
        RtfParseCommand(c.before, position, word, parameter);
        EXPECT_EQ(word.toString(), c.word);
        EXPECT_EQ(parameter, c.parameter);
        EXPECT_EQ(QStringView(c.before).mid(position).toString(), c.after);
    }
}

TEST(RTFModuleScanner, parseCommandContinuesFromTheCallersPosition)
{
    const QString source = "{\\rtf1\\ansi\\ansicpg1252 x";
    // Starts after the opening brace and the first backslash. A call stops on the next backslash,
    // which the loop has to step over; the space after 1252 is already consumed as the delimiter.
    qsizetype position = 2;
    QStringView word;
    int parameter = 0;
    const std::pair<QString, int> expected[] = {{"rtf", 1}, {"ansi", 1}, {"ansicpg", 1252}};
    for (const auto& [expectedWord, expectedParameter] : expected) {
        RtfParseCommand(source, position, word, parameter);
        EXPECT_EQ(word.toString(), expectedWord);
        EXPECT_EQ(parameter, expectedParameter);
        if (position < source.size() && source[position] == u'\\')
            ++position;
    }
    EXPECT_EQ(QStringView(source).mid(position).toString(), "x");
}

TEST(RTFModuleScanner, ignoreGroupConsumesThroughTheMatchingBrace)
{
    // Scanning starts inside the group, so one unmatched closing brace ends it. Escaped and
    // hex-coded braces do not count, nor do the raw characters after \bin, in either case: \bin3
    // skips three braces. A negative count skips nothing, and a count past the end or an unclosed
    // group stops at the end of the text.
    const GroupCase cases[] = {
        {"a{b}c}rest", "rest"},
        {"\\}x}rest", "rest"},
        {"\\'7dx}rest", "rest"},
        {"\\bin3 }}}x}rest", "rest"},
        {"\\BIN2 {{}rest", "rest"},
        {"\\bin-3 x}rest", "rest"},
        {"\\bin99 }}", ""},
        {"\\\\}rest", "rest"},
        {"abc{", ""},
        {"", ""},
        {"\\", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.toStdString());
        qsizetype position = 0;
        RtfIgnoreGroup(c.before, position);
        EXPECT_EQ(QStringView(c.before).mid(position).toString(), c.after);
    }
}

TEST(RTFModuleScanner, parseLabelReadsUpToItsSemicolon)
{
    // The semicolon is consumed but not returned, while a backslash or brace ends the label and
    // stays unread. Blanks and tabs are kept as they are.
    const LabelCase cases[] = {
        {"Times New Roman;}", "Times New Roman", "}"},
        {"Courier\\f2", "Courier", "\\f2"},
        {";rest", "", "rest"},
        {"", "", ""},
        {" Symbol\t;x", " Symbol\t", "x"},
        {"Open{", "Open", "{"},
        {"Unended", "Unended", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.toStdString());
        qsizetype position = 0;
        EXPECT_EQ(RtfParseLabel(c.before, position), c.label);
        EXPECT_EQ(QStringView(c.before).mid(position).toString(), c.after);
    }
}

TEST(RTFModuleScanner, characterTests)
{
    for (const QChar c : QStringView(u"Zq"))
        EXPECT_TRUE(RtfIsAlpha(c)) << int(c.unicode());
    // Only ASCII counts: an accented letter is no letter here, and the Arabic-Indic digit below is
    // no digit. A minus sign is numeric, but a plus sign is not.
    for (const QChar c : QStringView(u"5- \u00e9"))
        EXPECT_FALSE(RtfIsAlpha(c)) << int(c.unicode());
    for (const QChar c : QStringView(u"7-"))
        EXPECT_TRUE(RtfIsNumeric(c)) << int(c.unicode());
    for (const QChar c : QStringView(u"+a\u0663"))
        EXPECT_FALSE(RtfIsNumeric(c)) << int(c.unicode());
}
