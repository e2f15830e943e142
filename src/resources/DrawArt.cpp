// Draws the splash picture, the dialogue spotlight's empty state, the two balls of the start-up
// animation, the status bar's two section arrows and its progress pattern, the step lists' row icons, the
// output wizards' header arrow, the step console's buttons, the title's toggle arrow and the notepad's
// binding and edge. Run at build time; the pictures are ours, made from shapes alone.
#include "ArtProgram.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRadialGradient>

#include <string>
#include <utility>

namespace {

constexpr int splashWidth = 500;
constexpr int splashHeight = 325;
constexpr int ballSize = 30;

// Warp threads crossed by a few weft curves: a loom, seen from above.
QImage drawSplash()
{
    QImage image(splashWidth, splashHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, splashHeight);
    sky.setColorAt(0, QColor(250, 247, 240));
    sky.setColorAt(1, QColor(226, 220, 240));
    painter.fillRect(image.rect(), sky);
    painter.setPen(QPen(QColor(110, 82, 151, 60), 1));
    for (int x = 20; x < splashWidth; x += 14)
        painter.drawLine(x, 0, x, 180);
    const QColor wefts[] = {QColor(110, 82, 151), QColor(70, 120, 180), QColor(190, 120, 60)};
    for (int i = 0; i < 3; ++i) {
        QPainterPath weft;
        const int y = 50 + i * 40;
        weft.moveTo(0, y);
        for (int x = 0; x <= splashWidth; x += 50)
            weft.quadTo(x + 25, y + ((x / 50) % 2 ? 14 : -14), x + 50, y);
        painter.setPen(QPen(wefts[i], 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(weft);
    }
    painter.setPen(QColor(60, 45, 90));
    QFont title = painter.font();
    title.setPixelSize(34);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(0, 150, splashWidth, 44), Qt::AlignCenter, QStringLiteral("Storyloom"));
    return image;
}

QImage drawBall(const QColor& light, const QColor& dark)
{
    QImage image(ballSize, ballSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shade(ballSize * 0.35, ballSize * 0.35, ballSize * 0.7);
    shade.setColorAt(0, light);
    shade.setColorAt(1, dark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(2, 2, ballSize - 4, ballSize - 4);
    return image;
}

// The characters page's marker beside the question being answered, and its mask: black where the ball
// shows, white where the strip behind it does.
constexpr int markerSize = 13;

QImage drawMarker()
{
    QImage image(markerSize, markerSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shade(markerSize * 0.35, markerSize * 0.35, markerSize * 0.7);
    shade.setColorAt(0, QColor(255, 230, 160));
    shade.setColorAt(1, QColor(210, 120, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(0, 0, markerSize, markerSize);
    return image;
}

QImage drawMarkerMask()
{
    QImage image(markerSize, markerSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(0, 0, markerSize, markerSize);
    return image;
}

// The row icons of the step lists: a strip 60 wide whose marks sit from x = 8 on (the list shows the
// strip from there), on white, which the lists key out.
constexpr int rowIconWidth = 60;
constexpr int rowIconHeight = 16;

QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A small page of lines (content), a page with a centred column (script) or a folded note (notes).
void drawMark(QPainter& painter, char kind, int x)
{
    painter.setPen(QColor(70, 70, 90));
    switch (kind) {
    case 'o':
        painter.setBrush(QColor(215, 230, 250));
        painter.drawRect(x, 2, 10, 12);
        for (int y = 5; y <= 11; y += 3)
            painter.drawLine(x + 2, y, x + 8, y);
        break;
    case 's':
        painter.setBrush(QColor(250, 232, 205));
        painter.drawRect(x, 2, 10, 12);
        painter.drawLine(x + 2, 5, x + 8, 5);
        painter.drawLine(x + 4, 8, x + 6, 8);
        painter.drawLine(x + 3, 11, x + 7, 11);
        break;
    default:
        painter.setBrush(QColor(250, 242, 160));
        painter.drawPolygon(QPolygon(
            {QPoint(x, 2), QPoint(x + 10, 2), QPoint(x + 10, 10), QPoint(x + 6, 14), QPoint(x, 14)}));
        break;
    }
}

// Each mark keeps its own slot, so the marks line up down the list whichever of them a row shows; the
// script mark's slot is also what the title's scene-heading toggle shows of "sicon" (columns 25 to 44).
int markSlot(char kind)
{
    switch (kind) {
    case 'o':
        return 10;
    case 's':
        return 29;
    default:
        return 48;
    }
}

QImage drawRowIcon(const char* marks)
{
    QImage image = whiteImage(rowIconWidth, rowIconHeight);
    QPainter painter(&image);
    for (const char* mark = marks; *mark; ++mark)
        drawMark(painter, *mark, markSlot(*mark));
    return image;
}

// The character markers: a figure when the character is listed, a speech badge (where the count is
// written, about x = 46) when it speaks.
QImage drawCharacterIcon(bool listed, bool speaks, const QColor& badge)
{
    QImage image = whiteImage(rowIconWidth, rowIconHeight);
    QPainter painter(&image);
    painter.setPen(QColor(70, 70, 90));
    if (listed) {
        painter.setBrush(QColor(160, 170, 190));
        painter.drawEllipse(14, 1, 7, 7);
        painter.drawRoundedRect(11, 9, 13, 6, 2, 2);
    }
    if (speaks) {
        painter.setBrush(badge);
        painter.drawRoundedRect(36, 1, 21, 13, 4, 4);
    }
    return image;
}

QImage drawStepMarker()
{
    QImage image = whiteImage(rowIconWidth, rowIconHeight);
    QPainter painter(&image);
    painter.setPen(QColor(150, 130, 190));
    painter.drawLine(0, 15, rowIconWidth - 1, 15);
    return image;
}

// The console's 16-pixel buttons: arrows, plus and minus, lists and the content eye.
QImage drawConsoleIcon(const QString& name)
{
    QImage image = whiteImage(16, 16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 90, 150));
    const auto triangle = [&](QPoint a, QPoint b, QPoint c) { painter.drawPolygon(QPolygon({a, b, c})); };
    if (name == QLatin1String("first") || name == QLatin1String("back")) {
        triangle({12, 3}, {12, 13}, {5, 8});
        if (name == QLatin1String("first"))
            painter.drawRect(3, 3, 2, 10);
    } else if (name == QLatin1String("forward") || name == QLatin1String("last")) {
        triangle({4, 3}, {4, 13}, {11, 8});
        if (name == QLatin1String("last"))
            painter.drawRect(11, 3, 2, 10);
    } else if (name == QLatin1String("up")) {
        triangle({3, 11}, {13, 11}, {8, 4});
    } else if (name == QLatin1String("down")) {
        triangle({3, 5}, {13, 5}, {8, 12});
    } else if (name == QLatin1String("add")) {
        painter.drawRect(7, 3, 2, 10);
        painter.drawRect(3, 7, 10, 2);
    } else if (name == QLatin1String("delete")) {
        painter.drawRect(3, 7, 10, 2);
    } else if (name == QLatin1String("showcontent")) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(60, 90, 150), 1.5));
        painter.drawEllipse(2, 5, 12, 7);
        painter.setBrush(QColor(60, 90, 150));
        painter.drawEllipse(6, 6, 4, 4);
    } else {
        // reflist and userlist: a list of rows, the reference one with a bookmark.
        for (int y = 3; y <= 12; y += 3)
            painter.drawRect(3, y, 10, 2);
        if (name == QLatin1String("reflist")) {
            painter.setBrush(QColor(200, 70, 60));
            triangle({11, 1}, {15, 1}, {13, 6});
        }
    }
    return image;
}

// The title box's toggle while scene-heading format is off: a small arrow pointing back into the title,
// and its mask (black where the arrow shows).
constexpr int backArrowWidth = 12;
constexpr int backArrowHeight = 14;

void drawBackArrowShape(QPainter& painter, const QColor& colour)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QPointF head[] = {{1, 7}, {7, 1.5}, {7, 12.5}};
    painter.drawPolygon(head, 3);
    painter.drawRect(QRectF(6, 5, 5, 4));
}

QImage drawBackArrow()
{
    QImage image = whiteImage(backArrowWidth, backArrowHeight);
    QPainter painter(&image);
    drawBackArrowShape(painter, QColor(95, 120, 160));
    return image;
}

QImage drawBackArrowMask()
{
    QImage image = whiteImage(backArrowWidth, backArrowHeight);
    QPainter painter(&image);
    drawBackArrowShape(painter, Qt::black);
    return image;
}

// The notepad's binding, tiled down the notes page: a punched hole in the page and a wire loop through
// it. The page edge on the other side is tiled by the same step, so both share one height.
constexpr int spiralWidth = 51;
constexpr int edgeWidth = 11;
constexpr int notepadTileHeight = 18;

QImage drawSpiral()
{
    QImage image = whiteImage(spiralWidth, notepadTileHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(0, 0, 24, notepadTileHeight, QColor(236, 240, 246));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 96, 110));
    painter.drawEllipse(QRectF(33, 6, 7, 7));
    QPainterPath loop;
    loop.moveTo(36.5, 9.5);
    loop.cubicTo(30, 1, 8, 1, 5, 7);
    loop.cubicTo(3, 11, 10, 14, 18, 13);
    QLinearGradient wire(0, 2, 0, 15);
    wire.setColorAt(0, QColor(210, 214, 222));
    wire.setColorAt(1, QColor(120, 126, 140));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(wire), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(loop);
    return image;
}

QImage drawEdge()
{
    QImage image = whiteImage(edgeWidth, notepadTileHeight);
    QPainter painter(&image);
    const QColor sheets[] = {QColor(225, 228, 234), QColor(200, 205, 214), QColor(175, 182, 194)};
    for (int i = 0; i < 3; ++i) {
        painter.setPen(sheets[i]);
        painter.drawLine(4 + i * 2, 0, 4 + i * 2, notepadTileHeight - 1);
    }
    return image;
}

// The output wizards' breadcrumb separator: a pale wedge pointing right on white, which the header keys
// out over its blue band.
QImage drawHeaderArrow()
{
    QImage image = whiteImage(10, 12);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(214, 230, 248));
    const QPointF wedge[] = {{1, 1}, {9, 6}, {1, 11}};
    painter.drawPolygon(wedge, 3);
    return image;
}

bool saveArt(const QString& folder)
{
    // Saved in PNG form under the names the program asks for; the readers go by the content.
    const auto save = [&](const QImage& image, const char* name) {
        return image.save(folder + QLatin1String(name), "PNG");
    };
    const std::pair<const char*, const char*> rowIcons[] = {
        {"oicon.gif", "o"},   {"sicon.gif", "s"},   {"nicon.gif", "n"},     {"osicon.gif", "os"},
        {"onicon.gif", "on"}, {"snicon.gif", "sn"}, {"osnicon.gif", "osn"},
    };
    for (const auto& [name, marks] : rowIcons)
        if (!save(drawRowIcon(marks), name))
            return false;
    const QColor speaking(90, 140, 210);
    const QColor current(250, 200, 90);
    if (!save(drawCharacterIcon(true, false, speaking), "cicon.gif") ||
        !save(drawCharacterIcon(true, true, speaking), "cdicon.gif") ||
        !save(drawCharacterIcon(true, true, current), "cdicon2.gif") ||
        !save(drawCharacterIcon(false, true, speaking), "sbicon.gif") ||
        !save(drawCharacterIcon(false, true, current), "sbicon2.gif") ||
        !save(drawStepMarker(), "stepmarker.gif") || !save(drawBackArrow(), "backArrow.gif") ||
        !save(drawBackArrowMask(), "backArrowMask.gif") || !save(drawSpiral(), "spiral.gif") ||
        !save(drawEdge(), "edge.gif") || !save(drawMarker(), "ball.gif") ||
        !save(drawMarkerMask(), "ballmask.gif") || !save(drawHeaderArrow(), "arrow.gif"))
        return false;
    for (const char* name : {"first", "back", "add", "delete", "forward", "last", "up", "down", "reflist",
                             "userlist", "showcontent"})
        if (!save(drawConsoleIcon(QLatin1String(name)), (std::string(name) + ".gif").c_str()))
            return false;
    return true;
}

// The arrow at the left of a highlighted status-bar section: a small wedge pointing right.
QImage drawArrow(const QColor& colour)
{
    QImage image(10, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QPointF wedge[] = {{2, 5}, {8, 10}, {2, 15}};
    painter.drawPolygon(wedge, 3);
    return image;
}

// The progress fill, stretched over the filled part of the status bar: a light band over a deep one.
QImage drawProgressPattern()
{
    QImage image(4, 20, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 4, 8, QColor(150, 130, 190));
    painter.fillRect(0, 8, 4, 12, QColor(110, 82, 151));
    return image;
}

// The dialogue spotlight's empty state: a stage lamp's cone of light falling on two speech balloons,
// 453 x 318 so that it fills the spotlight window's canvas and, moved 50 pixels left, the wizards'.
QImage drawSpotlight()
{
    QImage image(453, 318, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(image.rect(), QColor(48, 44, 62));
    QLinearGradient beam(226, 0, 226, 318);
    beam.setColorAt(0, QColor(255, 250, 220, 230));
    beam.setColorAt(1, QColor(255, 244, 200, 120));
    painter.setPen(Qt::NoPen);
    painter.setBrush(beam);
    const QPointF cone[] = {{206, 0}, {246, 0}, {370, 318}, {82, 318}};
    painter.drawPolygon(cone, 4);
    painter.setBrush(QColor(255, 255, 255));
    painter.setPen(QPen(QColor(110, 82, 151), 3));
    painter.drawRoundedRect(QRectF(130, 170, 110, 60), 20, 20);
    painter.drawRoundedRect(QRectF(225, 210, 100, 56), 20, 20);
    painter.setPen(QPen(QColor(110, 82, 151), 4, Qt::SolidLine, Qt::RoundCap));
    for (int line = 0; line < 2; ++line) {
        painter.drawLine(150, 190 + line * 18, 220, 190 + line * 18);
        painter.drawLine(245, 230 + line * 16, 305, 230 + line * 16);
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    return runArtProgram(argc, argv, [](const QString& folder) {
        return drawSplash().save(folder + QStringLiteral("splash.jpg"), "JPG", 92) &&
               drawSpotlight().save(folder + QStringLiteral("spotlight.jpg"), "JPG", 92) &&
               drawBall(QColor(235, 235, 235), QColor(140, 140, 140))
                   .save(folder + QStringLiteral("greyball.png"), "PNG") &&
               drawBall(QColor(190, 220, 255), QColor(30, 80, 170))
                   .save(folder + QStringLiteral("blueball.png"), "PNG") &&
               drawArrow(QColor(235, 235, 235)).save(folder + QStringLiteral("greyarrow.png"), "PNG") &&
               drawArrow(QColor(245, 238, 252)).save(folder + QStringLiteral("purplearrow.png"), "PNG") &&
               drawProgressPattern().save(folder + QStringLiteral("progresspattern3.png"), "PNG") &&
               saveArt(folder);
    });
}
