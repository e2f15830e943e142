/*
 * Checks tab-separated thesaurus text from parsing through to the formatted entry a reader sees.
 * Records end in a carriage return, and most tests build a small table from a literal with
 * tableOf, then query it by headword, by inflected form or through entryText. The synonym test
 * works through program-wide state, the installed table and Methods::gotThesaurus, so it clears
 * both when it ends. The last test is compiled only where STORYLOOM_THESAURUS is defined, and
 * loads the built data from the path in that macro.
 */
#include "text/Thesaurus.h"
#include "app/MethodsShellState.h"
#include "platform/Cipher.h"
#include "support/TestEnvironment.h"
#include "text/SpellingModule.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The literal ends at its first zero byte. Bytes above 0x7F, such as \xA0, reach the parser
// unchanged.
ThesaurusTable tableOf(const char* text)
{
    return ThesaurusTable::parse(QByteArray(text));
}

TEST(ThesaurusLoad, fieldsGoToTheirSenseLists)
{
    // The columns are headword, part of speech, definition, example, synonyms and antonym. A
    // seventh field is dropped, blanks around a field are trimmed, and a line with an empty
    // headword makes no entry. "big" and "BIG" share one entry, so these five lines give a count
    // of 2.
    const ThesaurusTable table =
        tableOf(" big \tadjective\t above average in size \t a big house \t large, great \t "
                "small\textra\r"
                "run\tverb\tmove fast\r"
                "\r\tstray\tnoun\r"
                "BIG\tnoun\tan important person\r");
    EXPECT_EQ(table.count(), 2);
    const std::optional<wordEntry> big = table.entry("Big");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->count, 2);
    // The lists run in parallel: index 1 in each belongs to the noun sense. A field the line lacks
    // is stored as an empty string, which keeps the indexes in step.
    EXPECT_EQ(big->term, (QStringList{"big", "BIG"}));
    EXPECT_EQ(big->type, (QStringList{"adjective", "noun"}));
    EXPECT_EQ(big->definition, (QStringList{"above average in size", "an important person"}));
    EXPECT_EQ(big->example, (QStringList{"a big house", ""}));
    EXPECT_EQ(big->synonyms, (QStringList{"large, great", ""}));
    EXPECT_EQ(big->antonym, (QStringList{"small", ""}));
    EXPECT_EQ(table.entry("run")->antonym, QStringList{""});
    EXPECT_FALSE(table.has("stray"));
}

// Fields that repeat the line before are read once; each line still keeps its own texts, and Latin-1 spaces
// trim as they do in text.
TEST(ThesaurusLoad, repeatedFieldsKeepEachLinesOwnText)
{
    // Neighbouring definitions differ by one letter ("a pet", "a pot") or in length, so reuse of
    // the previous line's field after a loose comparison would show up as the wrong text. "\xA0"
    // stands in a literal of its own because the hex escape would otherwise take in the "ca" of
    // "cat".
    const ThesaurusTable table = tableOf("dog\tnoun\ta pet\t\tcanine\r"
                                         "hound\tnoun\ta pot\t\tdog\r"
                                         "dog\tnoun\ta pets\t\tcanine\r"
                                         "\xA0"
                                         "cat\xA0\tverb\ta pe\r");
    EXPECT_EQ(table.entry("dog")->definition, (QStringList{"a pet", "a pets"}));
    EXPECT_EQ(table.entry("hound")->definition, QStringList{"a pot"});
    EXPECT_EQ(table.entry("hound")->synonyms, QStringList{"dog"});
    EXPECT_EQ(table.entry("cat")->term, QStringList{"cat"});
    EXPECT_EQ(table.entry("cat")->definition, QStringList{"a pe"});
}

TEST(ThesaurusLoad, readsTheEncipheredFileAndNothingElse)
{
    const QString folder = TestEnvironment::makeFolder(QStringLiteral("thesaurus"));
    // Returns the full path. The file is flushed and closed as the lambda returns, so load reads
    // complete bytes.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString good = write("good.ths", Cipher::Encrypt("dog\tnoun\ta pet\r", "2597", 0));
    EXPECT_EQ(ThesaurusTable::load(good, "2597").count(), 1);
    // A wrong key, an empty file, plain text and a missing file must each give an empty table, not
    // an error.
    EXPECT_EQ(ThesaurusTable::load(good, "1111").count(), 0);
    EXPECT_EQ(ThesaurusTable::load(write("empty.ths", {}), "2597").count(), 0);
    EXPECT_EQ(ThesaurusTable::load(write("plain.ths", "dog\tnoun\ta pet\r"), "2597").count(), 0);
    EXPECT_EQ(ThesaurusTable::load(folder + "/missing.ths", "2597").count(), 0);
}

