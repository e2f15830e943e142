#include "output/PrintModule.h"

#include "editor/CanvasField.h"
#include "output/ExportModule.h"
#include "output/OutputHost.h"
#include "platform/FailureTrail.h"
#include "platform/Listbox.h"

namespace PrintModule {

namespace {

constexpr int sceneHeading = 1;

int firstTextRow(const Listbox& steps, int first, int column, int last)
{
    for (int row = first; row <= last; ++row)
        if (!steps.Cell(row, column).isEmpty())
            return row;
    return -1;
}

// The found text's first paragraph: the places of its first record, position 1, copied as they stand.
void takeStoredFormat(const QString& style, int first)
{
    const auto at = [&](int place, int width = 1) { return style.mid(place - 1, width); };
    const bool script = printAction == QLatin1String("Script");
    const bool headingAtFirst = (gathered.option("parent") && ExportModule::PVParentDict.contains(first)) ||
                                (gathered.option("sub") && ExportModule::PVSubDict.contains(first));
    gathered.nextElement = script ? at(16) : QStringLiteral("0");
    gathered.nextAlignment = at(15);
    gathered.nextSpaceBefore =
        script && !gathered.option("titlecontent") && !headingAtFirst ? at(20) : QStringLiteral("0");
    gathered.nextLineSpacing = at(21);
    const bool layout = gathered.option("layout");
    gathered.nextLM = layout ? at(22, 4) : QStringLiteral("0.00");
    gathered.nextRM = layout ? at(26, 4) : QStringLiteral("0.00");
}

// A stored text without a format of its own starts as a scene heading in a script.
void takeSceneHeadingFormat()
{
    const CanvasField& field = OutputHost::scriptField();
    gathered.nextElement = QString::number(sceneHeading);
    gathered.nextAlignment = QString::number(field.getAlignment(sceneHeading));
    gathered.nextLineSpacing = QString::number(field.getLineSpacing(sceneHeading));
    gathered.nextSpaceBefore = QString::number(field.getSpaceBefore(sceneHeading));
    gathered.nextLM = field.getElementLM(sceneHeading);
    gathered.nextRM = field.getElementRM(sceneHeading);
}

} // namespace

void resetBreakProps()
{
    gathered.nextElement = QStringLiteral("0");
    gathered.nextAlignment = QStringLiteral("0");
    gathered.nextLineSpacing = QStringLiteral("0");
    gathered.nextSpaceBefore = QStringLiteral("0");
    gathered.nextLM = QStringLiteral("0.00");
    gathered.nextRM = QStringLiteral("0.00");
}

void setBreakProps(int first, int column, int last)
{
    withTrail("PrintModule.setBreakProps", [&] {
        gathered.stepFound = 0;
        const Listbox& steps = OutputHost::outlineList();
        const int found = firstTextRow(steps, first, column, last);
        if (found >= 0) {
            takeStoredFormat(steps.Cell(found, column + 1), first);
            gathered.stepFound = found;
        }
        if (!gathered.nextAlignment.isEmpty())
            return;
        if (printAction == QLatin1String("Script"))
            takeSceneHeadingFormat();
        else
            resetBreakProps();
    });
}

} // namespace PrintModule
