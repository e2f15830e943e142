/*
 * Builds the button bar under the lists and turns its clicks into work on steps, scenes, story
 * tasks or references. A click arrives in bottomToolbar_Action, which saves the fields first and
 * then picks the target from the page in front and the list shown beside it. Moving through rows
 * is done by navigate(), while names that match no button action are passed to setHighlight(),
 * which understands the tags of the highlight menu. The button names, captions and menu tags are
 * plain strings compared in several methods, so they have to be changed together.
 */
#include "mainwindow/steps/StepConsole.h"

#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/HelpTags.h"
#include "app/Methods.h"
#include "app/MethodsMessages.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsSounds.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "controls/KTBStyleFudge.h"
#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/ToolbarPictures.h"
#include "mainwindow/tasks/StoryTasks.h"
#include "platform/ControlEvents.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/WindowSplitter.h"
#include "undo/UndoableListbox.h"

#include <QCursor>
#include <QHash>
#include <QMenu>
#include <QStackedWidget>

using namespace OutlinePages;

namespace {

// The buttons that enableConsole() switches as a group. The names must match those given to
// CreateButton; "highlight", "list" and "content" are absent and so keep their own state.
const char* const groupButtons[] = {"home", "back", "add", "delete", "forward", "end", "up", "down"};

PrefContainer& prefs()
{
    return App::instance().prefs();
}

// QColor::rgb() carries the alpha in its top byte, and the mask drops it: (253, 227, 192) is
// 0xFFFDE3C0 and becomes 0xFDE3C0 before it is turned into text. The result is stored in column 5
// and read back with getColor().
QString highlightDigits()
{
    return CanvasFieldGlobals::getColorValue(prefs().GetColor(QStringLiteral("HighlightColor")).rgb() &
                                             0xFFFFFF);
}

} // namespace

// Parenting to the window ties this object's lifetime to it. The bar is still untouched at this
// point.
StepConsole::StepConsole(OutlineWindow& window) : QObject(&window), mWindow(window) {}

void StepConsole::install()
{
    KillerToolBar* console = mWindow.bottomToolbar;
    // The buttons are created in answer to Open, so this connection has to be in place before the
    // bar raises it; a signal sent earlier would be lost and the bar left empty.
    connect(&ControlEvents::of(console), &ControlEvents::Open, this, &StepConsole::bottomToolbar_Open);
    connect(console, &KillerToolBar::HelpTagText, this, &StepConsole::bottomToolbar_HelpTagText);
    connect(console, &KillerToolBar::MouseExit, this, &StepConsole::bottomToolbar_MouseExit);
    connect(console, &KillerToolBar::Action, this, &StepConsole::bottomToolbar_Action);
}

// ---------------------------------------------------------------------------------------------------
// Building the console

