/*
 * Reduces a drag's data to plain text; null data gives an item without text, as does data lacking
 * text/plain.
 */
#include "platform/DragItem.h"

#include <QMimeData>

bool DragItem::offersText(const QMimeData* data)
{
    return data && data->hasFormat(QStringLiteral("text/plain"));
}

DragItem DragItem::fromMimeData(const QMimeData* data)
{
    DragItem item;
    if (offersText(data)) {
        item.TextAvailable = true;
        item.Text = data->text();
    }
    return item;
}
