// Writes "User Guide.pdf" at build time from the guide's text in the repository, with the program's own
// PDF writer; the shortcuts it names come from the program's own menu bar, so they cannot drift from it.

#include "app/MenuBar1.h"
#include "platform/RuntimeException.h"
#include "tools/MenuShortcuts.h"
#include "tools/UserGuideSource.h"
#include "tools/UserGuideWriter.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s GUIDE.txt OUTPUT.pdf\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    const QString sourcePath = QString::fromLocal8Bit(argv[1]);
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(source.errorString()));
        return 1;
    }
    try {
        const MenuBar1 bar;
        const MenuShortcuts menus(bar);
        UserGuideWriter writer(UserGuideSource::read(QString::fromUtf8(source.readAll()), menus),
                               menus.withShortcuts());
        writer.write(QString::fromLocal8Bit(argv[2]));
    } catch (const RuntimeException& failure) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(failure.Message));
        return 1;
    }
    return 0;
}
