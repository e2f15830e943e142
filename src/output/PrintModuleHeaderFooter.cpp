#include "output/PrintModule.h"

#include "output/ReportHeaderFooter.h"
#include "platform/FailureTrail.h"

namespace PrintModule {

int buildHFData()
{
    return withTrail("PrintModule.buildHFData", [] {
        const ReportHeaderFooter stored = ReportHeaderFooter::of(printAction);
        if (gathered.option("header")) {
            gathered.headerText = stored.header;
            gathered.headerStyle = stored.headerStyle;
        }
        if (gathered.option("footer")) {
            gathered.footerText = stored.footer;
            gathered.footerStyle = stored.footerStyle;
        }
        return stored.column;
    });
}

} // namespace PrintModule
