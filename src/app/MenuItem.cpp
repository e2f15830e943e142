#include "app/MenuItem.h"

MenuItem::MenuItem(const QString& text, QObject* parent) : QAction(text, parent)
{
    setSeparator(text == QLatin1String("-"));
    setMenuRole(QAction::NoRole);
}
