#include "output/GatheredText.h"

#include "editor/CanvasField.h"
#include "output/OutputHost.h"
#include "platform/Listbox.h"

namespace {

constexpr int sceneHeading = 1;

int firstTextRow(const Listbox& steps, int first, int column, int last)
{
    for (int row = first; row <= last; ++row)
        if (!steps.Cell(row, column).isEmpty())
            return row;
    return -1;
}

// A step text without a format of its own starts as a scene heading in a script.
void takeSceneHeadingFormat(GatheredText& gathered)
{
    const CanvasField& field = OutputHost::scriptField();
    gathered.nextElement = QString::number(sceneHeading);
    gathered.nextAlignment = QString::number(field.getAlignment(sceneHeading));
    gathered.nextLineSpacing = QString::number(field.getLineSpacing(sceneHeading));
    gathered.nextSpaceBefore = QString::number(field.getSpaceBefore(sceneHeading));
    gathered.nextLM = field.getElementLM(sceneHeading);
    gathered.nextRM = field.getElementRM(sceneHeading);
}

// The found text's first paragraph: the places of its first record, position 1, copied as they stand.
// A heading line due at the row the search began at takes the space before's place, except in the
// scheduling and FDX exports, which keep every paragraph's own.
void takeStoredFormat(GatheredText& gathered, const QString& style, int first)
{
    const auto at = [&](int place, int width = 1) { return style.mid(place - 1, width); };
    const bool script = gathered.isScript();
    const bool headingAtFirst = (gathered.option("parent") && gathered.PVParentDict.contains(first)) ||
                                (gathered.option("sub") && gathered.PVSubDict.contains(first));
    const bool ownSpaceBefore = script && ((!gathered.option("titlecontent") && !headingAtFirst) ||
                                           gathered.option("sex") || gathered.option("fdx"));
    gathered.nextElement = script ? at(16) : QStringLiteral("0");
    gathered.nextAlignment = at(15);
    gathered.nextSpaceBefore = ownSpaceBefore ? at(20) : QStringLiteral("0");
    gathered.nextLineSpacing = at(21);
    const bool layout = gathered.option("layout");
    gathered.nextLM = layout ? at(22, 4) : QStringLiteral("0.00");
    gathered.nextRM = layout ? at(26, 4) : QStringLiteral("0.00");
}

} // namespace

void GatheredText::resetBreakProps()
{
    nextElement = QStringLiteral("0");
    nextAlignment = QStringLiteral("0");
    nextLineSpacing = QStringLiteral("0");
    nextSpaceBefore = QStringLiteral("0");
    nextLM = QStringLiteral("0.00");
    nextRM = QStringLiteral("0.00");
}

void GatheredText::setBreakProps(int first, int column, int last)
{
    stepFound = 0;
    const Listbox& steps = OutputHost::outlineList();
    const int found = firstTextRow(steps, first, column, last);
    if (found >= 0) {
        takeStoredFormat(*this, steps.Cell(found, column + 1), first);
        stepFound = found;
    }
    if (!nextAlignment.isEmpty())
        return;
    if (isScript())
        takeSceneHeadingFormat(*this);
    else
        resetBreakProps();
}
