/*
 * Answers layout questions about the gathered text: breaks, scene numbers, margins, line height
 * and how far the header and footer bands reach. Most answers come from OutputMetrics or
 * SceneIndex, fed with the run's own margins, line height and scene list. The two band offsets
 * share exportReach, which picks its measures by the kind of run.
 */
#include "output/ExportModule.h"

#include "editor/CanvasField.h"
#include "editor/SceneIndex.h"
#include "output/OutputHost.h"
#include "output/OutputMetrics.h"
#include "platform/FailureTrail.h"

namespace ExportModule {

int getLastBreak(const ExportJob& run, int position)
{
    return withTrail("ExportModule.getLastBreak",
                     [&] { return OutputMetrics::lastBreak(run.gathered, position); });
}

int getSceneNumber(const ExportJob& run, int position)
{
    return withTrail("ExportModule.getSceneNumber",
                     [&] { return SceneIndex::numberOf(run.sceneNumbers, position); });
}

int getLM(const ExportJob& run, int position, bool script)
{
    return withTrail("ExportModule.getLM", [&] {
        // The run's own margin goes along as the last argument, left here and right in getRM, so
        // the side and the margin must be changed together.
        return OutputMetrics::margin(run.gathered, position, OutputMetrics::Side::Left, script,
                                     run.leftMargin);
    });
}

int getRM(const ExportJob& run, int position, bool script)
{
    return withTrail("ExportModule.getRM", [&] {
        return OutputMetrics::margin(run.gathered, position, OutputMetrics::Side::Right, script,
                                     run.rightMargin);
    });
}

int getlsValue(const ExportJob& run, int position)
{
    return withTrail("ExportModule.getlsValue", [&] {
        return OutputMetrics::leading(run.gathered.props, run.gathered.upperBound(), position,
                                      run.lineHeight);
    });
}

namespace {

// A scheduling run takes the script's bands and continuation marks; paged text has three body lines and
// one header or footer line in its band.
int exportReach(const ExportJob& run, bool header)
{
    if (run.gathered.option("sex")) {
        const CanvasField& field = OutputHost::scriptField();
        // The numbers and switches come in header and footer pairs, and each pair must follow the
        // same header flag.
        OutputMetrics::Band band{{},
                                 header ? 25 : 20,
                                 header ? 45 : 50,
                                 true,
                                 header ? field.pageSettings().showSTop : field.pageSettings().showSBottom,
                                 header ? run.TopMargin : run.BottomMargin};
        // The height is measured only when the script shows this band: a text height of 15 gives 2
        // * 15 + 20 = 50.
        if (header ? field.pageSettings().ShowHeader : field.pageSettings().ShowFooter)
            band.height = 2 * OutputMetrics::textHeight(run.exportFont, header ? run.hSize : run.fSize) + 20;
        return OutputMetrics::reach(band);
    }
    // An unticked part takes no room, so its offset is 0 whatever the margin is.
    if (!run.gathered.option(header ? "header" : "footer"))
        return 0;
    // Body lines use the export size and the header or footer line its own size: heights of 14 and
    // 12 give 3 * 14 + 12 = 54.
    const int h = 3 * OutputMetrics::textHeight(run.exportFont, run.exportSize) +
                  OutputMetrics::textHeight(run.exportFont, header ? run.hSize : run.fSize);
    // Paged text has no continuation marks, hence the zeros and the two false switches.
    return OutputMetrics::reach({h, 0, 0, false, false, header ? run.TopMargin : run.BottomMargin});
}

} // namespace

int getHeaderOffset(const ExportJob& run)
{
    return withTrail("ExportModule.getHeaderOffset", [&] { return exportReach(run, true); });
}

int getFooterOffset(const ExportJob& run)
{
    return withTrail("ExportModule.getFooterOffset", [&] { return exportReach(run, false); });
}

} // namespace ExportModule
