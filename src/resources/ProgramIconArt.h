#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>

// The program's icon, shared by the art programs that draw it: a page of script with a thread running
// through it, the outline's steps tied into a story. Drawn on a 64 by 64 design; scale the painter for
// other sizes.
namespace ProgramIconArt {

constexpr int designSize = 64;

// The page with a turned corner.
inline QPainterPath pageOutline()
{
    QPainterPath sheet;
    sheet.moveTo(10, 4);
    sheet.lineTo(44, 4);
    sheet.lineTo(56, 16);
    sheet.lineTo(56, 60);
    sheet.lineTo(10, 60);
    sheet.closeSubpath();
    return sheet;
}

// The page, its lines of script and the thread, in the thread's colour.
inline void paint(QPainter& p, const QColor& thread = QColor(60, 90, 150))
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(50, 60, 80), 2));
    p.setBrush(QColor(250, 250, 246));
    p.drawPath(pageOutline());
    p.drawLine(44, 4, 44, 16);
    p.drawLine(44, 16, 56, 16);
    p.setPen(QPen(QColor(150, 160, 175), 2));
    for (int y = 24; y <= 52; y += 7)
        p.drawLine(18, y, y % 2 ? 40 : 48, y);
    QPainterPath path;
    path.moveTo(14, 50);
    path.cubicTo(26, 10, 38, 62, 52, 22);
    p.setPen(QPen(thread, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

} // namespace ProgramIconArt
