/*
 * Drags the splitter between the page and the step list with synthetic mouse events, then checks
 * that the width the page and its title field lose goes to the list.
 */
#include "WriterSession.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/WindowSplitter.h"
#include "undo/UndoableListbox.h"

#include <QMouseEvent>
#include <QStackedWidget>
#include <QTest>

namespace {

// Drags the splitter sideways by the distance, as the mouse does.
void dragSplitter(WindowSplitter& splitter, int by)
{
    const QPoint grip(4, splitter.height() / 2);
    QTest::mousePress(&splitter, Qt::LeftButton, {}, grip);
    // In the splitter's own coordinates: a drag by -100 from x = 4 ends at x = -96, outside the
    // widget, so the move is sent straight to it.
    const QPointF to(grip.x() + by, grip.y());
    QMouseEvent move(QEvent::MouseMove, to, splitter.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&splitter, &move);
    QTest::mouseRelease(&splitter, Qt::LeftButton, {}, to.toPoint());
}

} // namespace

WRITER_SCENARIO(Splitter, draggingTheSplitterLaysOutThePageAndTheList)
{
    OutlineWindow& w = window();
    ASSERT_TRUE(choose(QStringLiteral("HelpSampleProject")));
    settle();
    const int pageWidth = w.TabsPanel->width();
    const int titleWidth = w.stepFields().TitleField->width();
    const int listWidth = w.OutlineList->width();

    dragSplitter(*w.WindowSplitter1, -100);
    settle();
    // Stops here on a mismatch, since the other widths follow from this one.
    ASSERT_EQ(w.TabsPanel->width(), pageWidth - 100);
    EXPECT_EQ(w.stepFields().TitleField->width(), titleWidth - 100);
    EXPECT_EQ(w.OutlineList->width(), listWidth + 100);
}
