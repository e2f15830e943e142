/*
 * Opens, closes and aims the spelling dialog, and runs its user dictionary page. The text to check
 * is chosen by menu entry and start option and handed over through shared Methods fields:
 * SearchField for the editor field, SearchStartIndex for the row, NewSearch for a fresh start.
 * spellCheck() reads these, so a change of entry or option has to update them before the next
 * pass. The caption of StartButton doubles as the state of the pass: reset() returns it to
 * unstarted, while resume() keeps it started.
 */
#include "dialogs/spelling/SpellCheckState.h"
#include "dialogs/spelling/SpellCheckWindow.h"
#include "dialogs/spelling/ThesWindow.h"
#include "dialogs/spelling/ThesaurusLookup.h"
#include "mainwindow/SymbolPaletteLink.h"

#include "app/Methods.h"
#include "app/MethodsMessages.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "app/ReleaseLater.h"
#include "dialogs/find/FindWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/Listbox.h"
#include "platform/Mnemonics.h"
#include "text/SpellingModule.h"
#include "undo/DialogEditActions.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

using namespace OutlinePages;

namespace {

// Values are compared with fieldMenu's currentIndex(), so they must follow the order of the menu's
// items.
enum Entry
{
    outlineEntry = 0,
    scriptEntry = 1,
    notesEntry = 2,
    tasksEntry = 3,
    titlePageEntry = 4,
};

} // namespace

SpellCheckWindow& SpellCheckWindow::instance()
{
    auto& window = openInstance<SpellCheckWindow>();
    // mOpenRun is set before Event_Open() runs, so a nested instance() call made during opening
    // does not open the window a second time.
    if (!std::exchange(window.mOpenRun, true)) {
        DialogEditActions::install(window);
        window.Event_Open();
    }
    return window;
}

bool SpellCheckWindow::isOpen()
{
    // A window that has ended still exists until releaseLater() disposes of it; mClosed tells the
    // two states apart. get() is reached only when an instance exists.
    return ImplicitInstance<SpellCheckWindow>::exists() && !ImplicitInstance<SpellCheckWindow>::get().mClosed;
}

void SpellCheckWindow::Event_Open()
{
    withTrail("SpellWindow.Open", [&] {
        Methods::SpellOpen = true;
        CanvasFieldGlobals::ACOff();
        if (Methods::FindOpen)
            FindWindow::instance().endWindow();
        if (Methods::thesOpen && ThesWindow::isOpen())
            ThesWindow::instance().close();
        if (Methods::symbolOpen)
            SymbolPaletteLink::Close();
        Methods::NewSearch = true;
        Methods::SearchStartIndex = 0;
        fillUserList();
        suggestionList->setFocus();
    });
}

// The flags live in Methods and outlast this window, so they are cleared here; otherwise the next
// window would begin with the leftovers of an interrupted pass.
void SpellCheckWindow::Event_Close()
{
    withTrail("SpellWindow.Close", [&] {
        Methods::SpellOpen = false;
        Methods::resumeCheck = false;
        Methods::spellCheckTitle = false;
        Methods::changeIndex = false;
        Methods::searching = false;
        SpellingModule::saveUser();
    });
}

void SpellCheckWindow::endWindow()
{
    // Closing can be asked for more than once; the exchange lets Event_Close() and the release run
    // a single time.
    if (std::exchange(mClosed, true))
        return;
    Event_Close();
    hide();
    releaseLater(this);
}

// The state is read from the button's caption: "&Start" gives false, while "&Close" and "&Resume"
// give true. Rewording a caption therefore changes what resume() and the main window see.
bool SpellCheckWindow::checkStarted() const
{
    return Mnemonics::shownText(StartButton->text()) != QLatin1String("Start");
}

// Return that the focused control left alone presses Ignore while it can, else Start.
void SpellCheckWindow::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // On the other pages the key is swallowed: nothing is clicked and the base class does not
        // get it.
        if (spellPanel->currentIndex() == 0)
            (IgnoreButton->isEnabled() ? IgnoreButton : StartButton)->click();
        return;
    }
    UndoWindow::keyPressEvent(event);
}

// The wheel belongs to the window: the thesaurus text scrolls by it, nothing else does.
void SpellCheckWindow::wheelEvent(QWheelEvent* event)
{
    withTrail("SpellWindow.MouseWheel", [&] {
        if (spellPanel->currentIndex() == 2 && infoField->viewport().myVerticalScrollbar())
            infoField->verticalScroll(wheelSteps.take(*event).y());
        event->accept();
    });
}

