#include "editor/CanvasField.h"

int CanvasField::EditableTextLength() const
{
    // In script mode the text's last break is the end marker of the last step, which no edit may take.
    return FullContentMode ? textLength() - 1 : textLength();
}
