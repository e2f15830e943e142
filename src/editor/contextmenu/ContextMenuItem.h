#pragma once

#include <QList>
#include <QString>

// One item of a field's context menu: "-" is a separator, an item with children a submenu. The menu is
// built afresh at every context click and only made into widgets when it pops up.
struct ContextMenuItem
{
    QString Text;
    QString Tag;
    bool Enabled = true;
    bool Checked = false;
    // An entry of the owning window (CustomMenu): the field runs nothing for it, it only reports it.
    bool owner = false;
    QList<ContextMenuItem> children;

    ContextMenuItem& add(const QString& text, const QString& tag = QString(), bool fromOwner = false)
    {
        children.append({text, tag, true, false, fromOwner, {}});
        return children.last();
    }
};
