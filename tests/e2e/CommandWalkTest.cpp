/*
 * Lists the commands of one page from the live menus, toolbars, shortcuts and context menu, then
 * runs them one at a time and compares a text snapshot of the window from before and after. A
 * command is held as closures that look their target up again, because the sample project is
 * reopened before each run and the objects seen while listing may be gone by then. run() files the
 * command under an outcome in a tally, and walk() checks the disabled and silent ones against two
 * tables of allowances. The tables know stages and commands by their exact names, so a new
 * caption, shortcut or stage name has to be carried over to them.
 */
#include "ProjectView.h"
#include "WriterSession.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/Methods.h"
#include "app/MethodsFolders.h"
#include "app/MethodsHelp.h"
#include "app/MethodsState.h"
#include "app/RecentMenuItem.h"
#include "app/SavePrompt.h"
#include "controls/KTBButton.h"
#include "controls/KillerToolBar.h"
#include "controls/ListCanvas.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FlagGuard.h"
#include "platform/Listbox.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <cstdio>
#include <map>
#include <set>

// One walk through the real program: on each page of the sample project, every command of the menu bar,
// of the toolbars, of the context menu of the page's field and of the menu's shortcuts is invoked in
// turn, each from a fresh sample project on that page. None may fail or crash, and each must change
// something the writer can see, open a window or show a message; a command the page leaves disabled is
// skipped and counted, and only the commands listed below may be disabled or do nothing there.

namespace {

using namespace OutlinePages;

// A page as the walk starts each command on it.
struct Stage
{
    // Also the key the allowance tables use, compared letter by letter.
    const char* name;
    int page;
    // Read only when the page is the script: reset() then switches between the full script and the
    // step-by-step view if the field is in the other mode.
    bool fullScript = false;
    // The File and Help menus act alike on every page: the pages that walk them.
    bool pageFreeMenus = false;
};

// What a command did.
enum class Outcome
{
    Changed,
    Window,
    // The entry was checked before it was invoked and no effect was seen. walk() lists these in
    // its report but asks for no allowance.
    AlreadyChosen,
    Disabled,
    // No visible effect, and not checked beforehand. Such a command needs an entry in
    // mayDoNothing(), or the test fails.
    Silent,
};

const char* outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Changed:
        return "changed";
    case Outcome::Window:
        return "window";
    case Outcome::AlreadyChosen:
        return "already chosen";
    case Outcome::Disabled:
        return "disabled";
    case Outcome::Silent:
        return "silent";
    }
    // Reached only by a value outside the enumeration. As the switch has no default label, a
    // compiler can warn when a new outcome is given no name.
    return "";
}

// A command of the walk, named the way the report names it.
struct Command
{
    // The allowance tables list commands by this exact text, such as "Edit > Cut" or "topToolbar
    // button cut".
    QString name;
    // Asked right after reset(). It may open menus to find out, so run() puts the focus and
    // selection back before it goes on.
    std::function<bool()> enabled;
    // Called only after enabled() has returned true in the same run; the menu, toolbar and context
    // menu versions count on their item being found.
    std::function<void()> invoke;
    // A menu's entry for the value or view already in force: choosing it again changes nothing.
    std::function<bool()> chosen = [] { return false; };
};

// Each menu on the way to the item opens, outermost first, so that its enabling runs as for a person.
void openMenusOnTheWayTo(QAction& item)
{
    // Only the signal is sent and no menu appears on the screen, so no pop-up is left over for
    // describeWindows() to report.
    for (QMenu* menu : WriterSession::menusDownTo(item))
        Q_EMIT menu->aboutToShow();
}

// Names compared without "&" and the dots of a dialog's item.
QString plain(QString text)
{
    // "&Open..." becomes "Open". The dots are three separate full stops here; a single ellipsis
    // character would stay in the text.
    return text.remove(QLatin1Char('&')).remove(QStringLiteral("...")).trimmed();
}

// One line per list with its selected row and row count, then a line per row, so that a moved
// selection counts as a change just as an edited cell does.
QStringList describeLists(const OutlineWindow& w)
{
    QStringList lines;
    for (const Listbox* list : w.findChildren<Listbox*>()) {
        lines << QStringLiteral("%1 %2 of %3")
                     .arg(list->objectName())
                     .arg(list->ListIndex())
                     .arg(list->ListCount());
        // The cap keeps the snapshot short. In a longer list, a change from the 61st row on is
        // noticed only if it also alters the selected row or the count.
        for (int row = 0; row < std::min(list->ListCount(), 60); ++row) {
            QStringList cells;
            // A checkbox cell carries its state as "[x]" or "[ ]" after its text, because ticking
            // it need not alter the text.
            for (int column = 0; column < list->ColumnCount(); ++column)
                cells << list->Cell(row, column) + (list->isCheckboxCell(row, column)
                                                        ? (list->CellCheck(row, column) ? "[x]" : "[ ]")
                                                        : QString());
            lines << cells.join(QLatin1Char('|'));
        }
    }
    return lines;
}

