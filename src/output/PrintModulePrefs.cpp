/*
 * Stores the options of a print run: one digit string per kind of action, joined from the keys in
 * their listed order, and a chosen color as a preference of its own.
 */
#include "output/PrintModule.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "output/OptionFlags.h"
#include "platform/FailureTrail.h"

#include <QColor>

namespace PrintModule {

QString getPrintValue(const PrintRun& run, const QString& key)
{
    return withTrail("PrintModule.getPrintValue",
                     [&] { return OptionFlags::digit(run.gathered.options, key); });
}

void savePrefs(const PrintRun& run)
{
    withTrail("PrintModule.savePrefs", [&] {
        const QString preference = OptionFlags::printPreference(run.gathered.action);
        QString digits;
        // The string carries no key names, so a digit is known only by its place; reordering the
        // keys changes what strings already stored mean.
        for (const QString& key : OptionFlags::keysOf(preference))
            digits += getPrintValue(run, key);
        PrefContainer& prefs = App::instance().prefs();
        prefs.PutString(preference, digits);
        if (run.gathered.options.HasKey(QStringLiteral("color")))
            prefs.PutColor(QStringLiteral("PrintColor"),
                           run.gathered.options.Value(QStringLiteral("color")).value<QColor>());
    });
}

} // namespace PrintModule
