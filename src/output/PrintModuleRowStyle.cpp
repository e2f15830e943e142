/*
 * Forwards style resets and style parsing to run.gathered, where the work is done; the functions
 * here add only the name under which withTrail runs each call.
 */
#include "output/PrintModule.h"

#include "platform/FailureTrail.h"

namespace PrintModule {

void resetStyle(PrintRun& run, const Listbox& list, int row, int column, bool own)
{
    withTrail("Print Outline: Failed - PrintModule.resetStyle",
              [&] { run.gathered.resetStyle(list, row, column, own); });
}

QString parseStyle(PrintRun& run, const QString& style, bool forceBold, bool forceUnderline, bool forceColor)
{
    return withTrail("PrintModule.parseStyle",
                     [&] { return run.gathered.parseStyle(style, forceBold, forceUnderline, forceColor); });
}

} // namespace PrintModule
