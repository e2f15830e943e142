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

void buildTaskData(int shares)
{
    withTrail("PrintModule.buildTaskData", [&] { TaskReport::build(ReportJob::print(), shares); });
}

void buildProfileData()
{
    withTrail("PrintModule.buildProfileData", [&] { ProfileReport::build(ReportJob::print()); });
}

void buildArcData()
{
    withTrail("PrintModule.buildArcData", [&] { ArcReport::build(ReportJob::print()); });
}

} // namespace PrintModule
