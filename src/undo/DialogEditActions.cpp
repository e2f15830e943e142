/*
 * Gives a dialog its own actions for the Edit commands, with keys taken from the menu bar items.
 * Undo and Redo test the window's manager when they fire, while the other commands are dispatched
 * by name after the menu's enabling has run again.
 */
#include "undo/DialogEditActions.h"

#include "app/MenuBar1.h"
#include "platform/CommandRouter.h"
#include "platform/FailureBoundary.h"
#include "undo/UndoWindow.h"

#include <QAction>

#include <functional>

namespace {

void addCommand(QWidget& window, QAction* barItem, QKeySequence::StandardKey fallback,
                std::function<void()> run)
{
    auto* action = new QAction(&window);
    // The key is read once, at installation. With neither an item nor a shortcut on it the
    // standard key applies, and UnknownKey leaves the action without one.
    action->setShortcut(barItem && !barItem->shortcut().isEmpty() ? barItem->shortcut()
                                                                  : QKeySequence(fallback));
    action->setShortcutContext(Qt::WindowShortcut);
    // With the window as context, the connection ends with it, so the captured reference is not
    // used afterwards.
    QObject::connect(action, &QAction::triggered, &window,
                     FailureBoundary::slot([run = std::move(run)] { run(); }));
    window.addAction(action);
}

// The focused control decides whether the item is available, as it does for the menu bar.
void routed(QWidget& window, QAction* (*item)(), const char* command, QKeySequence::StandardKey fallback)
{
    addCommand(window, item(), fallback, [item, command] {
        QAction* barItem = item();
        // The dispatch must come before isEnabled(), which would otherwise show the state left by
        // an earlier focus. If the dispatch returns false, the command goes out regardless.
        if (barItem && CommandRouter::dispatch(MenuBar1::enableCommand()) && !barItem->isEnabled())
            return;
        CommandRouter::dispatch(QLatin1String(command));
    });
}

} // namespace

void DialogEditActions::install(UndoWindow& window)
{
    addCommand(window, MenuItems::EditUndo(), QKeySequence::Undo, [&window] {
        if (window.uMgr && window.uMgr->HasUndo())
            window.EditUndo();
    });
    addCommand(window, MenuItems::EditRedo(), QKeySequence::Redo, [&window] {
        if (window.uMgr && window.uMgr->HasRedo())
            window.EditRedo();
    });
    installEditing(window);
}

void DialogEditActions::installEditing(QWidget& window)
{
    routed(window, &MenuItems::EditCut, "EditCut", QKeySequence::Cut);
    routed(window, &MenuItems::EditCopy, "EditCopy", QKeySequence::Copy);
    routed(window, &MenuItems::EditPaste, "EditPaste", QKeySequence::Paste);
    routed(window, &MenuItems::EditClear, "EditClear", QKeySequence::UnknownKey);
    routed(window, &MenuItems::EditSelectAll, "EditSelectAll", QKeySequence::SelectAll);
}
