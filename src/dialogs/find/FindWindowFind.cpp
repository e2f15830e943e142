/*
 * Runs the Find / Replace tab: it picks the main window's field to search, keeps the search state
 * in step with the user's choices and starts searches and replacements. The state is shared
 * through Methods: SearchField, SearchStartIndex, NewSearch and FoundWord. A changed text, another
 * search-in entry or another starting point resets the search before the next one. The searching
 * is done by the main window's projectFind(), called through the event queue. Replace works
 * directly on the selection in SearchField, while Replace All goes through projectFind() as well.
 */
#include "dialogs/find/FindWindow.h"

#include "app/App.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "app/UnicodeStuff.h"
#include "controls/KeyboardState.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "undo/UndoableListbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

// The values are positions in FieldMenu and in the field table of setSearchField(), so all three
// must keep the same order.
enum FieldItem
{
    outlineItem = 0,
    scriptItem = 1,
    notesItem = 2,
    taskItem = 3,
    titlePageItem = 4,
};

void selectAll(CanvasField& field)
{
    // The selection start counts from 1, and the second number is a length.
    field.setSelection(1, int(field.Text().size()), true);
}

void deselect(CanvasField& field)
{
    // Without a selection there is nothing to redraw, so the field is left alone.
    if (!field.TextSelected)
        return;
    field.DeselectText();
    field.drawTextPic();
}

} // namespace

// "TOM" with "bob" gives "BOB", "Tom" gives "Bob" and "tom" leaves "bob". A selection without
// letters equals its own capitals, so "12" with "twelve" gives "TWELVE".
QString FindWindow::replacementFor(const QString& selected, const QString& replacement)
{
    const QString upper = UnicodeStuff::Upper(selected);
    if (selected == upper)
        return UnicodeStuff::Upper(replacement);
    if (!selected.isEmpty() && selected.at(0) == upper.at(0) && !replacement.isEmpty())
        return UnicodeStuff::Upper(replacement.left(1)) + replacement.mid(1);
    return replacement;
}

void FindWindow::setSearchField(bool enableReplace)
{
    withTrail("FindWindow.setSearchField", [&] {
        OutlineWindow& w = main();
        CanvasField* fields[] = {w.stepFields().TitleField, w.scriptPage().ScriptField,
                                 w.stepFields().NotesField, w.storyTaskPanel().STTitleField,
                                 w.titlePagePanel().TPField};
        const int item = FieldMenu->currentIndex();
        // The range test also covers index -1, which a menu without a choice reports; it falls
        // back to the title field instead of reading outside the table.
        CanvasField* chosen =
            item >= scriptItem && item <= titlePageItem ? fields[item] : w.stepFields().TitleField;
        Methods::SearchField = chosen;
        if (enableReplace)
            ReplaceButton->setEnabled(chosen && chosen->TextSelected);
    });
}

void FindWindow::resetSearch()
{
    Methods::NewSearch = true;
    // While this is false, optionCheckbox_Action() does not offer Start Over.
    Methods::FoundWord = false;
}

int FindWindow::currentRow() const
{
    OutlineWindow& w = main();
    const bool tasks = w.TabsPanel->currentIndex() == OutlinePages::storyTasks;
    const int row = tasks ? w.STList->ListIndex() : w.OutlineList->ListIndex();
    // A list without a current row starts at its first row.
    return std::max(0, row);
}

// Find and ReplaceAll open message boxes: they run after the handler that asked for them has returned.
void FindWindow::findNext(ProjectFind::Start start)
{
    // The text and options are copied now because the search runs later, when the controls may
    // have changed. With this window as the call's context, a queued search is dropped if the
    // window is destroyed first.
    const QString text = FindField->Text();
    const bool whole = wholeWordCheckbox->isChecked();
    const bool matchCase = caseCheckBox->isChecked();
    QMetaObject::invokeMethod(
        this,
        [this, text, whole, matchCase, start] { main().projectFind().Find(text, whole, matchCase, start); },
        Qt::QueuedConnection);
}

void FindWindow::FindButton_Action()
{
    findNext();
}

void FindWindow::ReplaceButton_Action()
{
    CanvasField* target = Methods::SearchField;
    if (target && target->TextSelected) {
        // Worked out before the field is changed, because it takes its capitals from the selected
        // text.
        const QString replacement = replacementFor(target->SelText, ReplaceField->Text());
        // An empty replacement deletes the selection, under the same "Replace Text" label.
        if (replacement.isEmpty())
            target->ClearSelection(QStringLiteral("Replace Text"));
        else
            target->Insert(replacement, QStringLiteral("Replace Text"), true);
        selectAll(*FindField);
        // The search is only queued here, so the button state below is set before it runs.
        if (App::instance().prefs().GetBoolean(QStringLiteral("AutoFind")))
            findNext(ProjectFind::Start::AfterReplacement);
    }
    ReplaceButton->setEnabled(target && target->TextSelected);
}

