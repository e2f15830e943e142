/*
 * Holds the spelling codes to tables of known answers: sound codes, the check for exchanged
 * neighbours, the two metaphone codes and the edit distance. The distance has two implementations,
 * the function editDistance and the class DistanceMeter, which is built for one word and then
 * measures others against it. Random words check that the second agrees with the first, with and
 * without a limit.
 */
#include "text/SpellingCodes.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace SpellingCodes;

// Repeated digits are kept: JACKSON gives J, then 2 for C, 2 for K and 2 for S, so J222. The first
// letter's group does not swallow the next letter either, so PFISTER keeps the 1 of its F and
// gives P123. With strip set, one leading prefix and one space go: "De La Cruz" is coded as "La
// Cruz", L262, and the second space of "Van  Dyke" stays as the first character, giving " 320".
TEST(SpellingCodes, soundexKeepsRepeatsAndTheFirstLettersGroup)
{
    const struct
    {
        const char* word;
        bool strip;
        const char* code;
    } cases[] = {
        {"", true, "000"},
        {"   ", false, "000"},
        {"a", true, "A000"},
        {"LEE", true, "L000"},
        {"robert", true, "R163"},
        {"ROBERT", true, "R163"},
        {"JACKSON", true, "J222"},
        {"LLOYD", true, "L430"},
        {"PFISTER", true, "P123"},
        {"ASHCRAFT", true, "A226"},
        {"La Salle", true, "S440"},
        {"la salle", true, "S440"},
        {"Van Dyke", true, "D200"},
        {"De La Cruz", true, "L262"},
        {"Van  Dyke", true, " 320"},
        {"La Salle", false, "L244"},
        {"De La Cruz", false, "D426"},
        {"LaSalle", true, "L244"},
        {"M\u00DCLLER", true, "M446"},
        {"3D", true, "3300"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(soundex(QByteArray(c.word), c.strip), QByteArray(c.code)) << c.word;
    // A multi-byte first letter gives its first byte.
    EXPECT_EQ(soundex(QByteArray("\u00C9CLAT"), true), QByteArray("\xC3") + "243");
}

// The result is an index into the list, or -1. The outer search runs over positions in the word:
// for ABCD, exchanging the first pair gives BACD, entry 1, which wins over ACBD, entry 0, made by
// the second pair. Equal neighbours count too, so LOOK finds itself, and letter case is ignored in
// the list.
TEST(SpellingCodes, swapCheckReportsTheFirstExchangeFoundByPositionInTheWord)
{
    EXPECT_EQ(swapCheck("", {QStringLiteral("")}), -1);
    EXPECT_EQ(swapCheck("A", {QStringLiteral("A")}), -1);
    EXPECT_EQ(swapCheck("TEH", {QStringLiteral("TEA"), QStringLiteral("the")}), 1);
    EXPECT_EQ(swapCheck("ABCD", {QStringLiteral("ACBD"), QStringLiteral("BACD")}), 1);
    EXPECT_EQ(swapCheck("LOOK", {QStringLiteral("LOCK"), QStringLiteral("LOOK")}), 1);
    EXPECT_EQ(swapCheck("XYZ", {QStringLiteral("ZYX")}), -1);
}

// Both codes are filled even when a word has a single reading, and then they are equal. They run
// past four characters, as AKSTNT for ACCIDENT does, and input without a sounded letter gives two
// empty codes.
TEST(SpellingCodes, metaphoneGivesBothCodesUncut)
{
    const struct
    {
        const char* word;
        const char* primary;
        const char* alternate;
    } cases[] = {
        {"", "", ""},
        {"H", "", ""},
        {"'", "", ""},
        {"MISSPELLING", "MSPLNK", "MSPLNK"},
        {"ACCIDENT", "AKSTNT", "AKSTNT"},
        {"CHARACTER", "KRKTR", "KRKTR"},
        {"CAESAR", "SSR", "SSR"},
        {"PHILOSOPHY", "FLSF", "FLSF"},
        {"SMITH", "SM0", "XMT"},
        {"smith", "SM0", "XMT"},
        {"SCHMIDT", "XMT", "SMT"},
        {"XAVIER", "SF", "SFR"},
        {"JOHN", "JN", "AN"},
        {"JOSEPH", "JSF", "HSF"},
        {"AGNES", "AKNS", "ANS"},
        {"MICHAEL", "MKL", "MXL"},
        {"THUMB", "0M", "TM"},
        {"ARNOW", "ARN", "ARNF"},
        {"CABRILLO", "KPRL", "KPR"},
        {"RESNAIS", "RSN", "RSNS"},
        {"SUGAR", "XKR", "SKR"},
        {"TAGLIARO", "TKLR", "TLR"},
        {"JOSE", "HS", "HS"},
        {"CHORUS", "KRS", "KRS"},
        {"GNOME", "NM", "NM"},
        {"KNIGHT", "NT", "NT"},
        {"EDGE", "AJ", "AJ"},
        {"NI\u00D1O", "NN", "NN"},
        {"\u00C7A", "S", "S"},
        {"CAF\u00C9", "KF", "KF"},
        {"BOBBY", "PP", "PP"},
        {"OFFNNQQVVKK", "AFNKFK", "AFNKFK"},
    };
    for (const auto& c : cases) {
        const MetaphoneCodes codes = metaphone(QString::fromUtf8(c.word));
        EXPECT_EQ(codes.primary, QLatin1String(c.primary)) << c.word;
        EXPECT_EQ(codes.alternate, QLatin1String(c.alternate)) << c.word;
    }
}

// Positions count from 1, so 0 and -1 lie outside and match nothing. A stretch that runs over the
// end is cut short: two characters from position 3 of "AB " give " ". A start wholly past the end,
// such as 7, still matches a single space.
TEST(SpellingCodes, theMetaphoneTestsReadOnlyInsideTheWorkingWord)
{
    const QString working = QStringLiteral("AB ");
    EXPECT_FALSE(MStringAt(working, 0, 1, {" ", "A"}));
    EXPECT_FALSE(MStringAt(working, -1, 2, {"AB"}));
    EXPECT_TRUE(MStringAt(working, 7, 3, {" "}));
    EXPECT_TRUE(MStringAt(working, 2, 2, {"B "}));
    EXPECT_TRUE(MStringAt(working, 3, 2, {" "}));
    EXPECT_TRUE(MStringAt(working, 1, 2, {"XY", "ab"}));
    EXPECT_TRUE(MIsVowel(working, 1));
    EXPECT_FALSE(MIsVowel(working, 0));
    EXPECT_FALSE(MIsVowel(working, 3));
}

// With a limit, a distance above it need only come out above it, not exact; hence the greater-than
// checks. An exchange of neighbours costs two edits, as TEH to THE shows.
TEST(SpellingCodes, theBoundedDistanceNeverUnderstates)
{
    EXPECT_EQ(editDistance(QStringLiteral("KITTEN"), QStringLiteral("SITTING")), 3);
    EXPECT_EQ(editDistance(QStringLiteral("SAME"), QStringLiteral("SAME")), 0);
    EXPECT_EQ(editDistance(QStringLiteral(""), QStringLiteral("ABC")), 3);
    EXPECT_EQ(editDistance(QStringLiteral("CAF\u00C9"), QStringLiteral("CAFE")), 1);
    EXPECT_GT(editDistance(QStringLiteral("KITTEN"), QStringLiteral("SITTING"), 2), 2);
    EXPECT_GT(editDistance(QStringLiteral("A"), QStringLiteral("ABCD"), 2), 2);
    EXPECT_EQ(editDistance(QStringLiteral("TEH"), QStringLiteral("THE"), 2), 2);
}

// The meter must give the table's answers, around the 64-character limit too and with letters beyond ASCII.
TEST(SpellingCodes, theDistanceMeterAgreesWithTheTable)
{
    EXPECT_EQ(DistanceMeter(QStringLiteral("KITTEN")).distance(QStringLiteral("SITTING")), 3);
    EXPECT_EQ(DistanceMeter(QStringLiteral("")).distance(QStringLiteral("ABC")), 3);
    EXPECT_EQ(DistanceMeter(QStringLiteral("ABC")).distance(QStringLiteral("")), 3);
    EXPECT_EQ(DistanceMeter(QStringLiteral("CAF\u00C9")).distance(QStringLiteral("CAFE")), 1);
    EXPECT_GT(DistanceMeter(QStringLiteral("A")).distance(QStringLiteral("ABCD"), 2), 2);

    // The fixed seed repeats the same run, and the small alphabet makes near matches common enough
    // to exercise distances within the limit.
    std::mt19937 random(45);
    const QString letters = QStringLiteral("ABCE\u00C9\u00D1");
    const auto randomWord = [&](int longest) {
        QString word;
        const int length = std::uniform_int_distribution<int>(0, longest)(random);
        for (int i = 0; i < length; ++i)
            word += letters.at(std::uniform_int_distribution<int>(0, int(letters.size()) - 1)(random));
        return word;
    };
    for (int round = 0; round < 2000; ++round) {
        // Every tenth round draws up to 70 letters, so that words on both sides of 64 occur.
        const QString word = randomWord(round % 10 == 0 ? 70 : 10);
        const QString other = randomWord(round % 10 == 0 ? 70 : 10);
        const DistanceMeter meter(word);
        const int exact = editDistance(word, other);
        ASSERT_EQ(meter.distance(other), exact) << qPrintable(word) << " " << qPrintable(other);
        // The bounded answer must fall on the same side of 2 as the exact one, and equal it when
        // it is within 2.
        const int bounded = meter.distance(other, 2);
        ASSERT_EQ(bounded <= 2, exact <= 2) << qPrintable(word) << " " << qPrintable(other);
        if (exact <= 2) {
            ASSERT_EQ(bounded, exact);
        }
    }
}

} // namespace