void StepConsole::bottomToolbar_Open()
{
    withTrail("OutlineWindow.openBottomToolbar", [&] {
        KillerToolBar* console = mWindow.bottomToolbar;
        const QRect place = console->geometry();
        // The highlight button's icon is a patch of the current highlight colour, made here
        // because no named picture is used for it.
        const std::shared_ptr<Picture> swatch =
            ToolbarPictures::swatch(prefs().GetColor(QStringLiteral("HighlightColor")));
        mWindow.toolbarStyle = std::make_shared<KTBStyleFudge>();
        console->Setup(QStringLiteral("Bottom Toolbar"), 414, 29, console->width(), 0, false,
                       mWindow.toolbarStyle, 2, true, 16);
        // The window knows its controls by their own names, and its layout keeps the bar at its rectangle.
        console->setObjectName(QStringLiteral("bottomToolbar"));
        console->setGeometry(place);
        // Comes before the loop because the highlight button is handed a raw pointer to this menu.
        // highlightMenu remains the owner and must keep the menu alive for as long as the button
        // uses it.
        createHighlightMenu();
        struct Entry
        {
            const char* name; // none: a spacer
            const char* caption;
            const char* picture;
        };
        // The order here is the order on the bar. A null name makes a spacer, and a null picture
        // on a named entry selects the colour swatch.
        const Entry entries[] = {
            {nullptr, nullptr, nullptr},         {"home", "First Step", "first"},
            {"back", "Step Back", "back"},       {"add", "Add Step", "add"},
            {"delete", "Delete Step", "delete"}, {"forward", "Step Forward", "forward"},
            {"end", "Last Step", "last"},        {nullptr, nullptr, nullptr},
            {"up", "Move Step Up", "up"},        {"down", "Move Step Down", "down"},
            {nullptr, nullptr, nullptr},         {"highlight", "Highlight", nullptr},
            {"list", "List View", "reflist"},    {"content", "Show Step Content", "showcontent"},
        };
        for (const Entry& entry : entries) {
            if (!entry.name) {
                console->CreateSpacer(true);
                continue;
            }
            const QString name = QLatin1String(entry.name);
            const std::shared_ptr<Picture> icon =
                entry.picture ? ToolbarPictures::named(QLatin1String(entry.picture) + QStringLiteral(".gif"))
                              : swatch;
            const bool highlight = name == QLatin1String("highlight");
            // The caption is also the text that bottomToolbar_HelpTagText() compares, so renaming
            // one here without changing its tables would lose the page-dependent tag. The same
            // icon serves all four picture arguments.
            console->CreateButton(name, QLatin1String(entry.caption), QLatin1String(entry.caption), icon,
                                  icon, icon, icon, true, true, highlight ? highlightMenu.get() : nullptr,
                                  name == QLatin1String("content"));
        }
        console->Update();
    });
}

void StepConsole::setListIcon(const QString& picture)
{
    // May be called while there is no bar; the request is then dropped.
    if (!mWindow.bottomToolbar)
        return;
    const std::shared_ptr<Picture> icon = ToolbarPictures::named(picture + QStringLiteral(".gif"));
    mWindow.bottomToolbar->setButtonIcon(QStringLiteral("list"), icon, icon, 16, false);
}

void StepConsole::bottomToolbar_HelpTagText(const QString& text)
{
    // The tag is worked out from the page and list at the moment of hovering, since the same
    // button acts on steps, tasks or scenes depending on them.
    const int page = mWindow.TabsPanel->currentIndex();
    const int list = mWindow.ListPanel->currentIndex();
    struct Tags
    {
        const char* received;
        const char* tasks;  // on the story-task page, or with the story-task list
        const char* scenes; // with the scene list
        bool tasksByList;   // the story-task text follows the list rather than the page
    };
    // For example, "Step Back" with the scene list shown on the script page becomes "Previous
    // Scene", and "Add Step" with the story-task list becomes "Add Task". With neither tasks nor
    // scenes in view the received text is shown as it is.
    static const Tags byButton[] = {
        {"First Step", "First Task", "First Scene", false},
        {"Step Back", "Previous Task", "Previous Scene", false},
        {"Add Step", "Add Task", "Add Scene", true},
        {"Delete Step", "Delete Task", "Delete Scene", true},
        {"Step Forward", "Next Task", "Next Scene", false},
        {"Last Step", "Last Task", "Last Scene", false},
    };
    QString tag = text;
    bool found = false;
    for (const Tags& t : byButton) {
        if (text != QLatin1String(t.received))
            continue;
        found = true;
        // The four movement buttons go by the page, just as navigate() chooses the task list by
        // page. Add and delete take their task wording from the list instead.
        const bool tasks = t.tasksByList ? list == storyTaskList : page == storyTasks;
        // The title page is tested first, so it blanks the tag whichever list is beside it; tasks
        // come before scenes.
        tag = page == titlePage   ? QString()
              : tasks             ? QLatin1String(t.tasks)
              : list == sceneList ? QLatin1String(t.scenes)
                                  : text;
    }
    if (!found && (text == QLatin1String("Move Step Up") || text == QLatin1String("Move Step Down"))) {
        const bool up = text == QLatin1String("Move Step Up");
        // Indexed directly by the list panel's page, so the order must follow the panel's. Index 3
        // with up gives "Move Task Up", while the null at 2 and an index outside 0 to 4 give no
        // tag.
        const char* const byList[] = {
            up ? "Move Step Up" : "Move Step Down", up ? "Move Up List" : "Move Down List", nullptr,
            up ? "Move Task Up" : "Move Task Down", up ? "Move Scene Up" : "Move Scene Down"};
        tag = page == titlePage || list < 0 || list > 4 || !byList[list] ? QString()
                                                                         : QLatin1String(byList[list]);
    } else if (!found && text == QLatin1String("Highlight")) {
        tag = page == titlePage ? QString()
                                : QLatin1String(page == storyTasks ? "Highlight Task" : "Highlight Step");
    } else if (!found && text == QLatin1String("List View")) {
        // Starts empty and is filled only when a reference list is available. The text names the
        // list the click would bring up, not the one now shown.
        tag = QString();
        if (page != powerView && page != titlePage && Methods::refAvailable && list == stepList)
            tag = QStringLiteral("View Reference List");
        else if (page != powerView && page != titlePage && Methods::refAvailable && list == referenceList)
            tag = QStringLiteral("View User List");
    }
    // A button with nothing to say here takes the last button's tag away rather than standing under it.
    if (tag.isEmpty()) {
        HelpTags::HideTag();
        return;
    }
    // QCursor::pos() is in screen coordinates, so the tag position does not depend on where the
    // bar lies in the window.
    const QPoint at = QCursor::pos();
    HelpTags::ShowTag(mWindow, at.x(), at.y(), tag);
}

