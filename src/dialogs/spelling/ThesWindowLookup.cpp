/*
 * Looks words up, keeps the find field's edits as the lookup history and writes the chosen word
 * back into the text it came from. Clicks in the entry text and the synonym list go through
 * place(), which makes an undoable edit; findField_UndoAction() then looks up whatever word the
 * field holds, so the entry follows the history. mSettingSynonyms tells list changes made by a
 * lookup from the user's own. Replace works on Methods::SearchField, brings its page to the front
 * and closes the window last.
 */
#include "dialogs/spelling/ThesWindow.h"

#include "dialogs/spelling/ThesaurusLookup.h"

#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Listbox.h"
#include "text/SpellingModule.h"
#include "undo/UndoStack.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

using namespace OutlinePages;

void ThesWindow::lookUp(const QString& word)
{
    // Rebuilding the list can move its selection. Without the flag synonymList_Change() would take
    // that for a click and put a synonym into the find field as an extra edit.
    const FlagGuard rebuilding(mSettingSynonyms, true);
    const int found = ThesaurusLookup::show(word, *infoField, this);
    // A missing thesaurus leaves the label and the list as they are, matching the entry text,
    // which show() has not touched either.
    if (found < 0)
        return;
    // 1 gives "1 Sense." and 3 gives "3 Senses."; a word without an entry clears the label, while
    // an empty word leaves it alone.
    if (found > 0)
        senses->setText(QString::number(found) +
                        (found == 1 ? QStringLiteral(" Sense.") : QStringLiteral(" Senses.")));
    else if (!word.isEmpty())
        senses->clear();
    synonymList->DeleteAllRows();
    if (found > 0)
        fillSynonyms(word);
}

// The result of getSynonyms() is read from SpellingModule::synonyms straight after the call. Rows
// are only appended, so callers empty the list first. The flag is set here too because
// infoField_SingleClick() calls this without lookUp().
void ThesWindow::fillSynonyms(const QString& word)
{
    withTrail("SpellingModule.fillSynonyms", [&] {
        const FlagGuard rebuilding(mSettingSynonyms, true);
        SpellingModule::getSynonyms(word);
        for (const QString& synonym : SpellingModule::synonyms)
            synonymList->AddRow(synonym);
    });
}

void ThesWindow::place(const QString& word)
{
    // Selecting the old text first makes the insert replace it, so one undo step brings the former
    // word back. Positions count from 1.
    if (!findField->Text().isEmpty())
        findField->setSelection(1, int(findField->Text().size()), false);
    findField->Insert(word, QString(), true);
    findField->setSelection(1, int(findField->Text().size()), true);
}

QString ThesWindow::clickedWord() const
{
    return infoField->TextSelected ? infoField->SelText.trimmed() : QString();
}

void ThesWindow::findButton_Action()
{
    lookUp(findField->Text().trimmed());
}

void ThesWindow::findField_KeyDown(const QString& key)
{
    // Queued, so the lookup starts only after the key's own handling has returned. With the window
    // as context, the call is dropped if the window is destroyed first.
    if (key == QLatin1String("\r"))
        QMetaObject::invokeMethod(
            this, [this] { findButton_Action(); }, Qt::QueuedConnection);
}

void ThesWindow::findField_TextChange()
{
    const bool word = !findField->Text().trimmed().isEmpty();
    findButton->setEnabled(word);
    replaceButton->setEnabled(word);
}

void ThesWindow::findField_UndoAction()
{
    if (!findField->Text().isEmpty())
        lookUp(findField->Text().trimmed());
}

// Refreshes the synonyms only: the entry that was clicked in stays on screen, and a double click
// is what replaces it.
void ThesWindow::infoField_SingleClick()
{
    const QString word = clickedWord();
    if (word.isEmpty())
        return;
    place(word);
    synonymList->DeleteAllRows();
    fillSynonyms(word);
}

void ThesWindow::infoField_DoubleClickAction()
{
    // Taken as a copy before lookUp() rewrites the field the selection lives in.
    const QString word = clickedWord();
    if (word.isEmpty())
        return;
    place(word);
    lookUp(findField->Text());
}

