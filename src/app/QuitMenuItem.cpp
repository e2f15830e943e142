/*
 * Gives its item the quit role, by which Qt moves it into the application menu on macOS.
 */
#include "app/QuitMenuItem.h"

QuitMenuItem::QuitMenuItem(const QString& text, QObject* parent) : MenuItem(text, parent)
{
    setMenuRole(QAction::QuitRole);
}
