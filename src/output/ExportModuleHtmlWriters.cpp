#include "output/ExportModule.h"

#include "app/MethodsState.h"
#include "app/UtilityModule.h"
#include "output/ExportRun.h"
#include "output/HTMLModule.h"
#include "output/HtmlPageFiles.h"

// A report of one line or none (a heading at most) makes no page, and the writer is told that no file
// came of it; the pages are committed as a set or not at all.
void ExportRun::writePages(const QString& title)
{
    if (ExportModule::gathered.text.isEmpty() || ExportModule::lines <= 1) {
        showFailure(QStringLiteral("Export Failed."),
                    QStringLiteral("There is nothing to export for the chosen characters and steps."));
        return;
    }
    HTMLRun run;
    HTMLModule::buildHTML(run, title);
    if (HtmlPageFiles::write(ExportModule::ExportFile.AbsolutePath(), run.htmlPages,
                             &ExportModule::exportWriteFailure))
        ExportModule::exportCommitted = true;
    else
        ExportModule::errorMessage();
}

namespace ExportModule {

namespace {

QString orDefault(const QString& value, const char* fallback)
{
    return value.trimmed().isEmpty() ? QLatin1String(fallback) : value;
}

void exportReportHTML(const char* trail, const std::function<void()>& gather, const QString& title,
                      const char* kind)
{
    ExportRun::write(trail, QLatin1String(kind), QStringLiteral(".html"), [&] {
        gather();
        gathered.text = UtilityModule::convertText(gathered.text);
        plainWrap();
        ExportRun::writePages(title);
    });
}

} // namespace

void exportOutlineHTML()
{
    ExportRun::write("Export Failed: ExportModule.exportOutlineHTML", QStringLiteral("ExportOutline"),
                     QStringLiteral(".html"), [] {
                         const QString title = orDefault(Methods::ProjectTitle, "Untitled Project") + u' ' +
                                               exportAction + QStringLiteral(" by ") +
                                               orDefault(Methods::Author, "Project Author") +
                                               QStringLiteral(" \u00A9 ") + Methods::CurrentDate;
                         buildOutlineData(ExportRun::outlineColumn(), 2);
                         gathered.text = UtilityModule::convertText(gathered.text);
                         if (gathered.isScript()) {
                             createFontArrays(exportFont, exportSize);
                             pageWrap();
                         } else {
                             plainWrap();
                         }
                         ExportRun::writePages(title);
                     });
}

void exportTasksHTML()
{
    exportReportHTML(
        "Export Failed: ExportModule.exportTasksHTML", [] { buildTaskData(1); }, ExportRun::tasksTitle(),
        "ExportTasks");
}

void exportProfileHTML()
{
    exportReportHTML("Export Failed: ExportModule.exportProfileHTML", buildProfileData, {}, "ExportProfile");
}

void exportArcHTML()
{
    exportReportHTML("Export Failed: ExportModule.exportArcHTML", buildArcData, {}, "ExportArc");
}

} // namespace ExportModule
