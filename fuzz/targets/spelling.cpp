// The spelling resources: any dictionary text, User.dic file or thesaurus text is read without fault, and
// checking, suggesting and looking words up against it works; any file of either resource is read or
// refused; the user's words the program writes read back as the same words.
// Input: one byte for the reader (0 the dictionary, 1 User.dic, 2 the thesaurus), then its text or file.
#include "FuzzProgram.h"

#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "platform/FolderItem.h"
#include "text/SpellingDictionary.h"
#include "text/SpellingModule.h"
#include "text/Thesaurus.h"

#include <QRegularExpression>

#include <memory>

namespace {

using FuzzProgram::writeFile;

// Words the checks and lookups try: known, misspelled, inflected, and the input's own first words.
QStringList probes(const QByteArray& text)
{
    QStringList words = {QStringLiteral("teh"),        QStringLiteral("World"), QStringLiteral("running"),
                         QStringLiteral("don\u2019t"), QStringLiteral("12th"),  QString()};
    static const QRegularExpression nonWord(QStringLiteral("\\W+"));
    words << QString::fromUtf8(text.left(256)).split(nonWord).mid(0, 4);
    return words;
}

void checkWith(const std::shared_ptr<SpellingDictionary>& dictionary, const QStringList& words)
{
    if (!dictionary)
        return;
    SpellingModule::installEngine(dictionary);
    Methods::gotDictionary = true;
    for (const QString& word : words) {
        SpellingModule::gotWord(word);
        SpellingModule::suggest(word, true);
        SpellingModule::suggest(word, false);
    }
}

void readDictionary(const QByteArray& text)
{
    checkWith(SpellingDictionary::parse(text), probes(text));
    const QString file = writeFile(QStringLiteral("EnglishUS.dic"), text);
    checkWith(SpellingModule::readDictionary(file, SpellingModule::defaultResourcePassword), probes(text));
}

void readUserWords(const QByteArray& file)
{
    writeFile(QStringLiteral("User.dic"), file);
    SpellingModule::userWordsLoaded = false;
    SpellingModule::loadUser();
    const QStringList read = SpellingModule::userWords;
    for (const QString& word : read.mid(0, 8))
        SpellingModule::gotWord(word);
    SpellingModule::saveUser();
    SpellingModule::loadUser();
    FUZZ_REQUIRE(SpellingModule::userWords == read);
}

void lookUp(const ThesaurusTable& table, const QStringList& words)
{
    for (const QString& word : words) {
        const QString headword = table.checkWord(word);
        table.entry(headword);
        table.synonymTexts(word);
        entryText(headword, table, SpellingModule::gotWord, [](const QString& misspelled) {
            SpellingModule::suggest(misspelled, true);
            return SpellingModule::suggestions;
        });
    }
}

void readThesaurus(const QByteArray& text)
{
    lookUp(ThesaurusTable::parse(text), probes(text));
    const QString file = writeFile(QStringLiteral("EnglishUS.ths"), text);
    lookUp(ThesaurusTable::load(file, SpellingModule::defaultResourcePassword), probes(text));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzProgram::start(argc, argv, false);
    Methods::UserFolder = FolderItem(FuzzProgram::folder(QStringLiteral("documents")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray payload = fuzzInput(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        readDictionary(payload);
        break;
    case 1:
        readUserWords(payload);
        break;
    default:
        readThesaurus(payload);
        break;
    }
    return 0;
}
