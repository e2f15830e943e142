/*
 * Covers the word lists around the spelling dictionary, the parsing of its text, and the loading
 * and saving of the resource and the user's own words. SpellingModule keeps its lists, flags and
 * engine in static members, so each test sets what it depends on, and the SpellingFiles fixture
 * points the program's folders at a temporary one and resets the statics afterwards. Installing a
 * dictionary also loads the term list and the user words, whether or not the dictionary could be
 * read.
 */
#include "text/SpellingModule.h"
#include "app/App.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Cipher.h"
#include "platform/FlagGuard.h"
#include "support/FileSizeLimit.h"
#include "text/SpellingDictionary.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The general list fills places 0 to 683 and the British one follows from 684 to 1272, so turning
// the preference off leaves 684 entries. Duplicates are kept, as JUDDERING at 40 and 336 shows, so
// places in the list can be relied on.
TEST(SpellingModule, additionsHoldTheGeneralListAndTheBritishOneWhileItsPreferenceIsOn)
{
    App::instance().MakePreferences();
    // A leftover entry shows that loading replaces the list, unlike loadTerms, which appends.
    SpellingModule::additions = {QStringLiteral("stale")};

    App::instance().prefs().PutBoolean(QStringLiteral("IgnoreUKVariations"), true);
    SpellingModule::loadAdditions();
    // A reference, so the checks after the second load see the reloaded list.
    const QStringList& additions = SpellingModule::additions;
    ASSERT_EQ(additions.size(), 1273);
    EXPECT_FALSE(additions.contains(QStringLiteral("stale")));
    EXPECT_EQ(additions.at(683), QStringLiteral("PROT\u00C9G\u00C9"));
    EXPECT_EQ(additions.at(684), QStringLiteral("initialism"));
    EXPECT_EQ(additions.at(1272), QStringLiteral("initialising"));
    EXPECT_EQ(additions.at(40), QStringLiteral("JUDDERING"));
    EXPECT_EQ(additions.at(336), QStringLiteral("JUDDERING"));
    EXPECT_EQ(additions.at(829), QStringLiteral("initialise"));
    EXPECT_EQ(additions.at(1269), QStringLiteral("initialise"));

    App::instance().prefs().PutBoolean(QStringLiteral("IgnoreUKVariations"), false);
    SpellingModule::loadAdditions();
    ASSERT_EQ(additions.size(), 684);
    EXPECT_EQ(additions.last(), QStringLiteral("PROT\u00C9G\u00C9"));
    EXPECT_FALSE(additions.contains(QStringLiteral("CONT'D")));
}

// One load adds 19 terms, so two give 38 and place 19 starts over with INT. A caller that wants a
// single set has to clear the list first.
TEST(SpellingModule, termsAppendOnEveryCall)
{
    SpellingModule::scriptTerms.clear();
    SpellingModule::loadTerms();
    SpellingModule::loadTerms();
    ASSERT_EQ(SpellingModule::scriptTerms.size(), 38);
    EXPECT_EQ(SpellingModule::scriptTerms.at(0), QStringLiteral("INT"));
    EXPECT_EQ(SpellingModule::scriptTerms.at(9), QStringLiteral("CONT'D"));
    EXPECT_EQ(SpellingModule::scriptTerms.at(18), QStringLiteral("STORYLOOM")) << "the program's own name";
    EXPECT_EQ(SpellingModule::scriptTerms.at(19), QStringLiteral("INT"));
}

// Sections come in the order words, sound codes, typos, and a fourth is ignored. Later lines win:
// the second R163 replaces ROBERT:RUPERT with LATER, and TEH replaces teh because typo keys ignore
// case, while words do not. Outer spaces are trimmed from a code line, but a double space after
// the code leaves its list empty, as for B000. An empty line in the word section counts as a word.
TEST(SpellingDictionary, sectionsSplitIntoWordsAndKeyedPairs)
{
    const auto whole = SpellingDictionary::parse("ROBERT\n\nRUPERT<<\t>>R163 ROBERT:RUPERT\n A000 A \nB000  "
                                                 "BE\nR163 LATER<<\t>>teh->the,tea\nTEH->thee"
                                                 "\n->x\nab-><<\t>>IGNORED");
    EXPECT_EQ(whole->words(), (std::vector<QStringView>{u"ROBERT", u"", u"RUPERT"}));
    EXPECT_TRUE(whole->hasWord(QString()));
    EXPECT_TRUE(whole->hasWord(QStringLiteral("RUPERT")));
    EXPECT_FALSE(whole->hasWord(QStringLiteral("rupert")));
    EXPECT_EQ(whole->soundexWords("R163"), QStringLiteral("LATER"));
    EXPECT_EQ(whole->soundexWords("A000"), QStringLiteral("A"));
    EXPECT_TRUE(whole->hasSoundex("B000"));
    EXPECT_EQ(whole->soundexWords("B000"), QString());
    EXPECT_EQ(whole->typos().Value(QStringLiteral("teh")), QStringLiteral("thee"));
    EXPECT_EQ(whole->typos().Value(QStringLiteral("ab")), QString());
    EXPECT_FALSE(whole->typos().HasKey(QStringLiteral("IGNORED")));

    // Absent sections give empty tables, not a failed parse.
    const auto wordsOnly = SpellingDictionary::parse("ONE\nTWO");
    EXPECT_EQ(wordsOnly->words().size(), 2u);
    EXPECT_EQ(wordsOnly->typos().Count(), 0);
}

