/*
 * Builds the PowerView menu in the menu bar and carries out its commands. createPVMenu adds one
 * item per entry, and a click is queued to act, which dispatches on the item's position. The
 * commands switch between the user's and the reference outline, change the view, load or save
 * templates and fold sections. The two outlines share one list and canvas, so each switch stores
 * the expanded rows and structure of the one left before showing the other. SmartSearch results
 * live in shared Methods state and are checked again when the view changes.
 */
#include "mainwindow/powerview/PowerViewMenu.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/MenuItem.h"
#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/UtilityModule.h"
#include "controls/DragCanvas.h"
#include "controls/ListCanvas.h"
#include "mainwindow/DialogsHost.h"
#include "mainwindow/MethodsPowerView.h"
#include "mainwindow/MethodsPowerViewSteps.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/powerview/PowerViewStructure.h"
#include "mainwindow/powerview/PowerViewViews.h"
#include "mainwindow/powerview/SmartSearch.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/FolderItem.h"
#include "platform/Mnemonics.h"
#include "undo/UndoableListbox.h"

#include <QFileDialog>
#include <QMenu>

PVMenuItem::PVMenuItem(const QString& text, int index, QObject* parent) : QAction(text, parent), index(index)
{
    // The text "-" marks a separator, both here and in act.
    separator = text == QLatin1String("-");
    if (separator)
        MenuItem::makeSeparator(*this);
}

