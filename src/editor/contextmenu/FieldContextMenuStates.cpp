/*
 * Sets the enabled and checked states of a menu that has been built but not yet shown.
 * setMenuStates walks the top-level items and recognises them by text, handing the Style submenu
 * to setStyleStates and every item it does not skip to setFormatStates, which deals with the other
 * submenus. The field is only read; the changes go into the items of Menu, including new texts for
 * the entries about a selected character. It relies on the texts and the child order that
 * BuildMenu produced.
 */
#include "editor/contextmenu/FieldContextMenu.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "editor/CanvasField.h"
#include "editor/contextmenu/SelectedCharacter.h"
#include "platform/FailureTrail.h"
#include "platform/Listbox.h"
#include "undo/UndoStack.h"

using namespace Qt::StringLiterals;

// Before the menu pops up, its items are enabled, checked and named after the field, its window's undo
// history, the clipboard and the open project.

namespace {

bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool contains(const QString& text, const QString& part)
{
    return text.contains(part, Qt::CaseInsensitive);
}

// Compares whole texts, unlike contains(), which also finds a part within a longer text.
bool anyOf(const QString& text, std::initializer_list<QString> names)
{
    return std::any_of(names.begin(), names.end(), [&](const QString& name) { return same(text, name); });
}

// The character the selection names: its name as the list spells it, the possessive ending and its key.
struct Character
{
    QString name;
    QString ending;
    // Taken from column 2 of the character list and searched for in column 10 of the outline list.
    QString key;
};

// Whether a step before (direction -1) or after (+1) the current one features the character's key.
bool stepWith(const QString& key, int direction)
{
    const Listbox& steps = App::instance().mainWindowHost().outlineList();
    // Starts beside the current row and moves away from it: from row 4 of 10, direction -1 looks
    // at rows 3 to 0 and +1 at rows 5 to 9. From row 0, -1 finds nothing. A direction of 0 would
    // never advance.
    for (int row = steps.ListIndex() + direction; row >= 0 && row < steps.ListCount(); row += direction) {
        if (contains(steps.Cell(row, 10), key))
            return true;
    }
    return false;
}

// Entries are recognised by how they begin, and the new texts keep those beginnings. The owner
// later receives the new text through MenuAction, for example "Goto Next Step with Anna". An entry
// with another beginning is disabled.
void nameCharacterItems(ContextMenuItem& submenu, const Character& character)
{
    for (ContextMenuItem& item : submenu.children) {
        bool enabled = false;
        if (item.Text.startsWith(u"Edit"_s, Qt::CaseInsensitive)) {
            item.Text = u"Edit "_s + character.name + character.ending + u" Profile"_s;
            enabled = true;
        } else if (item.Text.startsWith(u"Goto Last"_s, Qt::CaseInsensitive)) {
            item.Text = u"Goto Last Step with "_s + character.name;
            enabled = stepWith(character.key, -1);
        } else if (item.Text.startsWith(u"Goto Next"_s, Qt::CaseInsensitive)) {
            item.Text = u"Goto Next Step with "_s + character.name;
            enabled = stepWith(character.key, 1);
        }
        item.Enabled = enabled;
    }
}

} // namespace

void FieldContextMenu::setMenuStates(bool clipboardHasText)
{
    withTrail("CanvasField.OpenMenu", [&] {
        const CanvasField& f = mField;
        UndoStack* history = f.undo().undoStack();
        const bool canEdit = f.TextSelected && !f.ReadOnly;
        for (ContextMenuItem& item : Menu.children) {
            // A suggested word such as "copy" or "undo" would otherwise match a command below and
            // take its state.
            if (item.Tag == u"Suggestion"_s)
                continue;
            const QString& text = item.Text;
            if (contains(text, u"(no suggestions)"_s))
                item.Enabled = false;
            // Without a history both Undo and Redo are disabled. The owner flag is not looked at
            // here, so an owner's entry with a matching text gets the same state.
            if (contains(text, u"Undo"_s))
                item.Enabled = history && history->HasUndo();
            if (contains(text, u"Redo"_s))
                item.Enabled = history && history->HasRedo();
            if (anyOf(text, {u"Cut"_s, u"Clear"_s}))
                item.Enabled = canEdit;
            if (same(text, u"Copy"_s))
                item.Enabled = f.TextSelected;
            if (anyOf(text, {u"Paste"_s, u"Paste As Script"_s}))
                item.Enabled = !f.ReadOnly && clipboardHasText;
            // Off for an empty text, for a field without selection, and when everything is
            // selected already: with 20 characters, a SelLength of 20 disables it and 19 does not.
            if (same(text, u"Select All"_s))
                item.Enabled = !f.mText.isEmpty() && f.AllowSelection &&
                               !(f.TextSelected && f.SelLength == f.textLength());
            if (same(text, u"Style"_s))
                setStyleStates(item);
            setFormatStates(item);
        }
    });
}

