#include "dialogs/elements/MarginField.h"

#include "dialogs/elements/MarginRules.h"
#include "platform/SystemClipboard.h"

#include <QDropEvent>
#include <QMimeData>

MarginField::MarginField(QWidget* parent) : CanvasField(parent) {}

void MarginField::Paste()
{
    if (MarginRules::acceptsInserted(SystemClipboard::text()))
        CanvasField::Paste();
}

void MarginField::dragEnterEvent(QDragEnterEvent* event)
{
    if (!MarginRules::acceptsInserted(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    CanvasField::dragEnterEvent(event);
}

void MarginField::dropEvent(QDropEvent* event)
{
    if (!MarginRules::acceptsInserted(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    CanvasField::dropEvent(event);
}
