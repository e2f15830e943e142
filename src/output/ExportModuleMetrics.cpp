#include "output/ExportModule.h"

#include "output/OutputMetrics.h"
#include "platform/FailureTrail.h"

namespace ExportModule {

int getLastBreak(int position)
{
    return withTrail("ExportModule.getLastBreak", [&] { return OutputMetrics::lastBreak(gathered, position); });
}

int getSceneNumber(int position)
{
    return withTrail("ExportModule.getSceneNumber",
                     [&] { return OutputMetrics::sceneNumber(sceneNumbers, position); });
}

int getLM(int position, bool script)
{
    return withTrail("ExportModule.getLM", [&] {
        return OutputMetrics::margin(gathered, position, OutputMetrics::Side::Left, script, leftMargin);
    });
}

int getRM(int position, bool script)
{
    return withTrail("ExportModule.getRM", [&] {
        return OutputMetrics::margin(gathered, position, OutputMetrics::Side::Right, script, rightMargin);
    });
}

} // namespace ExportModule
