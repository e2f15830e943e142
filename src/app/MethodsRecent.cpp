#include "app/MethodsRecent.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/MethodsFolders.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "app/RecentMenuItem.h"
#include "platform/FailureTrail.h"

#include <QMenu>

namespace Methods {
namespace {

constexpr int storedEntries = 10;
// The File menu's Quit stands here; the recent entries go in front of it.
constexpr int firstRecentPosition = 14;

QString entryKey(int number)
{
    return QStringLiteral("RecentlyOpened(%1)").arg(number);
}

void storeRecents(PrefContainer& prefs)
{
    for (int i = 1; i <= storedEntries; ++i)
        prefs.PutString(entryKey(i), i - 1 < Recents.size() ? Recents.at(i - 1)->SaveInfo : QString());
}

QMenu& fileMenu()
{
    return requireObject(App::instance().menuBar().findMenu(QStringLiteral("File")), "File menu");
}

// The one separator the menu owns (the entries belong to the application) serves every rebuild: the
// enabling pass that rebuilds the menu still holds the items it collected, and a separator left to a
// deferred delete would pile up wherever no event loop runs.
RecentMenuItem* closingSeparator(QMenu& menu)
{
    if (auto* separator = menu.findChild<RecentMenuItem*>(QString(), Qt::FindDirectChildrenOnly))
        return separator;
    return new RecentMenuItem(&menu);
}

} // namespace

void createRecentMenu()
{
    withTrail("Methods.createRecentMenu", [] {
        PrefContainer& prefs = App::instance().prefs();
        const bool current = storedReferencesAreCurrent(prefs.GetString(QStringLiteral("Version")));
        for (int i = 1; i <= storedEntries; ++i) {
            const QString stored = prefs.GetString(entryKey(i)).trimmed();
            if (stored.isEmpty())
                continue;
            const FolderItem file = usableItem(decodeStoredReference(stored, current));
            if (file.isNull() || !file.Exists())
                continue;
            Recents.append(new RecentMenuItem(file, &App::instance()));
        }
        storeRecents(prefs);
    });
}

void addRecent(const FolderItem& file)
{
    withTrail("Methods.addRecent", [&] {
        const QString saveInfo = file.SaveInfo();
        for (qsizetype i = Recents.size() - 1; i >= 0; --i) {
            const FolderItem entry = FolderItem::fromSaveInfo(Recents.at(i)->SaveInfo);
            if (entry.isNull() || !entry.Exists() || entry.SaveInfo() == saveInfo) {
                fileMenu().removeAction(Recents.at(i));
                Recents.takeAt(i)->deleteLater();
            }
        }
        Recents.prepend(new RecentMenuItem(file, &App::instance()));
        PrefContainer& prefs = App::instance().prefs();
        storeRecents(prefs);
        try {
            ensurePreferenceFolder();
            prefs.Write();
        } catch (const RuntimeException& failure) {
            // The file itself was saved or opened; a preference file that cannot be written is told
            // about when the main window closes, and must not turn this into a failure.
            qWarning("The recent files could not be stored: %s", failure.what());
        }
    });
}

void buildRecentMenu()
{
    withTrail("Method.buildRecentMenu", [] {
        QMenu& menu = fileMenu();
        const QList<QAction*> entries = menu.actions();
        for (QAction* entry : entries)
            if (auto* recent = qobject_cast<RecentMenuItem*>(entry))
                menu.removeAction(recent);
        const int shown = std::min<qsizetype>(
            Recents.size(), std::max(0, App::instance().prefs().GetInteger(QStringLiteral("MaxRecents"))));
        if (shown <= 0)
            return;
        const QList<QAction*> remaining = menu.actions();
        QAction* before =
            firstRecentPosition < remaining.size() ? remaining.at(firstRecentPosition) : nullptr;
        for (int i = 0; i < shown; ++i)
            menu.insertAction(before, Recents.at(i));
        menu.insertAction(before, closingSeparator(menu));
    });
}

} // namespace Methods
