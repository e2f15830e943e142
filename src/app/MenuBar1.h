#pragma once

#include "platform/FailureGuarded.h"

#include <QHash>
#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>

#include <functional>
#include <optional>

class QMenu;

// The program's six menus. Every item is found by its object name; the windows bind handlers,
// enable and re-caption items by name. An enabling pass runs the enabling of the focused control and then
// the registered enablers; every item none of them wrote is enabled only when it has automatic enabling
// and its command can be reached. Check marks and captions persist.
class MenuBar1 : public FailureGuarded<QMenuBar>
{
    Q_OBJECT

public:
    explicit MenuBar1(QWidget* parent = nullptr);
    ~MenuBar1() override;

    // The item of that name in the bar now, at any depth (a menu title is an item too); null for none.
    QAction* findItem(const QString& name) const;
    // The menu whose title has that name; null for none.
    QMenu* findMenu(const QString& name) const;
    // The top-level menu at a position; null past the end.
    QMenu* menuAt(int position) const;
    void insertMenuAt(int position, QMenu* menu);
    void removeMenuAt(int position);

    static bool autoEnable(const QAction* item);
    static void setAutoEnable(QAction* item, bool on);

    // Runs before a menu opens and before a shortcut fires.
    void runEnablingPass();
    // An enabler runs in every pass for as long as its owner lives.
    void addEnabler(QObject* owner, std::function<void()> enabler);
    // The window whose commands the bar offers: answers whether it handles the item of that name.
    void setHandlerTable(QObject* owner, std::function<bool(const QString&)> handles);
    // Enablers write items through this, so the pass leaves what they decided alone.
    static void setItemEnabled(QAction* item, bool enabled);
    // The command the focused control answers with its own enabling of the menu items.
    static QString enableCommand() { return QStringLiteral("EnableMenuItems"); }

Q_SIGNALS:
    void enablingPass();

protected:
    bool guardedEventFilter(QObject* watched, QEvent* event) override;

private:
    void Constructor();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void Untitled5();
    void Untitled6();

    void giveKeyboardBack();
    bool firesShortcut(const QKeyEvent& key) const;
    bool shortcutChanged(const QAction& item) const;
    QList<QAction*> allItems() const;
    bool reachable(const QAction& item) const;
    void enableTitles();
    // After the enabling pass has written the items' captions, the opening menu's items each get an access
    // key of their own.
    void giveAccessKeys();

    // The items found so far, by name, until an item is added to or taken from any menu. An enabling pass
    // looks up every item by name, at every key that records an undo step.
    mutable QHash<QString, QPointer<QAction>> mFoundItems;
    // The items' shortcuts, asked at every key, until an item is added or taken anywhere or an item's
    // shortcut changes: an enabling pass at every key that records an undo step changes items, not keys.
    mutable std::optional<QHash<const QAction*, QKeySequence>> mShortcuts;
    QPointer<QObject> mTableOwner;
    std::function<bool(const QString&)> mHandles;
};

// The items other layers reach by name.
namespace MenuItems {
QAction* File();
QAction* FileSave();
QAction* EditUndo();
QAction* EditRedo();
QAction* EditCut();
QAction* EditCopy();
QAction* EditPaste();
QAction* EditClear();
QAction* EditSelectAll();
} // namespace MenuItems
