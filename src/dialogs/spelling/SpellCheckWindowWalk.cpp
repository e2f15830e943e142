/*
 * Walks the outline, script, notes, task or title page texts and stops at the first word the
 * spelling module does not know. One spellCheck() call finds at most one word, then
 * showMisspelled() selects it and stores its row and field in Methods. The next call continues
 * behind that selection, so the selection and the Methods flags are the walk's memory between
 * calls. When no word is left, endOfPass() reports completion or offers another pass. putBack()
 * returns to the recorded place if the user has moved away.
 */
#include "dialogs/spelling/ResumeWindow.h"
#include "dialogs/spelling/SpellCheckState.h"
#include "dialogs/spelling/SpellCheckWindow.h"

#include "app/MethodsMessages.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsScript.h"
#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/WordMoverUTF8.h"
#include "text/SpellingModule.h"
#include "undo/UndoableListbox.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <optional>

using namespace OutlinePages;

namespace {

// Cell columns of the walked texts. Title and text columns serve both the outline and the task
// list; script and notes are read from the outline list alone.
enum Column
{
    titleColumn = 1,
    textColumn = 3,
    scriptColumn = 6,
    notesColumn = 8,
};

// What the walk reads for the working field: a list and its column, or the field's own text once.
struct Scope
{
    // Null means there are no rows to walk: the field's own text is read a single time.
    UndoableListbox* list = nullptr;
    int column = 0;
    int page = outline;
};

// Maps a field to what the walk reads; fieldOf() is the way back for fields with a list. A null
// field, which putBack() can pass, ends at the last return.
Scope scopeOf(OutlineWindow& w, const CanvasField* field)
{
    if (field == w.stepFields().TitleField)
        return {w.OutlineList, titleColumn, outline};
    if (field == w.stepFields().SceneField)
        return {w.OutlineList, textColumn, outline};
    if (field == w.scriptPage().ScriptField)
        return {w.scriptPage().ScriptField->FullContentMode ? nullptr : w.OutlineList, scriptColumn, script};
    if (field == w.stepFields().NotesField)
        return {w.OutlineList, notesColumn, notes};
    if (field == w.storyTaskPanel().STTitleField)
        return {w.STList, titleColumn, storyTasks};
    if (field == w.storyTaskPanel().STInfoField)
        return {w.STList, textColumn, storyTasks};
    if (field == w.titlePagePanel().TPField)
        return {nullptr, 0, titlePage};
    // A field outside the walked texts (a characters page field) is walked once, where it stands.
    return {nullptr, 0, w.TabsPanel->currentIndex()};
}

CanvasField* fieldOf(OutlineWindow& w, const UndoableListbox* list, int column)
{
    // Columns 1 and 3 occur in both lists, so the list decides between the step field and the task
    // field.
    const bool tasks = list == w.STList;
    switch (column) {
    case titleColumn:
        return tasks ? w.storyTaskPanel().STTitleField : w.stepFields().TitleField;
    case textColumn:
        return tasks ? w.storyTaskPanel().STInfoField : w.stepFields().SceneField;
    case scriptColumn:
        return w.scriptPage().ScriptField;
    default:
        return w.stepFields().NotesField;
    }
}

// The field that shows the other half of a title or content row.
CanvasField* pairedField(OutlineWindow& w, const CanvasField* field)
{
    if (field == w.stepFields().TitleField)
        return w.stepFields().SceneField;
    if (field == w.storyTaskPanel().STTitleField)
        return w.storyTaskPanel().STInfoField;
    if (field == w.stepFields().SceneField)
        return w.stepFields().TitleField;
    if (field == w.storyTaskPanel().STInfoField)
        return w.storyTaskPanel().STTitleField;
    return nullptr;
}

// Drops a selection left in the other half of the row, so that of the pair only the word found by
// the walk stays highlighted. Fields without a partner are left alone.
void deselectPaired(OutlineWindow& w, const CanvasField* field)
{
    CanvasField* paired = pairedField(w, field);
    if (paired && paired->TextSelected) {
        paired->DeselectText();
        paired->drawTextPic();
    }
}

// The field for the page the main window shows, switching to the outline from a page without one.
CanvasField* fieldForPage(OutlineWindow& w)
{
    switch (w.TabsPanel->currentIndex()) {
    case script:
        return w.scriptPage().ScriptField;
    case notes:
        return w.stepFields().NotesField;
    case storyTasks:
        return w.storyTaskPanel().STTitleField;
    case titlePage:
        return w.titlePagePanel().TPField;
    case outline:
        return w.stepFields().TitleField;
    default:
        w.TabsPanel->setCurrentIndex(outline);
        return w.stepFields().TitleField;
    }
}

// The position counts from 1 within the whole text, as the fields' selections do, not within the
// part searched.
struct Found
{
    int position = 0;
    int length = 0;
};

// The first misspelled word of the text from the 1-based start on.
std::optional<Found> firstMisspelled(const QString& text, int start)
{
    // Converts the 1-based start to Qt's 0-based index. For "The catt sat" with start 5, the part
    // is "catt sat"; "catt" lies at 0 in it, so the position is 5 + 0 = 5 and the length 4. A
    // start beyond the end gives an empty part and no result.
    const QString part = text.mid(start - 1);
    WordMoverUTF8 mover(part);
    const QChar quote(u'\'');
    while (mover.MoveNext()) {
        if (mover.Length() == 0)
            continue;
        QString word = mover.Word();
        Found found{start + int(mover.Start()), int(mover.Length())};
        // Single quotes around a word are not part of it: 'cat' with its quotes has size 5 and is
        // checked as cat, the position moving by 1 and the length dropping to 3. A lone leading or
        // trailing apostrophe stays, as in 'tis.
        if (word.size() > 3 && word.startsWith(quote) && word.endsWith(quote)) {
            word = word.mid(1, word.size() - 2);
            found.position += 1;
            found.length -= 2;
        }
        if (!SpellingModule::gotWord(word))
            return found;
    }
    return std::nullopt;
}

} // namespace

