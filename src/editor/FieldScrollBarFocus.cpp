/*
 * Focuses a non-null field only while its existing timer is off.
 */
#include "editor/FieldScrollBarFocus.h"

#include "editor/CanvasField.h"
#include "editor/CanvasFieldTimer.h"

void focusFieldForScrollBar(CanvasField* field)
{
    if (field && field->myTimer && field->myTimer->Mode() == 0)
        field->setFocus();
}
