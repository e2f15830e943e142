/*
 * Runs the dictionary read on a worker thread and delivers the result by signal on the loader's
 * own thread. start launches the worker, read leaves a table or an exception behind mMutex, and
 * handOver takes it, either from the queued call or directly from finish. Whichever comes first
 * delivers; the later one finds nothing to do.
 */
#include "text/SpellingLoader.h"

#include "platform/BusyCursor.h"
#include "text/SpellingDictionary.h"
#include "text/SpellingModule.h"
#include "text/Thesaurus.h"

#include <QPointer>

namespace {

// The loader last started, whose tables the look-ups cannot go on without.
QPointer<SpellingLoader>& current()
{
    static QPointer<SpellingLoader> loader;
    return loader;
}

} // namespace

SpellingLoader::SpellingLoader(QObject* parent) : FailureGuarded(parent) {}

SpellingLoader::~SpellingLoader()
{
    // Destroying a std::thread that is still joinable would terminate the program.
    if (mWorker.joinable())
        mWorker.join();
}

void SpellingLoader::start(Files files)
{
    if (mLoading)
        return;
    if (mWorker.joinable())
        mWorker.join();
    mFiles = std::move(files);
    mLoading = true;
    mThesaurusRead = false;
    mRead = false;
    current() = this;
    // File name and password are copied into the thread, so the worker does not read mFiles.
    mWorker =
        std::thread([this, file = mFiles.dictionary, password = mFiles.password] { read(file, password); });
}

// Worker thread.
void SpellingLoader::read(const QString& file, const QString& password)
{
    try {
        std::shared_ptr<SpellingDictionary> dictionary = SpellingModule::readDictionary(file, password);
        const std::lock_guard lock(mMutex);
        mDictionary = std::move(dictionary);
    } catch (...) {
        const std::lock_guard lock(mMutex);
        mFailure = std::current_exception();
    }
    {
        const std::lock_guard lock(mMutex);
        mRead = true;
    }
    QMetaObject::invokeMethod(this, &SpellingLoader::handOver, Qt::QueuedConnection);
}

void SpellingLoader::handOver()
{
    std::optional<std::shared_ptr<SpellingDictionary>> dictionary;
    std::exception_ptr failure;
    {
        const std::lock_guard lock(mMutex);
        // A queued call left over from an earlier load can arrive while a new worker is still
        // reading.
        if (!mRead)
            return;
        dictionary = std::exchange(mDictionary, std::nullopt);
        failure = std::exchange(mFailure, nullptr);
    }
    if (!mLoading)
        return;
    if (mWorker.joinable())
        mWorker.join();
    // Cleared before the signals, so a slot that asks for the tables does not finish the same load
    // again.
    mLoading = false;
    if (dictionary)
        Q_EMIT dictionaryRead(std::move(*dictionary));
    Q_EMIT finished();
    // Thrown last, so listeners hear that the load is over even when it failed.
    if (failure)
        std::rethrow_exception(failure);
}

void SpellingLoader::finish()
{
    if (!mLoading)
        return;
    if (mWorker.joinable())
        mWorker.join();
    handOver();
}

void SpellingLoader::readThesaurus()
{
    if (mThesaurusRead)
        return;
    // Set before loading, so a load that throws is not repeated until start resets the flag.
    mThesaurusRead = true;
    Q_EMIT thesaurusRead(
        std::make_shared<const ThesaurusTable>(ThesaurusTable::load(mFiles.thesaurus, mFiles.password)));
}

void SpellingLoader::waitForTables()
{
    if (SpellingLoader* loader = current(); loader && loader->waits()) {
        const BusyCursor busy;
        loader->finish();
        loader->readThesaurus();
    }
}