void SpellCheckWindow::changeEvent(QEvent* event)
{
    UndoWindow::changeEvent(event);
    // Qt sends ActivationChange on losing activation as well as on gaining it, hence the second
    // test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void SpellCheckWindow::Event_Activate()
{
    const int page = spellPanel->currentIndex();
    if (page == 0)
        suggestionField->setFocus();
    else if (page == 1)
        newWordField->setFocus();
}

void SpellCheckWindow::spellPanel_Change()
{
    if (spellPanel->currentIndex() == 1)
        newWordField->setFocus();
    else if (spellPanel->currentIndex() == 2) {
        infoField->setFocus();
        // The word is taken from the suggestion field each time the page is turned to, so the
        // entry follows the word being checked.
        ThesaurusLookup::show(suggestionField->Text().trimmed(), *infoField, this);
    }
}

void SpellCheckWindow::infoField_DoubleClickAction()
{
    ThesaurusLookup::show(infoField->SelText, *infoField, this);
}

// Forgets the pass completely: the next spellCheck() starts as a new search. SearchStartIndex is
// left alone, so the callers that choose a start set it after this.
void SpellCheckWindow::reset()
{
    withTrail("SpellCheckWindow.reset", [&] {
        suggestionList->DeleteAllRows();
        StartButton->setText(QStringLiteral("&Start"));
        suggestionField->setText(QString(), false);
        statusStatic->setText(QStringLiteral("Ready:"));
        misspelledStatic->clear();
        enableWordButtons(false);
        Methods::NewSearch = true;
        Methods::resumeCheck = false;
        Methods::spellCheckTitle = false;
        Methods::changeIndex = false;
        startOver = false;
    });
}

// Clears the shown word but keeps the pass: unlike reset() it leaves NewSearch and startOver
// untouched, and the "&Resume" caption still counts as started. It does nothing while resuming is
// held, because then the walk itself is moving pages.
void SpellCheckWindow::resume()
{
    withTrail("SpellCheckWindow.resume", [&] {
        if (!checkStarted() || resuming)
            return;
        suggestionList->DeleteAllRows();
        StartButton->setText(QStringLiteral("&Resume"));
        suggestionField->setText(QString(), false);
        statusStatic->setText(QStringLiteral("Ready:"));
        misspelledStatic->clear();
        enableWordButtons(false);
    });
}

void SpellCheckWindow::setSearchField()
{
    withTrail("SpellCheckWindow.setSearchField", [&] {
        OutlineWindow& w = OutlineWindow::instance();
        switch (fieldMenu->currentIndex()) {
        case scriptEntry:
            Methods::SearchField = w.scriptPage().ScriptField;
            break;
        case notesEntry:
            Methods::SearchField = w.stepFields().NotesField;
            break;
        case tasksEntry:
            Methods::SearchField = w.storyTaskPanel().STTitleField;
            break;
        case titlePageEntry:
            Methods::SearchField = w.titlePagePanel().TPField;
            break;
        // Covers the outline entry and also an index of -1, when the menu has no selection.
        default:
            Methods::SearchField = w.stepFields().TitleField;
        }
    });
}

// The start options and their box follow the entry: tasks, none for the title page, else steps.
void SpellCheckWindow::showStartOptions(int entry)
{
    const bool tasks = entry == tasksEntry;
    startRadioButton->setText(tasks ? QStringLiteral("Task 1") : QStringLiteral("Step 1"));
    stepRadioButton->setText(tasks ? QStringLiteral("Current Task") : QStringLiteral("Current Step"));
    const bool shown = entry != titlePageEntry;
    for (QRadioButton* radio : {startRadioButton, stepRadioButton}) {
        radio->setEnabled(shown);
        radio->setVisible(shown);
    }
    radioBox->setVisible(shown);
}

void SpellCheckWindow::fieldMenu_Change()
{
    setSearchField();
    const int entry = fieldMenu->currentIndex();
    showStartOptions(entry);
    // Changing the text during a pass makes endOfPass() ask where to go on instead of reporting
    // completion. lastIndex is updated at the end, since this test needs the old entry: going from
    // 0 to 2 sets both flags, choosing 2 again sets neither.
    if (entry != lastIndex) {
        Methods::NewSearch = true;
        startOver = true;
    }
    suggestionField->setFocus();
    lastIndex = entry;
}

void SpellCheckWindow::setFieldMenu(int index)
{
    fieldMenu->setCurrentIndex(index);
}

// The action is called directly, so it also runs when the button was already checked, a case in
// which setChecked() emits no signal.
void SpellCheckWindow::selectRadio(QRadioButton* radio)
{
    radio->setChecked(true);
    if (radio == startRadioButton)
        startRadioButton_Action();
    else
        stepRadioButton_Action();
}

void SpellCheckWindow::startRadioButton_Action()
{
    reset();
    setSearchField();
    Methods::SearchStartIndex = 0;
}

void SpellCheckWindow::stepRadioButton_Action()
{
    reset();
    // With noChange set, the SearchField chosen earlier is kept instead of being derived from the
    // menu.
    if (!noChange)
        setSearchField();
    const OutlineWindow& w = OutlineWindow::instance();
    const bool tasks = w.TabsPanel->currentIndex() == storyTasks;
    // The row comes from the list of the page the main window shows, not from the menu entry. It
    // is -1 when no row is selected, which spellCheck() raises to 0.
    Methods::SearchStartIndex = (tasks ? w.STList : w.OutlineList)->ListIndex();
}

// Follows the main window to another page. Pages without an entry of their own fall back to the
// outline.
void SpellCheckWindow::updateControls(int panel)
{
    withTrail("SpellCheckWindow.updateControls", [&] {
        Methods::NewSearch = true;
        Methods::SearchStartIndex = 0;
        int entry = outlineEntry;
        if (panel == storyTasks)
            entry = tasksEntry;
        else if (panel == titlePage)
            entry = titlePageEntry;
        else if (panel == script)
            entry = scriptEntry;
        else if (panel == notes)
            entry = notesEntry;
        setFieldMenu(entry);
        // Called here as well as from fieldMenu_Change(), so the options are right even if the
        // menu already stood at this entry.
        showStartOptions(entry);
        if (!resuming)
            resume();
        // Has to come after setFieldMenu(), because the field is looked up from the menu's current
        // index.
        setSearchField();
    });
}

// --- the user dictionary page ---

void SpellCheckWindow::fillUserList()
{
    userList->DeleteAllRows();
    for (const QString& word : SpellingModule::userWords)
        userList->AddRow(word);
    if (userList->ListCount() > 0)
        userList->setListIndex(0);
}

// Needs a valid selected row. Field positions count from 1, so the selection covers the whole word
// and typing replaces it.
void SpellCheckWindow::showUserRow()
{
    newWordField->setText(userList->Cell(userList->ListIndex(), 0), false);
    newWordField->setSelection(1, newWordField->Text().size(), true);
    newWordField->setFocus();
}

void SpellCheckWindow::userList_Change()
{
    const int row = userList->ListIndex();
    if (row >= 0 && row < userList->ListCount()) {
        DeleteButton->setEnabled(true);
        showUserRow();
        lastUserIndex = row;
    } else {
        // A lost selection goes back to the last row shown. ListIndex() is read again below
        // because an emptied list can still leave nothing selected.
        userList->setListIndex(lastUserIndex);
    }
    if (userList->ListIndex() < 0)
        DeleteButton->setEnabled(false);
    uMgr->Reset();
}

void SpellCheckWindow::newWordField_TextChange()
{
    // Blanks alone do not count as a word, matching the trimming in AddButton_Action().
    AddButton->setEnabled(!newWordField->Text().trimmed().isEmpty());
}

void SpellCheckWindow::AddButton_Action()
{
    const QString word = newWordField->Text().trimmed();
    const int selected = userList->ListIndex();
    // Case is ignored: with "Anna" in the dictionary, "anna" is refused.
    if (SpellingModule::userWords.contains(word, Qt::CaseInsensitive)) {
        Methods::showMsgBox(QStringLiteral("Can't Add Word."), QStringLiteral("Can't Add Word."),
                            QStringLiteral("It is already in your User Dictionary."), 0,
                            QStringLiteral("&OK"), this, false);
        return;
    }
    userList->AddRow(word);
    userList->Sort();
    userList->setListIndex(0);
    updateList();
    // If row 0 was selected before too, the index has not changed although sorting may have put
    // another word there, so the field is refreshed directly.
    if (userList->ListIndex() == selected)
        showUserRow();
}

void SpellCheckWindow::DeleteButton_Action()
{
    const int selected = userList->ListIndex();
    if (selected < 0)
        return;
    userList->RemoveRow(selected);
    newWordField->setText(QString(), false);
    newWordField->setFocus();
    updateList();
    // When the removal leaves no selection, the last remaining row is taken: with five rows,
    // deleting row 4 leaves four, and row 3 is selected.
    if (userList->ListIndex() < 0 && userList->ListCount() > 0)
        userList->setListIndex(userList->ListCount() - 1);
    // An unchanged index now stands for a different word: after deleting row 1 of three, row 1
    // holds what was row 2.
    if (userList->ListIndex() == selected && selected >= 0)
        showUserRow();
    DeleteButton->setEnabled(userList->ListIndex() >= 0);
}
