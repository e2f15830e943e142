/*
 * Turns the field's switches and spelling state into a tree of menu items, and finds the selected
 * name in the character list. BuildMenu starts from an empty root and appends the sections in the
 * order they are shown, with addOwnerEntries adding the owner's part before the synonyms. Items
 * are left in their default state here; setMenuStates adjusts them afterwards by their texts. The
 * texts and tags written here are therefore the ones the state and command code compares with, and
 * must change together with it.
 */
#include "editor/contextmenu/FieldContextMenu.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/MethodsShellState.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/contextmenu/SelectedCharacter.h"
#include "platform/FailureTrail.h"
#include "platform/Listbox.h"
#include "text/SpellingLoader.h"
#include "text/SpellingModule.h"

using namespace Qt::StringLiterals;

// The context menu is built afresh from the field's switches, the spelling state of the word at the
// caret, the thesaurus and the owning window's entries.

namespace {

const QString separator = u"-"_s;
const QString suggestionTag = u"Suggestion"_s;
const QString noSuggestions = u"(no suggestions)"_s;
constexpr qsizetype maximumSuggestions = 6;
constexpr qsizetype maximumSynonyms = 10;

bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Adds at most the given number of words: of 9 words with a limit of 6, the first 6. The
// placeholder for an empty list gets no tag, so it is never treated as a replacement.
void addSuggestions(ContextMenuItem& parent, const QStringList& words, qsizetype most)
{
    if (words.isEmpty())
        parent.add(noSuggestions);
    for (const QString& word : words.first(std::min(most, words.size())))
        parent.add(word, suggestionTag);
}

void addSubmenu(ContextMenuItem& menu, const QString& text, const QStringList& items, const QString& tag = {})
{
    // The reference points into the menu's child list, so nothing may be added to the menu itself
    // while the submenu is being filled.
    ContextMenuItem& sub = menu.add(text);
    for (const QString& item : items)
        sub.add(item, item == separator ? QString() : tag);
}

} // namespace

int SelectedCharacter::row(const CanvasField& field)
{
    if (!field.TextSelected || !App::instance().hasMainWindowHost())
        return -1;
    const QString name = field.SelText.trimmed();
    const Listbox& characters = App::instance().mainWindowHost().characterList();
    // The first row with a matching name in column 0 wins.
    for (int row = 0; row < characters.ListCount(); ++row) {
        if (same(characters.Cell(row, 0), name))
            return row;
    }
    return -1;
}

void FieldContextMenu::BuildMenu(bool misspelled)
{
    withTrail("CanvasField.BuildMenu", [&] {
        FieldSpelling& spelling = mField.spelling();
        Menu = ContextMenuItem();
        // A misspelled click without a stored word gets the ordinary menu. When suggestions are
        // shown, Undo, Redo and Select All are left out.
        const bool spellingShown = misspelled && !spelling.spellWord.isEmpty();
        if (spellingShown) {
            addSuggestions(Menu, SpellingModule::suggestions, maximumSuggestions);
            for (const QString& text : {separator, u"Ignore All"_s, u"Learn"_s})
                Menu.add(text);
        } else if (UndoRedoMenu) {
            Menu.add(u"Undo"_s);
            Menu.add(u"Redo"_s);
        }
        if (EditMenu) {
            if (!Menu.children.isEmpty())
                Menu.add(separator);
            for (const QString& text : {u"Cut"_s, u"Copy"_s, u"Paste"_s})
                Menu.add(text);
            if (mField.ScriptFormat && !App::instance().prefs().GetBoolean(u"scriptPaste"_s))
                Menu.add(u"Paste As Script"_s);
            Menu.add(u"Clear"_s);
            if (!spellingShown)
                Menu.add(u"Select All"_s);
        }
        if (StyleMenu) {
            if (!Menu.children.isEmpty())
                Menu.add(separator);
            addSubmenu(Menu, u"Style"_s,
                       {u"Plain Text"_s, u"Bold"_s, u"Italic"_s, u"Underline"_s, separator, u"Uppercase"_s,
                        u"Lowercase"_s, u"Titlecase"_s, u"Strikeout"_s});
        }
        if (AlignmentMenu) {
            // Justified comes last so that Left, Center and Right keep positions 0, 1 and 2 in
            // single-line fields too.
            QStringList alignments{u"Left"_s, u"Center"_s, u"Right"_s};
            if (mField.Multiline)
                alignments << u"Justified"_s;
            addSubmenu(Menu, u"Alignment"_s, alignments);
        }
        // No font names are offered: the submenu stays empty.
        if (FontMenu)
            addSubmenu(Menu, u"Font"_s, {}, u"Font"_s);
        if (FontSizeMenu)
            addSubmenu(Menu, u"Font Size"_s,
                       {u"8"_s, u"9"_s, u"10"_s, u"11"_s, u"12"_s, u"14"_s, u"16"_s, u"18"_s, u"20"_s,
                        u"22"_s, u"24"_s},
                       u"Font Size"_s);
        addOwnerEntries();
        // The wait comes before gotThesaurus and the synonyms are read.
        if (spellMenu)
            SpellingLoader::waitForTables();
        // The tests run left to right: setWord() is called only once the others have passed, and
        // spellWord is looked at after it. A misspelled click thus keeps the word it came with.
        if (!misspelled && spellMenu && Methods::gotThesaurus &&
            (spelling.setWord(), !spelling.spellWord.isEmpty())) {
            Menu.add(separator);
            ContextMenuItem& synonyms = Menu.add(u"Synonyms"_s);
            SpellingModule::getSynonyms(spelling.spellWord);
            // Synonyms carry the suggestion tag too, so choosing one replaces the word at the
            // stored range.
            addSuggestions(synonyms, SpellingModule::synonyms, maximumSynonyms);
            synonyms.add(separator);
            synonyms.add(u"Thesaurus"_s);
        }
    });
}

// An entry without ">" becomes one item; "Selected Character>Edit:Goto Last" becomes a submenu
// with two. Entries that need a selection are skipped when it is absent or names no listed
// character.
void FieldContextMenu::addOwnerEntries()
{
    bool separated = false;
    for (const QString& entry : std::as_const(CustomMenu)) {
        const qsizetype arrow = entry.indexOf(u'>');
        if (arrow < 0) {
            if (same(entry, u"SmartSearch"_s) && !mField.TextSelected)
                continue;
            if (!separated && !Menu.children.isEmpty()) {
                Menu.add(separator);
                separated = true;
            }
            Menu.add(entry, QString(), true);
            continue;
        }
        const QString parent = entry.left(arrow);
        if (same(parent, u"Selected Character"_s) && SelectedCharacter::row(mField) < 0)
            continue;
        if (!separated) {
            Menu.add(separator);
            separated = true;
        }
        // Only the part up to a second ">" counts: "A>b:c>d" gives A the children b and c.
        const QString children = entry.mid(arrow + 1).section(u'>', 0, 0);
        ContextMenuItem& sub = Menu.add(parent, QString(), true);
        for (const QString& child : children.split(u':'))
            sub.add(child, QString(), true);
    }
}
