#pragma once

#include <QStringList>

class CanvasField;
class HorizontalScrollBar;
class OutlineWindow;
class QObject;
class Ruler;
class VerticalScrollbar;

// What the script page and the title page answer alike for their page-view fields: the ruler and scroll
// bars a field takes, the caret's tools, the find window's Replace button, the palettes that follow the
// focus. The handlers run in the name of the page that binds them.
namespace PageFieldEvents {

// Binds the field's companions, its ruler's indent markers and the ruler's double click (the layout
// dialog) in the name of the owner.
void bindFieldAndRuler(OutlineWindow& window, QObject& owner, CanvasField* field, Ruler* ruler,
                       VerticalScrollbar* vertical, HorizontalScrollBar* horizontal,
                       const QStringList& menuEntries);
// The clipboard, style, alignment and font controls for the field's caret.
void followCaretTools(OutlineWindow& window, CanvasField& field);
// The find window's Replace button for the field's selection.
void checkFindReplace(OutlineWindow& window, CanvasField& field);
// The spelling window and the symbol palette follow the field that took the focus.
void fieldGotFocus(OutlineWindow& window, CanvasField& field);

} // namespace PageFieldEvents