void StepConsole::bottomToolbar_MouseExit()
{
    HelpTags::HideTag();
}

void StepConsole::enableConsole(bool enable)
{
    withTrail("OutlineWindow.enableConsole", [&] {
        // Repeated calls with the same state end here, so callers need not check before asking.
        if (consoleEnabled == enable)
            return;
        consoleEnabled = enable;
        if (auto* console = qobject_cast<KillerToolBar*>(mWindow.bottomToolbar))
            for (const char* button : groupButtons)
                console->EnableButton(QLatin1String(button), enable, false);
    });
}

// ---------------------------------------------------------------------------------------------------
// Highlights

void StepConsole::createHighlightMenu()
{
    withTrail("OutlineWindow.createHighlightMenu", [&] {
        // Built apart from the menu in use and put in its place at the end, so highlightMenu never
        // holds a half-filled menu.
        auto menu = std::make_shared<QMenu>();
        // The tag is stored as the action's data. These words are the ones setHighlight() tests
        // for, whereas the visible text can change freely.
        const auto entry = [&](const QString& text, const char* tag) {
            QAction* action = menu->addAction(text);
            action->setData(QLatin1String(tag));
        };
        entry(QStringLiteral("Set Highlight"), "Set");
        entry(QStringLiteral("Remove Highlight"), "Remove");
        menu->addSeparator();
        entry(QStringLiteral("Choose New Color"), "New Color");
        // This caption and the show or hide one below are fixed when the menu is built, from the
        // list and flag as they stand then. Showing a later state takes another call of this
        // method.
        entry(QLatin1String(mWindow.ListPanel->currentIndex() == storyTaskList ? "Choose Current Task Color"
                                                                               : "Choose Current Step Color"),
              "Current Color");
        entry(QStringLiteral("Restore Default Color"), "Default Color");
        menu->addSeparator();
        entry(QLatin1String(mWindow.ShowHighlights ? "Hide Highlights" : "Show Highlights"), "Show");
        highlightMenu = std::move(menu);
    });
}

