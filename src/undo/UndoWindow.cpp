/*
 * Ties a window's undo stack to the shared Edit and File menu items and to the window's opening
 * and closing. Edit commands go to uMgr, which calls back through SetAquaChangeFlag and
 * refreshMenuItems, so listeners of Changed and the menus follow the history. Qt's show and close
 * events are turned into Open, CancelClose and Close for the subclass.
 */
#include "undo/UndoWindow.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/SavePrompt.h"
#include "platform/FailureTrail.h"
#include "undo/UndoMenuItems.h"

#include <QApplication>
#include <QCloseEvent>

UndoWindow::UndoWindow(int undoLimit, QWidget* parent)
    : FailureGuarded(parent), uMgr(withStackTrail("UndoWindow.UndoWindow", [&] {
          return std::make_unique<UndoStack>(this, undoLimit);
      }))
{
    // Every enabling pass resets Undo, Redo and Save to their defaults, so the window's own state is
    // written again in each one, before a menu opens and before a shortcut fires.
    App::instance().menuBar().addEnabler(this, [this] { refreshMenuItems(); });
}

UndoWindow::~UndoWindow() = default;

void UndoWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Qt sends a show event each time the window is shown again; mOpened lets Open run at the
    // first one only.
    if (!std::exchange(mOpened, true))
        Open();
}

void UndoWindow::closeEvent(QCloseEvent* event)
{
    const bool keepOpen =
        withStackTrail("UndoWindow.CancelClose", [&] { return CancelClose(App::instance().appQuitting()); });
    if (keepOpen) {
        event->ignore();
        return;
    }
    withStackTrail("UndoWindow.Close", [&] {
        // The items are shared, so the closing window takes its own texts off them.
        UndoMenuItems::setText(UndoMenuItems::EditUndo, QStringLiteral("Can't Undo"));
        UndoMenuItems::setText(UndoMenuItems::EditRedo, QStringLiteral("Can't Redo"));
        Close();
    });
    event->accept();
}

void UndoWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The menu bar is shared: the window coming to the front writes its own Undo, Redo and Save.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refreshMenuItems();
}

void UndoWindow::refreshMenuItems()
{
    // While another window is active the items are left to it; with no active window at all the
    // write goes ahead.
    if (!isActiveWindow() && QApplication::activeWindow())
        return;
    withStackTrail("UndoWindow.EnableMenuItems", [&] {
        // HasUndo and HasRedo also write the item texts as they answer.
        UndoMenuItems::setEnabled(UndoMenuItems::EditUndo, uMgr->HasUndo());
        UndoMenuItems::setEnabled(UndoMenuItems::EditRedo, uMgr->HasRedo());
        // A window with nothing to undo offers no Save.
        UndoMenuItems::setEnabled(UndoMenuItems::FileSave, uMgr->HasUndo());
        // Runs last, so the subclass can override what was set above.
        EnableMenuItems();
    });
}

void UndoWindow::EditUndo()
{
    withStackTrail("UndoWindow.EditUndo", [&] { uMgr->Undo(); });
}

void UndoWindow::EditRedo()
{
    withStackTrail("UndoWindow.EditRedo", [&] { uMgr->Redo(); });
}

void UndoWindow::ClearChangeFlags()
{
    withStackTrail("UndoWindow.ClearChangeFlags", [&] {
        // Comes before the signal, so a listener that asks HasChanged gets false.
        uMgr->SavedChanges();
        SetAquaChangeFlag();
    });
}

void UndoWindow::SetAquaChangeFlag()
{
    withStackTrail("UndoWindow.SetAquaChangeFlag", [&] { Q_EMIT Changed(); });
}

void UndoWindow::SaveWindowChanges()
{
    withStackTrail("UndoWindow.SaveWindowChanges", [&] { ClearChangeFlags(); });
}

void UndoWindow::ResetUndo()
{
    withStackTrail("UndoWindow.ResetUndo", [&] {
        uMgr->Reset();
        // Reset leaves dirty alone; this clears it, and the empty history counts as saved.
        ClearChangeFlags();
    });
}

bool UndoWindow::PromptToSaveChanges()
{
    return withStackTrail("UndoWindow.PromptToSaveChanges", [&] {
        if (!uMgr->HasChanged())
            return false;
        show();
        switch (SavePrompt::ask(this, QString())) {
        case SavePrompt::Save:
            SaveWindowChanges();
            return false;
        case SavePrompt::DontSave:
            // Declined changes count as saved too, so another prompt asks nothing until the
            // history changes again.
            ClearChangeFlags();
            return false;
        default:
            return true;
        }
    });
}

void UndoWindow::SetUndoLimit(int limit)
{
    withStackTrail("UndoWindow.setUndoLimit", [&] { uMgr->SetUndoLimit(limit); });
}

// Does nothing, so an entry whose sender is the window itself is reversed only if the subclass
// overrides this.
void UndoWindow::Undo(const UndoableActionPtr&) {}

void UndoWindow::FireModifiedEvent(const UndoableActionPtr&, const QString&) {}

void UndoWindow::EndCurrentAction() {}

QString UndoWindow::ClassName() const
{
    return QStringLiteral("UndoWindow");
}
