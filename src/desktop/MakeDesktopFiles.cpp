// Writes what the Linux desktop reads about Storyloom: the desktop entry "storyloom.desktop" and the
// shared-mime-info package "storyloom.xml", which declares the program's own file types with the names
// and extensions of its file-type table. Run at build time; the icons both name are drawn by the
// resources' art programs.

#include "app/FileTypes.h"
#include "platform/AtomicFileWriter.h"
#include "platform/RuntimeException.h"

#include <QCoreApplication>
#include <QDir>
#include <QXmlStreamWriter>

#include <array>
#include <cstdio>

namespace {

struct DesktopType
{
    const FileType& type;
    const char* mimeType;
};

// The program's own files; the desktop opens projects with it.
std::array<DesktopType, 3> ownTypes()
{
    return {{{FileTypes::pStoryloomProject, "application/x-storyloom-project"},
             {FileTypes::pStoryloomReference, "application/x-storyloom-reference"},
             {FileTypes::pStoryloomTemplate, "application/x-storyloom-template"}}};
}

QByteArray mimePackage()
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    writer.writeStartElement(QStringLiteral("mime-info"));
    for (const DesktopType& own : ownTypes()) {
        writer.writeStartElement(QStringLiteral("mime-type"));
        writer.writeAttribute(QStringLiteral("type"), QLatin1String(own.mimeType));
        writer.writeTextElement(QStringLiteral("comment"), own.type.Name);
        writer.writeEmptyElement(QStringLiteral("glob"));
        writer.writeAttribute(QStringLiteral("pattern"), QLatin1Char('*') + own.type.Extensions);
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

QByteArray desktopEntry()
{
    const QByteArray project = ownTypes().front().mimeType;
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Storyloom\n"
           "GenericName=Screenplay Writer\n"
           "Icon=storyloom\n"
           "Exec=storyloom %F\n"
           "Terminal=false\n"
           "MimeType=" +
           project +
           ";\n"
           "Categories=Office;WordProcessor;\n";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    FileTypes::declare();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    try {
        AtomicFileWriter::writeWhole(folder.filePath(QStringLiteral("storyloom.desktop")), desktopEntry());
        AtomicFileWriter::writeWhole(folder.filePath(QStringLiteral("storyloom.xml")), mimePackage());
    } catch (const RuntimeException& failure) {
        std::fprintf(stderr, "%s\n", qPrintable(failure.Message));
        return 1;
    }
    return 0;
}
