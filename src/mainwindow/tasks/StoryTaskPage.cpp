/*
 * Paints the story task page's three canvases and the look of the task list's rows. Nothing is
 * kept between paints: the selection, the done mark and the sizes are read afresh, so a change
 * shows at the next repaint. The canvases are served through their Paint signals, the list through
 * two handlers set on it. The frame lines drawn here join the borders StoryTaskPanel gives the two
 * fields into one outline around the notepad.
 */
#include "mainwindow/tasks/StoryTaskPage.h"

#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/powerview/RowBand.h"
#include "platform/Canvas.h"
#include "undo/UndoableListbox.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Shared by the three canvases so that their edges read as one line.
const QColor frame(127, 157, 185);
const QColor bar(128, 128, 128);
constexpr int holeSpacing = 30;

// The done mark: a green tick.
void drawTick(QPainter& g)
{
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(40, 160, 70), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(14, 20);
    tick.lineTo(22, 28);
    tick.lineTo(36, 10);
    g.drawPath(tick);
}

// The to-do mark: an arrow pointing at the title.
void drawArrow(QPainter& g)
{
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(230, 120, 40));
    g.drawPolygon(QPolygon({{12, 14}, {26, 14}, {26, 8}, {38, 19}, {26, 30}, {26, 24}, {12, 24}}));
}

// With no task selected only the white ground and the frame are drawn.
void paintStatus(OutlineWindow& window, QPainter& g)
{
    const QRect area = window.storyTaskPanel().STArrowCanvas->rect();
    g.fillRect(area, Qt::white);
    const int row = window.STList->ListIndex();
    if (row >= 0 && row < window.STList->ListCount()) {
        // The marks change the pen, the brush and the antialiasing; restoring them keeps the frame
        // lines below crisp.
        g.save();
        if (window.STList->CellCheck(row, 0))
            drawTick(g);
        else
            drawArrow(g);
        g.restore();
    }
    // Only the top and left edges: the title field continues to the right and the strip below.
    g.setPen(frame);
    g.drawLine(0, 0, area.width(), 0);
    g.drawLine(0, 0, 0, area.height());
}

void paintStrip(OutlineWindow& window, QPainter& g)
{
    const int w = window.storyTaskPanel().STLineCanvas->width();
    const int h = window.storyTaskPanel().STLineCanvas->height();
    g.fillRect(1, 0, w, h, Qt::white);
    // Inset 18 on either side and 2 from the top: a strip 535 wide and 16 high gets a bar 499 by
    // 4.
    g.fillRect(18, 2, w - 36, h - 12, bar);
    g.setPen(frame);
    g.drawLine(0, -1, 0, h);
    g.drawLine(w - 1, -1, w - 1, h);
}

void paintHoles(OutlineWindow& window, QPainter& g)
{
    const int w = window.storyTaskPanel().STHolesCanvas->width();
    const int h = window.storyTaskPanel().STHolesCanvas->height();
    g.fillRect(0, 0, w, h, Qt::white);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QColor(190, 190, 190));
    g.setBrush(QColor(225, 225, 225));
    int top = 0;
    // Draws at least one hole however low the canvas is. At a height of 365 the tops run 9, 39 and
    // so on to 339, which makes twelve in view; the last pass, at 369, falls below the edge.
    do {
        g.drawEllipse(QRect(18, top + 9, 12, 12));
        top += holeSpacing;
    } while (top < h);
    // Antialiasing goes off again so that the one-pixel frame lines are not blurred.
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(frame);
    g.drawLine(0, h - 1, w, h - 1);
    g.drawLine(0, -1, 0, h);
}

// Even rows tinted, the selected row on its green band, a highlighted task in its colour; open tasks in
// bold, done ones in grey.
void paintTaskRows(OutlineWindow& window)
{
    UndoableListbox& list = *window.STList;
    list.CellBackgroundPaintHandler = [&window, &list](QPainter& g, int row, int) {
        if (row < 0 || row >= list.ListCount())
            return true;
        // The handler gets no cell rectangle, so the painter's clip stands in for it.
        const QRect cell = g.clipBoundingRect().toAlignedRect();
        const bool selected = row == list.ListIndex();
        // The order matters: the tint lies lowest, and the band or the highlight covers it.
        if (row % 2 == 0)
            g.fillRect(cell, QColor(226, 250, 247));
        if (selected)
            paintRowBand(g, list.rowheight, QColor(152, 243, 223), QColor(24, 225, 180),
                         QColor(24, 225, 180));
        const QString highlight = list.Cell(row, 5);
        // The selected row is left out, or the highlight would paint over its band.
        if (window.ShowHighlights && !selected && !highlight.isEmpty())
            g.fillRect(cell, QColor(QRgb(CanvasFieldGlobals::getColor(highlight))));
        return true;
    };
    list.CellTextPaintHandler = [&list](QPainter& g, int row, int) {
        if (row < 0 || row >= list.ListCount())
            return false;
        const bool done = list.CellCheck(row, 0);
        QFont font = g.font();
        font.setBold(!done);
        g.setFont(font);
        // Selection is tested before the done mark, so a selected done task is white and differs
        // from a selected open one only by not being bold. This handler sets font and pen and
        // draws no text itself.
        g.setPen(row == list.ListIndex() ? QColor(Qt::white)
                 : done                  ? QColor(128, 128, 128)
                                         : QColor(Qt::black));
        return false;
    };
}

} // namespace

// Runs after the list and the canvases are made, as it uses their pointers at once.
void installStoryTaskPage(OutlineWindow& window)
{
    paintTaskRows(window);
    const auto paint = [&window](Canvas* canvas, void (*handler)(OutlineWindow&, QPainter&)) {
        QObject::connect(canvas, &Canvas::Paint, &window,
                         [&window, handler](QPainter& g) { handler(window, g); });
    };
    paint(window.storyTaskPanel().STArrowCanvas, &paintStatus);
    paint(window.storyTaskPanel().STLineCanvas, &paintStrip);
    paint(window.storyTaskPanel().STHolesCanvas, &paintHoles);
}
