#include "dialogs/spelling/ThesaurusLookup.h"

#include "app/MethodsMessages.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "text/SpellingModule.h"
#include "text/Thesaurus.h"

namespace ThesaurusLookup {
namespace {

constexpr ColorValue runColour = (185 << 16) | (0 << 8) | 92;

void tellNotLoaded(QWidget* parent)
{
    const bool loading = OutlineWindow::exists() && OutlineWindow::instance().projectFind().loadingDictionary;
    const QString title =
        loading ? QStringLiteral("Loading Thesaurus...") : QStringLiteral("Thesaurus Unavailable.");
    Methods::showMsgBox(title, title,
                        loading ? QStringLiteral("Please wait a few moments and try again.")
                                : QStringLiteral("Please Contact Storyloom Support."),
                        0, QStringLiteral("&OK"), parent, false);
}

template <class Apply> void styleRuns(CanvasField& field, const QList<EntryText::Run>& runs, Apply apply)
{
    const int last = field.propsBound();
    for (const EntryText::Run& run : runs)
        for (int p = std::max(run.start, 1); p <= std::min(run.start + run.length, last); ++p) {
            apply(field.props[p]);
            field.props[p].hasStyle = true;
        }
}

} // namespace

bool load()
{
    return withTrail("SpellModule.loadThesaurus", [] {
        std::shared_ptr<const ThesaurusTable> table;
        if (Methods::MacResourcesFolder) {
            const FolderItem file = Methods::MacResourcesFolder.Child(QStringLiteral("Spelling"))
                                        .Child(QStringLiteral("EnglishUS.ths"));
            table = std::make_shared<const ThesaurusTable>(
                ThesaurusTable::load(file.AbsolutePath(), SpellingModule::resourcePassword()));
        }
        const bool loaded = table && table->count() > 0;
        SpellingModule::installThesaurus(loaded ? table : nullptr);
        return loaded;
    });
}

int show(const QString& word, CanvasField& target, QWidget* parent)
{
    return withTrail("SpellCheckModule.checkThesaurus", [&] {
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
        target.setTextForStyle(entry.text);
        styleRuns(target, entry.bold, [](charProps& record) { record.bold = true; });
        styleRuns(target, entry.italic, [](charProps& record) { record.italic = true; });
        styleRuns(target, entry.colour, [](charProps& record) { record.textcolor = runColour; });
        target.updateText();
        return entry.senses;
    });
}

} // namespace ThesaurusLookup
