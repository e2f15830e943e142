#include "output/ExportModule.h"

#include "platform/FailureTrail.h"

namespace ExportModule {

void setProps(const QString& text, const QString& style)
{
    withTrail("ExportModule.setProps", [&] { gathered.setProps(text, style); });
}

} // namespace ExportModule