QStringList describeFields(const OutlineWindow& w)
{
    QStringList lines;
    // Canvases are described whether they are visible or not, text fields further down only while
    // they are visible.
    for (const ListCanvas* canvas : w.findChildren<ListCanvas*>())
        lines << QStringLiteral("%1 %2 rows, view %3")
                     .arg(canvas->objectName())
                     .arg(canvas->ListCount)
                     .arg(canvas->viewIndex);
    // Selection, style, zoom and view stand beside the text, so a command that leaves the words
    // alone still shows. Selecting the first five characters, for instance, turns the selection
    // part into 0+5.
    for (const CanvasField* field : w.findChildren<CanvasField*>())
        if (field->isVisible())
            lines << QStringLiteral("%1 \"%2\" %3 %4+%5 zoom %6 view %7")
                         .arg(field->objectName(), field->Text(), field->getStyle())
                         .arg(field->SelStart)
                         .arg(field->SelLength)
                         .arg(field->Zoom)
                         .arg(field->PageView);
    return lines;
}

QStringList describeControls(const OutlineWindow& w)
{
    QStringList lines;
    // Toolbar buttons are not widgets of their own, so the widget loop at the end cannot see them;
    // their enabled and selected flags are read from the bar.
    for (const KillerToolBar* bar : w.findChildren<KillerToolBar*>())
        for (const auto& button : bar->ButtonsUsed)
            lines << QStringLiteral("%1.%2 %3%4")
                         .arg(bar->objectName(), button->Name)
                         .arg(button->Enabled)
                         .arg(button->Selected);
    for (const QComboBox* box : w.findChildren<QComboBox*>())
        lines << QStringLiteral("%1 %2 %3").arg(box->objectName(), box->currentText()).arg(box->isEnabled());
    // Position, size and visibility reveal a command that only shows, hides or moves a part of the
    // window. Widgets without an object name are left out, since a line about them could not say
    // which one it means.
    for (const QWidget* widget : w.findChildren<QWidget*>())
        if (!widget->objectName().isEmpty())
            lines << QStringLiteral("%1 %2 %3,%4 %5x%6")
                         .arg(widget->objectName())
                         .arg(widget->isVisible())
                         .arg(widget->x())
                         .arg(widget->y())
                         .arg(widget->width())
                         .arg(widget->height());
    return lines;
}

QStringList describeMenus()
{
    // The enabling pass has to come first: the flags read below should be those of the present
    // state, not those left from the last time a menu was opened.
    App::instance().menuBar().runEnablingPass();
    QStringList lines;
    // Held in a std::function because the lambda calls itself for submenus. The caption is part of
    // the line, so an item that is merely renamed counts as a change.
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& items) {
        for (const QAction* item : items) {
            lines << QStringLiteral("%1 %2 %3%4")
                         .arg(item->objectName(), item->text())
                         .arg(item->isChecked())
                         .arg(item->isEnabled());
            if (item->menu())
                walk(item->menu()->actions());
        }
    };
    walk(App::instance().menuBar().actions());
    return lines;
}

QStringList describeWindows(const OutlineWindow& w)
{
    QStringList lines;
    // Tooltips come and go with the mouse and are no effect of a command, so they are passed over.
    // QTipLabel is a private class of Qt, which is why it is asked for by name and not by a cast.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != &w && top->isVisible() && !qobject_cast<QMenu*>(top) && !top->inherits("QTipLabel") &&
            top->objectName() != QLatin1String("helpTag"))
            lines
                << QStringLiteral("window %1 \"%2\"").arg(top->metaObject()->className(), top->windowTitle());
    // The loop above skips menus, so a button whose whole effect is to open one is noticed here.
    if (QApplication::activePopupWidget())
        lines << QStringLiteral("pop-up open");
    return lines;
}

// --- what each page may leave disabled or undone, and why ---

// The stages by what they show.
const QStringList everyStage = {QStringLiteral("*")};
// These names must match the first argument of the WALK_STAGE lines at the end, which becomes the
// name of the stage.
const QStringList scriptStages = {QStringLiteral("scriptPage"), QStringLiteral("fullScript")};
const QStringList listStages = {QStringLiteral("charactersPage"), QStringLiteral("zeruDezeriPage"),
                                QStringLiteral("referencePage"),  QStringLiteral("libraryPage"),
                                QStringLiteral("powerViewPage"),  QStringLiteral("stepCardsPage")};

// Lets the tables add single names to a shared list, as in listStages + "outlinePage". It returns
// a new list and leaves the shared one as it was.
QStringList operator+(const QStringList& a, const char* b)
{
    return a + QStringList(QLatin1String(b));
}

// Covers every pairing of its stages with its commands. The reason must not be empty, because
// allowance() returns it and walk() takes an empty text as "not allowed".
struct Allowance
{
    QStringList stages;
    QStringList commands;
    const char* why;
};

// A command reachable in several ways stands here once for each way, since menu entry, shortcut
// and toolbar button are separate commands to the walk. The shortcut names contain the key itself,
// so giving Cut another key changes its name here too.
const QStringList editCommands = {QStringLiteral("Edit > Cut"),
                                  QStringLiteral("Edit > Copy"),
                                  QStringLiteral("Edit > Paste"),
                                  QStringLiteral("Edit > Clear"),
                                  QStringLiteral("Edit > Select All"),
                                  QStringLiteral("Edit > Insert Symbol"),
                                  QStringLiteral("shortcut Ctrl+X (Cut)"),
                                  QStringLiteral("shortcut Ctrl+C (Copy)"),
                                  QStringLiteral("shortcut Ctrl+V (Paste)"),
                                  QStringLiteral("shortcut Ctrl+A (Select All)"),
                                  QStringLiteral("shortcut Ctrl+M (Insert Symbol)"),
                                  QStringLiteral("topToolbar button cut"),
                                  QStringLiteral("topToolbar button copy"),
                                  QStringLiteral("topToolbar button paste"),
                                  QStringLiteral("topToolbar button case")};
