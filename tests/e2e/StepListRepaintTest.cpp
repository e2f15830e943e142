#include "StepSession.h"

#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/commands/CommandSurface.h"
#include "undo/UndoableListbox.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

namespace {

constexpr int scriptColumn = 6;

// The list's rows as the screen shows them now, before anything draws them again.
QImage shownRows(QWidget& window, Listbox& list)
{
    QWidget& rows = *list.viewport();
    const QPoint at = rows.mapTo(&window, QPoint());
    return QGuiApplication::primaryScreen()
        ->grabWindow(window.winId(), at.x(), at.y(), rows.width(), rows.height())
        .toImage();
}

QImage rowsDrawnAnew(QWidget& window, Listbox& list)
{
    list.viewport()->repaint();
    return shownRows(window, list);
}

struct EmptiedStep
{
    bool fullScript;
    int row;
    const char* button;
};

} // namespace

// A step's script emptied by Select All and Delete, then a toolbar command that stores the field into its
// step row: the step list shows the row's icon without the script's mark at once, as a list drawn anew
// from the same rows does, at the first step and the last, in either view.
WRITER_SCENARIO_OF(StepSession, StepListRepaint, aToolbarCommandAfterTheScriptIsEmptiedRedrawsTheStepsIcon)
{
    const EmptiedStep cases[] = {
        {false, 0, "bold"},
        {false, 4, "left"},
        {true, 2, "bold"},
    };
    openSample(OutlinePages::outline);
    OutlineWindow& w = window();
    UndoableListbox& steps = *w.OutlineList;
    ASSERT_TRUE(w.IconsVisible);
    for (const auto& [fullScript, row, button] : cases) {
        SCOPED_TRACE(QStringLiteral("%1, step %2, %3")
                         .arg(fullScript ? u"Full Script" : u"Step By Step")
                         .arg(row + 1)
                         .arg(QLatin1String(button))
                         .toStdString());
        chooseView(fullScript);
        clickStep(row);
        if (fullScript)
            toStartOfStep(row + 1);
        else
            caretToTop();
        ASSERT_FALSE(steps.Cell(row, scriptColumn).isEmpty());
        ASSERT_TRUE(choose(QStringLiteral("EditSelectAll")));
        press(Qt::Key_Delete);
        settle();
        clickButton(*w.commandSurface().topToolbar, QLatin1String(button));
        ASSERT_TRUE(steps.Cell(row, scriptColumn).isEmpty()) << "the toolbar command stored no empty script";
        const QImage shown = shownRows(w, steps);
        EXPECT_EQ(shown, rowsDrawnAnew(w, steps));
        undoAll();
    }
}