// The first four styles need only an editable field, as they can apply to the typing style at the
// caret; the case changes and Strikeout need a selection as well.
void FieldContextMenu::setStyleStates(ContextMenuItem& style)
{
    const CanvasField& f = mField;
    for (ContextMenuItem& item : style.children) {
        const QString& text = item.Text;
        if (anyOf(text, {u"Plain Text"_s, u"Bold"_s, u"Italic"_s, u"Underline"_s}))
            item.Enabled = !f.ReadOnly;
        if (anyOf(text, {u"Uppercase"_s, u"Lowercase"_s, u"Titlecase"_s, u"Strikeout"_s}))
            item.Enabled = f.TextSelected && !f.ReadOnly;
        if (same(text, u"Bold"_s))
            item.Checked = f.SelBold;
        else if (same(text, u"Italic"_s))
            item.Checked = f.SelItalic;
        else if (same(text, u"Underline"_s))
            item.Checked = f.SelUnderline;
        else if (same(text, u"Plain Text"_s))
            item.Checked = showsPlainText();
    }
}

bool FieldContextMenu::showsPlainText() const
{
    const CanvasField& f = mField;
    if (!f.TextSelected)
        return !f.SelBold && !f.SelItalic && !f.SelUnderline && f.SelColor == f.TextColor;
    // One styled character is enough to clear the check. SelStart 5 with SelLength 3 looks at
    // positions 5, 6 and 7, stopping early at propsBound(); position 0 is passed over.
    for (int k = f.SelStart; k < f.SelStart + f.SelLength && k <= f.propsBound(); ++k) {
        if (k >= 1 && f.characterFields(k).hasStyle)
            return false;
    }
    return true;
}

void FieldContextMenu::setFormatStates(ContextMenuItem& item)
{
    const CanvasField& f = mField;
    const QString& text = item.Text;
    if (same(text, u"Alignment"_s)) {
        for (int j = 0; j < item.children.size(); ++j) {
            ContextMenuItem& alignment = item.children[j];
            if (anyOf(alignment.Text, {u"Left"_s, u"Center"_s, u"Right"_s, u"Justified"_s}))
                alignment.Enabled = !f.ReadOnly;
            // The child's position is the alignment number, so a SelAlignment of 2 checks Right,
            // the third child.
            alignment.Checked = j == f.SelAlignment;
        }
    } else if (same(text, u"Font"_s)) {
        for (ContextMenuItem& font : item.children)
            font.Checked = same(font.Text, f.TextFont);
    } else if (same(text, u"Font Size"_s)) {
        for (ContextMenuItem& size : item.children)
            size.Checked = size.Text == QString::number(f.TextSize);
    } else if (same(text, u"Synonyms"_s)) {
        for (ContextMenuItem& synonym : item.children) {
            // The placeholder sits inside the submenu here, where the test in setMenuStates does
            // not reach it.
            if (same(synonym.Text, u"(no suggestions)"_s))
                synonym.Enabled = false;
        }
    } else if (same(text, u"SmartSearch"_s)) {
        item.Enabled = f.TextSelected;
    } else if (same(text, u"Selected Character"_s) && f.TextSelected) {
        const int row = SelectedCharacter::row(f);
        if (row < 0)
            return;
        const Listbox& characters = App::instance().mainWindowHost().characterList();
        const QString name = characters.Cell(row, 0);
        // "Anna" gives "Edit Anna's Profile" and "James" gives "Edit James' Profile".
        const QString ending = name.endsWith(u's', Qt::CaseInsensitive) ? u"'"_s : u"'s"_s;
        nameCharacterItems(item, {name, ending, characters.Cell(row, 2)});
    }
}
