#include "output/PrintModule.h"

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

} // namespace PrintModule
