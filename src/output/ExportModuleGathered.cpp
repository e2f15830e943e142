#include "output/ExportModule.h"

#include "platform/FailureTrail.h"

namespace ExportModule {

void setProps(const QString& text, const QString& style)
{
    withTrail("ExportModule.setProps", [&] { gathered.setProps(text, style); });
}

void chopPropsBreak()
{
    withTrail("ExportModule.chopPropsBreak", [] {
        gathered.chopPropsBreak();
        propsCount = gathered.upperBound();
    });
}

void addStepEnd(int pos)
{
    withTrail("ExportModule.addStepEnd", [&] { gathered.addStepEnd(pos); });
}

void resetBreakProps()
{
    gathered.resetBreakProps();
}

void setBreakProps(int first, int column, int last)
{
    withTrail("ExportModule.setBreakProps", [&] { gathered.setBreakProps(first, column, last); });
}

void resetStyle(const Listbox& list, int row, int column, bool own)
{
    withTrail("Export Outline: Failed - ExportModule.resetStyle",
              [&] { gathered.resetStyle(list, row, column, own); });
}

QString parseStyle(const QString& style, bool forceBold, bool forceUnderline, bool forceColor)
{
    return withTrail("ExportModule.parseStyle",
                     [&] { return gathered.parseStyle(style, forceBold, forceUnderline, forceColor); });
}

} // namespace ExportModule
