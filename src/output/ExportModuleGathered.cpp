#include "output/ExportModule.h"

#include "output/ArcReport.h"
#include "output/ProfileReport.h"
#include "output/ReportJob.h"
#include "output/TaskReport.h"
#include "platform/FailureTrail.h"

namespace ExportModule {

void setProps(const QString& text, const QString& style)
{
    withTrail("ExportModule.setProps", [&] { gathered.setProps(text, style); });
}

void chopPropsBreak()
{
    withTrail("ExportModule.chopPropsBreak", [] {
        gathered.chopPropsBreak();
        propsCount = gathered.upperBound();
    });
}

void addStepEnd(int pos)
{
    withTrail("ExportModule.addStepEnd", [&] { gathered.addStepEnd(pos); });
}

void resetBreakProps()
{
    gathered.resetBreakProps();
}

void setBreakProps(int first, int column, int last)
{
    withTrail("ExportModule.setBreakProps", [&] { gathered.setBreakProps(first, column, last); });
}

void resetStyle(const Listbox& list, int row, int column, bool own)
{
    withTrail("Export Outline: Failed - ExportModule.resetStyle",
              [&] { gathered.resetStyle(list, row, column, own); });
}

QString parseStyle(const QString& style, bool forceBold, bool forceUnderline, bool forceColor)
{
    return withTrail("ExportModule.parseStyle",
                     [&] { return gathered.parseStyle(style, forceBold, forceUnderline, forceColor); });
}

QString padRight(const QString& text, int width, const QString& fill)
{
    if (gathered.option("rtf") || gathered.option("pdf"))
        return text + QChar(9);
    if (text.size() >= width || fill.isEmpty())
        return text;
    QString padded = text;
    while (padded.size() < width)
        padded += fill;
    padded.truncate(width);
    return padded;
}

void buildTaskData(const ExportJob& run, int shares)
{
    withTrail("ExportModule.buildTaskData", [&] { TaskReport::build(ReportJob::exportJob(run), shares); });
}

void buildProfileData(const ExportJob& run)
{
    withTrail("ExportModule.buildProfileData", [&] { ProfileReport::build(ReportJob::exportJob(run)); });
}

void buildArcData(const ExportJob& run)
{
    withTrail("ExportModule.buildArcData", [&] { ArcReport::build(ReportJob::exportJob(run)); });
}

} // namespace ExportModule