// Runs until the next unknown word or the end of the texts. It first settles the field and page,
// then the starting character, then loops over cells.
void SpellCheckWindow::spellCheck()
{
    withTrail("SpellCheckWindow.spellCheck", [&] {
        Methods::searching = true;
        StartButton->setText(QStringLiteral("&Close"));
        OutlineWindow& w = OutlineWindow::instance();
        // The walk reads list cells, so edits still in the fields must be stored before it starts.
        w.SaveData();
        // No step selected reads as the first one.
        int row = std::max(0, Methods::SearchStartIndex);
        int step = 0;

        if (Methods::SearchField) {
            const int page = scopeOf(w, Methods::SearchField).page;
            if (page != w.TabsPanel->currentIndex()) {
                // The step number is taken before the page switch and is used only for stepStart()
                // below; it stays 0 if the script page was already showing.
                if (page == script)
                    step = w.OutlineList->ListIndex() + 1;
                // For the script page the flag is held true during the switch; for other pages the
                // guard sets the value it already has.
                const FlagGuard noScroll(Methods::noSceneChange,
                                         page == script ? true : Methods::noSceneChange);
                w.TabsPanel->setCurrentIndex(page);
            }
        } else {
            Methods::SearchField = fieldForPage(w);
        }
        CanvasField* field = Methods::SearchField;
        deselectPaired(w, field);
        Scope scope = scopeOf(w, field);

        int start = 1;
        // A new search starts at character 1, or at the current step's text in a script walked as
        // a whole. A continued one starts behind the selected word, so the word just handled is
        // not found again.
        if (Methods::NewSearch) {
            if (field == w.scriptPage().ScriptField && !scope.list && stepRadioButton->isChecked())
                start = w.scriptPage().stepStart(step);
            Methods::NewSearch = false;
        } else if (field->TextSelected) {
            start = field->getWordEnd(field->SelStart);
        } else {
            start = field->getWordStart(0);
        }
        // firstMisspelled() needs a start of at least 1; a 0 would shift the positions it returns.
        start = std::max(start, 1);

        while (!scope.list || row < scope.list->ListCount()) {
            const QString text = scope.list ? scope.list->Cell(row, scope.column) : field->Text();
            if (const auto found = firstMisspelled(text, start)) {
                showMisspelled(scope.list, scope.column, row, found->position, found->length);
                return;
            }
            // The starting character applies to the first cell only; later cells are read from
            // their beginning.
            start = 1;
            if (!scope.list)
                break;
            if (scope.column == titleColumn) {
                // Normally a row is walked title first, then text. With changeIndex set, the text
                // was already done, so the walk moves on to the next row's title.
                if (std::exchange(Methods::changeIndex, false))
                    ++row;
                else
                    scope.column = textColumn;
            } else if (scope.column == textColumn) {
                // With spellCheckTitle set, the row's title is still due after its text. Starting
                // in the text of row 2, the order is text 2, title 2, title 3, text 3. Both flags
                // live in Methods, so the order survives a stop at a word in between.
                scope.column = titleColumn;
                if (std::exchange(Methods::spellCheckTitle, false))
                    Methods::changeIndex = true;
                else
                    ++row;
            } else {
                ++row;
            }
        }
        endOfPass();
    });
}

