/*
 * Works out where the rows of a structure list start and which colour a step has. Sections and
 * their points share the list, and a row with an empty offset cell is a section. updatePV writes
 * the start column that getPVColor reads, so it has to run again after lengths or offsets change.
 */
#include "mainwindow/MethodsPowerViewSteps.h"

#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/MethodsPowerView.h"
#include "platform/FailureTrail.h"
#include "platform/Listbox.h"
#include "platform/NumberText.h"

#include <algorithm>

namespace Methods {

namespace {

constexpr int startColumn = 1;
constexpr int lengthColumn = 2;
constexpr int colourColumn = 4;
constexpr int pointsColumn = 5;
constexpr int offsetColumn = 6;

QColor colourOf(QStringView digits)
{
    return QColor(QRgb(CanvasFieldGlobals::getColor(digits)));
}

bool isSection(const Listbox& structure, int row)
{
    return structure.Cell(row, offsetColumn).isEmpty();
}

// A start written shortest: "8", "7.5".
QString startText(double start)
{
    return QString::number(start, 'g', 15);
}

} // namespace

void updatePV(Listbox& structure)
{
    withTrail("OutlineWindow.updatePV", [&] {
        // Only sections advance nextStart; a point lies within its section and takes no steps of
        // its own. Lengths 1, 12 and 21 give starts 1, 2 and 14, and a point at offset 6.5 in the
        // second section starts at 8.5.
        int nextStart = 1;
        int sectionStart = 0;
        for (int row = 0; row < structure.ListCount(); ++row) {
            if (isSection(structure, row)) {
                sectionStart = nextStart;
                structure.setCell(row, startColumn, QString::number(sectionStart));
                nextStart = stepAfter(nextStart, structureSteps(structure.Cell(row, lengthColumn)));
            } else {
                // A point's offset may hold a fraction ("6.5"), so it is bounded as it is.
                const double offset = std::clamp(NumberText::val(structure.Cell(row, offsetColumn)), 0.0,
                                                 double(largestStructureStep));
                structure.setCell(row, startColumn, startText(sectionStart + offset));
            }
        }
    });
}

QColor getPVColor(const Listbox& structure, int step)
{
    return withTrail("Methods.getPVColor", [&] {
        if (structure.ListCount() == 0)
            return QColor(255, 255, 255);
        QColor last(0, 0, 0);
        for (int row = 0; row < structure.ListCount(); ++row) {
            if (!isSection(structure, row))
                continue;
            // Start cells count from 1 but step counts from 0: start 2 with length 12 covers steps
            // 1 to 12.
            const int first = structureSteps(structure.Cell(row, startColumn)) - 1;
            const int lastStep = first + structureSteps(structure.Cell(row, lengthColumn)) - 1;
            last = colourOf(structure.Cell(row, colourColumn));
            if (step < first || step > lastStep)
                continue;
            const QStringList entries = structure.Cell(row, pointsColumn).split(pointEnd);
            // Each entry ends with pointEnd, so the last piece of the split is no entry; an empty
            // cell gives one piece and the loop doesn't run.
            for (qsizetype i = 0; i + 1 < entries.size(); ++i) {
                const QStringList fields = entries[i].split(QLatin1Char('\t'));
                const int pointFirst = first + structureSteps(fields.value(2));
                const int pointLast = pointFirst + structureSteps(fields.value(3)) - 1;
                // A point's colour goes before its section's, and the first matching point wins.
                if (step >= pointFirst && step <= pointLast)
                    return colourOf(fields.value(1));
            }
            return last;
        }
        // A step outside all sections takes the last section's colour, or black if the list has no
        // section rows.
        return last;
    });
}

} // namespace Methods
