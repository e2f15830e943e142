#pragma once

#include <QAction>
#include <QPointer>
#include <QString>

// The menu bar items the undo framework writes: Edit > Undo, Edit > Redo and File > Save. The menu bar
// registers its actions at start-up; until then (and in windows without a menu bar) writes go nowhere.
namespace UndoMenuItems {

inline QPointer<QAction> EditUndo;
inline QPointer<QAction> EditRedo;
inline QPointer<QAction> FileSave;

inline void setText(QAction* item, const QString& text)
{
    if (item)
        item->setText(text);
}

// Written as an enabler's decision: the menu bar's pass keeps it.
void setEnabled(QAction* item, bool enabled);

} // namespace UndoMenuItems
