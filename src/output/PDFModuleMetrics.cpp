#include "output/PDFModule.h"

#include "output/OutputMetrics.h"
#include "platform/FailureTrail.h"

namespace PDFModule {

int getSceneNumber(int position)
{
    return withTrail("PDFModule.getSceneNumber", [&] { return OutputMetrics::sceneNumber(sceneNumbers, position); });
}

} // namespace PDFModule