const QStringList styleButtons = {
    QStringLiteral("topToolbar button bold"),      QStringLiteral("topToolbar button italic"),
    QStringLiteral("topToolbar button underline"), QStringLiteral("topToolbar button color"),
    QStringLiteral("topToolbar button strikeout"), QStringLiteral("topToolbar button left"),
    QStringLiteral("topToolbar button center"),    QStringLiteral("topToolbar button right"),
    QStringLiteral("topToolbar button justified")};
// A menu command is named by its whole path of captions without "&" and dots, joined by " > ", as
// menuCommands() builds it.
const QStringList scriptFormatCommands = {
    QStringLiteral("Edit > Paste As Script"), QStringLiteral("shortcut Ctrl+Shift+V (Paste As Script)"),
    QStringLiteral("Format > Script Mode"), QStringLiteral("Format > Scene Numbering > Left"),
    QStringLiteral("Format > Scene Numbering > Right")};
const QStringList viewCommands = {QStringLiteral("Format > Script View > Page View"),
                                  QStringLiteral("Format > Script View > Normal View"),
                                  QStringLiteral("Format > Show Ruler")};
const QStringList paragraphCommands = {
    QStringLiteral("Format > Line Spacing > 1"), QStringLiteral("Format > Line Spacing > 1.5"),
    QStringLiteral("Format > Line Spacing > 2"), QStringLiteral("Format > Space Before > 0"),
    QStringLiteral("Format > Space Before > 1"), QStringLiteral("Format > Space Before > 2")};
// The home to highlight buttons of the bottom toolbar, kept apart from listButtons because the
// story tasks page may disable the latter but not these.
const QStringList stepConsole = {
    QStringLiteral("bottomToolbar button home"),     QStringLiteral("bottomToolbar button back"),
    QStringLiteral("bottomToolbar button add"),      QStringLiteral("bottomToolbar button delete"),
    QStringLiteral("bottomToolbar button forward"),  QStringLiteral("bottomToolbar button end"),
    QStringLiteral("bottomToolbar button up"),       QStringLiteral("bottomToolbar button down"),
    QStringLiteral("bottomToolbar button highlight")};
const QStringList listButtons = {
    QStringLiteral("bottomToolbar button list"), QStringLiteral("bottomToolbar button content"),
    QStringLiteral("Options > Show Reference List"), QStringLiteral("Options > Hide Content Icons")};

// An entry permits and does not demand: walk() looks up only commands it found disabled, so a
// listed command that is enabled is run like the others and raises no complaint here.
const std::vector<Allowance>& mayBeDisabled()
{
    // Built at the first call and then shared. By that time the string lists above, which the
    // entries copy from, have been constructed.
    static const std::vector<Allowance> allowed = {
        {everyStage,
         {QStringLiteral("Edit > Can't Undo"), QStringLiteral("Edit > Can't Redo"),
          QStringLiteral("topToolbar button undo"), QStringLiteral("topToolbar button redo"),
          QStringLiteral("shortcut Ctrl+Z (Can't Undo)"),
          QStringLiteral("shortcut Ctrl+Shift+Z (Can't Redo)"), QStringLiteral("context menu > Undo"),
          QStringLiteral("context menu > Redo")},
         "a project just opened has no history (in the full script only the switch to it)"},
        {listStages + "outlinePage" + "notesPage" + "storyTasksPage" + "titlePage", scriptFormatCommands,
         "commands of the script field"},
        {listStages + "outlinePage" + "notesPage" + "storyTasksPage", viewCommands,
         "views of the script and title page"},
        {listStages + "outlinePage" + "storyTasksPage", paragraphCommands,
         "paragraph formats: no multi-line text field on the page"},
        {listStages, editCommands + styleButtons,
         "no text field to edit on the page (the character fields stay read-only until a character is in the "
         "step, the reference page's fields are read-only)"},
        {{QStringLiteral("outlinePage")},
         editCommands + "context menu > Cut" + "context menu > Copy" + "context menu > Clear" +
             "context menu > Select All" + "context menu > Style > Uppercase" +
             "context menu > Style > Lowercase" + "context menu > Style > Titlecase" +
             "context menu > Style > Strikeout",
         "the sample's first step opens with an empty title today, so there is nothing to select"},
        {{QStringLiteral("charactersPage")},
         {QStringLiteral("context menu > Cut"), QStringLiteral("context menu > Copy"),
          QStringLiteral("context menu > Paste"), QStringLiteral("context menu > Clear"),
          QStringLiteral("context menu > Select All")},
         "the character field is read-only until a character is in the step"},
        {{QStringLiteral("fullScript")},
         {QStringLiteral("Edit > Copy Step"), QStringLiteral("Edit > Paste Step"),
          QStringLiteral("Edit > Merge Steps"), QStringLiteral("shortcut Ctrl+D (Copy Step)"),
          QStringLiteral("shortcut Ctrl+R (Paste Step)")},
         "step commands wait while the steps are joined into the full script"},
        {scriptStages,
         {QStringLiteral("context menu > Synonyms > (no suggestions)")},
         "a caption, not a command"},
        {{QStringLiteral("powerViewPage"), QStringLiteral("titlePage")},
         stepConsole + listButtons,
         "the console serves no list on this page"},
        {{QStringLiteral("storyTasksPage")}, listButtons, "the list and content buttons serve the step list"},
        {{QStringLiteral("powerViewPage")},
         {QStringLiteral("PowerView > Show SmartSearch Results")},
         "no SmartSearch has run"},
    };
    return allowed;
}

