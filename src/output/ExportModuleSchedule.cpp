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
        if (run.lines < 1)
            return false;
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
        QStringLiteral(".sex"), [&] {
            buildOutlineData(run, 6, 2);
            const bool written = !run.gathered.text.isEmpty() && buildSchedule(run);
            if (!written && run.ExportFile.Exists() && !run.gathered.text.isEmpty())
                ExportRun::showFailure(
                    run, QStringLiteral("Error: Scheduling File could not be created."),
                    QStringLiteral("If the document is already open please close it and try again."));
            else if (!written)
                ExportRun::showFailure(run, QStringLiteral("Export Failed."),
                                       QStringLiteral("Scheduling File could not be created."));
        });
}

} // namespace ExportModule
