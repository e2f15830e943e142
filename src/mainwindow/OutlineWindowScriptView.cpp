/*
 * Wires the script side of the window in one pass: scene list, slugline timer, script and title
 * page fields, and element menu. Where the list needs an answer back, as for a row drag, a mouse
 * press or cell painting, a callback is assigned; plain notifications arrive as signals.
 */
#include "mainwindow/OutlineWindow.h"

#include "editor/CanvasField.h"
#include "mainwindow/MethodsPowerView.h"
#include "platform/FailureBoundary.h"
#include "platform/Listbox.h"
#include "platform/MenuCommand.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>

// The script view's handlers and services, bound once the window's controls exist.

namespace {

// The status bar's mode menu at the mouse, answered once the user chose (or dismissed) it.
void popUpModeMenu(const QStringList& items, std::function<void(const QString&)> answer)
{
    // popup() returns at once, so the menu must outlive this function; it deletes itself on
    // closing.
    auto* menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const QString& item : items) {
        if (item == QLatin1String("-"))
            menu->addSeparator();
        else
            menu->addAction(item);
    }
    // Only a chosen item fires this. Its text is copied first, because the action goes away with
    // the menu before the answer runs.
    QObject::connect(menu, &QMenu::triggered, menu, [answer](QAction* chosen) {
        MenuCommand::runAfterClose(*qApp, [answer, text = chosen->text()] { answer(text); });
    });
    menu->popup(QCursor::pos());
}

} // namespace

void OutlineWindow::setUpScriptView()
{
    // A chooser assigned earlier is kept; the pop-up is only the default.
    if (!chooseModeItem)
        chooseModeItem = popUpModeMenu;
    SceneList->DragReorderRowsHandler = [this](int targetRow) {
        return SceneList_DragReorderRows(targetRow);
    };
    connect(SceneList, &Listbox::Change, this, &OutlineWindow::SceneList_Change);
    connect(SceneList, &Listbox::DoubleClick, this, &OutlineWindow::SceneList_DoubleClick);
    SceneList->MouseDownHandler = [this](int x, int y) { return SceneList_MouseDown(x, y); };
    SceneList->CellBackgroundPaintHandler = [this](QPainter& g, int row, int column) {
        return SceneList_CellBackgroundPaint(g, row, column);
    };
    SceneList->CellTextPaintHandler = [this](QPainter& g, int row, int column) {
        return SceneList_CellTextPaint(g, row, column);
    };
    connect(sluglineTimer, &QTimer::timeout, this,
            FailureBoundary::slot(this, &OutlineWindow::sluglineTimer_Action));
    bindScriptFieldEvents();
    bindTitlePageEvents();
    bindElementMenu();
}
