/*
 * Answers the layout's questions about a run without changing it: the last break before a
 * position, scene numbers, paragraph margins, line spacing, and the room header and footer take.
 * Most of the work is handed to OutputMetrics, with the run's gathered records and settings as
 * input. Paragraph margins are scaled by the zoom here, after OutputMetrics has worked them out
 * from unzoomed values.
 */
#include "output/PrintModule.h"

#include "editor/CanvasField.h"
#include "editor/SceneIndex.h"
#include "output/OutputHost.h"
#include "output/OutputMetrics.h"
#include "platform/FailureTrail.h"
#include "platform/NumberText.h"

namespace PrintModule {

namespace {

// Print margins follow the preview's zoom; the unzoomed margin is already whole, so the fraction is
// dropped twice.
int zoomed(const PrintRun& run, int margin)
{
    return NumberText::toInt32(static_cast<double>(margin) * run.zoomRatio);
}

} // namespace

int getLastBreak(const PrintRun& run, int position)
{
    return withTrail("PrintModule.getLastBreak",
                     [&] { return OutputMetrics::lastBreak(run.gathered, position); });
}

int getSceneNumber(const PrintRun& run, int position)
{
    return withTrail("PrintModule.getSceneNumber",
                     [&] { return SceneIndex::numberOf(run.sceneNumbers, position); });
}

int getLM(const PrintRun& run, int position, bool script)
{
    return withTrail("PrintModule.getLM", [&] {
        // The run's own left margin goes in unzoomed along with the records, so scaling happens
        // once, on the result.
        return zoomed(run, OutputMetrics::margin(run.gathered, position, OutputMetrics::Side::Left, script,
                                                 run.leftMargin));
    });
}

int getRM(const PrintRun& run, int position, bool script)
{
    return withTrail("PrintModule.getRM", [&] {
        return zoomed(run, OutputMetrics::margin(run.gathered, position, OutputMetrics::Side::Right, script,
                                                 run.rightMargin));
    });
}

int getlsValue(const PrintRun& run, int position, bool titlePage)
{
    return withTrail("PrintModule.getlsValue", [&] {
        // The title page keeps its own records and count, so position must count within the list
        // that titlePage selects.
        return titlePage ? OutputMetrics::leading(run.titlePage.TPProps, run.titlePage.TPCount, position,
                                                  run.lineHeight)
                         : OutputMetrics::leading(run.gathered.props, run.gathered.propsCount, position,
                                                  run.lineHeight);
    });
}

// The script's header band and its continuation mark; a "Spotlight" print always has the header band.
int getHeaderOffset(const PrintRun& run)
{
    return withTrail("PrintModule.getHeaderOffset", [&] {
        OutputMetrics::Band band{{},    25,           45, run.gathered.action == QLatin1String("Script"),
                                 false, run.topMargin};
        // Room for two lines of header text plus 20: a text height of 12 gives 2 * 12 + 20 = 44.
        // Without a header the band keeps its initial height.
        if (run.gathered.option("header") || run.gathered.action == QLatin1String("Spotlight"))
            band.height = 2 * OutputMetrics::textHeight(run.printFont, run.hSize) + 20;
        // Script mode is tested first, so the script's page settings are consulted only for a
        // script.
        band.continuation = run.scriptMode && OutputHost::scriptField().pageSettings().showSTop;
        return OutputMetrics::reach(band);
    });
}

int getFooterOffset(const PrintRun& run)
{
    return withTrail("PrintModule.getFooterOffset", [&] {
        OutputMetrics::Band band{
            {}, 20, 50, run.gathered.action == QLatin1String("Script"), false, run.bottomMargin};
        // The footer depends on its option alone; a "Spotlight" job gets no exception here as it
        // does for the header.
        if (run.gathered.option("footer"))
            band.height = 2 * OutputMetrics::textHeight(run.printFont, run.fSize) + 20;
        band.continuation = run.scriptMode && OutputHost::scriptField().pageSettings().showSBottom;
        return OutputMetrics::reach(band);
    });
}

} // namespace PrintModule