void StepConsole::setHighlight(const QString& action)
{
    withTrail("OutlineWindow.setHighlight", [&] {
        // Set, Remove and Show work on the list in front: story tasks when that list is shown,
        // otherwise the steps, even if the scene list is the one on view.
        const bool tasks = mWindow.ListPanel->currentIndex() == storyTaskList;
        UndoableListbox* list = tasks ? mWindow.STList : mWindow.OutlineList;
        if (action == QLatin1String("Set") || action == QLatin1String("Remove")) {
            const int row = list->ListIndex();
            // With no selection ListIndex() is negative, and there is no cell to mark, so neither
            // sound nor undo entry is made.
            if (row < 0 || row >= list->ListCount())
                return;
            Methods::Play(QStringLiteral("click2"));
            // Recorded before the cell is overwritten, so that undo can bring back the former
            // colour or the empty text.
            list->uModifyCell(row, 5, QLatin1String(tasks ? "Task Highlight" : "Step Highlight"));
            list->setCell(row, 5, action == QLatin1String("Set") ? highlightDigits() : QString());
            Methods::ProjectModified = true;
            // Repainted because the background of the whole row, not just cell 5, shows the
            // highlight.
            list->InvalidateCell(-1, -1);
        } else if (action == QLatin1String("New Color") || action == QLatin1String("Current Color") ||
                   action == QLatin1String("Default Color")) {
            QColor colour = prefs().GetColor(QStringLiteral("HighlightColor"));
            // Changes the preference that later highlights are made with; rows already highlighted
            // keep the digits in their own cell. The lambda is copied into the queued call below,
            // so it captures no local variables.
            const auto store = [this](const QColor& chosen) {
                prefs().PutColor(QStringLiteral("HighlightColor"), chosen);
                mWindow.runGlitchTimer(QStringLiteral("Highlight"));
            };
            if (action == QLatin1String("New Color")) {
                // The picker is modal: it opens once the menu choice that asked for it has finished.
                QMetaObject::invokeMethod(
                    &mWindow,
                    [colour, store] {
                        // Cancelling the picker yields no value, and value_or() then stores the
                        // earlier colour again. Colour and store are captured by copy because this
                        // method has returned by the time the picker opens.
                        store(OutlineWindow::chooseColor(QStringLiteral("Select Highlight Color"), colour)
                                  .value_or(colour));
                    },
                    Qt::QueuedConnection);
                return;
            }
            if (action == QLatin1String("Current Color")) {
                // The source row follows the page in front rather than the list panel used above.
                // If its cell 5 is empty or nothing is selected, colour stays the current
                // preference and is stored unchanged.
                UndoableListbox* from =
                    mWindow.TabsPanel->currentIndex() == storyTasks ? mWindow.STList : mWindow.OutlineList;
                const int row = from->ListIndex();
                if (row >= 0 && row < from->ListCount() && !from->Cell(row, 5).isEmpty())
                    colour = QColor::fromRgb(CanvasFieldGlobals::getColor(from->Cell(row, 5)));
            } else {
                colour = QColor(253, 227, 192);
            }
            store(colour);
        } else if (action == QLatin1String("Show")) {
            // Hiding leaves the stored colours in the cells and merely stops the painting, so
            // showing them again needs nothing restored.
            mWindow.ShowHighlights = !mWindow.ShowHighlights;
            list->InvalidateCell(-1, -1);
        }
    });
}

// ---------------------------------------------------------------------------------------------------
// The console's actions

