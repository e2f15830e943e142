/*
 * Writes the outline, task, profile and arc reports as plain text. Each exporter hands
 * ExportRun::write one step that gathers the report into run.gathered and one that writes it out,
 * and the second runs only if the first left something to export. The writing step converts the
 * text, wraps it into run.nLines, joins the lines into one string and commits that. The outline
 * can also be laid out in pages, which needs font widths measured while gathering.
 */
#include "output/ExportModule.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "output/ExportRun.h"
#include "output/OutputHost.h"
#include "output/PlainTextReport.h"

namespace ExportModule {

namespace {

using PlainTextReport::Progress;

// Writes the file whole and tells the user when it cannot be written.
void commitPlainText(ExportJob& run, const QString& text, bool bom)
{
    // A failed write does not end the run: control returns to ExportRun::write, which still
    // finalises the export.
    if (!ExportRun::commit(run, ExportRun::plainText(run, text, bom)))
        errorMessage(run);
}

// The gathered report, one line a paragraph, after the header or title line (with its empty line).
QString reportText(ExportJob& run, const QString& firstLine, Progress progress)
{
    QString text = firstLine.isEmpty() ? QString() : firstLine + QStringLiteral("\n\n");
    // Conversion comes before wrapping because plainWrap stores character positions, which a later
    // change of the text could shift.
    run.gathered.text = UtilityModule::convertText(run.gathered.text);
    plainWrap(run);
    text += PlainTextReport::reportLines(run, false, false, progress);
    return text;
}

// The profile and arc reports, whose gatherers alone move the progress.
void exportReportTXT(ExportJob& run, const char* trail, void (*gather)(ExportJob&), const char* kind)
{
    ExportRun::write(
        run, trail, QLatin1String(kind), QStringLiteral(".txt"), [&] { gather(run); },
        [&] { commitPlainText(run, reportText(run, {}, Progress::none), run.unicodeEncoding); });
}

} // namespace

void exportOutlineTXT(ExportJob& run)
{
    const PrefContainer& prefs = App::instance().prefs();
    const bool layout = run.gathered.option("layout");
    // Shared by both steps: the gathering fills it and the writing reads it, so it must outlive
    // both lambdas.
    QString header;
    ExportRun::write(
        run, "Export Failed: ExportModule.exportOutlineTXT", QStringLiteral("ExportOutline"),
        QStringLiteral(".txt"),
        [&] {
            // pageWrap later needs the widths and the picture made here; plainWrap needs neither.
            if (layout)
                createFontArrays(run, QStringLiteral("Courier"), 12);
            // The key follows the action: "Script" reads "ScriptHeader".
            const QString stored = prefs.GetString(run.gathered.action + QStringLiteral("Header"));
            if (run.gathered.option("header"))
                header = PlainTextReport::headerLine(run, stored, layout);
            buildOutlineData(run, ExportRun::outlineColumn(run), 2);
            chopPropsBreak(run);
        },
        [&] {
            QString text = header.isEmpty() ? QString() : header + QStringLiteral("\n\n");
            run.gathered.text = UtilityModule::convertText(run.gathered.text);
            layout ? pageWrap(run) : plainWrap(run);
            const bool capitals = run.gathered.isScript() && prefs.GetBoolean(QStringLiteral("ScriptMode"));
            text += PlainTextReport::reportLines(run, layout, capitals, Progress::perLine);
            // pageWrap leaves run.lines at 0 for an empty text, and the bar is then not filled
            // here.
            if (run.lines >= 1)
                OutputHost::fillProgress();
            commitPlainText(run, text, run.unicodeEncoding);
        });
}

void exportTasksTXT(ExportJob& run)
{
    ExportRun::write(
        run, "Export Failed: ExportModule.exportTasksTXT", QStringLiteral("ExportTasks"),
        QStringLiteral(".txt"), [&] { buildTaskData(run, 2); },
        [&] {
            const QString title = run.gathered.option("header") ? ExportRun::tasksTitle() : QString();
            const QString text = reportText(run, title, Progress::perLine);
            if (run.lines >= 1)
                OutputHost::fillProgress();
            commitPlainText(run, text, run.unicodeEncoding);
        });
}

void exportProfileTXT(ExportJob& run)
{
    exportReportTXT(run, "Export Failed: ExportModule.exportProfileTXT", buildProfileData, "ExportProfile");
}

void exportArcTXT(ExportJob& run)
{
    exportReportTXT(run, "Export Failed: ExportModule.exportArcTXT", buildArcData, "ExportArc");
}

} // namespace ExportModule
