/*
 * Blends two colours down the painted cell, one horizontal line at a time.
 */
#include "mainwindow/powerview/RowBand.h"

#include <QPainter>

void paintRowBand(QPainter& g, int height, const QColor& top, const QColor& bottom, const QColor& line)
{
    const QRect cell = g.clipBoundingRect().toAlignedRect();
    const int right = cell.right() + 1;
    for (int i = 0; height >= 1 && i <= height; ++i) {
        const double down = double(i) / height;
        const double up = 1.0 - down;
        g.setPen(QColor(int(bottom.red() * down + top.red() * up),
                        int(bottom.green() * down + top.green() * up),
                        int(bottom.blue() * down + top.blue() * up)));
        g.drawLine(cell.left() - 1, cell.top() + i, right, cell.top() + i);
    }
    g.setPen(line);
    g.drawLine(cell.left(), cell.top(), right, cell.top());
}
