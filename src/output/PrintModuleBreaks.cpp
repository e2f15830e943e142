#include "output/PrintModule.h"

#include "platform/FailureTrail.h"

namespace PrintModule {

void resetBreakProps()
{
    gathered.resetBreakProps();
}

void setBreakProps(int first, int column, int last)
{
    withTrail("PrintModule.setBreakProps", [&] { gathered.setBreakProps(first, column, last); });
}

} // namespace PrintModule
