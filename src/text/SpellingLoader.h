#pragma once

#include "platform/FailureGuarded.h"

#include <QObject>
#include <QString>

#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class SpellingDictionary;
class ThesaurusTable;

// Reads and parses the dictionary on a worker thread, which touches no module state and no widget; the
// table reaches the GUI thread by a queued call, where the signal hands it on. The thesaurus, tens of
// megabytes that only a look-up needs, is read on its first use. A spelling check or a thesaurus look-up
// asked before its table came waits for it (waitForTables).
class SpellingLoader : public FailureGuarded<QObject>
{
    Q_OBJECT

public:
    struct Files
    {
        QString dictionary;
        QString thesaurus;
        QString password;
    };

    explicit SpellingLoader(QObject* parent = nullptr);
    // Waits for the worker; what it read and had not handed over is dropped.
    ~SpellingLoader() override;

    // Starts reading the dictionary; a load still under way keeps going and the call does nothing.
    void start(Files files);
    // Whether the dictionary is still to be handed over.
    bool isLoading() const { return mLoading; }
    // Waits for the worker and hands over, now, what has not arrived yet.
    void finish();
    // The dictionary of the load last started, finished, and its thesaurus read, under a busy cursor.
    static void waitForTables();

Q_SIGNALS:
    // Null when the dictionary is missing or does not decipher; an empty table for a thesaurus that is.
    void dictionaryRead(std::shared_ptr<SpellingDictionary> dictionary);
    void thesaurusRead(std::shared_ptr<const ThesaurusTable> table);
    // The dictionary's load is over.
    void finished();

private:
    void read(const QString& file, const QString& password);
    // The worker's result as the GUI thread takes it; a failure of the worker is thrown here.
    void handOver();
    bool waits() const { return mLoading || !mThesaurusRead; }
    void readThesaurus();

    Files mFiles;
    std::thread mWorker;
    bool mLoading = false;
    bool mThesaurusRead = true;
    // What the worker has read and the GUI thread has not taken, behind mMutex.
    std::mutex mMutex;
    std::optional<std::shared_ptr<SpellingDictionary>> mDictionary;
    std::exception_ptr mFailure;
    bool mRead = false;
};
