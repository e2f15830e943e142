/*
 * Keeps a window's history as one list, with index on the newest entry still done, or -1 when none
 * is; the entries above it can be redone. Record drops those and appends a new change. Undo and
 * Redo go through replay, which raises the undoing flag and calls the sender; a Record made during
 * that call overwrites the entry at index instead of appending. Redo therefore moves index before
 * the replay and Undo after it. The window hears of changes through historyChanged, and
 * refreshMenus makes it ask HasUndo and HasRedo again.
 */
#include "undo/UndoStack.h"

#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/UndoMenuItems.h"
#include "undo/UndoProvider.h"
#include "undo/UndoWindow.h"

#include <QStackedWidget>
#include <QTabWidget>

namespace {

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isAnyOf(const QString& text, std::initializer_list<const char*> candidates)
{
    for (const char* candidate : candidates)
        if (sameText(text, QLatin1String(candidate)))
            return true;
    return false;
}

// The page panel (or tab panel) that holds a control, and the page of it that holds the control.
struct PagePlace
{
    QStackedWidget* pages = nullptr;
    QTabWidget* tabs = nullptr;
    int page = -1;
};

// Climbs from the control until a parent is a stacked widget; the child reached there is the page
// itself, so indexOf finds it. The innermost panel wins, and a control in no panel gives null
// pointers and page -1.
PagePlace pagePlaceOf(QWidget* control)
{
    for (QWidget* child = control; child && !child->isWindow(); child = child->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(child->parentWidget());
        if (!stack)
            continue;
        // A tab panel keeps its pages in a stacked widget of its own.
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            return {nullptr, tabs, tabs->indexOf(child)};
        return {stack, nullptr, stack->indexOf(child)};
    }
    return {};
}

} // namespace

UndoStack::UndoStack(UndoWindow* window, int limit)
{
    withStackTrail("UndoStack.UndoStack", [&] {
        myWindow = window;
        undoLimit = limit;
    });
}

void UndoStack::Record(const UndoableActionPtr& action, const QString& menuText)
{
    withStackTrail("UndoStack.Record", [&] {
        // An empty text keeps the words the action already carries, which UndoableListbox relies
        // on.
        if (!menuText.isEmpty())
            action->menuText = menuText;
        if (index >= 0 && actions[index]->sender != action->sender && actions[index]->sender)
            actions[index]->sender->EndCurrentAction();
        if (undoing) {
            // The reverse record takes over the entry's words, so "Undo Typing" turns into "Redo
            // Typing".
            action->menuText = actions[index]->menuText;
            actions[index] = action;
        } else {
            // Once the saved state was undone past and a new change made, it can never come back.
            dirty = dirty || index < saveIndex;
            actions.resize(index + 1);
            actions.push_back(action);
            ++index;
        }
        if (undoLimit > 0) {
            // With a limit of 3, a fourth entry puts index at 3: the oldest entry goes and index
            // falls to 2. The positions have shifted under saveIndex, so dirty has to report the
            // change from here on.
            while (index >= undoLimit) {
                actions.erase(actions.begin());
                --index;
                dirty = true;
            }
        }
        historyChanged();
        refreshMenus();
    });
}

void UndoStack::Undo()
{
    withStackTrail("UndoStack.Undo", [&] {
        if (HasUndo()) {
            replay(actions[index]);
            --index;
            // Record refreshed the menus during the replay, while index still stood on this entry,
            // so they are written again after the move.
            refreshMenus();
        }
        historyChanged();
    });
}

void UndoStack::Redo()
{
    withStackTrail("UndoStack.Redo", [&] {
        if (HasRedo()) {
            ++index;
            replay(actions[index]);
            refreshMenus();
        }
        historyChanged();
    });
}

void UndoStack::replay(UndoableActionPtr entry)
{
    // Held by value: the sender's reverse record takes the entry's place in actions during the call.
    // Cleared again on every way out, so a failed replay cannot leave later records replacing entries.
    const FlagGuard undoingGuard(undoing, true);
    bringForward(dynamic_cast<QWidget*>(entry->sender), entry->menuText);
    if (entry->sender)
        entry->sender->Undo(entry);
}

bool UndoStack::HasUndo()
{
    return withStackTrail("UndoStack.HasUndo", [&] {
        const bool has = index >= 0;
        UndoMenuItems::setText(UndoMenuItems::EditUndo,
                               has ? QStringLiteral("Undo ") + actions[index]->menuText
                                   : QStringLiteral("Can't Undo"));
        return has;
    });
}

bool UndoStack::HasRedo()
{
    return withStackTrail("UndoStack.HasRedo", [&] {
        const bool has = index < entryCount() - 1;
        UndoMenuItems::setText(UndoMenuItems::EditRedo,
                               has ? QStringLiteral("Redo ") + actions[index + 1]->menuText
                                   : QStringLiteral("Can't Redo"));
        return has;
    });
}

// Leaves dirty as it was; UndoWindow::ResetUndo clears it by calling SavedChanges afterwards.
void UndoStack::Reset()
{
    withStackTrail("UndoStack.Reset", [&] {
        actions.clear();
        index = -1;
        saveIndex = -1;
        UndoMenuItems::setText(UndoMenuItems::EditUndo, QStringLiteral("Can't Undo"));
        UndoMenuItems::setText(UndoMenuItems::EditRedo, QStringLiteral("Can't Redo"));
        historyChanged();
    });
}

// Existing entries are trimmed at the next Record, not here; zero or less means no limit.
void UndoStack::SetUndoLimit(int limit)
{
    withStackTrail("UndoStack.setUndoLimit", [&] { undoLimit = limit; });
}

void UndoStack::SavedChanges()
{
    withStackTrail("UndoStack.savedChanges", [&] {
        saveIndex = index;
        dirty = false;
    });
}

// Saved at index 3, an undo to 2 reads as changed and the redo back to 3 as unchanged, unless
// dirty is set.
bool UndoStack::HasChanged() const
{
    return withStackTrail("UndoStack.hasChanged", [&] { return index != saveIndex || dirty; });
}

// Drops the last count entries without replaying them, as for a drag that was refused after its
// move was recorded. A count larger than the number of entries done so far changes nothing.
void UndoStack::resizeUndo(int count)
{
    if (count > entryCount() || count > index + 1)
        return;
    actions.resize(entryCount() - count);
    index -= count;
    historyChanged();
}

void UndoStack::historyChanged()
{
    if (myWindow)
        myWindow->SetAquaChangeFlag();
}

void UndoStack::refreshMenus()
{
    if (myWindow)
        myWindow->refreshMenuItems();
}

void UndoStack::bringForward(QWidget* control, const QString& menuText)
{
    if (!control || control->isWindow())
        return;
    QWidget* window = control->window();
    window->show();
    window->raise();
    const PagePlace place = pagePlaceOf(control);
    const bool sceneCardChange =
        isAnyOf(menuText, {"Scene Mode Change", "Move Scene Card", "Delete Scene Card"});
    constexpr int stepCardPage = 8;
    // Scene card changes open page 8 whichever page holds the control, while a script mode change
    // leaves the current page alone.
    if (place.pages && sceneCardChange) {
        if (place.pages->currentIndex() != stepCardPage)
            place.pages->setCurrentIndex(stepCardPage);
    } else if (place.pages && place.pages->currentIndex() != place.page &&
               !sameText(menuText, QLatin1String("Script Mode Change"))) {
        place.pages->setCurrentIndex(place.page);
    }
    if (place.tabs && place.tabs->currentIndex() != place.page)
        place.tabs->setCurrentIndex(place.page);
}
