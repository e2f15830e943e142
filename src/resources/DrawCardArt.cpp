// Draws the view icons of the enlarged step card's header: notes, script and outline, in white for the
// blended headers and in black for headers in the step's own colour. Run at build time; the pictures are
// ours, made from shapes alone.
#include "ArtProgram.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr int iconWidth = 22;
constexpr int iconHeight = 24;

// A page with a folded corner, its lines left to the caller.
void drawPage(QPainter& painter, const QColor& ink)
{
    painter.setPen(QPen(ink, 1.5));
    painter.setBrush(Qt::NoBrush);
    const QPointF outline[] = {{4, 2}, {14, 2}, {19, 7}, {19, 22}, {4, 22}};
    painter.drawPolygon(outline, 5);
    painter.drawPolyline(QPolygonF({{14, 2}, {14, 7}, {19, 7}}));
}

// Notes: a page of even, full lines.
void drawNotes(QPainter& painter, const QColor& ink)
{
    drawPage(painter, ink);
    for (int y = 10; y <= 19; y += 3)
        painter.drawLine(QPointF(7, y), QPointF(16, y));
}

// Script: a page laid out as a screenplay, a centred name over a narrower speech.
void drawScript(QPainter& painter, const QColor& ink)
{
    drawPage(painter, ink);
    painter.drawLine(QPointF(7, 9), QPointF(12, 9));
    painter.drawLine(QPointF(10, 13), QPointF(13, 13));
    painter.drawLine(QPointF(8, 16), QPointF(15, 16));
    painter.drawLine(QPointF(8, 19), QPointF(14, 19));
}

// Outline: three bullets, each with its line.
void drawOutline(QPainter& painter, const QColor& ink)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    for (int y = 6; y <= 18; y += 6)
        painter.drawEllipse(QPointF(5, y), 2, 2);
    painter.setPen(QPen(ink, 2));
    for (int y = 6; y <= 18; y += 6)
        painter.drawLine(QPointF(10, y), QPointF(19, y));
}

QImage drawIcon(void (*draw)(QPainter&, const QColor&), const QColor& ink)
{
    QImage image(iconWidth, iconHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, ink);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    return runArtProgram(argc, argv, [](const QString& folder) {
        const struct
        {
            const char* name;
            void (*draw)(QPainter&, const QColor&);
        } icons[] = {{"notes", drawNotes}, {"script", drawScript}, {"outline", drawOutline}};
        for (const auto& icon : icons) {
            const QString name = QLatin1String(icon.name);
            if (!drawIcon(icon.draw, Qt::white)
                     .save(folder + QStringLiteral("c") + name + QStringLiteral(".png")) ||
                !drawIcon(icon.draw, Qt::black)
                     .save(folder + QStringLiteral("cb") + name + QStringLiteral(".png")))
                return false;
        }
        return true;
    });
}
