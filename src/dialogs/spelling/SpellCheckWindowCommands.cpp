/*
 * Handles the word commands, the Start button and the suggestion list of the spell check. The word
 * commands deal with the word selected in Methods::SearchField and then call spellCheck() to go on
 * to the next one. A misspelled word passes through showWord() and fillSuggestions(); choosing a
 * suggestion fills suggestionField, whose text helps decide whether the Replace buttons are
 * enabled. The Start button's caption and the shared Methods flags tell whether a check is to
 * start, go on or be resumed.
 */
#include "dialogs/spelling/ResumeWindow.h"
#include "dialogs/spelling/SpellCheckState.h"
#include "dialogs/spelling/SpellCheckWindow.h"

#include "app/MethodsMessages.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "controls/ListRowBand.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Listbox.h"
#include "platform/Mnemonics.h"
#include "text/SpellingModule.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

void SpellCheckWindow::enableWordButtons(bool enabled)
{
    for (QPushButton* button : {IgnoreButton, IgnoreAllButton, ReplaceButton, ReplaceAllButton, LearnButton})
        button->setEnabled(enabled);
}

// The label shows the word as typed: a plain-text label without a buddy draws "&" as it is.
void SpellCheckWindow::showWord(const QString& word)
{
    statusStatic->setText(QStringLiteral("Misspelled Word:"));
    misspelledStatic->setText(word);
    // This has to run before fillSuggestions(), which turns the two Replace buttons off again when
    // there is nothing to put in.
    enableWordButtons(true);
}

void SpellCheckWindow::fillSuggestions(const QString& word)
{
    SpellingModule::suggest(word, false);
    suggestionList->DeleteAllRows();
    for (const QString& suggestion : SpellingModule::windowSuggestions)
        suggestionList->AddRow(suggestion);
    if (suggestionList->ListCount() > 0) {
        suggestionList->setListIndex(0);
    } else {
        // No earlier word's suggestion may stand ready to replace this one.
        suggestionField->setText(QString(), false);
        suggestionField->ReadOnly = false;
    }
    // Called directly so the Replace buttons are set for this word even if the field's text raised
    // no signal.
    suggestionField_TextChange();
    suggestionList->setFocus();
}

// Methods::SearchStartIndex must already name the word's row here, because it is stored as the row
// putBack() returns to.
void SpellCheckWindow::record(int position)
{
    Methods::spellCheckPanel = OutlineWindow::instance().TabsPanel->currentIndex();
    Methods::spellCheckField = Methods::SearchField.data();
    Methods::spellCheckIndex = Methods::SearchStartIndex;
    Methods::spellStartPos = position;
}

void SpellCheckWindow::checkSelected(const QString& text)
{
    withTrail("SpellCheckWindow.checkSelected", [&] {
        CanvasField* field = Methods::SearchField;
        {
            // The inner block keeps noChange set just while the start option's action runs; the
            // rest of the method runs with its earlier value.
            const FlagGuard keepField(noChange, field != nullptr);
            selectRadio(stepRadioButton);
        }
        // The start option's reset put "&Start" back; a word shown here is a check under way.
        StartButton->setText(QStringLiteral("&Close"));
        if (!field)
            return;
        int start = field->getWordStart(0);
        int end = field->getWordEnd(start + 1);
        const QChar quote(u'\'');
        // Takes off the quotes around a word of two or more letters. With 'cat' at 5 to 9, start
        // is 5 and end 10: 6 < 8 holds, so they become 6 and 9, three letters. With 'a', start 5
        // and end 8, 6 < 6 fails and the quotes stay.
        if (start >= 1 && field->charAt(start) == quote && start + 1 < end - 2 &&
            field->charAt(end - 1) == quote) {
            ++start;
            --end;
        }
        // True when text lies before this word: position 1 in row 0 gives false, position 1 in row
        // 3 or position 7 in row 0 gives true.
        startOver = start > 1 || (start == 1 && Methods::SearchStartIndex > 0);
        // No word at or after the caret: the walk goes on from the start of the text, as from a first word.
        if (start < 1) {
            startOver = Methods::SearchStartIndex > 0;
            Methods::NewSearch = false;
            spellCheck();
            return;
        }
        if (text.isEmpty()) {
            if (!field->Text().isEmpty()) {
                Methods::NewSearch = false;
                spellCheck();
            }
            return;
        }
        const FlagGuard asking(resuming, true);
        QString word = text;
        // The passed text counts only if the selection already covers exactly this word; otherwise
        // the word is selected and read back, as the commands work on the selection.
        if (field->SelStart != start || field->SelStart + field->SelLength != end) {
            field->setSelection(start, end - start, true);
            word = field->SelText;
        }
        if (SpellingModule::gotWord(word)) {
            if (Methods::Confirm(QStringLiteral("SpellCheck"))) {
                Methods::NewSearch = false;
                spellCheck();
            } else {
                close();
            }
            return;
        }
        startOver = true;
        showWord(word);
        fillSuggestions(word);
        record(field->SelStart);
        Methods::NewSearch = false;
    });
}

void SpellCheckWindow::IgnoreButton_Action()
{
    spellCheck();
}

void SpellCheckWindow::IgnoreAllButton_Action()
{
    if (Methods::SearchField) {
        const QString word = Methods::SearchField->SelText;
        if (!SpellingModule::ignoredList.contains(word, Qt::CaseInsensitive))
            SpellingModule::ignoredList << word;
    }
    spellCheck();
}

