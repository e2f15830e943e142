#pragma once

class CanvasField;

// A click in a field's scroll bar focuses the field first when it does not have the focus yet (its
// caret timer is off).
void focusFieldForScrollBar(CanvasField* field);
