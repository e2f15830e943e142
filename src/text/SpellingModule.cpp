#include "text/SpellingModule.h"

#include "app/App.h"
#include "app/MethodsMessages.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsShellState.h"
#include "app/PrefContainer.h"
#include "platform/FailureTrail.h"
#include "text/SpellingDictionary.h"
#include "text/SpellingEngine.h"
#include "text/SpellingSuggest.h"
#include "text/SpellingWordLists.h"

#include <span>

namespace SpellingModule {
namespace {

std::shared_ptr<const SpellingEngine>& engine()
{
    static std::shared_ptr<const SpellingEngine> installed;
    return installed;
}

void append(QStringList& list, std::span<const char* const> words)
{
    for (const char* word : words)
        list.append(QString::fromUtf8(word));
}

} // namespace

void loadTerms()
{
    withTrail("SpellModule.loadTerms", [] { append(scriptTerms, SpellingWordLists::screenplayTerms()); });
}

void loadAdditions()
{
    withTrail("SpellModule.loadAdditions", [] {
        additions.clear();
        append(additions, SpellingWordLists::generalWords());
        if (App::instance().prefs().GetBoolean(QStringLiteral("IgnoreUKVariations")))
            append(additions, SpellingWordLists::britishWords());
    });
}

void installEngine(std::shared_ptr<const SpellingEngine> engine_)
{
    engine() = std::move(engine_);
}

const SpellingDictionary* dictionary()
{
    return dynamic_cast<const SpellingDictionary*>(engine().get());
}

bool gotWord(const QString& word)
{
    return withTrail("SpellingModule.gotWord", [&] {
        const auto& dictionary = engine();
        if (!Methods::gotDictionary || !dictionary)
            return true;
        QString plain = word;
        plain.replace(QChar(0x2019), QLatin1Char('\''));
        if (plain.size() > 3 && plain.startsWith(QLatin1Char('\'')) && plain.endsWith(QLatin1Char('\'')))
            plain = plain.mid(1, plain.size() - 2);
        for (const QStringList* list : {&ignoredList, &userWords, &scriptTerms, &additions})
            if (list->contains(plain, Qt::CaseInsensitive))
                return true;
        return dictionary->accepts(plain);
    });
}

QByteArray soundex(const QByteArray& word, bool stripPrefix)
{
    return withTrail("SpellModule.soundex", [&] { return SpellingCodes::soundex(word, stripPrefix); });
}

int swapCheck(const QByteArray& word)
{
    return withTrail("SpellModule.swapCheck", [&] { return SpellingCodes::swapCheck(word, suggestions); });
}

void metaphone(const QString& word)
{
    withTrail("SpellModule.metaphone", [&] {
        const SpellingCodes::MetaphoneCodes codes = SpellingCodes::metaphone(word);
        metaPrimary = codes.primary;
        metaAlternate = codes.alternate;
    });
}

void suggest(const QString& word, bool toList)
{
    withTrail("SpellModule.suggest", [&] {
        const auto& installed = engine();
        if (!installed)
            return;
        if (installed->holdsExactly(word)) {
            const QString done = QStringLiteral("Spell Check Complete.");
            QWidget* spellWindow =
                !toList && Methods::SpellOpen && spellCheckWindow ? spellCheckWindow() : nullptr;
            Methods::showMsgBox(done, done, QStringLiteral("Word is spelled correctly."), 0,
                                QStringLiteral("&OK"),
                                spellWindow ? spellWindow : App::instance().mainWindowIfOpen(), false);
            return;
        }
        constexpr int limit = 10;
        QStringList found;
        if (const SpellingDictionary* loaded = dictionary()) {
            SpellingSuggest::Ranking ranking = SpellingSuggest::rank(*loaded, word);
            metaPrimary = ranking.lastCodes.primary;
            metaAlternate = ranking.lastCodes.alternate;
            found = std::move(ranking.output);
            suggestions = std::move(ranking.collected);
        } else {
            found = installed->suggestionsFor(word, limit);
            found.resize(std::min<qsizetype>(found.size(), limit));
        }
        if (toList) {
            suggestions = found;
            return;
        }
        windowSuggestions = found;
        if (showWindowSuggestions)
            showWindowSuggestions(found);
    });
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
                if (!synonym.isEmpty() && !synonym.contains(QLatin1Char('(')) && !synonyms.contains(synonym))
                    synonyms << synonym;
            }
        }
    });
}

} // namespace SpellingModule
