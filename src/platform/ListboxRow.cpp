/*
 * A text role is answered from the hidden numbers before the item's own data. Writing text erases
 * the number first, or data would go on returning it.
 */
#include "platform/ListboxRow.h"

#include <vector>

QVariant ListboxRow::data(int column, int role) const
{
    if (isText(role)) {
        for (const auto& [cell, number] : mHiddenNumbers) {
            if (cell == column)
                return number;
        }
    }
    return QTreeWidgetItem::data(column, role);
}

void ListboxRow::setData(int column, int role, const QVariant& value)
{
    if (isText(role))
        std::erase_if(mHiddenNumbers, [column](const auto& entry) { return entry.first == column; });
    QTreeWidgetItem::setData(column, role, value);
}
