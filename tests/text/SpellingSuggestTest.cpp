#include "text/SpellingSuggest.h"
#include "text/SpellingDictionary.h"

#include <gtest/gtest.h>

namespace {

QStringList ranked(const char* words, const char* soundex, const char* typos, const QString& word)
{
    const QByteArray separator("<<\t>>");
    const auto dictionary =
        SpellingDictionary::parse(QByteArray(words) + separator + soundex + separator + typos);
    return SpellingSuggest::rank(*dictionary, word).output;
}

QStringList list(const char* words)
{
    return QString::fromUtf8(words).split(QLatin1Char(' '));
}

TEST(SpellingSuggest, soundAlikesMoveUpBehindTheFirstTwoOfPositiveDistance)
{
    // CAT, RAT and MAT are one edit away and sound otherwise; BATHE shares the sound code; BEAUTY,
    // listed under the code only, shares the metaphone code.
    EXPECT_EQ(ranked("CAT\nRAT\nMAT\nBATHE", "B300 BEAUTY", "", QStringLiteral("BAT")),
              list("CAT RAT BEAUTY BATHE MAT"));
}

TEST(SpellingSuggest, withNothingBehindTheSecondPositiveTheMatchGoesToTheTop)
{
    EXPECT_EQ(ranked("CAT\nBET", "", "bat->zoo", QStringLiteral("BAT")), list("BET ZOO CAT"));
}

TEST(SpellingSuggest, aTypoCorrectionComesOnceAtDistanceZeroInTheWordsCase)
{
    const char* words = "THE\nTEA\nTEN\nTOE\nTEE";
    const struct
    {
        QString word;
        const char* expected;
    } cases[] = {
        {QStringLiteral("TEH"), "THE TEA TEN TEE TOE"}, {QStringLiteral("Teh"), "The Tea Ten Tee Toe"},
        {QStringLiteral("TEh"), "The Tea Ten Tee Toe"}, {QStringLiteral("tEH"), "the tea ten tee toe"},
        {QStringLiteral("teh"), "the tea ten tee toe"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ranked(words, "", "teh->the, ,THE", c.word), list(c.expected)) << c.word.toStdString();
}

TEST(SpellingSuggest, wordsOfEveryLengthWithinTheLimitComeInFileOrderAtEachDistance)
{
    // Two edits away at most: BATS and BA at one, BATHS and B at two, two letters longer and shorter.
    EXPECT_EQ(ranked("BATHS\nBATS\nB\nBA\nBATHED", "", "", QStringLiteral("BAT")), list("BATS BA BATHS B"));
}

TEST(SpellingSuggest, anExchangeOfNeighboursGoesFirst)
{
    // Both are two edits away and BALE comes first by file order; ABLE is ALBE with L and B exchanged.
    EXPECT_EQ(ranked("BALE\nABLE", "", "", QStringLiteral("ALBE")), list("ABLE BALE"));
}

TEST(SpellingSuggest, offersAtMostTenAndNeverAnEmptyWord)
{
    const QStringList offered =
        ranked("\nAA\nAB\nAC\nAD\nAE\nAF\nAG\nAH\nAI\nAJ\nAK\nAL", "", "", QStringLiteral("A"));
    EXPECT_EQ(offered.size(), 10);
    EXPECT_FALSE(offered.contains(QString()));
    EXPECT_TRUE(ranked("\nB", "", "", QStringLiteral("Q")).contains(QStringLiteral("B")));
    EXPECT_FALSE(ranked("\nB", "", "", QStringLiteral("Q")).contains(QString()));
}

TEST(SpellingSuggest, aWordWithNoCandidateGetsNothing)
{
    EXPECT_TRUE(ranked("ELEPHANT", "", "", QStringLiteral("QZX")).isEmpty());
    EXPECT_TRUE(ranked("", "", "", QStringLiteral("QZX")).isEmpty());
}

} // namespace