void StepConsole::bottomToolbar_Action(const QString& name, const QString&)
{
    if (!Methods::Controls)
        return;
    withTrail("OutlineWindow.bottomToolbarAction", [&] {
        // Typing still held in the fields must reach the current row before a branch below moves
        // the selection, adds or removes a row, or reorders the list.
        mWindow.SaveData();
        const int page = mWindow.TabsPanel->currentIndex();
        const int list = mWindow.ListPanel->currentIndex();
        // Add and delete go by page first. On these pages the scene list directs them to scenes
        // and other lists to steps; elsewhere they act on the story-task page alone.
        const bool stepPages = oneOf(page, {0, 1, 2, 3, 4, 5, 6, 8});
        if (name == QLatin1String("home") || name == QLatin1String("back") ||
            name == QLatin1String("forward") || name == QLatin1String("end")) {
            navigate(name);
        } else if (name == QLatin1String("add")) {
            if (stepPages && list == sceneList)
                mWindow.scriptPage().addScene();
            else if (stepPages)
                mWindow.outlineSteps().addStep();
            else if (page == storyTasks)
                StoryTasks::addTask(mWindow);
        } else if (name == QLatin1String("delete")) {
            if (stepPages && list == sceneList)
                mWindow.scriptPage().deleteScene(true);
            else if (stepPages)
                mWindow.outlineSteps().deleteStep();
            else if (page == storyTasks)
                StoryTasks::deleteTask(mWindow);
        } else if (name == QLatin1String("up") || name == QLatin1String("down")) {
            const bool up = name == QLatin1String("up");
            // Up and down depend on the list shown, not on the page, so each list moves its own
            // rows.
            if (list == stepList) {
                mWindow.outlineSteps().moveStep(up);
            } else if (list == referenceList) {
                // The reference list keeps its order: here the buttons move the selection instead
                // of the row. At the last row, such as 4 of 5, down does nothing, and from no
                // selection (-1) it goes to row 0 if there is one.
                mWindow.ChangeSignal = true;
                const int selected = mWindow.ReferenceList->ListIndex();
                const int target = up ? selected - 1 : selected + 1;
                if ((up && selected > 0) || (!up && selected < mWindow.ReferenceList->ListCount() - 1)) {
                    Methods::Play(QStringLiteral("console"));
                    mWindow.ReferenceList->setListIndex(target);
                }
            } else if (list == storyTaskList) {
                mWindow.storyTaskPanel().moveTask(up);
            } else if (list == sceneList) {
                mWindow.scriptPage().moveSelectedScene(up);
            }
        } else if (name == QLatin1String("list")) {
            mWindow.switchListView();
        } else if (name == QLatin1String("content")) {
            mWindow.outlineSteps().ToggleListbox();
        } else {
            // Takes whatever name is left, in practice the highlight menu's tags. A name that
            // setHighlight() does not know changes nothing there.
            setHighlight(name);
        }
    });
}

void StepConsole::navigate(const QString& action)
{
    const int page = mWindow.TabsPanel->currentIndex();
    // The story-task page outranks the scene list, so the buttons move through tasks there even if
    // scenes are shown beside it.
    const bool scenes = page != storyTasks && mWindow.ListPanel->currentIndex() == sceneList;
    Listbox* list = page == storyTasks ? static_cast<Listbox*>(mWindow.STList)
                    : scenes           ? mWindow.scriptPage().sceneListPanel().SceneList
                                       : static_cast<Listbox*>(mWindow.OutlineList);
    // Set before the index moves, so that the list's Change handler treats the move as the user's
    // and records it for undo, as it does after a mouse press.
    mWindow.ChangeSignal = true;
    // OutlineList_Change() makes this call for steps itself; a move through scenes does not pass
    // through that handler.
    if (scenes && page == script)
        CanvasFieldGlobals::ACOff();
    const int selected = list->ListIndex();
    const int count = list->ListCount();
    // The sound belongs to real moves, which is why the refresh at the end of a list sets the
    // index directly instead.
    const auto go = [&](int row) {
        Methods::Play(QStringLiteral("console"));
        list->setListIndex(row);
    };
    if (action == QLatin1String("home")) {
        // With scenes, going home acts even when row 0 is already selected, which selects it
        // again; an empty scene list does nothing. Steps and tasks are skipped when already on the
        // first row.
        if (scenes ? count >= 1 : selected != 0)
            go(0);
    } else if (action == QLatin1String("back")) {
        if (selected > 0)
            go(selected - 1);
    } else if (action == QLatin1String("forward")) {
        // On the last step or task, such as row 4 of 5, the same index is set again without a
        // sound. In the scene list nothing happens there.
        if (selected < count - 1)
            go(selected + 1);
        else if (!scenes)
            list->setListIndex(selected);
    } else if (scenes ? count >= 1 : selected != count - 1) {
        go(count - 1);
    }
}
