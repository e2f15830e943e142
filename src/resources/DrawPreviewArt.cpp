// Draws the print preview's 22-pixel toolbar buttons and its magnifying-glass pointer. Run at build time;
// the pictures are ours, made from shapes alone, the buttons on white, which the toolbar keys out, the
// pointer on a transparent ground.
#include "ArtProgram.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

// The shapes below use fixed coordinates on a 22 by 22 grid centred on 11, so a new value here
// would not scale them; only the mirroring in pageArrow would follow it.
constexpr int iconSize = 22;
constexpr int cursorSize = 32;
const QColor ink(50, 60, 80);
const QColor accent(60, 90, 150);
// Slightly off white, so a sheet keeps its fill where the toolbar keys out pure white.
const QColor paper(250, 250, 246);
const QColor glass(220, 235, 250);

// The half-pixel shift centres the one-pixel outline on pixel centres, which keeps it sharp under
// antialiasing. A sheet at x 6 with width 10 has its outline at 6.5 and 16.5. The painter is left
// with the grey pen and the paper brush.
void sheet(QPainter& p, qreal x, qreal y, qreal w, qreal h)
{
    p.setPen(QPen(ink, 1));
    p.setBrush(paper);
    p.drawRect(QRectF(x + 0.5, y + 0.5, w, h));
    p.setPen(QPen(QColor(150, 155, 165), 1));
    // Lines stop 2 short of the bottom: a sheet at y 2 with height 17 gets them at 6, 9, 12 and
    // 15, one at y 1 with height 8 only at 5.
    for (qreal line = y + 4; line < y + h - 2; line += 3)
        p.drawLine(QPointF(x + 3, line), QPointF(x + w - 2, line));
}

// A triangle pointing left or right, with a bar at its tip for the first and last page.
void pageArrow(QPainter& p, bool forward, bool toEnd)
{
    if (forward) {
        // Mirrors the left arrow: x becomes 22 - x, so a tip at 5 lands at 17. The shift has to
        // come before the flip, or the shape would fall outside the picture. The transform stays
        // on the painter, so whatever is drawn afterwards is mirrored too.
        p.translate(iconSize, 0);
        p.scale(-1, 1);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    // With a bar the triangle moves 3 to the right, which leaves a gap between the bar's edge at
    // 6.5 and the tip at 8.
    const qreal tip = toEnd ? 8 : 5;
    p.drawPolygon(QPolygonF({QPointF(tip, 11), QPointF(tip + 10, 4), QPointF(tip + 10, 18)}));
    if (toEnd)
        p.drawRect(QRectF(4, 4, 2.5, 14));
}

// The handle goes first so that the lens covers its inner end; 0.7 of the radius is about where a
// diagonal meets the rim. A positive sign draws a plus, a negative one a minus, and 0 leaves the
// glass empty.
void magnifier(QPainter& p, qreal cx, qreal cy, qreal radius, int sign)
{
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx + radius * 0.7, cy + radius * 0.7), QPointF(cx + radius * 1.6, cy + radius * 1.6));
    p.setPen(QPen(ink, 2));
    p.setBrush(glass);
    p.drawEllipse(QPointF(cx, cy), radius, radius);
    if (sign == 0)
        return;
    p.setPen(QPen(accent, 2));
    p.drawLine(QPointF(cx - radius / 2, cy), QPointF(cx + radius / 2, cy));
    if (sign > 0)
        p.drawLine(QPointF(cx, cy - radius / 2), QPointF(cx, cy + radius / 2));
}

// Four corner marks pointing outwards.
void corners(QPainter& p)
{
    p.setPen(QPen(accent, 2, Qt::SolidLine, Qt::SquareCap));
    p.setBrush(Qt::NoBrush);
    for (const QPointF& corner : {QPointF(3, 3), QPointF(19, 3), QPointF(3, 19), QPointF(19, 19)}) {
        // Turns each arm towards the middle: the mark at (19, 3) runs to (14, 3) and (19, 8).
        const qreal dx = corner.x() < 11 ? 5 : -5;
        const qreal dy = corner.y() < 11 ? 5 : -5;
        p.drawPolyline(
            QPolygonF({QPointF(corner.x() + dx, corner.y()), corner, QPointF(corner.x(), corner.y() + dy)}));
    }
}

