#pragma once

#include "app/ReleaseLater.h"
#include "undo/UndoMenuItems.h"

#include <QWidget>

namespace DialogEnd {

// Ends a dialog for good: the Edit menu stops offering the dialog's undo and redo, the dialog's own
// closing runs, and the window hides and is destroyed once control is back in the event loop.
template <typename Closing> void finish(QWidget& window, Closing&& closing)
{
    UndoMenuItems::setText(UndoMenuItems::EditUndo, QStringLiteral("Can't Undo"));
    UndoMenuItems::setText(UndoMenuItems::EditRedo, QStringLiteral("Can't Redo"));
    closing();
    window.hide();
    releaseLater(&window);
}

} // namespace DialogEnd
