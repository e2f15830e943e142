/*
 * Passes paragraph-break resets and look-aheads on to the run's gathered text, the look-ahead
 * under a named failure trail.
 */
#include "output/PrintModule.h"

#include "platform/FailureTrail.h"

namespace PrintModule {

void resetBreakProps(PrintRun& run)
{
    run.gathered.resetBreakProps();
}

void setBreakProps(PrintRun& run, int first, int column, int last)
{
    withTrail("PrintModule.setBreakProps", [&] { run.gathered.setBreakProps(first, column, last); });
}

} // namespace PrintModule