// Uses one temporary folder both for resources and for user files. The folder is a member, so it
// is deleted only after the destructor's body has cleared the paths that point to it.
class SpellingFiles : public ::testing::Test
{
protected:
    SpellingFiles()
    {
        App::instance().MakePreferences();
        Methods::MacResourcesFolder = FolderItem(folder.path());
        Methods::UserFolder = FolderItem(folder.path());
        QDir(folder.path()).mkpath(QStringLiteral("Spelling"));
        // Saving depends on this flag, and a value left by an earlier test would let saveUser
        // write before any load.
        SpellingModule::userWordsLoaded = false;
        // Loading appends terms, so leftovers would upset the count of 19.
        SpellingModule::scriptTerms.clear();
    }
    ~SpellingFiles() override
    {
        Methods::MacResourcesFolder = FolderItem();
        Methods::UserFolder = FolderItem();
        SpellingModule::installEngine(nullptr);
        SpellingModule::userWords.clear();
        SpellingModule::scriptTerms.clear();
        SpellingModule::userWordsLoaded = false;
    }

    QString path(const QString& name) const { return folder.filePath(name); }
    void writeDictionary(const QByteArray& bytes) const
    {
        AtomicFileWriter::writeWhole(path(QStringLiteral("Spelling/EnglishUS.dic")), bytes);
    }
    // An absent file reads as "missing", which keeps it apart from a file that exists and is
    // empty.
    QByteArray userFile() const
    {
        QFile file(path(QStringLiteral("User.dic")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    }
    void writeUserFile(const QByteArray& bytes) const
    {
        AtomicFileWriter::writeWhole(path(QStringLiteral("User.dic")), bytes);
    }
    // The resource read and installed as the spelling loader hands it to the main window.
    static bool loadResource()
    {
        // The password is looked up at the time of the call, so a test can change the preference
        // first.
        return SpellingModule::installDictionary(SpellingModule::readDictionary(
            SpellingModule::dictionaryFile(), SpellingModule::resourcePassword()));
    }

    QTemporaryDir folder;
};

TEST_F(SpellingFiles, anEncipheredResourceLoadsWithTheListsAndTheUserWords)
{
    writeDictionary(
        Cipher::Encrypt("CAT\nDOG<<\t>>C300 CAT<<\t>>dgo->dog", SpellingModule::defaultResourcePassword, 0));
    // The size is given because the data starts with zero bytes, at which a plain C string would
    // end: four bytes of length and five of text make 9.
    writeUserFile(QByteArray("\0\0\0\x05Zorro", 9));
    EXPECT_TRUE(loadResource());
    ASSERT_NE(SpellingModule::dictionary(), nullptr);
    EXPECT_TRUE(SpellingModule::dictionary()->hasWord(QStringLiteral("DOG")));
    EXPECT_EQ(SpellingModule::scriptTerms.size(), 19);
    const FlagGuard loaded(Methods::gotDictionary, true);
    // The word is in neither the two-word dictionary nor the user file, but the term list holds it
    // in capitals.
    EXPECT_TRUE(SpellingModule::gotWord(QStringLiteral("Storyloom")));
    EXPECT_FALSE(SpellingModule::gotWord(QStringLiteral("Storyloam")));
    EXPECT_EQ(SpellingModule::userWords, QStringList{QStringLiteral("Zorro")});
}

TEST_F(SpellingFiles, theResourcePasswordIsAPreferenceWithTheBuildsDefault)
{
    // Enciphered with a password other than the default, so the load succeeds only if the
    // preference is used.
    writeDictionary(Cipher::Encrypt("CAT\nDOG", QStringLiteral("other"), 0));
    EXPECT_EQ(SpellingModule::resourcePassword(), SpellingModule::defaultResourcePassword);
    App::instance().prefs().PutString(QStringLiteral("ResourcePassword"), QStringLiteral("other"));
    EXPECT_TRUE(loadResource());
    EXPECT_TRUE(SpellingModule::dictionary()->hasWord(QStringLiteral("DOG")));
    App::instance().prefs().PutString(QStringLiteral("ResourcePassword"), QString());
}

TEST_F(SpellingFiles, aMissingOrUndecipherableResourceLoadsNoWordsButTheLists)
{
    writeUserFile(QByteArray("\0\0\0\x05Zorro", 9));
    // The four cases are an empty file, plain text, text enciphered with another password, and
    // "-", which stands for no file at all.
    for (const QByteArray& content : {QByteArray(), QByteArray("CAT\nDOG"),
                                      Cipher::Encrypt("CAT", QStringLiteral("1111"), 0), QByteArray("-")}) {
        // Each round loads the terms again; without this the second round would find 38.
        SpellingModule::scriptTerms.clear();
        if (content != "-")
            writeDictionary(content);
        else
            QFile::remove(path(QStringLiteral("Spelling/EnglishUS.dic")));
        EXPECT_FALSE(loadResource()) << content.left(10).toStdString();
        EXPECT_EQ(SpellingModule::dictionary(), nullptr);
        EXPECT_EQ(SpellingModule::scriptTerms.size(), 19);
        EXPECT_EQ(SpellingModule::userWords, QStringList{QStringLiteral("Zorro")});
    }
}

TEST_F(SpellingFiles, userWordsRoundTripAsByteCountsAndBytes)
{
    // Loading with no file present still sets the flag, without which the save below would write
    // nothing.
    SpellingModule::loadUser();
    ASSERT_TRUE(SpellingModule::userWordsLoaded);
    SpellingModule::userWords = {QStringLiteral("caf\u00E9"), QStringLiteral("Zorro")};
    SpellingModule::saveUser();
    // Lengths count UTF-8 bytes, so the four letters of the first word are stored as 5, and the
    // whole is 4 + 5 + 4 + 5 = 18. The literal is split after \x05 because c, a and f are
    // hexadecimal digits and would be read as part of the escape.
    EXPECT_EQ(userFile(), QByteArray("\0\0\0\x05"
                                     "caf\xC3\xA9"
                                     "\0\0\0\x05Zorro",
                                     18));
    SpellingModule::userWords.clear();
    SpellingModule::loadUser();
    EXPECT_EQ(SpellingModule::userWords, (QStringList{QStringLiteral("caf\u00E9"), QStringLiteral("Zorro")}));

    SpellingModule::userWords.clear();
    SpellingModule::saveUser();
    // An empty list writes an empty file; a file not written would still hold the two words.
    EXPECT_EQ(userFile(), QByteArray());
}

TEST_F(SpellingFiles, damagedLengthsKeepWhatCameBefore)
{
    // The second length is far beyond the data, or negative if read as signed; reading stops there
    // and keeps "one".
    writeUserFile(QByteArray("\0\0\0\x03one\xFF\xFF\xFF\xFFtwo", 14));
    SpellingModule::loadUser();
    EXPECT_EQ(SpellingModule::userWords, QStringList{QStringLiteral("one")});

    // Here the length says 9 and only two bytes remain, so the word is cut to "tw". The result
    // also shows that a load replaces the words of the load before.
    writeUserFile(QByteArray("\0\0\0\x03one\0\0\0\x09tw", 13));
    SpellingModule::loadUser();
    EXPECT_EQ(SpellingModule::userWords, (QStringList{QStringLiteral("one"), QStringLiteral("tw")}));
}

// Both halves protect the words on disk: a save before the load would replace a list that had not
// been read, and a write that fails part way must leave the old file whole.
TEST_F(SpellingFiles, nothingIsSavedBeforeTheLoadNorOverAFailedWrite)
{
    const QByteArray old("\0\0\0\x03old", 7);
    writeUserFile(old);
    SpellingModule::userWords = {QStringLiteral("new")};
    SpellingModule::saveUser();
    EXPECT_EQ(userFile(), old);

    SpellingModule::loadUser();
    SpellingModule::userWords << QStringLiteral("another");
    {
        // Two bytes are fewer than one length field, so the write has to fail; the block keeps the
        // limit to the save alone.
        const FileSizeLimit limit(2);
        EXPECT_THROW(SpellingModule::saveUser(), RuntimeException);
    }
    EXPECT_EQ(userFile(), old);
}

} // namespace