void ThesWindow::synonymList_Change()
{
    // An index below 0 means no row is selected, which leaves no cell to read.
    if (mSettingSynonyms || synonymList->ListIndex() < 0)
        return;
    place(synonymList->Cell(synonymList->ListIndex(), 0));
}

void ThesWindow::synonymList_DoubleClick()
{
    if (synonymList->ListIndex() >= 0)
        lookUp(synonymList->Cell(synonymList->ListIndex(), 0));
}

void ThesWindow::Event_Changed()
{
    withTrail("ThesWindow.Changed", [&] {
        showHistoryStep(*UndoTB, uMgr->HasUndo(), QStringLiteral("undoThes"));
        showHistoryStep(*RedoTB, uMgr->HasRedo(), QStringLiteral("redoThes"));
    });
}

// A button already in the wanted state is left untouched.
void ThesWindow::showHistoryStep(QToolButton& button, bool available, const QString& picture)
{
    // The enabled state also stands for the picture shown, so the two must agree from the start.
    // When undo runs out, "undoThes" becomes "undoThesgrey".
    if (button.isEnabled() == available)
        return;
    button.setEnabled(available);
    button.setIcon(historyPicture(available ? picture : picture + QStringLiteral("grey")));
}

namespace {

// The replacement written with the capitals of the word it replaces.
QString withCapitalsOf(const QString& replaced, const QString& replacement)
{
    // All capitals is tested first, because such a word also passes the first-letter test. With
    // "glad" as replacement, "HAPPY" gives "GLAD", "Happy" gives "Glad" and "happy" gives "glad".
    if (replaced == replaced.toUpper())
        return replacement.toUpper();
    if (replaced.left(1) == replaced.left(1).toUpper())
        return replacement.left(1).toUpper() + replacement.mid(1);
    return replacement;
}

} // namespace

void ThesWindow::replaceButton_Action()
{
    withTrail("ThesWindow.replace", [&] {
        CanvasField* target = Methods::SearchField;
        if (!target || target->ReadOnly)
            return;
        // Read before the selection is moved to the recorded place below, which would hide whether
        // the user had one.
        const bool hadSelection = target->TextSelected;
        // Counts from 1, while mid() counts from 0: start 5 with length 3 is compared with the
        // characters at indexes 4 to 6.
        const int start = target->spelling().spellSelStart;
        // The recorded place counts only while it still holds the looked-up word: the text may have
        // changed since, and another word must not be overwritten.
        const bool recorded =
            target->spelling().spellLength > 0 && start >= 1 &&
            target->Text().mid(start - 1, target->spelling().spellLength) == target->spelling().spellWord;
        if (recorded)
            target->setSelection(start, target->spelling().spellLength, false);
        // Holds the recorded word or, when the record no longer matches, the user's own selection.
        // If that is empty too, the replacement goes in with its capitals unchanged.
        const QString word = target->SelText;
        const QString replacement = findField->Text();
        const QString text = word.isEmpty() ? replacement : withCapitalsOf(word, replacement);
        const int insertedAt = recorded ? start : target->SelStart;
        target->Insert(text, QStringLiteral("Replace Text"), true);
        if (hadSelection && recorded)
            target->setSelection(insertedAt, int(text.size()), true);
        setPanel();
        close();
    });
}

// A search field that matches none of the tested ones, or none at all, falls back to the outline
// page.
void ThesWindow::setPanel()
{
    withTrail("ThesWindow.setPanel", [&] {
        OutlineWindow& w = OutlineWindow::instance();
        const CanvasField* target = Methods::SearchField;
        int page = outline;
        if (target == w.scriptPage().ScriptField)
            page = script;
        else if (target == w.stepFields().NotesField)
            page = notes;
        else if (target == w.storyTaskPanel().STTitleField || target == w.storyTaskPanel().STInfoField)
            page = storyTasks;
        else if (target == w.titlePagePanel().TPField)
            page = titlePage;
        if (w.TabsPanel->currentIndex() != page)
            w.TabsPanel->setCurrentIndex(page);
    });
}