void SpellCheckWindow::ReplaceButton_Action()
{
    withTrail("SpellCheckWindow.Replace", [&] {
        CanvasField* field = Methods::SearchField;
        if (field && field->TextSelected) {
            field->Insert(suggestionField->Text(), QStringLiteral("Spelling Change"), false);
            // The window made this change itself, so Start need not ask where to go on.
            Methods::resumeCheck = false;
            checkReplace();
            spellCheck();
        }
        // SearchField is read again, because spellCheck() may have moved on to another field or
        // left nothing selected.
        ReplaceButton->setEnabled(Methods::SearchField && Methods::SearchField->TextSelected);
    });
}

void SpellCheckWindow::ReplaceAllButton_Action()
{
    CanvasField* field = Methods::SearchField;
    if (field && field->TextSelected) {
        const QString found = field->SelText;
        const QString replacement = suggestionField->Text();
        OutlineWindow::instance().projectFind().ReplaceAll(found, replacement, true, false,
                                                           QStringLiteral("Spell"));
        Methods::resumeCheck = false;
        checkReplace();
        spellCheck();
    }
    ReplaceAllButton->setEnabled(Methods::SearchField && Methods::SearchField->TextSelected);
}

void SpellCheckWindow::LearnButton_Action()
{
    if (Methods::SearchField)
        learnWord(Methods::SearchField->SelText.trimmed());
    spellCheck();
}

void SpellCheckWindow::StartButton_Action()
{
    const QString caption = Mnemonics::shownText(StartButton->text());
    if (caption == QLatin1String("Close")) {
        close();
        return;
    }
    StartButton->setText(QStringLiteral("&Close"));
    if (caption != QLatin1String("Resume")) {
        spellCheck();
        return;
    }
    // Reads the flag and clears it in one step, so the question is not repeated for the same
    // change. If it was not set, the check goes back to its recorded place without asking.
    if (!std::exchange(Methods::resumeCheck, false)) {
        setResume();
        Methods::NewSearch = false;
        spellCheck();
        return;
    }
    ResumeWindow prompt(*this);
    Methods::showWindow(&prompt, true);
    if (prompt.cancelCheck) {
        close();
        return;
    }
    CanvasField* field = Methods::SearchField;
    const bool fromCaret = prompt.RadioButton2->isChecked();
    if (fromCaret && field && field->TextSelected) {
        field->DeselectText();
        field->drawTextPic();
    }
    if (!fromCaret) {
        setResume();
    } else {
        // Resume from the caret where the user left it, in the row the user is in.
        Methods::NewSearch = false;
        OutlineWindow& w = OutlineWindow::instance();
        // The row comes from STList for the two story task fields and from OutlineList otherwise.
        // With no row selected the index is -1, which max() turns into row 0.
        if (field == w.storyTaskPanel().STTitleField || field == w.storyTaskPanel().STInfoField)
            Methods::SearchStartIndex = std::max(0, w.STList->ListIndex());
        else
            Methods::SearchStartIndex = std::max(0, w.OutlineList->ListIndex());
    }
    spellCheck();
}

void SpellCheckWindow::suggestionField_TextChange()
{
    const bool enabled =
        !suggestionField->Text().isEmpty() && Methods::SearchField && Methods::SearchField->TextSelected;
    ReplaceButton->setEnabled(enabled);
    ReplaceAllButton->setEnabled(enabled);
}

bool SpellCheckWindow::suggestionList_CellBackgroundPaint(QPainter& g, int row, int)
{
    if (row >= suggestionList->ListCount())
        return true;
    return ListRowBand::paint(g, row, suggestionList->ListIndex() == row,
                              OutlineWindow::instance().OutlineList->rowheight,
                              suggestionList->palette().base().color());
}

bool SpellCheckWindow::suggestionList_CellTextPaint(QPainter& g, int row, int)
{
    if (row < suggestionList->ListCount() && suggestionList->ListIndex() == row)
        g.setPen(Qt::white);
    return false;
}

void SpellCheckWindow::suggestionList_Change()
{
    const int row = suggestionList->ListIndex();
    if (row >= 0 && row < suggestionList->ListCount()) {
        suggestionField->setText(suggestionList->Cell(row, 0), false);
        lastSuggestionIndex = row;
    } else if (lastSuggestionIndex < suggestionList->ListCount()) {
        // The selection was lost, so the last row is chosen again: with 5 rows and last index 2,
        // row 2. An emptied list fails the test (2 < 0) and is left alone.
        suggestionList->setListIndex(lastSuggestionIndex);
    }
    // For an empty list fillSuggestions() opens the field again, so the user can type a
    // replacement.
    suggestionField->ReadOnly = suggestionList->ListCount() == 0;
    suggestionField->setFocus();
    // Comes after the text is set, so that filling in a suggestion leaves no undo step behind.
    uMgr->Reset();
}

// The list on the user page is the master copy: userWords is rebuilt from it, then a field with
// live spelling is checked again to take in the new words.
void SpellCheckWindow::updateList()
{
    withTrail("SpellCheckWindow.updateList", [&] {
        SpellingModule::userWords.clear();
        for (int row = 0; row < userList->ListCount(); ++row)
            SpellingModule::userWords << userList->Cell(row, 0);
        CanvasField* field = Methods::SearchField;
        if (field && field->spelling().liveSpell) {
            field->spellUpdate();
            field->refreshField(false);
        }
    });
}

void SpellCheckWindow::learnWord(const QString& word)
{
    userList->AddRow(word);
    // Sorted before updateList(), which copies the rows in the order they stand.
    userList->Sort();
    updateList();
}
