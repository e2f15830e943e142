/*
 * Checks the scene list in three ways after a gesture: its cells against rows built from a scan of
 * the script, its pixels against a forced repaint, and both against the list emptied and filled
 * again by the panel. The check settles the window itself before it reads anything, so a gesture
 * may end on its last key press. Gestures run in order on one session, each starting from the
 * text, caret and list the one before left.
 */
#include "SceneListShownSession.h"

#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/SceneScan.h"
#include "mainwindow/script/SceneListPanel.h"
#include "mainwindow/script/ScriptPage.h"
#include "platform/Listbox.h"
#include "undo/UndoableListbox.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

SceneListPanel& SceneListShownSession::panel() const
{
    return window().scriptPage().sceneListPanel();
}

Listbox& SceneListShownSession::sceneList() const
{
    return *panel().SceneList;
}

QList<QStringList> SceneListShownSession::cells() const
{
    QList<QStringList> rows;
    const Listbox& list = sceneList();
    for (int row = 0; row < list.ListCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list.ColumnCount(); ++column)
            cells << list.Cell(row, column);
        rows << cells;
    }
    return rows;
}

QList<QStringList> SceneListShownSession::scannedCells() const
{
    const CanvasField& field = scriptField();
    const Listbox* const steps = window().OutlineList;
    // Steps count from 1 and the outline's rows from 0, so step 3 takes its title from row 2.
    const QList<SceneScan::Row> rows =
        SceneScan::scan(field, field.ScriptFormat, [steps](int step) { return steps->Cell(step - 1, 1); });
    QList<QStringList> cells;
    for (qsizetype k = 0; k < rows.size(); ++k) {
        const SceneScan::Row& row = rows[k];
        const QString step = QString::number(row.step);
        // For rows of steps 1, 1 and 2, the first and third open a step and the second does not; k
        // == 0 is tested first, so rows[-1] is never read.
        const bool opensStep = k == 0 || row.step > rows[k - 1].step;
        // Kept in the order of the list's columns, because whole rows are compared cell by cell.
        cells << QStringList{QString(),
                             field.ScriptFormat && row.scene > 0 ? QString::number(row.scene) : QString(),
                             row.heading,
                             step,
                             QString::number(row.start),
                             opensStep ? step : QString()};
    }
    return cells;
}

QImage SceneListShownSession::shownRows() const
{
    QWidget& rows = *sceneList().viewport();
    // grabWindow takes its position relative to the window, so the viewport's origin is mapped
    // there first.
    const QPoint at = rows.mapTo(&window(), QPoint());
    return QGuiApplication::primaryScreen()
        ->grabWindow(window().winId(), at.x(), at.y(), rows.width(), rows.height())
        .toImage();
}

void SceneListShownSession::settleAndPaint()
{
    settle();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void SceneListShownSession::expectAsFilledAfresh()
{
    settleAndPaint();
    const QList<QStringList> kept = cells();
    EXPECT_EQ(kept, scannedCells()) << "the rows, against a whole scan of the script";
    // Grabbed before the repaint below, which would draw over a stale row and hide it.
    const QImage shown = shownRows();
    sceneList().viewport()->repaint();
    EXPECT_EQ(shown, shownRows()) << "the rows on the screen, against the rows drawn anew";
    // A list whose rows are not those the panel wrote last is filled afresh.
    sceneList().DeleteAllRows();
    panel().requestRebuild();
    settleAndPaint();
    EXPECT_EQ(kept, cells()) << "the rows, against the rows filled afresh";
    EXPECT_EQ(shown, shownRows()) << "the rows on the screen, against the rows filled afresh";
}

void SceneListShownSession::playAndCheck(const std::vector<Gesture>& gestures)
{
    for (const Gesture& gesture : gestures) {
        SCOPED_TRACE(gesture.what);
        gesture.make();
        expectAsFilledAfresh();
    }
}

void SceneListShownSession::chooseAndComeBack(int element)
{
    chooseElement(element);
    QCoreApplication::processEvents();
    activate(window());
}

void SceneListShownSession::addHeadingAfterStepsFirstLine(int step, const QString& heading)
{
    toStartOfStep(step);
    press(Qt::Key_End);
    press(Qt::Key_Return);
    chooseAndComeBack(ElementTable::SceneHeading);
    type(heading);
}

void SceneListShownSession::cutStepsFirstLine(int step)
{
    toStartOfStep(step);
    press(Qt::Key_End, Qt::ShiftModifier);
    // A failed assertion returns from this helper only, so playAndCheck still runs its check.
    ASSERT_TRUE(choose(QStringLiteral("EditCut")));
}
