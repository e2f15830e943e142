/*
 * Pins down the small conversions between stored text and program values, such as alignment,
 * spacing, colours, margins and dates. The tests run tables of pairs and stress what happens to
 * input that fits no known value, since these functions answer it with a default instead of an
 * error.
 */
#include "app/UtilityModule.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace UtilityModule;

TEST(UtilityModuleConversions, alignmentWordsAndCodes)
{
    // Case is ignored, but the word must otherwise match exactly: "Center " with its trailing
    // space falls back to 0, the code for left.
    const std::pair<QString, std::int32_t> read[] = {
        {"Left", 0},      {"center", 1}, {"RIGHT", 2},   {"Full", 3},
        {"justified", 3}, {"centre", 0}, {"Center ", 0}, {"", 0},
    };
    for (const auto& [word, code] : read)
        EXPECT_EQ(GetAlignmentFromString(word), code) << word.toStdString();
    const std::pair<std::int32_t, QString> written[] = {
        {0, "Left"}, {1, "Center"}, {2, "Right"}, {3, "Full"}, {4, "Left"}, {-1, "Left"},
    };
    for (const auto& [code, word] : written)
        EXPECT_EQ(GetAlignmentFromNumber(code), word) << code;
}

TEST(UtilityModuleConversions, lineSpacingElementNamesAndNumberWords)
{
    const std::pair<QString, std::int32_t> spacings[] = {{"1", 0}, {"1.5", 1}, {"3", 2},
                                                         {"2", 2}, {"1.0", 0}, {"", 0}};
    for (const auto& [text, code] : spacings)
        EXPECT_EQ(GetLineSpacingFromString(text), code) << text.toStdString();

    // Numbers outside 0 to 7 give "Action", not the "General" that belongs to 0.
    const std::pair<std::int32_t, QString> elements[] = {
        {0, "General"},  {1, "Scene Heading"}, {2, "Action"}, {3, "Character"}, {4, "Parenthetical"},
        {5, "Dialogue"}, {6, "Transition"},    {7, "Shot"},   {8, "Action"},    {-1, "Action"},
    };
    for (const auto& [code, name] : elements)
        EXPECT_EQ(GetElementAsString(code), name) << code;

    const std::pair<std::int32_t, QString> words[] = {{1, "one"}, {5, "five"}, {10, "ten"},
                                                      {0, ""},    {11, ""},    {-3, ""}};
    for (const auto& [number, word] : words)
        EXPECT_EQ(GetNumToWord(number), word) << number;
}

TEST(UtilityModuleConversions, yesAndNo)
{
    // The text "1" is not a yes, although the number 1 is one in the table below; there, 2 counts
    // as "No".
    const std::pair<QString, bool> texts[] = {
        {"True", true}, {"Yes", true},    {"yes", true}, {"1", false},
        {"No", false},  {"False", false}, {"", false},
    };
    for (const auto& [text, flag] : texts)
        EXPECT_EQ(GetBooleanFromString(text), flag) << text.toStdString();

    const std::pair<QVariant, QString> values[] = {
        {true, "Yes"}, {false, "No"},        {1, "Yes"},         {0, "No"},
        {2, "No"},     {QString("x"), "No"}, {QVariant(), "No"},
    };
    for (const auto& [value, text] : values)
        EXPECT_EQ(GetBooleanStringFromValue(value), text) << value.toString().toStdString();
}

TEST(UtilityModuleConversions, coloursToHexAndBack)
{
    // The four-digit form is the component times 255: 128 * 255 = 32640 = 7F80. Reading must undo
    // that, as keeping just the high byte of FE01 would give 254 instead of 255.
    const struct
    {
        QColor colour;
        QString twoDigits;
        QString fourDigits;
    } cases[] = {
        {QColor(255, 128, 0), "#FF8000", "#FE017F800000"},
        {QColor(0, 0, 0), "#000000", "#000000000000"},
        {QColor(255, 255, 255), "#FFFFFF", "#FE01FE01FE01"},
        {QColor(1, 16, 171), "#0110AB", "#00FF0FF0AA55"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.twoDigits.toStdString());
        EXPECT_EQ(GetHexFromColor(c.colour, false), c.twoDigits);
        EXPECT_EQ(GetHexFromColor(c.colour, true), c.fourDigits);
        EXPECT_EQ(ColorFromHexString(c.twoDigits), c.colour);
        EXPECT_EQ(ColorFromHexString(c.fourDigits), c.colour);
    }

    // A # is dropped wherever it stands. An unreadable pair such as G0 zeroes its own component
    // only, while 1, 5 or 7 digits make the whole colour black.
    const std::pair<QString, QColor> read[] = {
        {"FF8000", QColor(255, 128, 0)},
        {"FF#8000", QColor(255, 128, 0)},
        {"#ff8000", QColor(255, 128, 0)},
        {"#800080008000", QColor(128, 128, 128)},
        {"#FFFF00000000", QColor(255, 0, 0)},
        {"#G08000", QColor(0, 128, 0)},
        {"#F", QColor(0, 0, 0)},
        {"#FF80000", QColor(0, 0, 0)},
        {"#FF800", QColor(0, 0, 0)},
    };
    for (const auto& [text, colour] : read)
        EXPECT_EQ(ColorFromHexString(text), colour) << text.toStdString();
}

TEST(UtilityModuleConversions, marginsBelowAQuarterInchBecomeAQuarterInch)
{
    // Only values above 0 and below 0.25 are raised. Zero, negative numbers and text that is no
    // number come back as written, and so does "1.50" with its last zero.
    const std::pair<QString, QString> cases[] = {
        {"0.1", "0.25"},  {".2\"", "0.25"}, {"0", "0"},     {"0.25", "0.25"},
        {"-0.1", "-0.1"}, {"1.50", "1.50"}, {"abc", "abc"}, {"0.100", "0.25"},
    };
    for (const auto& [margin, result] : cases)
        EXPECT_EQ(validateMargin(margin), result) << margin.toStdString();
}

TEST(UtilityModuleConversions, dateSecondsSince1904WithDayAndMonthRetried)
{
    // The default locale is shared by the whole process, so it is kept here and put back at the
    // end. The checks in between are EXPECTs, which do not leave the test early.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // In US order 15/3 has no month 15, so day and month are swapped and it matches 3/15. That day
    // is 43904 days after 1 January 1904, times 86400 seconds, which is too large for a signed
    // 32-bit number. The starting day itself gives an empty text, the same as an unreadable date.
    const std::pair<QString, QString> cases[] = {
        {"3/15/2024", "3793305600"},
        {"15/3/2024", "3793305600"},
        {"15/3/2024/extra", "3793305600"},
        {"1/2/1904", "86400"},
        {"1/1/1904", ""},
        {"12/31/1903", "-86400"},
        {"31/31/2024", ""},
        {"not a date", ""},
        {"", ""},
    };
    for (const auto& [text, seconds] : cases)
        EXPECT_EQ(GetDateSecondsString(text), seconds) << text.toStdString();
    QLocale::setDefault(previous);
}
