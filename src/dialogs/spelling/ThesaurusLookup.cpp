/*
 * Turns a word into a styled thesaurus entry inside a field. show() waits for the tables, builds
 * the entry's text and its runs, then writes the text, styles it by position and refreshes the
 * field once at the end. Its answer tells callers apart three cases: no thesaurus, no senses, or a
 * number of senses.
 */
#include "dialogs/spelling/ThesaurusLookup.h"

#include "app/MethodsMessages.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "editor/RecordEdits.h"
#include "platform/FailureTrail.h"
#include "text/SpellingLoader.h"
#include "text/SpellingModule.h"
#include "text/Thesaurus.h"

namespace ThesaurusLookup {
namespace {

// Packs the bytes 185, 0 and 92 into 0xB9005C.
constexpr ColorValue runColour = (185 << 16) | (0 << 8) | 92;

void tellNotLoaded(QWidget* parent)
{
    const QString title = QStringLiteral("Thesaurus Unavailable.");
    Methods::showMsgBox(title, title, QStringLiteral("Please Contact Storyloom Support."), 0,
                        QStringLiteral("&OK"), parent, false);
}

// Records are numbered from 1, and a run is clipped to those that exist: start 0 and length 5 with
// a last record of 4 touches records 1 to 4. Each pass sets its own property, so overlapping runs
// add up.
template <class Apply> void styleRuns(CanvasField& field, const QList<EntryText::Run>& runs, Apply apply)
{
    const int last = field.propsBound();
    for (const EntryText::Run& run : runs)
        for (int p = std::max(run.start, 1); p <= std::min(run.start + run.length, last); ++p) {
            apply(RecordEdits(field)[p]);
            RecordEdits(field)[p].hasStyle = true;
        }
}

} // namespace

int show(const QString& word, CanvasField& target, QWidget* parent)
{
    return withTrail("SpellCheckModule.checkThesaurus", [&] {
        // Must come before the table is fetched, or a thesaurus still loading would be reported as
        // missing.
        SpellingLoader::waitForTables();
        const auto table = SpellingModule::thesaurus();
        if (!Methods::gotThesaurus || !table) {
            tellNotLoaded(parent);
            return -1;
        }
        const EntryText entry =
            entryText(table->checkWord(word), *table, SpellingModule::gotWord, [](const QString& misspelled) {
                SpellingModule::suggest(misspelled, true);
                return SpellingModule::suggestions;
            });
        // The text goes in before the styles, since the runs are positions in it.
        target.setTextForStyle(entry.text);
        styleRuns(target, entry.bold, [](CharacterFields& record) { record.bold = true; });
        styleRuns(target, entry.italic, [](CharacterFields& record) { record.italic = true; });
        styleRuns(target, entry.colour, [](CharacterFields& record) { record.textcolor = runColour; });
        target.updateText();
        return entry.senses;
    });
}

} // namespace ThesaurusLookup
