// Writes the PowerView templates that ship in the resources' "Templates" folder, each from a text of
// ours, through the program's own template writer.
//
// A text is a list of sections, each begun by "section: <name>" and followed by "colour: <red> <green>
// <blue>" and "steps: <length>"; a point inside the last section is begun by "point: <name>" with its
// colour, "at: <steps from the section's start>" and its steps. The lines after these make the
// description: lines of a paragraph are joined, and an empty line begins the next paragraph.

#include "dialogs/structure/MethodsStructure.h"
#include "mainwindow/MethodsPowerView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <stdexcept>

namespace {

struct Part
{
    bool point = false;
    QString name;
    QString colour;
    QString at;
    QString steps;
    QStringList paragraphs;
};

[[noreturn]] void fail(const QString& where, const QString& what)
{
    throw std::runtime_error(QString(where + QStringLiteral(": ") + what).toStdString());
}

// Nine digits, three for each of red, green and blue, as the structure keeps a colour.
QString colourDigits(const QString& value, const QString& where)
{
    const QStringList channels = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString digits;
    for (const QString& channel : channels) {
        bool number = false;
        const int level = channel.toInt(&number);
        if (!number || level < 0 || level > 255)
            fail(where, QStringLiteral("a colour channel from 0 to 255 expected, not \"%1\"").arg(channel));
        digits += QStringLiteral("%1").arg(level, 3, 10, QLatin1Char('0'));
    }
    if (channels.size() != 3)
        fail(where, QStringLiteral("a colour is three channels"));
    return digits;
}

QString wholeNumber(const QString& value, const QString& where)
{
    bool number = false;
    const int steps = value.toInt(&number);
    if (!number || steps < 0)
        fail(where, QStringLiteral("a number of steps expected, not \"%1\"").arg(value));
    return QString::number(steps);
}

// The last paragraph is the one being read; an empty one stands for the empty line that ended the one
// before it.
void addDescriptionLine(QStringList& paragraphs, const QString& line)
{
    if (line.isEmpty()) {
        if (!paragraphs.isEmpty() && !paragraphs.last().isEmpty())
            paragraphs << QString();
    } else if (paragraphs.isEmpty()) {
        paragraphs << line;
    } else {
        QString& last = paragraphs.last();
        last += last.isEmpty() ? line : QLatin1Char(' ') + line;
    }
}

void addLine(Part& part, const QString& line, const QString& where)
{
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    const QString key = line.left(colon);
    const QString value = line.mid(colon + 1).trimmed();
    if (key == QLatin1String("colour") && part.paragraphs.isEmpty())
        part.colour = colourDigits(value, where);
    else if (key == QLatin1String("steps") && part.paragraphs.isEmpty())
        part.steps = wholeNumber(value, where);
    else if (key == QLatin1String("at") && part.point && part.paragraphs.isEmpty())
        part.at = wholeNumber(value, where);
    else
        addDescriptionLine(part.paragraphs, line);
}

QList<Part> readParts(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(path, file.errorString());
    QList<Part> parts;
    int number = 0;
    for (const QByteArray& bytes : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(bytes).trimmed();
        const QString where = QStringLiteral("%1:%2").arg(path).arg(++number);
        const bool section = line.startsWith(QLatin1String("section:"));
        if (section || line.startsWith(QLatin1String("point:"))) {
            if (!section && parts.isEmpty())
                fail(where, QStringLiteral("a point stands inside a section"));
            Part part;
            part.point = !section;
            part.name = line.mid(line.indexOf(QLatin1Char(':')) + 1).trimmed();
            parts.append(part);
        } else if (!parts.isEmpty()) {
            addLine(parts.last(), line, where);
        } else if (!line.isEmpty()) {
            fail(where, QStringLiteral("the text begins with a section"));
        }
    }
    return parts;
}

QString description(const Part& part)
{
    QStringList paragraphs = part.paragraphs;
    paragraphs.removeAll(QString());
    return paragraphs.join(QStringLiteral("\r\r"));
}

void check(const Part& part, const QString& path)
{
    if (part.name.isEmpty() || part.colour.isEmpty() || part.steps.isEmpty() ||
        (part.point && part.at.isEmpty()))
        fail(path, QStringLiteral("\"%1\" needs a name, a colour and its steps%2")
                       .arg(part.name, part.point ? QStringLiteral(" and where it stands") : QString()));
}

// The structure text as the main window keeps it: each section's name, colour, length and description,
// its points after the points marker, then the section separator.
QString structureOf(const QList<Part>& parts, const QString& path)
{
    const QChar tab(9);
    QString text;
    for (qsizetype k = 0; k < parts.size(); ++k) {
        const Part& part = parts[k];
        check(part, path);
        if (part.point) {
            text += part.name + tab + part.colour + tab + part.at + tab + part.steps + tab +
                    description(part) + Methods::pointEnd;
        } else {
            text += part.name + tab + part.colour + tab + part.steps + tab + description(part) + tab;
            if (k + 1 < parts.size() && parts[k + 1].point)
                text += Methods::pointsMarker;
        }
        if (k + 1 == parts.size() || !parts[k + 1].point)
            text += Methods::sectionSeparator;
    }
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: sl_maketemplates <templates folder> <template text>...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    try {
        for (int k = 2; k < argc; ++k) {
            const QString path = QString::fromLocal8Bit(argv[k]);
            const QString target =
                QDir(folder).filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".slt"));
            Methods::writeTemplate(target, structureOf(readParts(path), path));
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "sl_maketemplates: %s\n", failure.what());
        return 1;
    }
    return 0;
}
