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
        createFontArrays(exportFont, exportSize);
        chopPropsBreak();
        gathered.text = UtilityModule::convertText(gathered.text);
        pageWrap();
        if (lines < 1)
            return false;
        const int textArea =
            pageHeight - (getHeaderOffset() + TopMargin) - (getFooterOffset() + BottomMargin);
        const ScheduleBuilder::Layout layout{gathered.text, gathered.props, propsCount,
                                             PageAtLine,    lineHeight,     textArea / 8};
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
            const bool written = !gathered.text.isEmpty() && buildSchedule(run);
            if (!written && ExportFile.Exists() && !gathered.text.isEmpty())
                ExportRun::showFailure(
                    run, QStringLiteral("Error: Scheduling File could not be created."),
                    QStringLiteral("If the document is already open please close it and try again."));
            else if (!written)
                ExportRun::showFailure(run, QStringLiteral("Export Failed."),
                                       QStringLiteral("Scheduling File could not be created."));
        });
}

} // namespace ExportModule
