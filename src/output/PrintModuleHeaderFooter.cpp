#include "output/PrintModule.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "platform/FailureTrail.h"

namespace PrintModule {

int buildHFData()
{
    return withTrail("PrintModule.buildHFData", [] {
        struct Kind
        {
            const char* action;
            int column;
        };
        static constexpr Kind kinds[] = {{"Outline", 3}, {"Script", 6}, {"Notes", 8}};
        int column = 0;
        QString header, headerStyle, footer, footerStyle;
        for (const Kind& kind : kinds) {
            if (printAction != QLatin1String(kind.action))
                continue;
            const PrefContainer& prefs = App::instance().prefs();
            const QString name = QLatin1String(kind.action);
            header = prefs.GetString(name + QStringLiteral("Header"));
            headerStyle = prefs.GetString(name + QStringLiteral("HProps"));
            footer = prefs.GetString(name + QStringLiteral("Footer"));
            footerStyle = prefs.GetString(name + QStringLiteral("FProps"));
            column = kind.column;
            break;
        }
        if (gathered.option("header")) {
            gathered.headerText = header;
            gathered.headerStyle = headerStyle;
        }
        if (gathered.option("footer")) {
            gathered.footerText = footer;
            gathered.footerStyle = footerStyle;
        }
        return column;
    });
}

} // namespace PrintModule
