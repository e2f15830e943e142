// Draws the splash picture, the two balls of the start-up animation, the status bar's two section arrows
// and its progress pattern. Run at build time; the pictures are ours, made from shapes alone.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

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

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    const bool written =
        drawSplash().save(folder + QStringLiteral("splash.jpg"), "JPG", 92) &&
        drawBall(QColor(235, 235, 235), QColor(140, 140, 140))
            .save(folder + QStringLiteral("greyball.png"), "PNG") &&
        drawBall(QColor(190, 220, 255), QColor(30, 80, 170))
            .save(folder + QStringLiteral("blueball.png"), "PNG") &&
        drawArrow(QColor(235, 235, 235)).save(folder + QStringLiteral("greyarrow.png"), "PNG") &&
        drawArrow(QColor(245, 238, 252)).save(folder + QStringLiteral("purplearrow.png"), "PNG") &&
        drawProgressPattern().save(folder + QStringLiteral("progresspattern3.png"), "PNG");
    return written ? 0 : 1;
}
