/*
 * Makes the entries of the recent files menu and opens the chosen one. A file entry keeps only the
 * file's save information, which its action later hands to the main window; the separator gets no
 * action connected.
 */
#include "app/RecentMenuItem.h"

#include "app/App.h"
#include "app/AutoCompleteHost.h"
#include "app/MainWindowHost.h"
#include "app/MenuBar1.h"
#include "app/MenuItem.h"
#include "app/MethodsState.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/FolderItem.h"

RecentMenuItem::RecentMenuItem(const FolderItem& file, QObject* parent)
    : QAction(menuText(file), parent), SaveInfo(file.SaveInfo())
{
    MenuBar1::setAutoEnable(this, true);
    // Queued: the open may ask or tell the user, which must not happen inside the key or mouse handler
    // that chose the entry.
    connect(this, &QAction::triggered, this, FailureBoundary::slot(this, &RecentMenuItem::Event_Action),
            Qt::QueuedConnection);
}

RecentMenuItem::RecentMenuItem(QObject* parent) : QAction(parent), Separator(true)
{
    MenuItem::makeSeparator(*this);
    MenuBar1::setAutoEnable(this, true);
}

// Qt reads a single "&" as the mark of a shortcut letter, so "R&D" must become "R&&D" to show as
// written.
QString RecentMenuItem::menuText(const FolderItem& file)
{
    QString text = file.Name();
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

void RecentMenuItem::Event_Action()
{
    withTrail("RecentMenuItem.Action", [&] {
        if (!Methods::Controls)
            return;
        // Auto-completion is turned off before the open begins, which may replace the project.
        AutoCompleteHost::current().ACOff();
        App::instance().mainWindowHost().OpenFile(SaveInfo, QStringLiteral("Recent"));
    });
}
