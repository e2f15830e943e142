/*
 * Finds a report kind in a small table and reads its four header and footer preferences, or
 * returns an empty result with column 0.
 */
#include "output/ReportHeaderFooter.h"

#include "app/App.h"
#include "app/PrefContainer.h"

ReportHeaderFooter ReportHeaderFooter::of(const QString& kind)
{
    struct Kind
    {
        const char* name;
        int column;
    };
    static constexpr Kind kinds[] = {{"Outline", 3}, {"Script", 6}, {"Notes", 8}};
    for (const Kind& known : kinds) {
        // Keys use the table's spelling, not the caller's, so "outline" still reads
        // "OutlineHeader" and "OutlineHProps".
        const QString name = QLatin1String(known.name);
        if (kind.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const PrefContainer& prefs = App::instance().prefs();
        return {known.column, prefs.GetString(name + QStringLiteral("Header")),
                prefs.GetString(name + QStringLiteral("HProps")),
                prefs.GetString(name + QStringLiteral("Footer")),
                prefs.GetString(name + QStringLiteral("FProps"))};
    }
    return {};
}
