#include "text/SpellingModule.h"

#include "app/App.h"
#include "app/MethodsShellState.h"
#include "app/PrefContainer.h"
#include "platform/FailureTrail.h"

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