// Asked only about commands with the outcome Silent. A checked menu entry that changes nothing is
// tallied as AlreadyChosen and needs no line here.
const std::vector<Allowance>& mayDoNothing()
{
    static const std::vector<Allowance> allowed = {
        {everyStage,
         {QStringLiteral("File > Register Script"), QStringLiteral("File > Submit Script"),
          QStringLiteral("Help > Online Knowledge Base")},
         "no web host is set; telling the writer so is another item of the same issue"},
        {everyStage,
         {QStringLiteral("Tools > Thesaurus"), QStringLiteral("shortcut Ctrl+; (Thesaurus)")},
         "the thesaurus window opens only once it exists; another item of the same issue"},
        {everyStage,
         {QStringLiteral("shortcut Ctrl+D (Copy Step)")},
         "the step is on the step clipboard already: Edit > Copy Step earlier in the walk put it there, and "
         "the copy outlives the project"},
        {{QStringLiteral("charactersPage")},
         {QStringLiteral("Tools > Sort Characters > Alphabetically"),
          QStringLiteral("Tools > Sort Characters > Speech Count")},
         "the sample's characters are in that order already"},
        {{QStringLiteral("titlePage")},
         {QStringLiteral("Options > Title Page")},
         "the title page is shown already"},
        {{QStringLiteral("powerViewPage")},
         {QStringLiteral("PowerView > Show All Sub-Sections"),
          QStringLiteral("PowerView > Hide All Sub-Sections")},
         "the sample's own structure has no sections, so no sub-sections"},
        {{QStringLiteral("powerViewPage")},
         {QStringLiteral("PowerView > Collapse Outline")},
         "every step of the list is collapsed already"},
    };
    return allowed;
}

// Why the stage may leave the command so; empty when it may not.
QString allowance(const std::vector<Allowance>& table, const QString& stage, const QString& command)
{
    // The first entry that fits gives the reason. The "*" is not a pattern: an entry applies to
    // every stage only if its list equals everyStage as a whole.
    for (const Allowance& entry : table)
        if ((entry.stages == everyStage || entry.stages.contains(stage)) && entry.commands.contains(command))
            return QLatin1String(entry.why);
    return {};
}

// The commands of a page by what they did.
using Tally = std::map<Outcome, QStringList>;

// The session behind the stages; the classes made by WALK_STAGE only add play(), which calls
// walk(). reset() empties both mShown and the list of cancelled file dialogs as it ends, so what
// run() finds in them after a command stems from that command's run and not from the setup.
class CommandWalk : public WriterSession
{
protected:
    bool usesBuiltResources() const override { return true; }
    void walk(const Stage& stage);

private:
    QStringList seen() const;
    void reset(const Stage& stage);
    void closeOtherWindows();
    void answer(QWidget& modal);
    void restoreSampleFile();
    QList<Command> menuCommands(const Stage& stage);
    QList<Command> toolbarCommands();
    QList<Command> shortcutCommands(const Stage& stage);
    QList<Command> contextCommands(const Stage& stage);
    void focusPageField(const Stage& stage);
    CanvasField* pageField(const Stage& stage) const;
    void run(const Stage& stage, const Command& command, Tally& tally);

    // Descriptions of the dialogs answer() has dealt with and of documents meant for the desktop's
    // viewer. If it is not empty after a command, the outcome is Window.
    QStringList mShown;
};

// The snapshot run() takes before and after a command. A kind of effect that leaves no trace in
// these lines is reported as silent, so a new sort of visible state has to be added here.
QStringList CommandWalk::seen() const
{
    const OutlineWindow& w = window();
    QStringList lines = ProjectView::snapshot(w);
    // The time of the file, to the millisecond, gives away a save that alters nothing on the
    // screen.
    const QFileInfo file(Methods::ProjectFolder.Child(Methods::sampleProjectName()).AbsolutePath());
    // The clipboard text is included because Copy changes nothing else the window would show.
    // reset() puts a known word there first, so the copied text differs from it unless it is that
    // same word.
    lines << windowTitle() << QString::number(w.isWindowModified())
          << file.lastModified().toString(Qt::ISODateWithMs)
          << QStringLiteral("list page %1").arg(w.ListPanel->currentIndex())
          << QApplication::clipboard()->text();
    lines << describeLists(w) << describeFields(w) << describeControls(w) << describeMenus()
          << describeWindows(w);
    return lines;
}

// A dialog is cancelled; a question whether to save first is answered "Don't Save", so a command that
// replaces the project goes ahead on the walk's copy.
void CommandWalk::answer(QWidget& modal)
{
    // Noted before the dialog is closed, while its contents can still be described.
    mShown << describeModal(modal);
    if (auto* prompt = qobject_cast<SavePrompt*>(&modal)) {
        QTest::mouseClick(prompt->DontSaveButton, Qt::LeftButton);
        return;
    }
    // Captions are compared without "&" and without regard to case, so "&Cancel" and "CANCEL" both
    // match. Hidden buttons are passed over, as a person could not click them.
    for (QPushButton* button : modal.findChildren<QPushButton*>())
        if (button->isVisible() &&
            plain(button->text()).compare(QLatin1String("Cancel"), Qt::CaseInsensitive) == 0) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    // Without a visible Cancel button the dialog gets Escape, and is closed outright if it ignores
    // that. It has to go one way or another: while a modal dialog runs its own event loop, the
    // command that opened it does not return.
    QTest::keyClick(&modal, Qt::Key_Escape);
    if (modal.isVisible())
        modal.close();
}

