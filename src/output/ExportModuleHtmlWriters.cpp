/*
 * Exports the outline, task, profile and arc reports as HTML pages. Each export hands
 * ExportRun::write one step that gathers the report and one that writes it; the writing step
 * converts the text, wraps it into lines and passes it to writePages. That last call builds the
 * pages and records in the run whether they were committed.
 */
#include "output/ExportModule.h"

#include "app/MethodsState.h"
#include "app/UtilityModule.h"
#include "output/ExportRun.h"
#include "output/HTMLModule.h"
#include "output/HtmlPageFiles.h"

// The run has refused a report that holds nothing; one line is a page of its own, since the page's
// heading is its title rather than a line of the report. The pages are committed as a set or not at all.
void ExportRun::writePages(ExportJob& run, const QString& title)
{
    HTMLRun pages{run};
    // The split choice has to be set before buildHTML, which makes the pages that are written
    // below.
    pages.splitHTML = run.splitHTML;
    HTMLModule::buildHTML(pages, title);
    // exportCommitted is set only after the whole set is written; on failure the reason goes into
    // exportWriteFailure before errorMessage runs.
    if (HtmlPageFiles::write(run.ExportFile.AbsolutePath(), pages.htmlPages, &run.exportWriteFailure))
        run.exportCommitted = true;
    else
        ExportModule::errorMessage(run);
}

namespace ExportModule {

namespace {

void exportReportHTML(ExportJob& run, const char* trail, void (*gather)(ExportJob&), const QString& title,
                      const char* kind)
{
    ExportRun::write(
        run, trail, QLatin1String(kind), QStringLiteral(".html"), [&] { gather(run); },
        [&] {
            // Conversion comes before wrapping, so the lines are laid out over the text that is
            // really written.
            run.gathered.text = UtilityModule::convertText(run.gathered.text);
            plainWrap(run);
            ExportRun::writePages(run, title);
        });
}

} // namespace

void exportOutlineHTML(ExportJob& run)
{
    ExportRun::write(
        run, "Export Failed: ExportModule.exportOutlineHTML", QStringLiteral("ExportOutline"),
        QStringLiteral(".html"), [&] { buildOutlineData(run, ExportRun::outlineColumn(run), 2); },
        [&] {
            // Built inside the writing step, after gathering, in the form "Project Script by
            // Author © date".
            const QString title = ExportRun::projectTitle() + u' ' + run.gathered.action +
                                  QStringLiteral(" by ") + ExportRun::projectAuthor() +
                                  QStringLiteral(" \u00A9 ") + Methods::CurrentDate;
            run.gathered.text = UtilityModule::convertText(run.gathered.text);
            if (run.gathered.isScript()) {
                // A script is laid out by character widths, so they are measured in the export
                // font before pageWrap; other reports get one line per paragraph and need no
                // measuring.
                createFontArrays(run, run.exportFont, run.exportSize);
                pageWrap(run);
            } else {
                plainWrap(run);
            }
            ExportRun::writePages(run, title);
        });
}

void exportTasksHTML(ExportJob& run)
{
    // gather is a plain function pointer, so this lambda must stay without captures; it fixes the
    // share count at 1.
    exportReportHTML(
        run, "Export Failed: ExportModule.exportTasksHTML", [](ExportJob& job) { buildTaskData(job, 1); },
        ExportRun::tasksTitle(), "ExportTasks");
}

void exportProfileHTML(ExportJob& run)
{
    exportReportHTML(run, "Export Failed: ExportModule.exportProfileHTML", buildProfileData, {},
                     "ExportProfile");
}

void exportArcHTML(ExportJob& run)
{
    exportReportHTML(run, "Export Failed: ExportModule.exportArcHTML", buildArcData, {}, "ExportArc");
}

} // namespace ExportModule
