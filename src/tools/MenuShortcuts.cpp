/*
 * Walks the menu bar once, depth first, into one flat list of entries, which the queries
 * afterwards only read. The list is a snapshot: captions or shortcuts changed on the bar later do
 * not show in it.
 */
#include "tools/MenuShortcuts.h"

#include "platform/Mnemonics.h"
#include "platform/RuntimeException.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <iterator>

namespace {

void collect(const QList<QAction*>& items, const QString& above, QList<MenuShortcuts::Entry>& entries)
{
    for (const QAction* item : items) {
        if (item->isSeparator())
            continue;
        // An item that opens a submenu gets its own entry ahead of its children, so the list keeps
        // menu order: "File", then "File > Save".
        const QString caption = Mnemonics::shownText(item->text());
        const QString path = above.isEmpty() ? caption : above + QStringLiteral(" > ") + caption;
        entries.append({item->objectName(), path, item->shortcut().toString(QKeySequence::NativeText)});
        if (const QMenu* menu = item->menu())
            collect(menu->actions(), path, entries);
    }
}

} // namespace

MenuShortcuts::MenuShortcuts(const QMenuBar& bar)
{
    collect(bar.actions(), QString(), mEntries);
}

QList<MenuShortcuts::Entry> MenuShortcuts::withShortcuts() const
{
    QList<Entry> found;
    std::copy_if(mEntries.begin(), mEntries.end(), std::back_inserter(found),
                 [](const Entry& entry) { return !entry.shortcut.isEmpty(); });
    return found;
}

const MenuShortcuts::Entry& MenuShortcuts::item(const QString& name) const
{
    // Where two items share an object name, the first in menu order wins. The reference returned
    // lives only as long as this object.
    const auto found = std::find_if(mEntries.begin(), mEntries.end(),
                                    [&](const Entry& entry) { return entry.name == name; });
    if (found == mEntries.end())
        throw RuntimeException::keyNotFound(QStringLiteral("The menu bar has no item \"%1\".").arg(name));
    return *found;
}
