#include "output/ExportModule.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "output/OptionFlags.h"
#include "platform/FailureTrail.h"

#include <QColor>

namespace ExportModule {

QString getExportValue(const QString& key)
{
    return withTrail("ExportModule.getExportValue",
                     [&] { return OptionFlags::digit(exportDictionary, key); });
}

void savePrefs(const QString& action)
{
    withTrail("ExportModule.savePrefs", [&] {
        QString digits;
        for (const QString& key : OptionFlags::keysOf(action))
            digits += getExportValue(key);
        PrefContainer& prefs = App::instance().prefs();
        prefs.PutString(action, digits);
        if (exportDictionary.HasKey(QStringLiteral("color")))
            prefs.PutColor(QStringLiteral("ExportColor"),
                           exportDictionary.Value(QStringLiteral("color")).value<QColor>());
    });
}

} // namespace ExportModule