const NamedArt icons[] = {
    {"printerpreview",
     [](QPainter& p) {
         sheet(p, 6, 1, 10, 8);
         p.setPen(QPen(ink, 1));
         p.setBrush(QColor(170, 175, 185));
         p.drawRoundedRect(QRectF(1.5, 8.5, 19, 8), 2, 2);
         p.setBrush(paper);
         p.drawRect(QRectF(5.5, 14.5, 11, 6));
     }},
    {"cog",
     [](QPainter& p) {
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(120, 125, 135));
         for (int tooth = 0; tooth < 8; ++tooth) {
             // Restoring after each tooth keeps the shifts and turns from adding up. The teeth
             // reach from 5 to 10 from the centre, and the disc of radius 7 drawn next hides their
             // inner ends.
             p.save();
             p.translate(11, 11);
             p.rotate(tooth * 45);
             p.drawRect(QRectF(-2, -10, 4, 5));
             p.restore();
         }
         p.drawEllipse(QPointF(11, 11), 7, 7);
         p.setBrush(Qt::white);
         p.drawEllipse(QPointF(11, 11), 3, 3);
     }},
    {"firstIcon", [](QPainter& p) { pageArrow(p, false, true); }},
    {"backIcon", [](QPainter& p) { pageArrow(p, false, false); }},
    {"forwardIcon", [](QPainter& p) { pageArrow(p, true, false); }},
    {"lastIcon", [](QPainter& p) { pageArrow(p, true, true); }},
    {"singlepage", [](QPainter& p) { sheet(p, 5, 2, 12, 17); }},
    {"doublepage",
     [](QPainter& p) {
         sheet(p, 1, 3, 9, 15);
         sheet(p, 11, 3, 9, 15);
     }},
    {"fullpageicon",
     [](QPainter& p) {
         sheet(p, 7, 6, 8, 10);
         corners(p);
     }},
    {"pagewidthicon",
     [](QPainter& p) {
         sheet(p, 5, 3, 12, 16);
         p.setPen(QPen(accent, 2));
         p.drawLine(QPointF(1, 11), QPointF(21, 11));
         p.setPen(Qt::NoPen);
         p.setBrush(accent);
         p.drawPolygon(QPolygonF({QPointF(0, 11), QPointF(4, 7), QPointF(4, 15)}));
         p.drawPolygon(QPolygonF({QPointF(22, 11), QPointF(18, 7), QPointF(18, 15)}));
     }},
    {"zoomin", [](QPainter& p) { magnifier(p, 9, 9, 6.5, 1); }},
    {"zoomout", [](QPainter& p) { magnifier(p, 9, 9, 6.5, -1); }},
    {"fullscreenicon",
     [](QPainter& p) {
         p.setPen(QPen(ink, 1));
         p.setBrush(glass);
         p.drawRect(QRectF(5.5, 6.5, 11, 9));
         corners(p);
     }},
    {"closepreview",
     [](QPainter& p) {
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(190, 60, 60));
         p.drawEllipse(QPointF(11, 11), 9, 9);
         p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(7, 7), QPointF(15, 15));
         p.drawLine(QPointF(15, 7), QPointF(7, 15));
     }},
};

// The pointer's hot spot is the glass's centre, where the preview reads the click.
QImage drawCursor()
{
    QImage image(cursorSize, cursorSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The centre (11, 11) is also the hot spot, so the two have to change together.
    magnifier(painter, 11, 11, 8, 1);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    return runArtProgram(argc, argv, [](const QString& folder) {
        return saveToolbarArt(folder, iconSize, icons)
               && drawCursor().save(folder + QStringLiteral("magnifycursor.png"), "PNG");
    });
}
