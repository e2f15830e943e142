#include "output/PrintModule.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "output/OptionFlags.h"
#include "platform/FailureTrail.h"

#include <QColor>

namespace PrintModule {

QString getPrintValue(const QString& key)
{
    return withTrail("PrintModule.getPrintValue", [&] { return OptionFlags::digit(gathered.options, key); });
}

void savePrefs()
{
    withTrail("PrintModule.savePrefs", [] {
        const QString preference = OptionFlags::printPreference(gathered.action);
        QString digits;
        for (const QString& key : OptionFlags::keysOf(preference))
            digits += getPrintValue(key);
        PrefContainer& prefs = App::instance().prefs();
        prefs.PutString(preference, digits);
        if (gathered.options.HasKey(QStringLiteral("color")))
            prefs.PutColor(QStringLiteral("PrintColor"),
                           gathered.options.Value(QStringLiteral("color")).value<QColor>());
    });
}

} // namespace PrintModule
