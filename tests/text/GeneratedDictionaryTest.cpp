/*
 * Checks the generated dictionary as a whole: the form of its word list, the lists filed under
 * sound codes, the typo table and a few look-ups and suggestions. The fixture reads the file
 * afresh for each test; a missing file skips the test, and one that cannot be read fails it before
 * its body runs.
 */
#include "text/SpellingCodes.h"
#include "text/SpellingDictionary.h"
#include "text/SpellingModule.h"
#include "text/SpellingSuggest.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

namespace {

class GeneratedDictionary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The path is a string literal fixed at compile time. Its existence is tested before the
        // read, so that an absent file counts as a skip and not as a null dictionary.
        const QString file = QStringLiteral(STORYLOOM_SPELLING_DICTIONARY);
        if (!QFile::exists(file))
            GTEST_SKIP() << "no generated dictionary (the package wamerican is missing)";
        dictionary = SpellingModule::readDictionary(file, SpellingModule::defaultResourcePassword);
        ASSERT_NE(dictionary, nullptr);
    }

    std::shared_ptr<SpellingDictionary> dictionary;
};

TEST_F(GeneratedDictionary, holdsCapitalsOnceEachAndKeysEveryListUnderItsWordsCode)
{
    EXPECT_GT(dictionary->words().size(), 90000u);
    QSet<QString> seen;
    for (const QStringView view : dictionary->words()) {
        const QString word = view.toString();
        ASSERT_FALSE(word.isEmpty());
        ASSERT_EQ(word, SpellingCodes::upperCase(word));
        ASSERT_FALSE(word.contains(QChar(0x2019))) << word.toStdString();
        ASSERT_FALSE(seen.contains(word)) << word.toStdString();
        seen.insert(word);
    }
    for (const char* word : {"ROBERT", "DOOR", "SCREENPLAY"}) {
        const QByteArray code = SpellingCodes::soundex(word, true);
        ASSERT_TRUE(dictionary->hasSoundex(code)) << word;
        // A code's words are one string joined by colons; each must encode back to its key.
        for (const QString& listed : dictionary->soundexWords(code).split(QLatin1Char(':')))
            EXPECT_EQ(SpellingCodes::soundex(listed.toUtf8(), true), code) << listed.toStdString();
    }
    EXPECT_TRUE(dictionary->typos().HasKey(QStringLiteral("teh")));
}

TEST_F(GeneratedDictionary, offersTheLikelyWordFirst)
{
    EXPECT_EQ(SpellingSuggest::rank(*dictionary, QStringLiteral("Teh")).output.value(0),
              QStringLiteral("The"));
    EXPECT_TRUE(SpellingSuggest::rank(*dictionary, QStringLiteral("recieve"))
                    .output.contains(QStringLiteral("receive")));
    EXPECT_TRUE(dictionary->accepts(QStringLiteral("doors")));
    EXPECT_TRUE(dictionary->accepts(QStringLiteral("don\u2019t")));
}

} // namespace
