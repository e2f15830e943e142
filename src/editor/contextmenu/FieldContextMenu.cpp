/*
 * Ties a field's context menu to the actions on that field. OpenMenu fills Menu, sets the item
 * states and passes it to the presenter; the choice comes back later, through the field, into
 * menuChosen, which runs built-in items and then emits the field's signals. The text work is done
 * by the field and its parts, such as spelling(), editing() and formatting(), while the switches
 * and the built menu are kept here. dropUnavailableItems narrows those switches, so it has to run
 * before a menu is built to have an effect on it.
 */
#include "editor/contextmenu/FieldContextMenu.h"

#include "app/MethodsOutlineState.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "editor/contextmenu/ContextMenuPresenter.h"
#include "platform/FailureTrail.h"
#include "platform/SystemClipboard.h"
#include "text/SpellingModule.h"
#include "text/SpellingWindowsHost.h"
#include "undo/UndoStack.h"

#include <QPointer>

using namespace Qt::StringLiterals;

// The chosen item of a context menu: the field runs its own items, then reports every choice to its
// owner. Items are recognised by their exact texts and tags; an owner's item, whatever its text, only
// raises the events.

namespace {

bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// Only a reference is kept, so the field must outlive this object.
FieldContextMenu::FieldContextMenu(CanvasField& field) : mField(field) {}

void FieldContextMenu::OpenMenu(bool misspelled)
{
    withTrail("CanvasField.OpenMenu", [&] {
        if (!ContextMenu)
            return;
        BuildMenu(spellMenu && misspelled);
        if (Menu.children.isEmpty())
            return;
        // Works on the items just built, so it must follow BuildMenu, and it must precede popUp,
        // which turns their states into those of the shown menu.
        setMenuStates(SystemClipboard::hasText());
        // The field may go (a dialog closing) while its menu is open: then the choice does nothing.
        const QPointer<CanvasField> field(&mField);
        // The choice arrives after OpenMenu has returned, so misspelled is captured by value. This
        // object is reached through the guarded field pointer instead of being captured itself.
        ContextMenuPresenter::current().popUp(Menu, mField, [field, misspelled](const ContextMenuItem& item) {
            if (field)
                field->contextMenu().menuChosen(item, misspelled);
        });
    });
}

// Switches are only turned off here, never on, so a field that becomes editable again needs them
// set anew. A read-only field that allows selection keeps EditMenu for Copy and Select All;
// setMenuStates then disables Cut, Paste and Clear.
void FieldContextMenu::dropUnavailableItems()
{
    if (!mField.Undoable)
        UndoRedoMenu = false;
    if (mField.ReadOnly && !mField.AllowSelection)
        EditMenu = false;
    if (mField.ReadOnly) {
        StyleMenu = false;
        AlignmentMenu = false;
    }
}

void FieldContextMenu::menuChosen(const ContextMenuItem& item, bool misspelled)
{
    withTrail("CanvasField.OpenMenu", [&] {
        if (!item.owner)
            runMenuCommand(item, misspelled);
        Q_EMIT mField.MenuAction(item.Text);
        Q_EMIT mField.SelChange();
    });
}

void FieldContextMenu::runMenuCommand(const ContextMenuItem& item, bool misspelled)
{
    CanvasField& f = mField;
    FieldSpelling& spelling = f.spelling();
    const QString& text = item.Text;
    if (item.Tag == u"Suggestion"_s) {
        f.setSelection(spelling.spellSelStart, spelling.spellLength, false);
        // Spelling suggestions and synonyms both arrive with this tag; misspelled tells them apart
        // for the name passed with the insertion.
        f.Insert(f.editing().getReplace(text), misspelled ? u"Spelling Change"_s : u"Replace Text"_s, true);
        spelling.spellWord.clear();
        spelling.spellSelStart = spelling.spellLength = 0;
    } else if (item.Tag == u"Font"_s) {
        if (!same(text, f.TextFont))
            f.setFont(text);
    } else if (item.Tag == u"Font Size"_s) {
        if (const int size = text.toInt(); size != f.TextSize)
            f.setSize(size);
    } else if (!runSpellingCommand(text) && !runEditCommand(text)) {
        runFormatCommand(text);
    }
}

// Returns true when the text was one of its three commands, which keeps runMenuCommand from trying
// the edit and format ones.
bool FieldContextMenu::runSpellingCommand(const QString& text)
{
    FieldSpelling& spelling = mField.spelling();
    if (same(text, u"Learn"_s)) {
        if (Methods::SpellOpen) {
            SpellingWindowsHost::current().learnWord(spelling.spellWord);
        } else {
            SpellingModule::userWords << spelling.spellWord;
            SpellingModule::userWords.sort();
        }
    } else if (same(text, u"Ignore All"_s)) {
        // The check ignores letter case, so "Anna" is not added when "ANNA" is already listed.
        if (!SpellingModule::ignoredList.contains(spelling.spellWord, Qt::CaseInsensitive))
            SpellingModule::ignoredList << spelling.spellWord;
    } else if (same(text, u"Thesaurus"_s)) {
        // showThesaurus() takes no arguments, so the word and the field are left in shared state
        // before the call.
        Methods::thesWord = spelling.spellWord;
        Methods::SearchField = &mField;
        SpellingWindowsHost::current().showThesaurus();
        return true;
    } else {
        return false;
    }
    // Only Learn and Ignore All get this far. With live spelling on, updateSpell has to be set
    // before renderText runs, so that the rendering finds it set.
    if (spelling.liveSpell) {
        spelling.updateSpell = true;
        mField.renderer().renderText(true);
        mField.SetPic();
    }
    return true;
}

bool FieldContextMenu::runEditCommand(const QString& text)
{
    CanvasField& f = mField;
    UndoStack* history = f.undo().undoStack();
    if (same(text, u"Undo"_s)) {
        if (history)
            history->Undo();
    } else if (same(text, u"Redo"_s)) {
        if (history)
            history->Redo();
    } else if (same(text, u"Cut"_s)) {
        f.Cut();
    } else if (same(text, u"Copy"_s)) {
        f.Copy();
    } else if (same(text, u"Paste"_s)) {
        f.clipboard().pasteChoice();
    } else if (same(text, u"Paste As Script"_s)) {
        f.pasteScript();
    } else if (same(text, u"Clear"_s)) {
        f.editing().Clear();
    } else if (same(text, u"Select All"_s)) {
        f.caret().SelectAll();
    } else {
        return false;
    }
    return true;
}

void FieldContextMenu::runFormatCommand(const QString& text)
{
    CanvasField& f = mField;
    static const QStringList alignments{u"Left"_s, u"Center"_s, u"Right"_s, u"Justified"_s};
    // The distance of the match from the start, 0 for Left to 3 for Justified, is the alignment
    // number. The Alignment submenu keeps the same order, because setFormatStates compares its
    // child positions with SelAlignment.
    const auto alignment = std::find_if(alignments.begin(), alignments.end(),
                                        [&](const QString& name) { return same(text, name); });
    if (alignment != alignments.end())
        f.formatting().setAlignment(static_cast<int>(alignment - alignments.begin()));
    else if (same(text, u"Plain Text"_s))
        f.formatting().PlainText();
    else if (same(text, u"Bold"_s))
        f.formatting().ToggleSelectionBold();
    else if (same(text, u"Italic"_s))
        f.formatting().ToggleSelectionItalic();
    else if (same(text, u"Underline"_s))
        f.formatting().ToggleSelectionUnderline();
    else if (same(text, u"Strikeout"_s))
        f.formatting().ToggleSelectionStrikeOut();
    else if (same(text, u"Uppercase"_s))
        f.formatting().Uppercase();
    else if (same(text, u"Lowercase"_s))
        f.formatting().Lowercase();
    else if (same(text, u"Titlecase"_s))
        f.formatting().TitleCase();
}