void FindWindow::ReplaceAllButton_Action()
{
    const QString findText = FindField->Text();
    const QString replaceText = ReplaceField->Text();
    const bool whole = wholeWordCheckbox->isChecked();
    const bool matchCase = caseCheckBox->isChecked();
    QMetaObject::invokeMethod(
        this,
        [this, findText, replaceText, whole, matchCase] {
            main().projectFind().ReplaceAll(findText, replaceText, whole, matchCase, QStringLiteral("Find"));
        },
        Qt::QueuedConnection);
}

void FindWindow::StartOverButton_Action()
{
    resetSearch();
    // With the current step chosen, the row is read anew: row index 4 starts the search at 4,
    // otherwise it starts at 0. Index and field must both be set before findNext().
    Methods::SearchStartIndex = StepRadioButton->isChecked() ? currentRow() : 0;
    setSearchField(true);
    findNext();
}

void FindWindow::FindField_TextChange()
{
    // Spaces count as text here, whereas the Return key in FindField_KeyDown() needs something
    // other than blanks.
    const bool any = !FindField->Text().isEmpty();
    FindButton->setEnabled(any);
    ReplaceAllButton->setEnabled(any);
    resetSearch();
    setSearchField(true);
}

void FindWindow::FieldMenu_Change()
{
    setSearchField(true);
    const int item = FieldMenu->currentIndex();
    if (item == titlePageItem) {
        for (QRadioButton* button : {StartRadioButton, StepRadioButton}) {
            button->setEnabled(false);
            button->setVisible(false);
        }
    } else {
        const bool tasks = item == taskItem;
        StartRadioButton->setText(tasks ? QStringLiteral("Search From First Task")
                                        : QStringLiteral("Search From Step 1"));
        StepRadioButton->setText(tasks ? QStringLiteral("Search From Current Task")
                                       : QStringLiteral("Search From Current Step"));
        // A disabled button means the Title Page entry had hidden the pair, so the two are brought
        // back only when leaving that entry.
        if (!StepRadioButton->isEnabled())
            for (QRadioButton* button : {StartRadioButton, StepRadioButton}) {
                button->setEnabled(true);
                button->setVisible(true);
            }
    }
    // Choosing the same entry again keeps the running search. lastIndex is updated at the end
    // because this test needs the previous value.
    if (item != lastIndex)
        resetSearch();
    FindField->setFocus();
    lastIndex = item;
}

void FindWindow::StartRadioButton_Action()
{
    resetSearch();
    Methods::SearchStartIndex = 0;
    setSearchField(true);
}

void FindWindow::StepRadioButton_Action()
{
    resetSearch();
    setSearchField(true);
    // The row is taken at the moment of the choice; moving through the list afterwards does not
    // change it until Start Over reads it again.
    Methods::SearchStartIndex = currentRow();
}

void FindWindow::optionCheckbox_Action()
{
    if (Methods::FoundWord && !StartOverButton->isEnabled())
        StartOverButton->setEnabled(true);
}

void FindWindow::FindField_GotFocus()
{
    // Together with ReplaceField_GotFocus() this leaves a selection in at most the field being
    // entered.
    deselect(*ReplaceField);
}

void FindWindow::ReplaceField_GotFocus()
{
    deselect(*FindField);
}

void FindWindow::FindField_KeyDown(const QString& key)
{
    if (key == QLatin1String("\r") && !FindField->Text().trimmed().isEmpty()) {
        findNext();
    } else if (key == QLatin1String("\t")) {
        tabOnFromField();
    }
}

void FindWindow::ReplaceField_KeyDown(const QString& key)
{
    if (key == QLatin1String("\t"))
        tabOnFromField();
}

// The two fields take the Tab key themselves; it moves on through the window's controls from there, so
// that the options and the tabs below them are reached from the keyboard too.
void FindWindow::tabOnFromField()
{
    // The argument true moves forward, so Shift held down goes backwards.
    focusNextPrevChild(!KeyboardState::instance().shift());
    // The focus has already moved here, so this selects the replacement text only when Tab has
    // just landed in that field.
    if (QApplication::focusWidget() == ReplaceField && !ReplaceField->Text().isEmpty())
        selectAll(*ReplaceField);
}
