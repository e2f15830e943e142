/*
 * Translates between structure text and the section list's rows, and finds the section a step
 * belongs to. readPVStructure rebuilds the rows and getPVStructure writes the sections back. A
 * section's points stay packed in its Points cell until expandPVSection unpacks them into child
 * rows, which isSection keeps out of saving and lookup. Start steps are not part of the text, so
 * updatePV has to follow whenever rows are added.
 */
#include "mainwindow/powerview/PowerViewStructure.h"

#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "mainwindow/MethodsPowerView.h"
#include "mainwindow/MethodsPowerViewSteps.h"
#include "platform/FailureTrail.h"
#include "platform/FolderItem.h"
#include "platform/Listbox.h"

namespace Methods {

namespace {

// The section painting in PowerViewStructureStore.cpp addresses Start and Colour by the bare
// numbers 1 and 4, so a change of order here has to be made there as well.
enum Column
{
    Name,
    Start,
    Length,
    Description,
    Colour,
    Points,
    Offset,
    Ordinal
};

const QChar tab(9);

bool isSection(const Listbox& structure, int row)
{
    // Offset is written for point rows and left unset for sections, which makes an empty cell the
    // mark of a section.
    return structure.Cell(row, Offset).isEmpty();
}

// The points of a points text: only those ended by their terminator count.
QList<QStringList> pointsOf(const QString& points)
{
    QList<QStringList> result;
    const QStringList entries = points.split(pointEnd);
    // The last piece of the split is dropped: it is empty when the text ends with a terminator and
    // an unfinished point when it does not. Two terminated points split into three pieces and give
    // two results.
    for (qsizetype i = 0; i + 1 < entries.size(); ++i)
        result << entries[i].split(tab);
    return result;
}

// The section's name with the names of the points that start at step n.
QString sectionName(const Listbox& structure, int row, int step)
{
    QString name = structure.Cell(row, Name);
    const int first = structureSteps(structure.Cell(row, Start));
    // Offsets count from the section's first step. In a section starting at step 5, a point with
    // offset 2 is named at step 7, and one with offset 0 at step 5. Several points starting at the
    // same step are all appended.
    for (const QStringList& point : pointsOf(structure.Cell(row, Points)))
        if (first + structureSteps(point.value(2)) == step)
            name += QStringLiteral(" (") + point.value(0) + QLatin1Char(')');
    return name;
}

} // namespace

QString getPVStructure(const Listbox& structure)
{
    return withTrail("Methods.getPVStructure", [&] {
        QString text;
        for (int row = 0; row < structure.ListCount(); ++row) {
            // An expanded section's child rows are skipped, because the same points are written
            // from the section's own Points cell; otherwise they would be saved as extra sections.
            if (!isSection(structure, row))
                continue;
            text += structure.Cell(row, Name) + tab + structure.Cell(row, Colour) + tab +
                    structure.Cell(row, Length) + tab + structure.Cell(row, Description) + tab;
            const QString points = structure.Cell(row, Points);
            if (!points.isEmpty())
                text += pointsMarker + points;
            text += sectionSeparator;
        }
        return text;
    });
}

void readPVStructure(Listbox& structure, const QString& text)
{
    withTrail("OutlineWindow.setPVStructure", [&] {
        structure.DeleteAllRows();
        int ordinal = 0;
        for (const QString& chunk : text.split(sectionSeparator)) {
            const QString section = UtilityModule::checkEncoding(chunk);
            if (section.isEmpty())
                continue;
            const qsizetype marker = section.indexOf(pointsMarker);
            // Without a marker the index is -1, and left() then returns the whole text. The text
            // holds name, colour, length, description, which is not the order of the columns,
            // hence the crossed indexes below. value() gives an empty string for a field left out.
            const QStringList fields = section.left(marker).split(tab);
            const QString points = marker < 0 ? QString() : section.mid(marker + pointsMarker.size());
            // A section with points is added as a folder so that it can be expanded; the points
            // themselves wait in its cell.
            if (points.isEmpty())
                structure.AddRow(fields.value(0));
            else
                structure.AddFolder(fields.value(0));
            const int row = structure.ListCount() - 1;
            structure.setCell(row, Length, fields.value(2));
            structure.setCell(row, Description, fields.value(3));
            structure.setCell(row, Colour, fields.value(1));
            structure.setCell(row, Points, points);
            // The ordinal counts the sections kept, from 0; a skipped empty chunk uses up no
            // number.
            structure.setCell(row, Ordinal, QString::number(ordinal++));
        }
        updatePV(structure);
    });
}

QString defaultPVStructure(PrefContainer& prefs, const TemplateReader& readTemplate)
{
    const QString key = QStringLiteral("DefaultTemplate");
    const QString stored = prefs.GetString(key);
    if (stored.isEmpty())
        return defaultStructureText();
    const FolderItem file = FolderItem::fromSaveInfo(stored);
    const QString text = file && readTemplate ? readTemplate(file.AbsolutePath()) : QString();
    // A file that cannot be resolved, a missing reader and an empty template all arrive here as
    // empty text, and each clears the preference just as the invalid mark does.
    if (text.isEmpty() || text == QLatin1String("!INVALID!")) {
        prefs.PutString(key, QString());
        return defaultStructureText();
    }
    return text;
}

void expandPVSection(Listbox& structure, int row)
{
    const QString points = structure.Cell(row, Points);
    if (points.isEmpty())
        return;
    // Each new row is taken to land directly below the one before: expanding row 2 with two points
    // fills rows 3 and 4.
    int position = row;
    for (const QStringList& point : pointsOf(points)) {
        structure.AddRow(point.value(0));
        ++position;
        structure.setCell(position, Length, point.value(3));
        structure.setCell(position, Description, point.value(4));
        structure.setCell(position, Colour, point.value(1));
        // Besides placing the point, this cell is what tells isSection that the row is not a
        // section.
        structure.setCell(position, Offset, point.value(2));
    }
    updatePV(structure);
}

QString getPVSection(const Listbox& structure, int step)
{
    return withTrail("Methods.getPVSection", [&] {
        int lastSection = -1;
        int lastEnd = 0;
        for (int row = 0; row < structure.ListCount(); ++row) {
            if (!isSection(structure, row))
                continue;
            // Both bounds are 0-based and inclusive: a section starting at step 4 with length 3
            // gives 3 and 5, so steps 4 to 6 match. With length 0 the end lies before the start
            // and no step matches.
            const int first = structureSteps(structure.Cell(row, Start)) - 1;
            const int last = first + structureSteps(structure.Cell(row, Length)) - 1;
            if (first <= step - 1 && step - 1 <= last)
                return sectionName(structure, row, step);
            lastSection = row;
            lastEnd = last;
        }
        // Reached when no section contains the step. The last section takes over steps beyond its
        // end; a list without sections, or a step before the first one, falls through to an empty
        // string.
        if (lastSection >= 0 && step - 1 > lastEnd)
            return sectionName(structure, lastSection, step);
        return QString();
    });
}

} // namespace Methods
