#include "output/PrintModule.h"

#include "platform/FailureTrail.h"

namespace PrintModule {

void resetStyle(const Listbox& list, int row, int column, bool own)
{
    withTrail("Print Outline: Failed - PrintModule.resetStyle",
              [&] { gathered.resetStyle(list, row, column, own); });
}

QString parseStyle(const QString& style, bool forceBold, bool forceUnderline, bool forceColor)
{
    return withTrail("PrintModule.parseStyle",
                     [&] { return gathered.parseStyle(style, forceBold, forceUnderline, forceColor); });
}

} // namespace PrintModule
