/*
 * Writes the outline, task, profile and arc exports as PDF and the script as a Final Draft file.
 * Each entry point hands ExportRun::write one step that gathers content into the run and one that
 * turns it into a file. The PDF exports share writePDF, which leaves its outcome in
 * exportCommitted, the flag checkExportFile reads before it reports success.
 */
#include "output/ExportModule.h"

#include "app/UtilityModule.h"
#include "output/ExportRun.h"
#include "output/FinalDraftModule.h"
#include "output/PDFModule.h"

namespace {

// gather is a plain function pointer, so a lambda passed for it can capture nothing and has to
// work on the job it is handed.
void exportPDF(ExportJob& run, const char* trail, void (*gather)(ExportJob&), const char* kind)
{
    ExportRun::write(
        run, trail, QLatin1String(kind), QStringLiteral(".pdf"), [&] { gather(run); },
        [&] { ExportRun::writePDF(run); });
}

} // namespace

// The PDF of the gathered report, or the reason it could not be built.
void ExportRun::writePDF(ExportJob& run)
{
    run.gathered.text = UtilityModule::convertText(run.gathered.text);
    PdfJob pdf{run};
    run.exportCommitted = PDFModule::buildPDF(pdf);
    if (run.exportCommitted)
        return;
    // Copied before the message is shown, because showBuildFailure receives the run and not pdf,
    // which ends with this function.
    run.exportWriteFailure = pdf.writeFailure;
    showBuildFailure(run, QStringLiteral("PDF"));
}

namespace ExportModule {

void exportOutlinePDF(ExportJob& run)
{
    exportPDF(
        run, "Export Failed: ExportModule.exportOutlinePDF",
        [](ExportJob& job) { buildPagedOutlineData(job, 2); }, "ExportOutline");
}

// The tasks' PDF always carries its title as header; the PDF shows it only with "header".
void exportTasksPDF(ExportJob& run)
{
    exportPDF(
        run, "Export Failed: ExportModule.exportTasksPDF",
        [](ExportJob& job) {
            job.gathered.headerText = ExportRun::tasksTitle();
            job.gathered.headerStyle = QStringLiteral("1|10100000000000110000.000.00\u00AC");
            buildTaskData(job, 1);
        },
        "ExportTasks");
}

void exportProfilePDF(ExportJob& run)
{
    exportPDF(run, "Export Failed: ExportModule.exportProfilePDF", buildProfileData, "ExportProfile");
}

void exportArcPDF(ExportJob& run)
{
    exportPDF(run, "Export Failed: ExportModule.exportArcPDF", buildArcData, "ExportArc");
}

void exportScriptFDX(ExportJob& run)
{
    ExportRun::write(
        run, "Export Failed: ExportModule.exportScriptFDX", QStringLiteral("ExportOutline"),
        QStringLiteral(".fdx"), [&] { buildPagedOutlineData(run, 2); },
        [&] {
            if (!FinalDraftModule::buildFDX(run))
                ExportRun::showBuildFailure(run, QStringLiteral("Final Draft File"));
        });
}

} // namespace ExportModule
