/*
 * Feeds a print run's gathered text, either by small edits or by building a whole task, profile or
 * arc report through a ReportJob made from the run. Each call works under a trail of its own name.
 */
#include "output/PrintModule.h"

#include "output/ArcReport.h"
#include "output/ProfileReport.h"
#include "output/ReportJob.h"
#include "output/TaskReport.h"
#include "platform/FailureTrail.h"

namespace PrintModule {

void setProps(PrintRun& run, const QString& text, const QString& style)
{
    withTrail("PrintModule.setProps", [&] { run.gathered.setProps(text, style); });
}

void chopPropsBreak(PrintRun& run)
{
    withTrail("PrintModule.chopPropsBreak", [&] { run.gathered.chopPropsBreak(); });
}

void addStepEnd(PrintRun& run, int pos)
{
    withTrail("PrintModule.addStepEnd", [&] { run.gathered.addStepEnd(pos); });
}

void buildTaskData(PrintRun& run, int shares)
{
    withTrail("PrintModule.buildTaskData", [&] { TaskReport::build(ReportJob::print(run), shares); });
}

void buildProfileData(PrintRun& run)
{
    withTrail("PrintModule.buildProfileData", [&] { ProfileReport::build(ReportJob::print(run)); });
}

// Takes the run alone, like buildProfileData, so runJob can be handed it directly as the gathering
// step.
void buildArcData(PrintRun& run)
{
    withTrail("PrintModule.buildArcData", [&] { ArcReport::build(ReportJob::print(run)); });
}

} // namespace PrintModule
