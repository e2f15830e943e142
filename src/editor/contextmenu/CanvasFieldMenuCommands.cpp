/*
 * Opens a field's context menu and carries out the item picked from it. OpenMenu builds the menu,
 * sets its states and hands it to the presenter, whose callback leads to menuChosen. From there
 * runMenuCommand decides by tag first and by text afterwards, offering the text to the spelling,
 * edit and format commands in turn until one takes it. The suggestion and spelling commands share
 * the word and range kept in mSpelling, which must still describe the clicked word when the choice
 * arrives.
 */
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

void CanvasField::OpenMenu(bool misspelled)
{
    withTrail("CanvasField.OpenMenu", [&] {
        if (!ContextMenu)
            return;
        // With spellMenu off the menu is built as for a known word, even when the click was on a
        // misspelled one.
        BuildMenu(spellMenu && misspelled);
        if (Menu.children.isEmpty())
            return;
        setMenuStates(SystemClipboard::hasText());
        // The field may go (a dialog closing) while its menu is open: then the choice does nothing.
        const QPointer<CanvasField> field(this);
        ContextMenuPresenter::current().popUp(Menu, *this, [field, misspelled](const ContextMenuItem& item) {
            if (field)
                field->menuChosen(item, misspelled);
        });
    });
}

void CanvasField::menuChosen(const ContextMenuItem& item, bool misspelled)
{
    withTrail("CanvasField.OpenMenu", [&] {
        if (!item.owner)
            runMenuCommand(item, misspelled);
        // Both signals come after the command has returned, and also for items that ran nothing.
        Q_EMIT MenuAction(item.Text);
        Q_EMIT SelChange();
    });
}

void CanvasField::runMenuCommand(const ContextMenuItem& item, bool misspelled)
{
    const QString& text = item.Text;
    // Tags are tested before texts because a suggested word may read like a command: the
    // suggestion "copy" must replace the word, not copy the selection.
    if (item.Tag == u"Suggestion"_s) {
        // The stored range is selected before the insertion and cleared with the word afterwards,
        // as it no longer fits the changed text.
        setSelection(mSpelling.spellSelStart, mSpelling.spellLength, false);
        Insert(getReplace(text), misspelled ? u"Spelling Change"_s : u"Replace Text"_s, true);
        mSpelling.spellWord.clear();
        mSpelling.spellSelStart = mSpelling.spellLength = 0;
    } else if (item.Tag == u"Font"_s) {
        if (!same(text, TextFont))
            setFont(text);
    } else if (item.Tag == u"Font Size"_s) {
        // Text that is no number gives 0. Picking the current size, such as "12" while TextSize is
        // 12, changes nothing.
        if (const int size = text.toInt(); size != TextSize)
            setSize(size);
    } else if (!runSpellingCommand(text) && !runEditCommand(text)) {
        // Reached only when neither the spelling nor the edit commands knew the text; one unknown
        // here too does nothing.
        runFormatCommand(text);
    }
}

bool CanvasField::runSpellingCommand(const QString& text)
{
    if (same(text, u"Learn"_s)) {
        if (Methods::SpellOpen) {
            SpellingWindowsHost::current().learnWord(mSpelling.spellWord);
        } else {
            SpellingModule::userWords << mSpelling.spellWord;
            SpellingModule::userWords.sort();
        }
    } else if (same(text, u"Ignore All"_s)) {
        if (!SpellingModule::ignoredList.contains(mSpelling.spellWord, Qt::CaseInsensitive))
            SpellingModule::ignoredList << mSpelling.spellWord;
    } else if (same(text, u"Thesaurus"_s)) {
        Methods::thesWord = mSpelling.spellWord;
        Methods::SearchField = this;
        SpellingWindowsHost::current().showThesaurus();
        // Leaves before the redraw below, since opening the thesaurus changes neither word list.
        return true;
    } else {
        return false;
    }
    if (mSpelling.liveSpell) {
        mSpelling.updateSpell = true;
        renderText(true);
        SetPic();
    }
    return true;
}

bool CanvasField::runEditCommand(const QString& text)
{
    // The history can be null: Undo and Redo then do nothing but still count as handled.
    UndoStack* history = mUndo.undoStack();
    if (same(text, u"Undo"_s)) {
        if (history)
            history->Undo();
    } else if (same(text, u"Redo"_s)) {
        if (history)
            history->Redo();
    } else if (same(text, u"Cut"_s)) {
        Cut();
    } else if (same(text, u"Copy"_s)) {
        Copy();
    } else if (same(text, u"Paste"_s)) {
        pasteChoice();
    } else if (same(text, u"Paste As Script"_s)) {
        pasteScript();
    } else if (same(text, u"Clear"_s)) {
        Clear();
    } else if (same(text, u"Select All"_s)) {
        SelectAll();
    } else {
        return false;
    }
    return true;
}

void CanvasField::runFormatCommand(const QString& text)
{
    // The position in this list is the number passed on: "Right" is third, so setAlignment gets 2.
    // Reordering the names changes what each one sets.
    static const QStringList alignments{u"Left"_s, u"Center"_s, u"Right"_s, u"Justified"_s};
    const auto alignment = std::find_if(alignments.begin(), alignments.end(),
                                        [&](const QString& name) { return same(text, name); });
    if (alignment != alignments.end())
        setAlignment(static_cast<int>(alignment - alignments.begin()));
    else if (same(text, u"Plain Text"_s))
        PlainText();
    else if (same(text, u"Bold"_s))
        ToggleSelectionBold();
    else if (same(text, u"Italic"_s))
        ToggleSelectionItalic();
    else if (same(text, u"Underline"_s))
        ToggleSelectionUnderline();
    else if (same(text, u"Strikeout"_s))
        ToggleSelectionStrikeOut();
    else if (same(text, u"Uppercase"_s))
        Uppercase();
    else if (same(text, u"Lowercase"_s))
        Lowercase();
    else if (same(text, u"Titlecase"_s))
        TitleCase();
}
