// Draws the icons the Linux desktop shows for Storyloom, in the icon theme's usual sizes: the program's
// own icon, and one for each of its file types (the same page, its thread coloured by the type), laid out
// as the hicolor theme's folders "NxN/apps" and "NxN/mimetypes". Run at build time; the pictures are
// ours, made from shapes alone.
#include "ArtProgram.h"
#include "ProgramIconArt.h"

#include <QDir>
#include <QImage>

namespace {

const int sizes[] = {16, 24, 32, 48, 64, 128, 256};

struct Icon
{
    const char* context;
    const char* name;
    QColor thread;
};

const Icon icons[] = {
    {"apps", "storyloom", QColor(60, 90, 150)},
    {"mimetypes", "application-x-storyloom-project", QColor(60, 90, 150)},
    {"mimetypes", "application-x-storyloom-reference", QColor(60, 140, 90)},
    {"mimetypes", "application-x-storyloom-template", QColor(130, 80, 160)},
};

// Transparent around the page, so the icon sits on any backdrop.
QImage drawIcon(int size, const QColor& thread)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(double(size) / ProgramIconArt::designSize, double(size) / ProgramIconArt::designSize);
    ProgramIconArt::paint(p, thread);
    return image;
}

bool drawAll(const QString& folder)
{
    for (const int size : sizes) {
        for (const Icon& icon : icons) {
            const QString place = folder + QStringLiteral("hicolor/%1x%1/").arg(size) + icon.context;
            if (!QDir().mkpath(place) ||
                !drawIcon(size, icon.thread).save(place + QLatin1Char('/') + icon.name + ".png", "PNG"))
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    return runArtProgram(argc, argv, drawAll);
}
