/*
 * Checks which words the spelling check lets through, and which keys it asks the dictionary for on
 * the way. A fake dictionary with a fixed set of keys is installed before each fixture test, and
 * its list of queries shows the order in which stems are tried. The engine, the gotDictionary flag
 * and the word lists are shared by the whole program, so SetUp writes all of them afresh.
 */
#include "text/WordCheck.h"
#include "app/MethodsShellState.h"
#include "text/SpellingEngine.h"
#include "text/SpellingModule.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// A dictionary that answers from its keys and notes every key it was asked for.
class KeyDictionary : public SpellingEngine
{
public:
    explicit KeyDictionary(QSet<QString> keys) : mKeys(std::move(keys)) {}
    bool accepts(const QString& word) const override
    {
        // The query is noted before the lookup, so misses are listed too. Keys given to the
        // constructor must be in upper case, or they can never match.
        asked << word.toUpper();
        return mKeys.contains(word.toUpper());
    }
    QStringList suggestionsFor(const QString&, int) const override { return {}; }
    // Mutable because accepts is const but has to add to the list.
    mutable QStringList asked;

private:
    QSet<QString> mKeys;
};

class WordCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dictionary = std::make_shared<KeyDictionary>(
            QSet<QString>{"CAT", "HELLO", "A", "DON'T", "CHURCH", "CITY", "HANDLE", "JOHN", "STORY"});
        SpellingModule::installEngine(dictionary);
        Methods::gotDictionary = true;
        using namespace SpellingModule;
        ignoredList.clear();
        userWords.clear();
        scriptTerms = {"INT", "EXT", "CONT'D"};
        additions = {"LOGLINE", "WALLA"};
    }
    void TearDown() override
    {
        Methods::gotDictionary = false;
        SpellingModule::installEngine(nullptr);
        SpellingModule::scriptTerms.clear();
    }
    static bool got(const char* word) { return SpellingModule::gotWord(QString::fromUtf8(word)); }

    // Shared with SpellingModule, so a test can read the queries after a lookup.
    std::shared_ptr<KeyDictionary> dictionary;
};

TEST_F(WordCheckTest, everyWordPassesWhileNoDictionaryIsLoaded)
{
    // The engine stays installed here; the flag alone lets the word through.
    Methods::gotDictionary = false;
    EXPECT_TRUE(got("xqzt"));
    Methods::gotDictionary = true;
    EXPECT_FALSE(got("xqzt"));
}

TEST_F(WordCheckTest, apostrophesAndQuotes)
{
    // The curly apostrophe must reach the same DON'T key as the straight one.
    EXPECT_TRUE(got("don't"));
    EXPECT_TRUE(got("don\u2019t"));
    EXPECT_TRUE(got("'hello'"));
    // Three characters keep their quotes: "'A'" is no key.
    EXPECT_FALSE(got("'a'"));
    EXPECT_TRUE(dictionary->asked.contains("'A'"));
}

TEST_F(WordCheckTest, numbersAndOrdinals)
{
    // None of these is a dictionary key or in a word list, so a pass comes from the handling of
    // numbers.
    for (const char* word : {"1999", "42", "1st", "21st", "31st", "2nd", "12nd", "102nd", "3rd", "13rd",
                             "4th", "9th", "10th", "11th", "13th", "20th", "24th", "111th"})
        EXPECT_TRUE(got(word)) << word;
    for (const char* word : {"11st", "101st", "0th", "1th", "3th", "21th", "22th", "23th", "100th", "104th"})
        EXPECT_FALSE(got(word)) << word;
}

TEST_F(WordCheckTest, stemsAreLookedUpInOrder)
{
    const struct
    {
        const char* word;
        // Every key asked for, in order. The search stops at the first hit, so the last key is the
        // one the dictionary holds.
        QStringList keys;
    } cases[] = {
        {"churches", {"CHURCHES", "CHURCHE", "CHURCH"}},
        {"CHURCHES", {"CHURCHES", "CHURCHE", "CHURCH"}},
        {"cities", {"CITIES", "CITIE", "CITY"}},
        {"handling", {"HANDLING", "HANDLE"}},
        {"John's", {"JOHN'S", "JOHN"}},
    };
    for (const auto& c : cases) {
        // The list grows across lookups, so each case starts it empty.
        dictionary->asked.clear();
        EXPECT_TRUE(got(c.word)) << c.word;
        EXPECT_EQ(dictionary->asked, c.keys) << c.word;
    }
}

TEST_F(WordCheckTest, wordListsIgnoreCaseAndOnlyAdditionsTakeStems)
{
    EXPECT_TRUE(got("INT"));
    EXPECT_TRUE(got("int"));
    EXPECT_TRUE(got("CONT'D"));
    EXPECT_TRUE(got("Logline"));
    EXPECT_TRUE(got("loglines"));
    EXPECT_TRUE(got("logline's"));

    // Set after lookups have already run, so the new entries must be seen without installing
    // anything again. Both lists match whole words only: "zorro" passes, "zorro's" does not.
    SpellingModule::userWords = {"Zorro"};
    SpellingModule::ignoredList = {"Teh"};
    EXPECT_TRUE(got("zorro"));
    EXPECT_TRUE(got("TEH"));
    EXPECT_FALSE(got("zorro's"));
    EXPECT_FALSE(got("tehs"));
    EXPECT_FALSE(got("INTs"));
}

TEST_F(WordCheckTest, anEmptyDictionaryKeyPassesNothing)
{
    // Taking the ending off "'s" leaves nothing, and an engine that accepts an empty key must not
    // turn that into a pass.
    SpellingModule::installEngine(std::make_shared<KeyDictionary>(QSet<QString>{QString()}));
    EXPECT_FALSE(got("qqes"));
    EXPECT_FALSE(got("'s"));
}

TEST(WordCheckLists, aChangedListIsSeenAtTheNextLookup)
{
    // The same object is used throughout, so an answer kept from before a change to the list would
    // fail here.
    WordCheck::FoldedList folded;
    QStringList words{"Alpha"};
    EXPECT_TRUE(folded.contains(words, "ALPHA"));
    words << "Beta";
    EXPECT_TRUE(folded.contains(words, "beta"));
    words.removeFirst();
    EXPECT_FALSE(folded.contains(words, "alpha"));

    // One set over several lists follows a change in any of them.
    WordCheck::FoldedList joined;
    QStringList first{"Gamma"}, second{"Delta"};
    EXPECT_TRUE(joined.containsFolded({&first, &second}, "delta"));
    // Replacing an element leaves the list's length as it was, so a check of sizes alone would
    // miss this change.
    second[0] = "Epsilon";
    EXPECT_FALSE(joined.containsFolded({&first, &second}, "delta"));
    EXPECT_TRUE(joined.containsFolded({&first, &second}, "epsilon"));
    EXPECT_TRUE(joined.containsFolded({&first, &second}, "gamma"));
}

} // namespace

TEST_F(WordCheckTest, punctuationWithoutALetterIsNoWord)
{
    for (const char* word :
         {"\u2014", "\u2014\u2014", "\u2026", "'", "~", "\u2019", "\u00ab\u00bb", "1\u20142"})
        EXPECT_TRUE(got(word)) << word;
    dictionary->asked.clear();
    EXPECT_TRUE(got("\u2014"));
    EXPECT_TRUE(dictionary->asked.isEmpty()) << "the dictionary is not asked about a dash";
    // One letter is enough to send the whole run to the check, and "é" counts as a letter.
    for (const char* word : {"x\u2014", "\u2014qqes", "\u00e9\u2026"})
        EXPECT_FALSE(got(word)) << word;
}