namespace PowerViewMenu {

namespace {

// Inserting, finding and removing the menu all use this position, so they must stay in step.
constexpr int menuPosition = 5;
// The order is the contract: an item's index here is its Entry value and what act receives. Adding
// or moving a line means renumbering the enumeration below.
const char* const entries[] = {
    "User Outline",
    "Reference Outline",
    "-",
    "Outline View",
    "Script View",
    "Notes View",
    "-",
    "Expand Outline",
    "Collapse Outline",
    "-",
    "New Template",
    "Load Template",
    "Save Template",
    "Edit Template",
    "-",
    "Show All Sub-Sections",
    "Hide All Sub-Sections",
    "-",
    "Show SmartSearch Results",
};
// Separators take up positions too, which is why 2, 6, 9, 14 and 17 are skipped. Script View has
// no name of its own and is reached as OutlineView + 1.
enum Entry
{
    UserOutline = 0,
    ReferenceOutline = 1,
    OutlineView = 3,
    NotesView = 5,
    ExpandOutline = 7,
    CollapseOutline = 8,
    NewTemplate = 10,
    LoadTemplate = 11,
    SaveTemplate = 12,
    EditTemplate = 13,
    ShowSubSections = 15,
    HideSubSections = 16,
    SmartSearchResults = 18,
};

// The menu at its place in the bar; a flag left over from an earlier bar does not count.
QMenu* shownMenu()
{
    // The title is compared without its mnemonic mark, and another menu standing at this position
    // gives null.
    QMenu* menu = App::instance().menuBar().menuAt(menuPosition);
    return menu && Mnemonics::shownText(menu->title()) == QLatin1String("PowerView") ? menu : nullptr;
}

TemplateOpenChooser& openChooser()
{
    static TemplateOpenChooser chooser;
    return chooser;
}

QString chooseTemplate(const FolderItem& folder)
{
    // A chooser that has been set replaces the file dialog completely.
    if (openChooser())
        return openChooser()(folder);
    return QFileDialog::getOpenFileName(
        &OutlineWindow::instance(), QStringLiteral("Select a PowerView Template"),
        folder ? folder.AbsolutePath() : QString(), QStringLiteral("Storyloom Template (*.slt)"));
}

bool pageLoaded()
{
    return Methods::setViews.value(OutlinePages::powerView, false);
}

// Back to the user's outline; the menu's own switch also skips the next search refresh.
void toUserView(OutlineWindow& window, bool fromMenu)
{
    // Expanded rows are stored under the outline being left, so this must run before the structure
    // changes; restoring them waits until the new rows are in place.
    Methods::storeExpanded(*window.powerViewPanel().PVCanvas, QStringLiteral("Reference"));
    Methods::PVUserView = true;
    window.powerViewPanel().setPVStructure(window.powerViewPanel().userStructure);
    if (fromMenu)
        Methods::noPVUpdate = true;
    window.setFieldsData(pageLoaded(), true);
    Methods::restoreExpanded(*window.powerViewPanel().PVCanvas, QStringLiteral("User"), pageLoaded());
    if (fromMenu)
        window.commandSurface().updateGotoMenu();
    Methods::ShowStatusBar(true);
}

void toReferenceView(OutlineWindow& window)
{
    ListCanvas& canvas = *window.powerViewPanel().PVCanvas;
    window.referencePanel().forceRefUpdate = false;
    Methods::storeExpanded(canvas, QStringLiteral("User"));
    Methods::PVUserView = false;
    // The user's structure is read from the list while the list still holds it. toUserView puts
    // this copy back, so reading it after the next line would lose the user's outline.
    window.powerViewPanel().userStructure = Methods::getPVStructure(*window.PVListbox);
    window.powerViewPanel().setPVStructure(window.powerViewPanel().refStructure);
    // View 2 is the notes view; the reference outline falls back to the outline view instead.
    if (canvas.viewIndex == 2)
        canvas.setView(0, true);
    Methods::noPVUpdate = true;
    window.setFieldsData(true, true);
    Methods::restoreExpanded(canvas, QStringLiteral("Reference"), pageLoaded());
    window.commandSurface().updateGotoMenu();
    Methods::ShowStatusBar(true);
}

bool resultsBelongToView()
{
    // Results found in one outline hold row numbers that mean nothing in the other.
    return Methods::smartView == QLatin1String(Methods::PVUserView ? "User" : "Reference");
}

std::vector<int> asVector(const QList<std::int32_t>& rows)
{
    return {rows.begin(), rows.end()};
}

// The marks follow a change of the shown texts: the same word searched again in the new texts, the
// earlier results kept when it finds nothing there.
void refreshSearch(OutlineWindow& window, int view)
{
    // Has three outcomes: no marks when results are off, absent or from the other outline; the
    // existing results drawn again when the view is the one they were found in; otherwise a new
    // search in the view now shown.
    ListCanvas& canvas = *window.powerViewPanel().PVCanvas;
    if (!Methods::showSmartSearch || Methods::lastSmartValue.isEmpty() || !resultsBelongToView()) {
        canvas.setRowPics(false);
        return;
    }
    // Reads the Methods values when called, not when defined, so after a new search it draws the
    // new results.
    const auto update = [&canvas] {
        canvas.updateSearch(Methods::lastSmartValue, asVector(Methods::smartResults), Methods::smartViewIndex,
                            Methods::smartWholeWord, Methods::smartMatchCase, true);
    };
    if (canvas.viewIndex == Methods::smartViewIndex) {
        update();
        return;
    }
    // The search below can overwrite this shared state, so all of it is copied first. The word is
    // passed from the copy as well, not from the global the search may change.
    const QString locale = Methods::smartLocale, smartView = Methods::smartView,
                  word = Methods::lastSmartValue;
    const int viewIndex = Methods::smartViewIndex;
    const bool whole = Methods::smartWholeWord, matchCase = Methods::smartMatchCase;
    const QList<std::int32_t> results = Methods::smartResults;
    // Indexed by view: 0 outline, 1 script, 2 notes.
    const char* locations[] = {"Outline", "Script", "Notes"};
    Methods::smartLocale = QLatin1String(locations[view]);
    SmartSearch::smartSearch(window, word, true, false, Methods::smartLocale, Methods::PVUserView,
                             QStringLiteral("PVMenu"));
    if (!Methods::smartResults.isEmpty()) {
        update();
        return;
    }
    // Nothing was found, so the earlier results are put back in full and the marks are hidden.
    // Returning to the view they belong to shows them again without a search.
    Methods::smartLocale = locale;
    Methods::smartView = smartView;
    Methods::smartViewIndex = viewIndex;
    Methods::smartWholeWord = whole;
    Methods::smartMatchCase = matchCase;
    Methods::lastSmartValue = word;
    Methods::smartResults = results;
    canvas.setRowPics(false);
}

void loadTemplate(OutlineWindow& window)
{
    const QString path = chooseTemplate(Methods::TemplateFolder);
    // An empty path means the dialog was cancelled, which needs no message.
    if (path.isEmpty())
        return;
    const QString structure = window.upperLayers().dialogs().loadTemplate(path);
    if (structure == QLatin1String("!INVALID!") || structure.isEmpty()) {
        UtilityModule::DisplayMessage(QStringLiteral("Error: Invalid Template File."),
                                      QStringLiteral("Please select another file."), &window,
                                      DesktopKeyboard::Opening::forTheWriter);
        return;
    }
    // A template replaces the user's outline, so the reference outline must be left first;
    // otherwise it would be loaded into the reference rows.
    if (!Methods::PVUserView)
        toUserView(window, false);
    setPV(window, structure);
}

void openEditor(OutlineWindow& window, bool onShownStructure)
{
    DialogsHost& dialogs = window.upperLayers().dialogs();
    if (onShownStructure)
        dialogs.editTemplate();
    else
        dialogs.newTemplate();
}

void setAllExpanded(UndoableListbox& list, bool expanded)
{
    // The row count is read again in every round, so rows that appear or vanish as folders open
    // and close are taken into account.
    for (int row = 0; row <= list.ListCount() - 1; ++row)
        if (list.RowIsFolder(row))
            list.setExpanded(row, expanded);
}

} // namespace

void setTemplateOpenChooser(TemplateOpenChooser chooser)
{
    openChooser() = std::move(chooser);
}

void createPVMenu(OutlineWindow& window)
{
    // Both the flag and the menu are tested: if the bar was rebuilt, the flag may still be set
    // although the menu is gone.
    if (Methods::PVOpen && shownMenu())
        return;
    MenuBar1& bar = App::instance().menuBar();
    auto* menu = new QMenu(QStringLiteral("PowerView"), &bar);
    menu->setObjectName(QStringLiteral("PowerViewMenu"));
    bar.insertMenuAt(menuPosition, menu);
    // Opened like the bar's own menus, it is settled by the same enabling pass.
    QObject::connect(menu, &QMenu::aboutToShow, &bar, &MenuBar1::runEnablingPass);
    Methods::PVOpen = true;
    for (int index = 0; index < int(std::size(entries)); ++index) {
        // The items are children of the menu and are deleted with it.
        auto* item = new PVMenuItem(QLatin1String(entries[index]), index, menu);
        // Every item but the results one is enabled by each pass; the results item only by its rule.
        MenuBar1::setAutoEnable(item, index != SmartSearchResults);
        // The caption tells what a click would do, so it says "Hide" while results are shown.
        if (index == SmartSearchResults && Methods::showSmartSearch)
            item->setText(QStringLiteral("Hide SmartSearch Results"));
        menu->addAction(item);
        // A menu command runs once the menu has closed.
        QObject::connect(item, &QAction::triggered, &window, [&window, index] {
            QMetaObject::invokeMethod(&window,
                                      FailureBoundary::slot([&window, index] { act(window, index); }),
                                      Qt::QueuedConnection);
        });
    }
}

void closePVMenu()
{
    // Clears the flag and tests its old value in one step, so a second call does nothing.
    if (!std::exchange(Methods::PVOpen, false))
        return;
    QMenu* menu = shownMenu();
    if (!menu)
        return;
    App::instance().menuBar().removeMenuAt(menuPosition);
    // Deletion waits for the event loop, so the name is removed now; a menu created in the
    // meantime is then the only one found under it.
    menu->setObjectName(QString());
    menu->deleteLater();
}

void act(OutlineWindow& window, int index)
{
    // Separators and positions outside the table are turned away here, so the switch sees real
    // commands only.
    if (!Methods::Controls || index < 0 || index >= int(std::size(entries)) ||
        QLatin1String(entries[index]) == QLatin1String("-"))
        return;
    switch (index) {
    case UserOutline:
        // Choosing the outline already shown must do nothing, or its expanded rows would be stored
        // under the other outline's name.
        if (!Methods::PVUserView)
            toUserView(window, true);
        break;
    case ReferenceOutline:
        if (Methods::PVUserView)
            toReferenceView(window);
        break;
    case OutlineView:
    case OutlineView + 1:
    case NotesView: {
        // Entry 4, Script View, gives view 4 - 3 = 1.
        const int view = index - OutlineView;
        if (window.powerViewPanel().PVCanvas->viewIndex != view)
            window.powerViewPanel().PVCanvas->setView(view, true);
        // Runs even when the view did not change, so choosing the current view draws its marks
        // again.
        refreshSearch(window, view);
        break;
    }
    case ExpandOutline:
        window.runGlitchTimer(QStringLiteral("PVExpand"));
        break;
    case CollapseOutline:
        window.runGlitchTimer(QStringLiteral("PVCollapse"));
        break;
    case NewTemplate:
        openEditor(window, false);
        break;
    case LoadTemplate:
        loadTemplate(window);
        break;
    case SaveTemplate:
        window.upperLayers().dialogs().saveTemplate(Methods::getPVStructure(*window.PVListbox));
        break;
    case EditTemplate:
        openEditor(window, true);
        break;
    case ShowSubSections:
        expandPV(window);
        break;
    case HideSubSections:
        collapsePV(window);
        break;
    case SmartSearchResults:
        // Toggles the display alone; the results stay stored and can be shown again.
        Methods::showSmartSearch = !Methods::showSmartSearch;
        window.powerViewPanel().PVCanvas->setRowPics(Methods::showSmartSearch);
        break;
    default:
        break;
    }
}

// Turns a template's text into list contents: sections become rows, and tab-separated fields, with
// an optional part after the points marker, become cells. The whole list is replaced in one
// undoable change.
void setPV(OutlineWindow& window, const QString& structure)
{
    withTrail("PVMenuItem.sePV", [&] {
        UndoableListbox& list = *window.PVListbox;
        const QString cell(QChar(0));
        QString contents;
        int ordinal = 0;
        for (const QString& section : structure.split(Methods::sectionSeparator)) {
            // Empty sections are skipped without using up a number, so the row numbers have no
            // gaps.
            if (section.isEmpty())
                continue;
            const qsizetype marker = section.indexOf(Methods::pointsMarker);
            // Without a marker the position is -1, and left() then returns the whole section.
            const QStringList fields = section.left(marker).split(QLatin1Char('\t'));
            // Takes the text between the first marker and the next one, or up to the end of the
            // section.
            const QString points =
                marker < 0
                    ? QString()
                    : section.mid(marker + Methods::pointsMarker.size()).section(Methods::pointsMarker, 0, 0);
            // The field order differs from the cell order: "A", "B", "C", "D" become A, empty, C,
            // D, B, then the points, an empty cell and the row's number from 0. Missing fields
            // give empty cells, so a short section still fills all eight.
            const QStringList cells{fields.value(0), QString(), fields.value(2), fields.value(3),
                                    fields.value(1), points,    QString(),       QString::number(ordinal++)};
            // Every cell, the last included, ends with a null character, and the row mark follows
            // it.
            contents += cells.join(cell) + cell + QStringLiteral("$$\t$$");
        }
        Methods::ProjectModified = true;
        list.uChangeContents(contents, QStringLiteral("Load PowerView Template"));
        // Runs after the contents are in place, as it works on the new rows; the colours of both
        // canvases follow.
        Methods::updatePV(list);
        window.powerViewPanel().PVCanvas->setColors();
        window.stepCardsPanel().CardCanvas->setColors();
    });
}

void expandPV(OutlineWindow& window)
{
    setAllExpanded(*window.PVListbox, true);
}

void collapsePV(OutlineWindow& window)
{
    setAllExpanded(*window.PVListbox, false);
}

} // namespace PowerViewMenu
