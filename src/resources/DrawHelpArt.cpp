// Draws the help dialogs' pictures: the program icon the save prompt shows, with the mask that gives it
// its outline, and the tip window's light bulb. Run at build time; the pictures are ours, made from shapes
// alone.
#include "ArtProgram.h"
#include "ProgramIconArt.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int iconSize = ProgramIconArt::designSize;

QImage drawProgramIcon()
{
    QImage image(iconSize, iconSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    ProgramIconArt::paint(p);
    return image;
}

// Black where the icon shows, white where the backdrop shows through.
QImage drawProgramIconMask()
{
    QImage image(iconSize, iconSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::black);
    p.drawPath(ProgramIconArt::pageOutline());
    return image;
}

// A light bulb for the tip window, 39 by 55: a glass globe over a threaded base.
QImage drawLightBulb()
{
    QImage image(39, 55, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(16, 15), 18);
    glow.setColorAt(0, QColor(255, 252, 210));
    glow.setColorAt(1, QColor(250, 215, 90));
    p.setPen(QPen(QColor(150, 120, 40), 1.5));
    p.setBrush(glow);
    QPainterPath glass;
    glass.addEllipse(QRectF(3, 2, 33, 33));
    QPainterPath neck;
    neck.moveTo(11, 30);
    neck.lineTo(28, 30);
    neck.lineTo(26, 40);
    neck.lineTo(13, 40);
    neck.closeSubpath();
    p.drawPath(glass.united(neck));
    p.setPen(QPen(QColor(90, 95, 105), 1));
    p.setBrush(QColor(175, 180, 190));
    for (int y = 40; y < 50; y += 3)
        p.drawRoundedRect(QRectF(12.5, y, 14, 3), 1.5, 1.5);
    p.setBrush(QColor(70, 72, 80));
    p.drawEllipse(QRectF(16, 49, 7, 4));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    return runArtProgram(argc, argv, [](const QString& folder) {
        return drawProgramIcon().save(folder + QStringLiteral("OSIcon64x64.png"), "PNG") &&
               drawProgramIconMask().save(folder + QStringLiteral("OSIcon64x64Mask.png"), "PNG") &&
               drawLightBulb().save(folder + QStringLiteral("lightbulb.png"), "PNG");
    });
}
