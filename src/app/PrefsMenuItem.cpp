/*
 * Gives its item the preferences role, by which Qt moves it into the application menu on macOS.
 */
#include "app/PrefsMenuItem.h"

PrefsMenuItem::PrefsMenuItem(const QString& text, QObject* parent) : MenuItem(text, parent)
{
    setMenuRole(QAction::PreferencesRole);
}
