#include "output/PrintModule.h"

#include "output/OutputMetrics.h"
#include "platform/FailureTrail.h"
#include "platform/NumberText.h"

namespace PrintModule {

namespace {

// Print margins follow the preview's zoom; the unzoomed margin is already whole, so the fraction is
// dropped twice.
int zoomed(int margin)
{
    return NumberText::toInt32(static_cast<double>(margin) * zoomRatio);
}

} // namespace

int getLastBreak(int position)
{
    return withTrail("PrintModule.getLastBreak", [&] { return OutputMetrics::lastBreak(gathered, position); });
}

int getSceneNumber(int position)
{
    return withTrail("PrintModule.getSceneNumber",
                     [&] { return OutputMetrics::sceneNumber(sceneNumbers, position); });
}

int getLM(int position, bool script)
{
    return withTrail("PrintModule.getLM", [&] {
        return zoomed(OutputMetrics::margin(gathered, position, OutputMetrics::Side::Left, script, leftMargin));
    });
}

int getRM(int position, bool script)
{
    return withTrail("PrintModule.getRM", [&] {
        return zoomed(OutputMetrics::margin(gathered, position, OutputMetrics::Side::Right, script, rightMargin));
    });
}

} // namespace PrintModule