void CommandWalk::closeOtherWindows()
{
    // The pop-up goes first, because it takes the mouse and keyboard input meant for other windows
    // and the loop below leaves menus out.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    // Closing one window may delete another.
    QList<QPointer<QWidget>> others;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != &window() && top->isVisible() && !qobject_cast<QMenu*>(top))
            others << top;
    // A QPointer turns null when its widget is deleted, so a window that disappeared along with an
    // earlier one is skipped.
    for (const QPointer<QWidget>& other : others)
        if (other && other->isVisible())
            other->close();
    settle();
    // A late answer of the last command (the update check's message) is answered before the next command.
    EXPECT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
}

// A command that saved the sample must not hand its change to the next one.
void CommandWalk::restoreSampleFile()
{
    const QString shipped =
        QDir(QStringLiteral(STORYLOOM_BUILT_RESOURCES)).filePath(Methods::sampleProjectName());
    const QString copy = Methods::ProjectFolder.Child(Methods::sampleProjectName()).AbsolutePath();
    // QFile::copy() refuses to overwrite an existing file, so the old copy has to be removed
    // first.
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(shipped, copy));
}

// Brings the program to the same starting point for each command. The order counts: windows are
// closed and the file restored before the sample is opened, the page is shown before its field is
// focused, and the records are emptied last.
void CommandWalk::reset(const Stage& stage)
{
    closeOtherWindows();
    choosers().openAnswers.clear();
    choosers().saveAnswers.clear();
    choosers().replaceAnswers.clear();
    restoreSampleFile();
    // If the last command left unsaved changes, a question about saving may come up here; answer()
    // declines it, which is why walk() sets up the answering before the first reset.
    choose(QStringLiteral("HelpSampleProject"));
    settle();
    OutlineWindow& w = window();
    // The writer comes to the page from another, so the page loads as it does for them.
    if (w.TabsPanel->currentIndex() == stage.page)
        showPage(stage.page == outline ? notes : outline);
    // The title page is reached through its menu command, the other pages through showPage().
    if (stage.page == titlePage)
        choose(QStringLiteral("OptionsTitlePage"));
    else
        showPage(stage.page);
    settle();
    // The view is switched only when it differs from the stage's, because the script may come up
    // in either mode.
    if (stage.page == script && w.scriptPage().ScriptField->FullContentMode != stage.fullScript) {
        choose(QLatin1String(stage.fullScript ? "ScriptViewFullScript" : "ScriptViewStepByStep"));
        settle();
    }
    // Gives Paste something to insert and removes whatever the last command copied.
    QApplication::clipboard()->setText(QStringLiteral("water"));
    focusPageField(stage);
    // Emptied only now, since opening the sample or changing pages can itself bring up a dialog.
    // Left in place, its description would make the next command look as if it had opened a
    // window.
    mShown.clear();
    choosers().cancelled.clear();
    takeEscapedFailures();
}

CanvasField* CommandWalk::pageField(const Stage& stage) const
{
    OutlineWindow& w = window();
    switch (stage.page) {
    case outline:
        return w.stepFields().TitleField;
    case script:
        return w.scriptPage().ScriptField;
    case notes:
        return w.stepFields().NotesField;
    case characters:
        return w.characterPanel().CharacterField1;
    case reference:
        return w.referencePanel().RefSceneField;
    case storyTasks:
        return w.storyTaskPanel().STTitleField;
    case titlePage:
        return w.titlePagePanel().TPField;
    // The pages for factors, library, PowerView and step cards end here. For them focusPageField()
    // does nothing and contextCommands() returns an empty list.
    default:
        return nullptr;
    }
}

