#include "output/PrintModule.h"

#include "output/ArcReport.h"
#include "output/ProfileReport.h"
#include "output/ReportJob.h"
#include "output/TaskReport.h"
#include "platform/FailureTrail.h"

namespace PrintModule {

void setProps(const QString& text, const QString& style)
{
    withTrail("PrintModule.setProps", [&] { gathered.setProps(text, style); });
}

void chopPropsBreak()
{
    withTrail("PrintModule.chopPropsBreak", [&] { gathered.chopPropsBreak(); });
}

void addStepEnd(int pos)
{
    withTrail("PrintModule.addStepEnd", [&] { gathered.addStepEnd(pos); });
}

void buildTaskData(const PrintRun& run, int shares)
{
    withTrail("PrintModule.buildTaskData", [&] { TaskReport::build(ReportJob::print(run), shares); });
}

void buildProfileData(const PrintRun& run)
{
    withTrail("PrintModule.buildProfileData", [&] { ProfileReport::build(ReportJob::print(run)); });
}

void buildArcData(const PrintRun& run)
{
    withTrail("PrintModule.buildArcData", [&] { ArcReport::build(ReportJob::print(run)); });
}

} // namespace PrintModule
