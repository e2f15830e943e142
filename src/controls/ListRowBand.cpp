/*
 * Paints a cell's background in an image as large as the painter's clip and copies it over; odd
 * rows without a selection are left untouched.
 */
#include "controls/ListRowBand.h"

#include "app/UtilityModule.h"
#include "platform/Graphics.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace ListRowBand {

bool paint(QPainter& g, int row, bool selected, int bandHeight, const QColor& base)
{
    if (row % 2 != 0 && !selected)
        return true;
    const QSize size = g.clipBoundingRect().toAlignedRect().size();
    if (size.isEmpty())
        return true;
    QImage cell(size, QImage::Format_RGB32);
    cell.fill(row % 2 == 0 ? QColor(232, 235, 255) : base);
    if (selected) {
        Graphics pen(cell);
        UtilityModule::DrawGradient(pen, 0, std::max(1, bandHeight), QColor(80, 171, 233),
                                    QColor(0, 117, 215), QColor(15, 145, 224), -1, 0);
    }
    // The clip gave only the size, so the painter's origin has to be the cell's corner.
    g.drawImage(0, 0, cell);
    return true;
}

} // namespace ListRowBand
