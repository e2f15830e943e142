#include "text/SpellingModule.h"

#include "app/App.h"
#include "app/MethodsShellState.h"
#include "app/PrefContainer.h"
#include "platform/FailureTrail.h"
#include "text/SpellingEngine.h"
#include "text/Thesaurus.h"
#include "text/WordCheck.h"

namespace SpellingModule {
namespace {

// Screenplay words that a general dictionary lacks.
const char* const builtInWords[] = {
    "INT",        "EXT",     "CONT'D", "V.O.",    "O.S.",     "O.C.",      "POV",
    "SFX",        "VFX",     "FADE",   "logline", "walla",    "voiceover", "screenplay",
    "storyboard", "montage", "smash",  "dolly",   "intercut", "slugline",
};

// British spellings accepted as correct when UK variations are ignored.
const char* const britishSpellings[] = {
    "colour",    "colours",   "favour",    "favourite",  "honour",    "humour",    "labour",
    "neighbour", "behaviour", "centre",    "theatre",    "metre",     "realise",   "organise",
    "apologise", "recognise", "travelled", "travelling", "cancelled", "grey",      "programme",
    "catalogue", "defence",   "licence",   "offence",    "analyse",   "cheque",    "jewellery",
    "mould",     "plough",    "tyre",      "aluminium",  "aeroplane", "manoeuvre", "practise",
};

std::shared_ptr<const SpellingEngine>& engine()
{
    static std::shared_ptr<const SpellingEngine> installed;
    return installed;
}

template <std::size_t N> void append(const char* const (&words)[N])
{
    for (const char* word : words)
        additions.append(QString::fromUtf8(word));
}

} // namespace

void loadAdditions()
{
    withTrail("SpellModule.loadAdditions", [] {
        additions.clear();
        append(builtInWords);
        if (App::instance().prefs().GetBoolean(QStringLiteral("IgnoreUKVariations")))
            append(britishSpellings);
    });
}

void installEngine(std::shared_ptr<const SpellingEngine> engine_)
{
    engine() = std::move(engine_);
}

bool gotWord(const QString& word)
{
    return withTrail("SpellingModule.gotWord", [&] {
        const auto& dictionary = engine();
        if (!Methods::gotDictionary || !dictionary)
            return true;
        QString text = word;
        text.replace(QChar(0x2019), QLatin1Char('\''));
        const auto inDictionary = [&](const QString& key) { return dictionary->accepts(key); };
        return WordCheck::accepted(text, inDictionary, {ignoredList, userWords, scriptTerms, additions});
    });
}

void suggest(const QString& word, bool toList)
{
    withTrail("SpellingModule.suggest", [&] {
        constexpr int limit = 10;
        const auto& dictionary = engine();
        QStringList found = dictionary ? dictionary->suggestionsFor(word, limit) : QStringList();
        if (found.size() > limit)
            found.resize(limit);
        (toList ? suggestions : windowSuggestions) = found;
    });
}

static std::shared_ptr<const ThesaurusTable>& installedThesaurus()
{
    static std::shared_ptr<const ThesaurusTable> table;
    return table;
}

void installThesaurus(std::shared_ptr<const ThesaurusTable> table)
{
    installedThesaurus() = table;
    thesaurusSenses = table ? std::function<QStringList(const QString&)>(
                                  [table](const QString& word) { return table->synonymTexts(word); })
                            : nullptr;
}

std::shared_ptr<const ThesaurusTable> thesaurus()
{
    return installedThesaurus();
}

void getSynonyms(const QString& word)
{
    withTrail("SpellingModule.getSynonyms", [&] {
        synonyms.clear();
        if (!Methods::gotThesaurus || !thesaurusSenses)
            return;
        for (const QString& sense : thesaurusSenses(word)) {
            for (const QString& piece : sense.split(QLatin1Char(','))) {
                const QString synonym = piece.trimmed();
                if (!synonym.isEmpty() && !synonym.contains(QLatin1Char('(')) && !synonyms.contains(synonym, Qt::CaseInsensitive))
                    synonyms << synonym;
            }
        }
    });
}

} // namespace SpellingModule