TEST(ThesaurusWordForms, inflectedFormsFindTheirHeadword)
{
    const ThesaurusTable table =
        tableOf("church\r city\r get\r stop\r handling\r making\r try\r walk\r love\r lov\rbig\r");
    const struct
    {
        const char* word;
        // What checkWord must return. A word that leads to no other headword comes back as typed,
        // so "Big" keeps its capital and "qzx" is unchanged.
        const char* headword;
    } cases[] = {
        {"churches", "church"}, {"cities", "city"}, {"getting", "get"}, {"stopping", "stop"},
        {"handle", "handling"}, {"make", "making"}, {"tried", "try"},   {"walked", "walk"},
        {"big", "big"},         {"Big", "Big"},     {"qzx", "qzx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.checkWord(c.word), c.headword) << c.word;
    // Rule 16 tries "lov" before rule 17 tries "love": the first headword found wins.
    EXPECT_EQ(table.checkWord("loved"), "lov");
    // Without "lov" in the table the search goes on to the next rule.
    EXPECT_EQ(tableOf("love\r").checkWord("loved"), "love");
}

TEST(ThesaurusWordForms, synonymsAreCleanedAndListedOnce)
{
    // "big" and "large" each occur in both senses in some form. The result lists each once in its
    // first spelling, and drops the empty piece and the one that opens with a bracketed note.
    SpellingModule::installThesaurus(std::make_shared<ThesaurusTable>(
        tableOf("big\tadj\t\t\tbig, large , (informal) huge,, great\rbig\tadj\t\t\tLarge, vast\r")));
    // With the flag off the list must be empty although a table is installed.
    Methods::gotThesaurus = false;
    SpellingModule::getSynonyms("bigs");
    EXPECT_TRUE(SpellingModule::synonyms.isEmpty());
    Methods::gotThesaurus = true;
    SpellingModule::getSynonyms("bigs");
    EXPECT_EQ(SpellingModule::synonyms, (QStringList{"big", "large", "great", "vast"}));
    // Table and flag outlive this test, and later tests in the same process would see them.
    Methods::gotThesaurus = false;
    SpellingModule::installThesaurus(nullptr);
}

class ThesaurusEntryText : public ::testing::Test
{
protected:
    // The two lambdas replace the spelling check: one says whether the word is spelled correctly,
    // the other what to suggest. Both ignore the word they are asked about.
    EntryText build(const char* word, bool spelled = true, QStringList suggested = {})
    {
        return entryText(
            word, table, [spelled](const QString&) { return spelled; },
            [suggested](const QString&) { return suggested; });
    }

    ThesaurusTable table = tableOf("word\tpos\tdef\r"
                                   "bare\t\tuncovered\r"
                                   "big\tadjective\tlarge in size\ta big car\tlarge, great\tsmall\r"
                                   "big\tnoun\tan important person\r"
                                   "big\tadverb\tboastfully\t\t\tmodestly\r");
};

TEST_F(ThesaurusEntryText, oneSenseIsOneLine)
{
    const EntryText entry = build("word");
    EXPECT_EQ(entry.text, "1. word pos :  def");
    EXPECT_EQ(entry.senses, 1);
    // A run is a start counted from 1 and a length: {1, 11} covers "1. word pos" and {9, 3} covers
    // "pos".
    EXPECT_EQ(entry.bold, (QList<EntryText::Run>{{1, 11}}));
    EXPECT_EQ(entry.italic, (QList<EntryText::Run>{{9, 3}}));
    EXPECT_TRUE(entry.colour.isEmpty());
}

TEST_F(ThesaurusEntryText, anEmptyPartOfSpeechLeavesTwoBlanks)
{
    const EntryText entry = build("bare");
    EXPECT_EQ(entry.text, "1. bare  :  uncovered");
    EXPECT_EQ(entry.italic, (QList<EntryText::Run>{{9, 0}}));
}

TEST_F(ThesaurusEntryText, sensesAreNumberedBlocksWithTheirLabels)
{
    const EntryText entry = build("big");
    // A label whose field is empty is left out with its line. A blank line parts the senses, and
    // nothing follows the last one.
    EXPECT_EQ(entry.text, "1. big adjective :  large in size\rAs in \"a big car\"\rSynonyms: large, great\r"
                          "Antonyms: small\r\r"
                          "2. big noun :  an important person\r\r"
                          "3. big adverb :  boastfully\rAntonyms: modestly");
    EXPECT_EQ(entry.senses, 3);
    // "Synonyms:" begins after the header, the definition and the example line.
    const int synonyms = int(entry.text.indexOf("Synonyms:")) + 1;
    EXPECT_EQ(entry.colour.first(), (EntryText::Run{synonyms, 9}));
    EXPECT_EQ(entry.bold.size(), 6);
}

TEST_F(ThesaurusEntryText, noEntryListsHeadwordSuggestionsOfAMisspelledWordOnly)
{
    // Suggestions need both a misspelled word and a suggestion that is itself a headword, so "bog"
    // is filtered out.
    EXPECT_EQ(build("qzx", true, {"big"}).text, "No Entries Found.");
    EXPECT_EQ(build("qzx", false, {"bog"}).text, "No Entries Found.");
    const EntryText suggested = build("wrod", false, {"word", "bog", "big"});
    EXPECT_EQ(suggested.text, "No Entries Found.\r\rSuggestions: word, big");
    EXPECT_EQ(suggested.bold, (QList<EntryText::Run>{{19, 12}}));
    EXPECT_EQ(build("", false, {"big"}).text, "");
}

} // namespace

#ifdef STORYLOOM_THESAURUS
namespace {

TEST(ThesaurusData, theBuiltThesaurusHoldsWordNetsSenses)
{
    const ThesaurusTable table =
        ThesaurusTable::load(QStringLiteral(STORYLOOM_THESAURUS), QStringLiteral("2597"));
    EXPECT_GT(table.count(), 100000);
    const std::optional<wordEntry> big = table.entry(QStringLiteral("big"));
    ASSERT_TRUE(big);
    EXPECT_GT(big->count, 5);
    EXPECT_TRUE(big->type.contains(QStringLiteral("adjective")));
    // Joining the senses lets the word sit in any of them; the match is on part of the text.
    EXPECT_TRUE(big->synonyms.join(QLatin1Char(',')).contains(QStringLiteral("large")));
    EXPECT_TRUE(big->antonym.join(QLatin1Char(',')).contains(QStringLiteral("small")));
}

} // namespace
#endif
