/*
 * Puts the gathered text's operations and the task, profile and arc reports behind one set of
 * functions that take the run. Nearly all of them forward to run.gathered or to a report builder
 * inside a named failure trail. The builders get the run through ReportJob::exportJob, and two of
 * them report back through exportHeadingsOnly.
 */
#include "output/ExportModule.h"

#include "output/ArcReport.h"
#include "output/ProfileReport.h"
#include "output/ReportJob.h"
#include "output/TaskReport.h"
#include "platform/FailureTrail.h"

namespace ExportModule {

void setProps(ExportJob& run, const QString& text, const QString& style)
{
    withTrail("ExportModule.setProps", [&] { run.gathered.setProps(text, style); });
}

void chopPropsBreak(ExportJob& run)
{
    withTrail("ExportModule.chopPropsBreak", [&] {
        run.gathered.chopPropsBreak();
        // Read after the trim on purpose: taken earlier, the count would still include the break
        // that was just removed.
        run.gathered.propsCount = run.gathered.upperBound();
    });
}

void addStepEnd(ExportJob& run, int pos)
{
    withTrail("ExportModule.addStepEnd", [&] { run.gathered.addStepEnd(pos); });
}

void resetBreakProps(ExportJob& run)
{
    run.gathered.resetBreakProps();
}

void setBreakProps(ExportJob& run, int first, int column, int last)
{
    withTrail("ExportModule.setBreakProps", [&] { run.gathered.setBreakProps(first, column, last); });
}

void resetStyle(ExportJob& run, const Listbox& list, int row, int column, bool own)
{
    withTrail("Export Outline: Failed - ExportModule.resetStyle",
              [&] { run.gathered.resetStyle(list, row, column, own); });
}

QString parseStyle(ExportJob& run, const QString& style, bool forceBold, bool forceUnderline, bool forceColor)
{
    return withTrail("ExportModule.parseStyle",
                     [&] { return run.gathered.parseStyle(style, forceBold, forceUnderline, forceColor); });
}

QString padRight(const GatheredText& gathered, const QString& text, int width, const QString& fill)
{
    if (gathered.option("rtf") || gathered.option("pdf"))
        return text + QChar(9);
    // An empty fill has to leave here, since the loop below would never reach the width with it.
    if (text.size() >= width || fill.isEmpty())
        return text;
    QString padded = text;
    while (padded.size() < width)
        padded += fill;
    // A fill of several characters can overshoot: "ab" padded to 5 with "-+" grows to "ab-+-+" and
    // is cut to "ab-+-".
    padded.truncate(width);
    return padded;
}

void buildTaskData(ExportJob& run, int shares)
{
    // The builder's result is negated, so False from it marks the run as headings only. The
    // profile report leaves that flag untouched.
    withTrail("ExportModule.buildTaskData",
              [&] { run.exportHeadingsOnly = !TaskReport::build(ReportJob::exportJob(run), shares); });
}

void buildProfileData(ExportJob& run)
{
    withTrail("ExportModule.buildProfileData", [&] { ProfileReport::build(ReportJob::exportJob(run)); });
}

void buildArcData(ExportJob& run)
{
    withTrail("ExportModule.buildArcData",
              [&] { run.exportHeadingsOnly = !ArcReport::build(ReportJob::exportJob(run)); });
}

} // namespace ExportModule
