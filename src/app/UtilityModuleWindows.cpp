/*
 * Shows messages, works on a window's visibility, modified mark and document path, and tells
 * whether a list row is in view. Each public function runs its body through withTrail under a
 * fixed name, so that name has to move along when a function is renamed. A null window or list
 * goes through requireObject, except in BringToFront, which ignores it. IsRowVisible builds on the
 * two local helpers, which read the row height and the scroll position from the live list.
 */
#include "app/UtilityModule.h"

#include "app/Methods.h"
#include "app/MethodsMessages.h"
#include "platform/FailureTrail.h"
#include "platform/NumberText.h"
#include "platform/SpecialFolder.h"

#include <QTreeView>
#include <QWidget>

namespace UtilityModule {
namespace {

// The height of one row of the list in pixels; 0 while it has no rows to measure.
int rowHeightOf(const QTreeView& list)
{
    const auto* model = list.model();
    if (!model || model->rowCount() == 0)
        return 0;
    // Row 0 stands in for all the others, so the result holds for lists whose rows share one
    // height.
    return list.visualRect(model->index(0, 0)).height();
}

// The list's first visible row.
int scrollPositionOf(const QTreeView& list)
{
    // indexAt takes viewport coordinates, so (0, 0) is the top left corner of what is scrolled
    // into view, not of the whole list.
    const QModelIndex top = list.indexAt(QPoint(0, 0));
    return top.isValid() ? top.row() : 0;
}

} // namespace

bool macTargetOS()
{
    return withTrail("UtilityModule.macTargetOS", [] { return true; });
}

bool winTargetOS()
{
    return withTrail("UtilityModule.winTargetOS", [] { return false; });
}

void DisplayMessage(const QString& title, const QString& message, QWidget* parent,
                    DesktopKeyboard::Opening opening)
{
    withTrail("Utilities.DisplayMessage", [&] {
        Methods::showMsgBox(title, title, message, 0, QStringLiteral("&OK"), parent, false, opening);
    });
}

void DisplayFailure(const QString& title, const QString& message, QWidget* parent,
                    DesktopKeyboard::Opening opening)
{
    withTrail("Utilities.DisplayFailure", [&] {
        Methods::showMsgBox(title, title, message, 1, QStringLiteral("&OK"), parent, false, opening);
    });
}

void BringToFront(QWidget* window)
{
    withTrail("Utilities.BringToFront", [&] {
        if (!window)
            return;
        // A hidden window has to be shown first: raise and activateWindow do nothing useful for
        // it.
        window->show();
        window->raise();
        window->activateWindow();
    });
}

bool isMinimized(QWidget* window)
{
    return withTrail("Utilities.IsMinimized", [&] { return requireObject(window, "window").isMinimized(); });
}

void SetWindowModified(QWidget* window)
{
    withTrail("Utilities.setWindowModified",
              [&] { requireObject(window, "window").setWindowModified(Methods::ProjectModified); });
}

void SetProxyAlias(QWidget* window, const FolderItem& item)
{
    withTrail("Utilities.setProxyAlias", [&] {
        auto& target = requireObject(window, "window");
        // windowHandle() is null until Qt has created the native window; a call made before that
        // is dropped, not kept for later.
        if (!target.windowHandle() || !item.Exists() || !item.Parent())
            return;
        target.setWindowFilePath(item.AbsolutePath());
    });
}

void SetProxyCreatorAndType(QWidget* window)
{
    withTrail("Utilities.setProxyCreatorAndType", [&] {
        auto& target = requireObject(window, "window");
        if (SpecialFolder::path(SpecialFolder::Kind::Application).isEmpty())
            return;
        // A project that is not on disk has no file behind its title: the file of an earlier one goes.
        target.setWindowFilePath(QString());
    });
}

bool IsRowVisible(const QTreeView* list, int row, int first)
{
    return withTrail("Utilities.IsRowVisible", [&] {
        const auto& view = requireObject(list, "list");
        const int rowHeight = rowHeightOf(view);
        if (rowHeight <= 0)
            return false;
        // A 100-pixel view with 20-pixel rows gives 5. With first at 10, rows 10 to 15 answer
        // true, as the upper bound is inclusive.
        const int visible = NumberText::toInt32(static_cast<double>(view.height()) / rowHeight);
        // Widened to 64 bits so that the subtraction cannot overflow. A first of -1 asks for the
        // list's own scroll position.
        const std::int64_t offset =
            static_cast<std::int64_t>(row) - (first == -1 ? scrollPositionOf(view) : first);
        return offset >= 0 && offset <= visible;
    });
}

} // namespace UtilityModule
