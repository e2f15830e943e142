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
    if (!ExportRun::commit(run, ExportRun::plainText(run, text, bom)))
        errorMessage(run);
}

// The gathered report, one line a paragraph, after the header or title line (with its empty line).
QString reportText(const QString& firstLine, Progress progress)
{
    QString text = firstLine.isEmpty() ? QString() : firstLine + QStringLiteral("\n\n");
    if (gathered.text.isEmpty())
        return text;
    gathered.text = UtilityModule::convertText(gathered.text);
    plainWrap();
    text += PlainTextReport::reportLines(false, false, progress);
    return text;
}

// The profile and arc reports, whose gatherers alone move the progress.
void exportReportTXT(ExportJob& run, const char* trail, void (*gather)(const ExportJob&), const char* kind)
{
    ExportRun::write(run, trail, QLatin1String(kind), QStringLiteral(".txt"), [&] {
        gather(run);
        const bool bom = run.unicodeEncoding && !gathered.text.isEmpty();
        commitPlainText(run, reportText({}, Progress::none), bom);
    });
}

} // namespace

void exportOutlineTXT(ExportJob& run)
{
    ExportRun::write(
        run, "Export Failed: ExportModule.exportOutlineTXT", QStringLiteral("ExportOutline"),
        QStringLiteral(".txt"), [&] {
            const PrefContainer& prefs = App::instance().prefs();
            const bool layout = gathered.option("layout");
            if (layout)
                createFontArrays(QStringLiteral("Courier"), 12);
            const QString stored = prefs.GetString(exportAction + QStringLiteral("Header"));
            const QString header =
                gathered.option("header") ? PlainTextReport::headerLine(stored, layout) : QString();
            buildOutlineData(run, ExportRun::outlineColumn(), 2);
            const bool bom = run.unicodeEncoding && (!gathered.text.isEmpty() || !header.isEmpty());
            QString text = header.isEmpty() ? QString() : header + QStringLiteral("\n\n");
            chopPropsBreak();
            if (!gathered.text.isEmpty()) {
                gathered.text = UtilityModule::convertText(gathered.text);
                layout ? pageWrap() : plainWrap();
                const bool capitals = gathered.isScript() && prefs.GetBoolean(QStringLiteral("ScriptMode"));
                text += PlainTextReport::reportLines(layout, capitals, Progress::perLine);
                if (lines >= 1)
                    OutputHost::fillProgress();
            }
            commitPlainText(run, text, bom);
        });
}

void exportTasksTXT(ExportJob& run)
{
    ExportRun::write(run, "Export Failed: ExportModule.exportTasksTXT", QStringLiteral("ExportTasks"),
                     QStringLiteral(".txt"), [&] {
                         const QString title =
                             gathered.option("header") ? ExportRun::tasksTitle() : QString();
                         buildTaskData(run, 2);
                         const bool bom =
                             run.unicodeEncoding && (!gathered.text.isEmpty() || !title.isEmpty());
                         const bool lined = !gathered.text.isEmpty();
                         const QString text = reportText(title, Progress::perLine);
                         if (lined && lines >= 1)
                             OutputHost::fillProgress();
                         commitPlainText(run, text, bom);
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
