#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <functional>
#include <span>
#include <utility>

// The entry point every build-time art program shares: one argument, the folder the pictures go to.
// draw(folder) answers whether every picture was written; the folder ends in "/".
template <typename Draw> int runArtProgram(int argc, char** argv, Draw&& draw)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    return draw(QString::fromLocal8Bit(argv[1]) + QLatin1Char('/')) ? 0 : 1;
}

using ArtDrawing = std::function<void(QPainter&)>;
using NamedArt = std::pair<const char*, ArtDrawing>;

// A square toolbar picture, drawn smooth on white, which the toolbars key out.
inline QImage drawOnWhite(int size, const ArtDrawing& draw)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    draw(painter);
    return image;
}

// Saved in PNG form under the ".gif" names the program asks for; the readers go by the content.
inline bool saveToolbarArt(const QString& folder, int size, std::span<const NamedArt> pictures)
{
    for (const auto& [name, draw] : pictures)
        if (!drawOnWhite(size, draw).save(folder + QLatin1String(name) + QStringLiteral(".gif"), "PNG"))
            return false;
    return true;
}