// The writer clicks into the page's text and selects its first word, so that the commands on a selection
// have one.
void CommandWalk::focusPageField(const Stage& stage)
{
    CanvasField* field = pageField(stage);
    if (!field || !field->isVisible())
        return;
    // The click is there for the focus; where it puts the cursor does not matter, because
    // Ctrl+Home then moves it to the start. In an empty field nothing gets selected, and the
    // outline page has an allowance for that case.
    click(*field, QPoint(field->width() / 2, 12));
    press(Qt::Key_Home, Qt::ControlModifier);
    press(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
}

// An item is known by its name, or by its caption where it has no name (the PowerView menu's): the menus
// that carry no names are made anew when their page comes to the front.
QString itemKey(const QAction& item)
{
    // The prefixes "menu " and "caption " keep the three kinds of key apart. An unnamed item
    // "Collapse Outline" gets the key "caption Collapse Outline" and is found again only while its
    // caption stays the same.
    if (!item.objectName().isEmpty())
        return item.objectName();
    if (item.menu() && !item.menu()->objectName().isEmpty())
        return QStringLiteral("menu ") + item.menu()->objectName();
    return QStringLiteral("caption ") + plain(item.text());
}

// Follows the keys from the menu bar inwards. With the keys of PowerView and Collapse Outline, the
// first round finds the title and makes the items of its menu the next level, and the second finds
// the item there. The result is null if a key has no match or the list of keys is empty.
QAction* findMenuItem(const QStringList& keys)
{
    QList<QAction*> level = App::instance().menuBar().actions();
    QAction* found = nullptr;
    for (const QString& key : keys) {
        const auto match = std::find_if(level.begin(), level.end(),
                                        [&key](const QAction* item) { return itemKey(*item) == key; });
        if (match == level.end())
            return nullptr;
        found = *match;
        // An item without a menu leaves an empty level, so a further key finds nothing and the
        // search ends with null.
        level = found->menu() ? found->menu()->actions() : QList<QAction*>();
    }
    return found;
}

QList<Command> CommandWalk::menuCommands(const Stage& stage)
{
    QList<Command> commands;
    // Collects the entries that do something and descends into submenus. The closures keep the
    // keys and not the QAction, as a menu made anew would leave them with a dead pointer.
    std::function<void(QMenu&, const QString&, const QStringList&)> collect =
        [&](QMenu& menu, const QString& path, const QStringList& keys) {
            for (QAction* item : menu.actions()) {
                if (item->isSeparator() || qobject_cast<RecentMenuItem*>(item))
                    continue;
                // The name is fixed here, from the caption in the freshly opened sample. That is
                // why the tables speak of "Can't Undo" even if the caption changes later.
                const QString name = path + QStringLiteral(" > ") + plain(item->text());
                const QStringList itemKeys = keys + QStringList(itemKey(*item));
                if (item->menu()) {
                    collect(*item->menu(), name, itemKeys);
                    continue;
                }
                // Quit ends the program the walk runs in; its save prompt is walked through New.
                if (item->objectName() == QLatin1String("FileQuit"))
                    continue;
                commands.append({name,
                                 [itemKeys] {
                                     // An item that can no longer be found counts as disabled, so
                                     // it turns up in the report instead of being passed over.
                                     QAction* action = findMenuItem(itemKeys);
                                     if (!action)
                                         return false;
                                     // The flags are read after the menus have had their signal,
                                     // because that is when the items are enabled or disabled.
                                     openMenusOnTheWayTo(*action);
                                     return action->isVisible() && action->isEnabled();
                                 },
                                 [itemKeys] {
                                     QAction* action = findMenuItem(itemKeys);
                                     openMenusOnTheWayTo(*action);
                                     action->trigger();
                                     // Delivers what the command has posted to the event queue
                                     // before control goes back to run().
                                     QCoreApplication::sendPostedEvents();
                                 },
                                 [itemKeys] {
                                     // Needs no opening of menus: enabled() ran just before in the
                                     // same run and brought the check mark up to date.
                                     const QAction* action = findMenuItem(itemKeys);
                                     return action && action->isChecked();
                                 }});
            }
        };
    // The items are gathered with the stage's page in front, since some menus depend on it.
    reset(stage);
    for (QAction* title : App::instance().menuBar().actions()) {
        // This leaves out only the menu route. The shortcuts of File and Help are still walked at
        // each stage, as shortcutCommands() does not look at the title an item belongs to.
        const bool pageFree =
            title->objectName() == QLatin1String("File") || title->objectName() == QLatin1String("HelpMenu");
        if (title->menu() && (stage.pageFreeMenus || !pageFree))
            collect(*title->menu(), plain(title->text()), {itemKey(*title)});
    }
    return commands;
}

QList<Command> CommandWalk::toolbarCommands()
{
    QList<Command> commands;
    for (KillerToolBar* bar : window().findChildren<KillerToolBar*>()) {
        // Reads the bars as they are now, so the stage's page must be showing when this is called;
        // walk() resets to it beforehand.
        if (!bar->isVisible())
            continue;
        for (const auto& button : bar->ButtonsUsed) {
            if (button->IsSpace)
                continue;
            const QString name = button->Name;
            QPointer<KillerToolBar> owner(bar);
            // Finds the button by name at the moment of use. The bar may have been deleted or its
            // buttons replaced since the listing, and then the result is the present button or
            // null.
            const auto find = [owner, name]() -> std::shared_ptr<KTBButton> {
                if (owner)
                    for (const auto& b : owner->ButtonsUsed)
                        if (b->Name == name && !b->IsSpace)
                            return b;
                return nullptr;
            };
            commands.append({bar->objectName() + QStringLiteral(" button ") + name,
                             [find] {
                                 const auto b = find();
                                 // A button hidden since the listing counts as disabled too.
                                 return b && b->Enabled && !b->IsHidden;
                             },
                             [owner, find] {
                                 const auto b = find();
                                 // The click goes to the bar at the middle of the button, in the
                                 // bar's own coordinates: a button at x 40 with a width of 24 is
                                 // hit at 40 + 24 / 2 = 52.
                                 QTest::mouseClick(owner, Qt::LeftButton, {},
                                                   QPoint(b->x + b->Width / 2, b->y + b->Height / 2));
                                 QCoreApplication::sendPostedEvents();
                             }});
        }
    }
    return commands;
}

QList<Command> CommandWalk::shortcutCommands(const Stage&)
{
    QList<Command> commands;
    // Key sequences already taken. If two items share one, the first in menu order gives the
    // command its name and the key is pressed for it alone.
    std::set<QString> keys;
    std::function<void(const QList<QAction*>&)> collect = [&](const QList<QAction*>& items) {
        for (QAction* item : items) {
            if (item->menu())
                collect(item->menu()->actions());
            // The insertion stands last on purpose: it is reached only by an item that has a
            // shortcut and is not Quit, and it fails for a sequence already in the set.
            if (item->shortcut().isEmpty() || item->objectName() == QLatin1String("FileQuit") ||
                !keys.insert(item->shortcut().toString()).second)
                continue;
            const QKeyCombination key = item->shortcut()[0];
            QPointer<QAction> action(item);
            // No test for an entry already chosen is given here. A shortcut without effect is
            // therefore silent even if its menu item is checked, and needs an allowance of its
            // own.
            commands.append(
                {QStringLiteral("shortcut %1 (%2)").arg(item->shortcut().toString(), plain(item->text())),
                 [action] {
                     // A shortcut opens no menu, so the enabling that would happen on opening is
                     // run for the whole menu bar instead.
                     App::instance().menuBar().runEnablingPass();
                     return action && action->isEnabled() && action->isVisible();
                 },
                 [this, key] {
                     // The key is sent to the widget with the focus, as real typing would be, so a
                     // field that handles the key itself gets it first. The window stands in when
                     // nothing has the focus.
                     QWidget* target = focused() ? focused() : &window();
                     QTest::keyClick(target, key.key(), key.keyboardModifiers());
                     QCoreApplication::sendPostedEvents();
                 }});
        }
    };
    collect(App::instance().menuBar().actions());
    return commands;
}

QList<Command> CommandWalk::contextCommands(const Stage& stage)
{
    QList<Command> commands;
    CanvasField* field = pageField(stage);
    if (!field)
        return commands;
    // Right-clicks near the top of the field. The menu has to open without waiting for a choice:
    // only if the click returns while it is up can the active pop-up be found here.
    const auto openMenu = [this, stage]() -> QMenu* {
        CanvasField* f = pageField(stage);
        if (!f || !f->isVisible())
            return nullptr;
        QTest::mouseClick(f, Qt::RightButton, {}, QPoint(f->width() / 3, 12));
        QCoreApplication::sendPostedEvents();
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    };
    QMenu* menu = openMenu();
    if (!menu) {
        // A page with no field of its own is fine and returned above, but a page that has one must
        // offer a menu. Without this failure its commands would drop out of the walk unnoticed.
        ADD_FAILURE() << stage.name << ": the field's context menu did not open";
        return commands;
    }
    std::function<void(QMenu&, const QStringList&)> collect = [&](QMenu& m, const QStringList& path) {
        for (QAction* item : m.actions()) {
            if (item->isSeparator())
                continue;
            // These items are told apart by their captions alone, so the path of captions is both
            // the command's name and the way back to it.
            const QStringList itemPath = path + QStringList(plain(item->text()));
            if (item->menu()) {
                collect(*item->menu(), itemPath);
                continue;
            }
            // Finds the item again in a new menu, opening the submenus on the way, as the mouse does.
            const auto reach = [openMenu, itemPath]() -> std::pair<QMenu*, QAction*> {
                // For Style > Uppercase, the first round finds Style and pops up its submenu, and
                // the second finds Uppercase there and returns it with that submenu. The menu is
                // returned too because the click has to go to the one that holds the item.
                QMenu* current = openMenu();
                for (int level = 0; current && level < itemPath.size(); ++level) {
                    QAction* found = nullptr;
                    for (QAction* a : current->actions())
                        if (!a->isSeparator() && plain(a->text()) == itemPath.at(level))
                            found = a;
                    if (!found)
                        return {current, nullptr};
                    if (level + 1 == itemPath.size())
                        return {current, found};
                    // A disabled submenu cannot be opened by the mouse, so the items in it count
                    // as out of reach, and thus as disabled.
                    if (!found->menu() || !found->isEnabled())
                        return {current, nullptr};
                    current->setActiveAction(found);
                    // popup() wants a position on the screen while actionGeometry() gives one
                    // inside the menu, hence the mapping. The submenu appears at the right edge of
                    // its entry.
                    found->menu()->popup(current->mapToGlobal(current->actionGeometry(found).topRight()));
                    current = found->menu();
                }
                return {current, nullptr};
            };
            commands.append({QStringLiteral("context menu > ") + itemPath.join(QStringLiteral(" > ")),
                             [reach] {
                                 const auto [holder, action] = reach();
                                 const bool enabled = action && action->isEnabled();
                                 // Asking has left the menu open. It is closed again so that run()
                                 // can click into the field and take its first snapshot without a
                                 // pop-up in the way.
                                 if (QWidget* popup = QApplication::activePopupWidget())
                                     popup->close();
                                 QCoreApplication::sendPostedEvents();
                                 return enabled;
                             },
                             [reach] {
                                 const auto [holder, action] = reach();
                                 // Clicks the item where it is drawn instead of triggering the
                                 // action, so the menu closes and reacts as it does under the
                                 // mouse.
                                 QTest::mouseClick(holder, Qt::LeftButton, {},
                                                   holder->actionGeometry(action).center());
                                 QCoreApplication::sendPostedEvents();
                             }});
        }
    };
    collect(*menu, {});
    // This menu served only for the listing; each command opens its own.
    menu->close();
    return commands;
}

// The steps depend on their order: reset, ask whether the command is enabled, restore the
// selection, take the first snapshot, invoke, settle, take the second. A disabled command is
// tallied and not invoked.
void CommandWalk::run(const Stage& stage, const Command& command, Tally& tally)
{
    reset(stage);
    if (!command.enabled()) {
        tally[Outcome::Disabled] << command.name;
        return;
    }
    // enabled() may have opened a menu or right-clicked into the field, which can move the cursor,
    // so the first word is selected once more.
    focusPageField(stage);
    // Read before the command runs, because choosing an unchecked entry may check it, and it would
    // then pass for one that was in force already.
    const bool chosen = command.chosen();
    const QStringList before = seen();
    // A crash ends the walk's process: its output names the command that was running.
    std::fprintf(stderr, "%s: %s\n", stage.name, qPrintable(command.name));
    command.invoke();
    settle();
    // A failure is reported but does not end the walk; the command still gets its outcome and the
    // remaining ones are run.
    const QStringList failures = takeEscapedFailures();
    EXPECT_TRUE(failures.isEmpty()) << stage.name << ": " << command.name.toStdString() << " failed:\n"
                                    << failures.join(QLatin1Char('\n')).toStdString();
    const QStringList after = seen();
    // A window outranks a change, and a change outranks the check mark. A command that opens a
    // dialog and also moves something is Window, and a checked entry that does alter the window is
    // Changed.
    Outcome outcome = chosen ? Outcome::AlreadyChosen : Outcome::Silent;
    if (!mShown.isEmpty() || !choosers().cancelled.isEmpty())
        outcome = Outcome::Window;
    else if (after != before)
        outcome = Outcome::Changed;
    tally[outcome] << command.name;
}

void CommandWalk::walk(const Stage& stage)
{
    // Has to be in place before menuCommands(), whose reset opens the sample and may already meet
    // a dialog.
    answerEveryModal([this](QWidget& modal) { answer(modal); });
    // A file dialog for which no answer was prepared is to be cancelled; run() reads the list of
    // cancelled ones and counts the command as having opened a window.
    choosers().cancelUnexpected = true;
    // The user guide lies beside the program, so Help hands it to the desktop's viewer: a window the
    // writer sees, noted here instead of started.
    const FlagGuard viewer(Methods::userGuideDesktop().openDocument, [this](const FolderItem& document) {
        mShown << QStringLiteral("the desktop's viewer of ") + document.Name();
    });
    Tally tally;
    QList<Command> commands = menuCommands(stage);
    reset(stage);
    // A trial with no command at all: two snapshots with a pause between them must be equal. If
    // they differ, the assertion ends the walk here, before a command is run.
    const QStringList settled = seen();
    settle();
    ASSERT_EQ(seen(), settled) << "the window changes by itself: the walk cannot tell what a command did";
    // Menu commands come first, and the allowance for the Copy Step shortcut rests on that: by
    // then the menu entry has filled the step clipboard. The new lists are read from the page as
    // the reset above left it.
    commands << toolbarCommands() << shortcutCommands(stage) << contextCommands(stage);
    for (const Command& command : commands)
        run(stage, command, tally);
    closeOtherWindows();
    const QString stageName = QLatin1String(stage.name);
    // Indexing the map creates a missing entry, so the report below gives a count for disabled and
    // for silent commands even when it is 0.
    for (const QString& name : tally[Outcome::Disabled])
        EXPECT_FALSE(allowance(mayBeDisabled(), stageName, name).isEmpty())
            << stage.name << ": " << name.toStdString() << " is disabled";
    for (const QString& name : tally[Outcome::Silent])
        EXPECT_FALSE(allowance(mayDoNothing(), stageName, name).isEmpty())
            << stage.name << ": " << name.toStdString() << " changed nothing and said nothing";
    // Printed whether the test passes or not, in the order of the enumeration, so the log shows
    // what each command was found to do.
    for (const auto& [outcome, names] : tally) {
        std::fprintf(stderr, "[walk] %s: %lld %s\n", stage.name, static_cast<long long>(names.size()),
                     outcomeName(outcome));
        for (const QString& name : names)
            std::fprintf(stderr, "[walk]     %s\n", qPrintable(name));
    }
}

} // namespace

