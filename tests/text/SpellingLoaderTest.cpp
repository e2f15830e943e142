/*
 * Follows spelling tables from enciphered files through SpellingLoader to its signals. The fixture
 * writes a small dictionary and thesaurus, connects to the three signals and logs each arrival, so
 * that a test can compare the whole order of events. Tables arrive either through the event loop
 * or through waitForTables.
 */
#include "text/SpellingLoader.h"
#include "platform/Cipher.h"
#include "support/TestEnvironment.h"
#include "text/SpellingDictionary.h"
#include "text/SpellingModule.h"
#include "text/Thesaurus.h"

#include <QFile>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

namespace {

class SpellingLoaderRead : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = TestEnvironment::makeFolder(QStringLiteral("spelling-loader"));
        // The folder must be set first, since write builds its paths from it. The password handed
        // to the loader is the one write enciphers with.
        files = {write("EnglishUS.dic", "CAT\nDOG"), write("EnglishUS.ths", "dog\tnoun\ta pet\t\tcanine\r"),
                 SpellingModule::defaultResourcePassword};
        QObject::connect(&loader, &SpellingLoader::dictionaryRead, [this](auto dictionary) {
            arrivals << QStringLiteral("dictionary");
            // The flag is combined with its old value, so a single delivery on another thread
            // leaves it false for the rest of the test.
            onGuiThread = onGuiThread && QThread::currentThread() == loader.thread();
            this->dictionary = std::move(dictionary);
        });
        QObject::connect(&loader, &SpellingLoader::thesaurusRead, [this](auto table) {
            arrivals << QStringLiteral("thesaurus");
            onGuiThread = onGuiThread && QThread::currentThread() == loader.thread();
            thesaurus = std::move(table);
        });
        QObject::connect(&loader, &SpellingLoader::finished,
                         [this] { arrivals << QStringLiteral("finished"); });
    }

    // Returns the full path for the loader; the local file object closes, and so flushes, on
    // return.
    QString write(const char* name, const QByteArray& text)
    {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Cipher::Encrypt(text, SpellingModule::defaultResourcePassword, 0));
        return file.fileName();
    }

    QString folder;
    SpellingLoader::Files files;
    SpellingLoader loader;
    QStringList arrivals;
    bool onGuiThread = true;
    std::shared_ptr<SpellingDictionary> dictionary;
    std::shared_ptr<const ThesaurusTable> thesaurus;
};

// The dictionary comes by the event loop, on the thread that owns the loader; the thesaurus waits for its
// first use.
TEST_F(SpellingLoaderRead, handsTheDictionaryToTheGuiThreadAndTheThesaurusOnItsFirstUse)
{
    // The spy is attached before the start so that no signal can slip by, and the wait runs the
    // event loop that delivers the dictionary.
    QSignalSpy finished(&loader, &SpellingLoader::finished);
    loader.start(files);
    EXPECT_TRUE(loader.isLoading());
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_FALSE(loader.isLoading());
    EXPECT_EQ(arrivals, (QStringList{"dictionary", "finished"}));
    EXPECT_TRUE(onGuiThread);
    ASSERT_TRUE(dictionary);
    EXPECT_TRUE(dictionary->hasWord(u"DOG"));
    // No event loop turns between this call and the check, so the thesaurus must be delivered
    // inside the call.
    SpellingLoader::waitForTables();
    EXPECT_EQ(arrivals, (QStringList{"dictionary", "finished", "thesaurus"}));
    ASSERT_TRUE(thesaurus);
    EXPECT_EQ(thesaurus->synonymTexts("dog"), QStringList{"canine"});
}

// A look-up that cannot wait takes the tables at once, and the queued hand-over finds nothing left to give.
TEST_F(SpellingLoaderRead, waitingForTheTablesHandsThemOverOnce)
{
    loader.start(files);
    SpellingLoader::waitForTables();
    EXPECT_FALSE(loader.isLoading());
    EXPECT_EQ(arrivals, (QStringList{"dictionary", "finished", "thesaurus"}));
    // Runs whatever the start left queued; the count staying at 3 shows that neither this nor a
    // second wait delivers again.
    QCoreApplication::sendPostedEvents();
    SpellingLoader::waitForTables();
    EXPECT_EQ(arrivals.size(), 3);
}

// Failure is told by content, not by silence: the three signals still come in order, with a null
// dictionary but a thesaurus object that exists and is empty.
TEST_F(SpellingLoaderRead, missingFilesGiveNoTables)
{
    loader.start(
        {folder + QStringLiteral("/none.dic"), folder + QStringLiteral("/none.ths"), files.password});
    SpellingLoader::waitForTables();
    EXPECT_EQ(arrivals, (QStringList{"dictionary", "finished", "thesaurus"}));
    EXPECT_FALSE(dictionary);
    ASSERT_TRUE(thesaurus);
    EXPECT_EQ(thesaurus->count(), 0);
}

} // namespace
