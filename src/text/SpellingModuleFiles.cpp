/*
 * Locates, reads and writes the files behind the spelling module. readDictionary turns the
 * resource into a table without touching module state; installDictionary then puts it in place and
 * fills the word lists. The user's words go through loadUser and saveUser, which share one record
 * format and the flag userWordsLoaded: a save does nothing until a load has succeeded.
 */
#include "text/SpellingModule.h"

#include "app/App.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Cipher.h"
#include "platform/FailureTrail.h"
#include "text/SpellingDictionary.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace SpellingModule {
namespace {

QString userDictionaryFile()
{
    // An empty path stands for a missing user folder; loadUser and saveUser both test for it and
    // return.
    return Methods::UserFolder ? Methods::UserFolder.Child(QStringLiteral("User.dic")).AbsolutePath()
                               : QString();
}

QString spellingResource(const QString& name)
{
    if (!Methods::MacResourcesFolder)
        return {};
    return Methods::MacResourcesFolder.Child(QStringLiteral("Spelling")).Child(name).AbsolutePath();
}

} // namespace

QString dictionaryFile()
{
    return spellingResource(QStringLiteral("EnglishUS.dic"));
}

QString thesaurusFile()
{
    return spellingResource(QStringLiteral("EnglishUS.ths"));
}

std::shared_ptr<SpellingDictionary> readDictionary(const QString& file, const QString& password)
{
    return withTrail("SpellModule.loadDictionary", [&]() -> std::shared_ptr<SpellingDictionary> {
        QFile resource(file);
        if (file.isEmpty() || !resource.open(QIODevice::ReadOnly)) {
            qWarning("Spelling is unavailable: the dictionary %s is missing (the build makes it from the "
                     "package wamerican).",
                     qUtf8Printable(file.isEmpty() ? QStringLiteral("EnglishUS.dic") : file));
            return nullptr;
        }
        QByteArray text = resource.readAll();
        // An empty file gives null without a warning, unlike a missing one or one that does not
        // decipher.
        if (text.isEmpty())
            return nullptr;
        if (!Cipher::DecryptInPlace(text, password, 0)) {
            qWarning("Spelling is unavailable: the dictionary %s does not decipher.", qUtf8Printable(file));
            return nullptr;
        }
        return SpellingDictionary::parse(text);
    });
}

bool installDictionary(std::shared_ptr<SpellingDictionary> loaded)
{
    return withTrail("SpellModule.loadDictionary", [&] {
        // Worked out before the move below, which leaves loaded null.
        const bool words = loaded && !loaded->words().empty();
        // With a null table the engine installed earlier stays, and the word lists are still
        // loaded.
        if (loaded)
            installEngine(std::move(loaded));
        loadTerms();
        loadAdditions();
        loadUser();
        return words;
    });
}

// Records of a big-endian 32-bit byte count and the word's UTF-8 bytes. A negative count ends the
// list, keeping the words before it; a count past the end takes the bytes that are there.
void loadUser()
{
    withTrail("SpellCheckModule.loadUser", [] {
        QFile file(userDictionaryFile());
        // Leaves userWordsLoaded as it was, as does a file that cannot be opened, so a failed
        // first load cannot lead to a save over words that were never read.
        if (file.fileName().isEmpty())
            return;
        if (!file.exists()) {
            // Having no file yet counts as loaded; otherwise the first save could never create it.
            userWordsLoaded = true;
            return;
        }
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray data = file.readAll();
        userWords.clear();
        qsizetype at = 0;
        // One to three bytes left at the end are too few for a count and are ignored.
        while (data.size() - at >= 4) {
            // The bytes 00 00 00 03 followed by "cat" make one record.
            const qint32 length = qFromBigEndian<qint32>(data.constData() + at);
            at += 4;
            if (length < 0)
                break;
            // A count of 10 with 3 bytes left takes those 3, which also ends the loop.
            const qsizetype taken = std::min<qsizetype>(length, data.size() - at);
            userWords << UtilityModule::convertText(QString::fromUtf8(data.constData() + at, taken));
            at += taken;
        }
        userWordsLoaded = true;
    });
}

// Written whole through a temporary file, so a failing write keeps the old file; nothing is written
// before loadUser has read the old one to its end.
void saveUser()
{
    withTrail("SpellCheckWindow.saveUser", [] {
        const QString path = userDictionaryFile();
        if (!userWordsLoaded || path.isEmpty())
            return;
        const QFileInfo info(path);
        // An existing file must itself be writable; for a new one the folder must be.
        if (info.exists() ? !info.isWritable() : !QFileInfo(info.absolutePath()).isWritable())
            return;
        QByteArray content;
        for (const QString& word : userWords) {
            const QByteArray bytes = word.toUtf8();
            char length[4];
            // The count is in UTF-8 bytes, not characters, because loadUser steps by bytes: "café"
            // is stored with 5.
            qToBigEndian<qint32>(qint32(bytes.size()), length);
            content.append(length, 4).append(bytes);
        }
        // An empty list writes an empty file, which loadUser reads back as no words.
        AtomicFileWriter::writeWhole(path, content);
    });
}

QString resourcePassword()
{
    const QString stored = App::instance().prefs().GetString(QStringLiteral("ResourcePassword"));
    return stored.isEmpty() ? defaultResourcePassword : stored;
}

} // namespace SpellingModule
