#pragma once

#include <QGuiApplication>
#include <QString>

#include <cstdio>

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
