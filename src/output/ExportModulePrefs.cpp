/*
 * Turns the run's options into stored preferences, so that a later export can start from them.
 * checkExportFile calls savePrefs only after this run's file has been committed and found to
 * exist.
 */
#include "output/ExportModule.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "output/OptionFlags.h"
#include "platform/FailureTrail.h"

#include <QColor>

namespace ExportModule {

QString getExportValue(const ExportJob& run, const QString& key)
{
    return withTrail("ExportModule.getExportValue",
                     [&] { return OptionFlags::digit(run.gathered.options, key); });
}

void savePrefs(const ExportJob& run, const QString& action)
{
    withTrail("ExportModule.savePrefs", [&] {
        QString digits;
        // The values are joined without a separator in the order keysOf lists the keys, so that
        // order is part of the stored format.
        for (const QString& key : OptionFlags::keysOf(action))
            digits += getExportValue(run, key);
        PrefContainer& prefs = App::instance().prefs();
        prefs.PutString(action, digits);
        // The split choice the pages were written with, offered again next time.
        if (run.gathered.options.HasKey(QStringLiteral("html")))
            prefs.PutBoolean(QStringLiteral("splitHTML"), run.splitHTML);
        // A run without a colour option leaves the stored colour untouched.
        if (run.gathered.options.HasKey(QStringLiteral("color")))
            prefs.PutColor(QStringLiteral("ExportColor"),
                           run.gathered.options.Value(QStringLiteral("color")).value<QColor>());
    });
}

} // namespace ExportModule
