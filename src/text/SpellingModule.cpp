/*
 * Holds the installed spelling engine and thesaurus and runs the checks, codes and suggestions
 * against them, leaving results in the module's shared lists. installEngine and installThesaurus
 * supply the tables; until then gotWord accepts every word, and suggest and getSynonyms find
 * nothing. gotWord combines the engine with the word lists through WordCheck. suggest writes to
 * suggestions, which swapCheck later searches, so the order of those two calls matters.
 */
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
#include "text/SpellingWindowsHost.h"
#include "text/SpellingWordLists.h"
#include "text/Thesaurus.h"
#include "text/WordCheck.h"

#include <span>

namespace SpellingModule {
namespace {

std::shared_ptr<const SpellingEngine>& engine()
{
    static std::shared_ptr<const SpellingEngine> installed;
    return installed;
}

// The installed engine as the loaded resource, or null; found once at install, not per checked word.
const SpellingDictionary*& installedResource()
{
    static const SpellingDictionary* resource = nullptr;
    return resource;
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
    // The cast gives null for a null engine or one of another kind. The raw pointer is valid only
    // as long as engine() owns the object, so the two are always replaced together.
    installedResource() = dynamic_cast<const SpellingDictionary*>(engine().get());
}

const SpellingDictionary* dictionary()
{
    return installedResource();
}

bool gotWord(const QString& word)
{
    return withTrail("SpellingModule.gotWord", [&] {
        const auto& dictionary = engine();
        // Without a dictionary nothing is reported as misspelled.
        if (!Methods::gotDictionary || !dictionary)
            return true;
        // A typographic apostrophe counts as a typewriter one; a word without one is not copied.
        const QChar typographic(0x2019);
        // Declared outside the expression because text may refer to it until the end of the check.
        QString plain;
        const QString& text =
            word.contains(typographic) ? (plain = word).replace(typographic, QLatin1Char('\'')) : word;
        // The loaded resource answers for its exact keys (the check forms the stems itself); an engine of
        // another kind judges each key as it likes.
        const SpellingDictionary* resource = SpellingModule::dictionary();
        const auto inDictionary = [&](const QString& key) {
            return resource ? resource->hasWord(SpellingCodes::upperCase(key)) : dictionary->accepts(key);
        };
        return WordCheck::accepted(text, inDictionary, {ignoredList, userWords, scriptTerms, additions});
    });
}

QByteArray soundex(const QByteArray& word, bool stripPrefix)
{
    return withTrail("SpellModule.soundex", [&] { return SpellingCodes::soundex(word, stripPrefix); });
}

// The result is an index into suggestions as it stands now; the next suggest call may refill that
// list and make the index meaningless.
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
        // Letter case counts here: with a dictionary in capitals, "HOUSE" gets the message while
        // "house" goes on to the ranking. This branch leaves both suggestion lists as they were.
        if (installed->holdsExactly(word)) {
            const QString done = QStringLiteral("Spell Check Complete.");
            // The message belongs to the spell-check window only when the request came from there
            // and it is open; otherwise the main window, if there is one, is the parent.
            QWidget* spellWindow =
                !toList && Methods::SpellOpen ? SpellingWindowsHost::current().spellCheckWindow() : nullptr;
            Methods::showMsgBox(done, done, QStringLiteral("Word is spelled correctly."), 0,
                                QStringLiteral("&OK"),
                                spellWindow ? spellWindow : App::instance().mainWindowIfOpen(), false);
            return;
        }
        constexpr int limit = 10;
        QStringList found;
        // The loaded resource is ranked directly because suggestionsFor returns the words alone,
        // while the module also keeps the codes and the collected candidates.
        if (const SpellingDictionary* loaded = dictionary()) {
            SpellingSuggest::Ranking ranking = SpellingSuggest::rank(*loaded, word);
            metaPrimary = ranking.lastCodes.primary;
            metaAlternate = ranking.lastCodes.alternate;
            found = std::move(ranking.output);
            // Filled for the window as well, where it holds the collected candidates and not the
            // ranked output; for the context menu it is overwritten below.
            suggestions = std::move(ranking.collected);
        } else {
            found = installed->suggestionsFor(word, limit);
            // The minimum keeps resize from padding a short list with empty texts: 4 found stay 4,
            // 14 become 10.
            found.resize(std::min<qsizetype>(found.size(), limit));
        }
        if (toList) {
            suggestions = found;
            return;
        }
        windowSuggestions = found;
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
    // The function holds its own share of the table, so a copy of it still works after another
    // table is installed. A null table clears it, and getSynonyms then leaves an empty list.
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
        // Cleared before the checks, so synonyms of an earlier word do not remain when no
        // thesaurus is loaded.
        synonyms.clear();
        if (!Methods::gotThesaurus || !thesaurusSenses)
            return;
        for (const QString& sense : thesaurusSenses(word)) {
            for (const QString& piece : sense.split(QLatin1Char(','))) {
                const QString synonym = piece.trimmed();
                // The senses "big, large" and "Large,huge (informal)" give big and large: the
                // second "Large" is a repeat regardless of case, and the piece with a bracket is
                // dropped.
                if (!synonym.isEmpty() && !synonym.contains(QLatin1Char('(')) &&
                    !synonyms.contains(synonym, Qt::CaseInsensitive))
                    synonyms << synonym;
            }
        }
    });
}

} // namespace SpellingModule
