#include "output/GatheredText.h"

#include "output/OutputHost.h"
#include "platform/FailureTrail.h"
#include "platform/Listbox.h"
#include "platform/NumberText.h"

namespace {

constexpr int nameColumn = 0;
constexpr int startColumn = 1;
constexpr int colourColumn = 4;
constexpr int pointsColumn = 5;
constexpr int offsetColumn = 6;

// The points of a section, each name, colour, offset, length and description by TAB, each followed by the
// separator. Point rows of an expanded section repeat them, so only the section's own list is read.
void addPoints(GatheredText& gathered, const QString& points, int start)
{
    const QString separator = QStringLiteral("<||>\t<||>");
    const QStringList entries = points.split(separator);
    for (qsizetype j = 0; j + 1 < entries.size(); ++j) {
        const QStringList fields = entries[j].split(QLatin1Char('\t'));
        const QString name = fields.value(0);
        gathered.PVSubDict.insert(start + NumberText::toInt32(NumberText::val(fields.value(2))), name);
        gathered.PVArray.append(name + QLatin1Char('\t') + fields.value(1));
    }
}

} // namespace

void GatheredText::setPVDicts()
{
    withTrail("ExportModule.setPVDicts", [&] {
        PVParentDict.clear();
        PVSubDict.clear();
        PVArray.clear();
        const Listbox& structure = OutputHost::powerViewList();
        for (int row = 0; row < structure.ListCount(); ++row) {
            if (!structure.Cell(row, offsetColumn).isEmpty())
                continue;
            const int start = NumberText::toInt32(NumberText::val(structure.Cell(row, startColumn))) - 1;
            const QString name = structure.Cell(row, nameColumn);
            PVParentDict.insert(start, name);
            PVArray.append(name + QLatin1Char('\t') + structure.Cell(row, colourColumn));
            addPoints(*this, structure.Cell(row, pointsColumn), start);
        }
    });
}
