#pragma once

#include <QList>
#include <QString>

class QMenuBar;

// The menu bar's commands as a reader of the guide names them: the path of menu captions to each item,
// as the menus show it, and the item's shortcut, as the menus show it too.
class MenuShortcuts
{
public:
    struct Entry
    {
        QString name;     // the item's object name
        QString path;     // "File > Save"
        QString shortcut; // "Ctrl+S"; empty for an item without one
    };

    explicit MenuShortcuts(const QMenuBar& bar);

    // Every command with a shortcut, in menu order.
    QList<Entry> withShortcuts() const;
    // The command of that object name; a failure when the bar has none.
    const Entry& item(const QString& name) const;

private:
    QList<Entry> mEntries;
};
