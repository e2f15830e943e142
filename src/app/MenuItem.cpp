/*
 * Builds menu actions, turning a "-" caption into a separator and switching off Qt's caption-based
 * guessing of menu roles.
 */
#include "app/MenuItem.h"

MenuItem::MenuItem(const QString& text, QObject* parent) : QAction(text, parent)
{
    if (text == QLatin1String("-"))
        makeSeparator(*this);
    setMenuRole(QAction::NoRole);
}

void MenuItem::makeSeparator(QAction& item)
{
    item.setSeparator(true);
    item.setText(QString());
}
