/*
 * Puts a small set of preference defaults, fills the shared font list directly from Qt's font
 * database and hands the finished container to the App. It defines the same member function as
 * AppPreferences.cpp, so one program can link only one of the two.
 */
#include "app/App.h"

#include "app/Methods.h"
#include "app/PrefContainer.h"

#include <QFontDatabase>

// The defaults the shell relies on until the full preference defaults arrive.
void App::MakePreferences()
{
    auto store = std::make_unique<PrefContainer>(QStringLiteral("Prefs"));
    // FontsArray is shared, so it is emptied first; a second call would otherwise list each family
    // twice.
    Methods::FontsArray.clear();
    for (const QString& family : QFontDatabase::families()) {
        // Skips names starting with @ or a digit. The size test guards at(0), which must not be
        // called on an empty name.
        if (!family.startsWith(QLatin1Char('@')) && !(family.size() > 0 && family.at(0).isDigit()))
            Methods::FontsArray << family;
    }
    Methods::FontsArray.sort();
    store->PutString(QStringLiteral("winSettings"), QStringLiteral("-1:-1:780:525"));
    store->PutBoolean(QStringLiteral("maximized"), false);
    store->PutBoolean(QStringLiteral("OpenLastProject"), true);
    store->PutBoolean(QStringLiteral("checkUpdate"), true);
    store->PutString(QStringLiteral("updateChecked"), QString());
    store->PutInteger(QStringLiteral("MaxRecents"), 4);
    for (int i = 1; i <= 10; ++i)
        store->PutString(QStringLiteral("RecentlyOpened(%1)").arg(i), QString());
    store->PutBoolean(QStringLiteral("autoBackup"), true);
    store->PutString(QStringLiteral("Version"), QStringLiteral(STORYLOOM_VERSION));
    for (const char* key :
         {"SaveToDirectory", "BackupDirectory", "TemplateDirectory", "DefaultTemplate", "lastRef"})
        store->PutString(QString::fromLatin1(key), QString());
    setPrefs(std::move(store));
}
