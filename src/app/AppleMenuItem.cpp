/*
 * Gives the item Qt's AboutRole, which on macOS moves it to the application menu.
 */
#include "app/AppleMenuItem.h"

AppleMenuItem::AppleMenuItem(const QString& text, QObject* parent) : MenuItem(text, parent)
{
    setMenuRole(QAction::AboutRole);
}
