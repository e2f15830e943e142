/*
 * Exports the script as a scheduling file: the outline data is gathered, wrapped into pages, laid
 * out by ScheduleBuilder and committed. buildSchedule depends on the order of its steps, as the
 * layout takes the converted text together with the page and line figures from wrapping.
 */
#include "output/ExportModule.h"

#include "app/UtilityModule.h"
#include "output/ExportRun.h"
#include "output/OutputHost.h"
#include "output/ScheduleBuilder.h"
#include "platform/FailureTrail.h"

namespace ExportModule {

QByteArray getScheduleHeader()
{
    return withTrail("ExportModule.getScheduleHeader", [] { return ScheduleBuilder::header(); });
}

bool buildSchedule(ExportJob& run)
{
    return withTrail("ExportModule.buildSchedule", [&] {
        createFontArrays(run, run.exportFont, run.exportSize);
        chopPropsBreak(run);
        run.gathered.text = UtilityModule::convertText(run.gathered.text);
        pageWrap(run);
        // Wrapping that yields no line ends the export before anything is built or committed.
        if (run.lines < 1)
            return false;
        // Whole-number division drops the remainder: a page height of 792 with 54 taken at top and
        // bottom leaves 684, and 684 / 8 gives 85.
        const int textArea = run.pageHeight - (getHeaderOffset(run) + run.TopMargin) -
                             (getFooterOffset(run) + run.BottomMargin);
        const ScheduleBuilder::Layout layout{run.gathered.text, run.gathered.props, run.gathered.propsCount,
                                             run.PageAtLine,    run.lineHeight,     textArea / 8};
        const QByteArray file = ScheduleBuilder(layout).build();
        OutputHost::fillProgress();
        return ExportRun::commit(run, file);
    });
}

void exportScriptSEX(ExportJob& run)
{
    ExportRun::write(
        run, "Export Failed: ExportModule.exportScriptSEX", QStringLiteral("ExportOutline"),
        QStringLiteral(".sex"), [&] { buildOutlineData(run, 6, 2); },
        [&] {
            // False means either no lines or a failed commit; both are reported with the same
            // call.
            if (!buildSchedule(run))
                ExportRun::showBuildFailure(run, QStringLiteral("Scheduling File"));
        });
}

} // namespace ExportModule
