#include "app/MethodsShellState.h"
#include "text/SpellingEngine.h"
#include "text/SpellingModule.h"
#include "text/Thesaurus.h"

#include <QSet>

#include <benchmark/benchmark.h>

namespace {

// A made-up word of letters for a number: distinct numbers give distinct words.
QString wordFor(int number)
{
    QString word;
    do {
        word += QChar(u'a' + number % 26);
        number /= 26;
    } while (number > 0);
    return word + QStringLiteral("ing");
}

class SetDictionary : public SpellingEngine
{
public:
    bool accepts(const QString& word) const override { return words.contains(word); }
    QStringList suggestionsFor(const QString&, int) const override { return {}; }
    QSet<QString> words;
};

// The live check of 100,000 words, one in five unknown, against a dictionary of 100,000 words and the
// built-in lists.
void wordCheck(benchmark::State& state)
{
    auto dictionary = std::make_shared<SetDictionary>();
    QStringList text;
    for (int i = 0; i < 100000; ++i) {
        dictionary->words.insert(wordFor(i).toUpper());
        text << (i % 5 == 0 ? wordFor(i) + QStringLiteral("xq") : wordFor(i));
    }
    SpellingModule::installEngine(dictionary);
    SpellingModule::additions.clear();
    for (int i = 0; i < 1300; ++i)
        SpellingModule::additions << wordFor(200000 + i).toUpper();
    SpellingModule::scriptTerms = {"INT", "EXT", "CONT'D"};
    SpellingModule::userWords = {"Zorro"};
    Methods::gotDictionary = true;
    for (auto _ : state) {
        int misspelled = 0;
        for (const QString& word : text)
            misspelled += SpellingModule::gotWord(word) ? 0 : 1;
        benchmark::DoNotOptimize(misspelled);
    }
    Methods::gotDictionary = false;
    SpellingModule::installEngine(nullptr);
}
BENCHMARK(wordCheck)->Unit(benchmark::kMillisecond);

QByteArray thesaurusText(int lemmas, int senses)
{
    QByteArray text;
    for (int i = 0; i < lemmas; ++i)
        for (int k = 0; k < senses; ++k)
            text += wordFor(i).toLatin1() +
                    "\tnoun\ta definition of some length for the sense\tan example of "
                    "it in use\tfirst, second, third, fourth\topposite\r";
    return text;
}

// Parsing a thesaurus the size of the generated one (about 200,000 lines).
void thesaurusParse(benchmark::State& state)
{
    const QByteArray text = thesaurusText(100000, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(ThesaurusTable::parse(text).count());
}
BENCHMARK(thesaurusParse)->Unit(benchmark::kMillisecond);

#ifdef STORYLOOM_THESAURUS
// Reading, deciphering and parsing the thesaurus the build made from WordNet.
void thesaurusLoadGenerated(benchmark::State& state)
{
    qsizetype headwords = 0;
    for (auto _ : state)
        headwords =
            ThesaurusTable::load(QStringLiteral(STORYLOOM_THESAURUS), SpellingModule::defaultResourcePassword)
                .count();
    state.counters["headwords"] = double(headwords);
}
BENCHMARK(thesaurusLoadGenerated)->Unit(benchmark::kMillisecond);
#endif

// The entry text of a headword with about 60 senses, as "run" has.
void entryOfManySenses(benchmark::State& state)
{
    const ThesaurusTable table = ThesaurusTable::parse(thesaurusText(1, 60));
    const QString word = wordFor(0);
    const auto spelled = [](const QString&) { return true; };
    const auto none = [](const QString&) { return QStringList(); };
    for (auto _ : state)
        benchmark::DoNotOptimize(entryText(word, table, spelled, none).text.size());
}
BENCHMARK(entryOfManySenses)->Unit(benchmark::kMicrosecond);

} // namespace
