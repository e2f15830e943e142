#include "mainwindow/OutlineWindowMenuItems.h"

#include "app/MenuBar1.h"

#include <QMainWindow>

QAction* OutlineWindowMenuItems::find(const QString& name) const
{
    const auto* bar = qobject_cast<const MenuBar1*>(mWindow.menuWidget());
    if (!bar)
        throw RuntimeException::nilObject(QStringLiteral("The window has no menu bar."));
    return bar->findItem(name);
}