// Makes a session class and a test for one stage. The name becomes a string, and the other
// arguments fill page, fullScript and pageFreeMenus in that order: WALK_STAGE(notesPage, notes)
// gives Stage{"notesPage", notes} with both flags false.
#define WALK_STAGE(name, ...)                                                                                \
    class CommandWalk_##name##_Session : public CommandWalk                                                  \
    {                                                                                                        \
    protected:                                                                                               \
        void play() override { walk(Stage{#name, __VA_ARGS__}); }                                            \
    };                                                                                                       \
    TEST(CommandWalk, name)                                                                                  \
    {                                                                                                        \
        WriterSession::run<CommandWalk_##name##_Session>("CommandWalk." #name);                              \
    }

// The File and Help menus are walked on the first three stages only. scriptPage and fullScript
// show the same page and differ in the first flag.
WALK_STAGE(outlinePage, outline, false, true)
WALK_STAGE(scriptPage, script, false, true)
WALK_STAGE(fullScript, script, true, true)
WALK_STAGE(notesPage, notes)
WALK_STAGE(charactersPage, characters)
WALK_STAGE(zeruDezeriPage, factors)
WALK_STAGE(referencePage, reference)
WALK_STAGE(libraryPage, library)
WALK_STAGE(powerViewPage, powerView)
WALK_STAGE(stepCardsPage, cards)
WALK_STAGE(storyTasksPage, storyTasks)
WALK_STAGE(titlePage, titlePage)
