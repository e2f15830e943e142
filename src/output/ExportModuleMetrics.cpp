#include "output/ExportModule.h"

#include "editor/CanvasField.h"
#include "output/OutputHost.h"
#include "output/OutputMetrics.h"
#include "platform/FailureTrail.h"

namespace ExportModule {

int getLastBreak(int position)
{
    return withTrail("ExportModule.getLastBreak",
                     [&] { return OutputMetrics::lastBreak(gathered, position); });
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

int getlsValue(int position)
{
    return withTrail("ExportModule.getlsValue", [&] {
        return OutputMetrics::leading(gathered.props, gathered.upperBound(), position, lineHeight);
    });
}

namespace {

// A scheduling run takes the script's bands and continuation marks; paged text has three body lines and
// one header or footer line in its band.
int exportReach(bool header)
{
    if (gathered.option("sex")) {
        const CanvasField& field = OutputHost::scriptField();
        OutputMetrics::Band band{{},
                                 header ? 25 : 20,
                                 header ? 45 : 50,
                                 true,
                                 header ? field.pageSettings().showSTop : field.pageSettings().showSBottom,
                                 header ? TopMargin : BottomMargin};
        if (header ? field.pageSettings().ShowHeader : field.pageSettings().ShowFooter)
            band.height = 2 * OutputMetrics::textHeight(exportFont, header ? hSize : fSize) + 20;
        return OutputMetrics::reach(band);
    }
    if (!gathered.option(header ? "header" : "footer"))
        return 0;
    const int h = 3 * OutputMetrics::textHeight(exportFont, exportSize) +
                  OutputMetrics::textHeight(exportFont, header ? hSize : fSize);
    return OutputMetrics::reach({h, 0, 0, false, false, header ? TopMargin : BottomMargin});
}

} // namespace

int getHeaderOffset()
{
    return withTrail("ExportModule.getHeaderOffset", [] { return exportReach(true); });
}

int getFooterOffset()
{
    return withTrail("ExportModule.getFooterOffset", [] { return exportReach(false); });
}

} // namespace ExportModule
