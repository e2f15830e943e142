/*
 * Writes the outline, task, profile and arc exports as RTF. Every entry point gathers its content
 * through ExportRun::write and ends in writeRTF, which builds the document, encodes it and commits
 * the bytes. The three flags given to writeRTF select header, footer and title page: the outline
 * takes them from its options, while the profile and arc reports use none.
 */
#include "output/ExportModule.h"

#include "app/UtilityModule.h"
#include "output/ExportRun.h"
#include "output/RTFModule.h"
#include "platform/TextEncoding.h"

// The document in the code page it declares, committed whole. buildRTF writes every character outside the
// code page as a Unicode word, so one left over is a fault, never a silent "?".
void ExportRun::writeRTF(ExportJob& run, bool header, bool footer, bool titlePage)
{
    RTFRun rtf(run);
    const QString document = RTFModule::buildRTF(rtf, header, footer, titlePage);
    const TextEncoding encoding = UtilityModule::GetTextEncodingFromCodePage(QString(), 0);
    // Tested before encoding, so a document that does not fit is reported and the function returns
    // with nothing committed.
    if (!encodesWhole(encoding, document)) {
        showFailure(run, QStringLiteral("Export Failed."),
                    QStringLiteral("The document holds characters its code page cannot hold."));
        return;
    }
    run.gathered.text = document;
    // A failed commit gets the general message that the target file could not be created, unlike
    // the encoding failure above, which names its own cause.
    if (!commit(run, encoding.encode(document)))
        ExportModule::errorMessage(run);
}

namespace ExportModule {

namespace {

void exportReportRTF(ExportJob& run, const char* trail, void (*gather)(ExportJob&), const char* kind)
{
    ExportRun::write(
        run, trail, QLatin1String(kind), QStringLiteral(".rtf"), [&] { gather(run); },
        [&] { ExportRun::writeRTF(run, false, false, false); });
}

} // namespace

void exportOutlineRTF(ExportJob& run)
{
    ExportRun::write(
        run, "Export Failed: ExportModule.exportOutlineRTF", QStringLiteral("ExportOutline"),
        QStringLiteral(".rtf"), [&] { buildPagedOutlineData(run, 1); },
        [&] {
            ExportRun::writeRTF(run, run.gathered.option("header"), run.gathered.option("footer"),
                                run.gathered.option("titlepage"));
        });
}

void exportTasksRTF(ExportJob& run)
{
    // Read once and used by both steps, so the header is gathered exactly when writeRTF is told to
    // write one.
    const bool header = run.gathered.option("header");
    ExportRun::write(
        run, "Export Failed: ExportModule.exportTasksRTF", QStringLiteral("ExportTasks"),
        QStringLiteral(".rtf"),
        [&] {
            // Without the header option no header is set on the run, and the tasks are gathered
            // alone.
            if (header)
                setHF(run, ExportRun::tasksTitle(), QStringLiteral("1|10100000000000100000.000.00\u00AC"),
                      QStringLiteral("header"));
            buildTaskData(run, 1);
        },
        [&] { ExportRun::writeRTF(run, header, false, false); });
}

void exportProfileRTF(ExportJob& run)
{
    exportReportRTF(run, "Export Failed: ExportModule.exportProfileRTF", buildProfileData, "ExportProfile");
}

void exportArcRTF(ExportJob& run)
{
    exportReportRTF(run, "Export Failed: ExportModule.exportArcRTF", buildArcData, "ExportArc");
}

} // namespace ExportModule