void SpellCheckWindow::showMisspelled(UndoableListbox* list, int column, int row, int position, int length)
{
    OutlineWindow& w = OutlineWindow::instance();
    // Remembers the row, so the next spellCheck() reads the same cell again and goes on behind the
    // selection.
    Methods::SearchStartIndex = row;
    if (list) {
        if (row != list->ListIndex()) {
            w.ChangeSignal = true;
            list->setListIndex(row);
        }
        // The walk may have passed from title to text since it began, so SearchField has to follow
        // the column before the word is selected.
        Methods::SearchField = fieldOf(w, list, column);
    }
    CanvasField* field = Methods::SearchField;
    deselectPaired(w, field);
    field->setSelection(position, length, true);
    showWord(field->SelText);
    fillSuggestions(field->SelText);
    record(position);
    StartButton->setText(QStringLiteral("&Close"));
    Methods::searching = false;
}

void SpellCheckWindow::endOfPass()
{
    if (startOver) {
        // Cleared before asking, so the pass started from here can end with the completion
        // message.
        startOver = false;
        // While resuming is held, a page change reaching updateControls() does not clear the
        // started check.
        const FlagGuard waiting(resuming, true);
        OutlineWindow& w = OutlineWindow::instance();
        if (w.TabsPanel->currentIndex() == titlePage) {
            // The title page has no steps to choose from, so a plain question replaces the
            // ResumeWindow prompt.
            if (Methods::Confirm(QStringLiteral("SpellCheckStart"))) {
                selectRadio(startRadioButton);
                spellCheck();
            } else {
                close();
            }
        } else {
            spellAction = QStringLiteral("reCheck");
            ResumeWindow prompt(*this);
            Methods::showWindow(&prompt, true);
            spellAction.clear();
            if (prompt.cancelCheck) {
                close();
            } else {
                // If neither button is checked, no start is reset and the check goes on with the
                // current field and row.
                if (prompt.RadioButton1->isChecked())
                    selectRadio(stepRadioButton);
                else if (prompt.RadioButton2->isChecked())
                    selectRadio(startRadioButton);
                spellCheck();
            }
        }
    } else {
        Methods::showMsgBox(QStringLiteral("Spell Check Complete."), QStringLiteral("Spell Check Complete."),
                            QString(), 0, QStringLiteral("&OK"), this, false);
        close();
    }
    // showMisspelled() clears this for a pass that stops at a word; here it is cleared for one
    // that ends.
    Methods::searching = false;
}

void SpellCheckWindow::setResume()
{
    withTrail("SpellCheckWindow.setResume", [&] {
        // Keeps the page switch below from wiping the check through updateControls() and resume().
        const FlagGuard moving(resuming, true);
        OutlineWindow& w = OutlineWindow::instance();
        if (w.TabsPanel->currentIndex() != Methods::spellCheckPanel)
            w.TabsPanel->setCurrentIndex(Methods::spellCheckPanel);
        putBack(true);
        // Without a selection the next spellCheck() does not skip the word as already handled.
        if (Methods::SearchField && Methods::SearchField->TextSelected)
            Methods::SearchField->DeselectText();
    });
}

void SpellCheckWindow::checkReplace()
{
    withTrail("SpellCheckWindow.checkReplace", [&] { putBack(false); });
}

// Back to the recorded field, row and caret. The row is bounded by the recorded field's own list; when
// the user moved to another row since, that row's fields are stored and the recorded row shown again, so
// the walk reads the text it stood in.
void SpellCheckWindow::putBack(bool showRow)
{
    OutlineWindow& w = OutlineWindow::instance();
    if (Methods::spellCheckField)
        Methods::SearchField = Methods::spellCheckField.data();
    CanvasField* field = Methods::SearchField;
    const Scope scope = scopeOf(w, field);
    // The recorded row may be gone: with three rows left, a recorded index of 3 is ignored and
    // SearchStartIndex stays.
    if (scope.list && Methods::spellCheckIndex <= scope.list->ListCount() - 1) {
        Methods::SearchStartIndex = Methods::spellCheckIndex;
        if (showRow && scope.list->ListIndex() != Methods::spellCheckIndex) {
            // Saving comes first, since changing the row replaces what the fields show.
            w.SaveData();
            const FlagGuard walking(Methods::searching, true);
            w.ChangeSignal = true;
            scope.list->setListIndex(Methods::spellCheckIndex);
        }
    }
    if (!field)
        return;
    const int position = Methods::spellStartPos;
    // The text may have become shorter since the position was recorded. In a text of 10
    // characters, 10 is still used but 11 is ignored and the caret stays.
    if (field->SelStart != position && position >= 1 && field->Text().size() >= position)
        field->SelStart = position;
}
