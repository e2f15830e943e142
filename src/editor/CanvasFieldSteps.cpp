#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"

int CanvasField::EditableTextLength() const
{
    return withTrail("CanvasField.EditableTextLength", [&] {
        // The full script closes with the last step's end marker, which is never edited.
        return FullContentMode ? textLength() - 1 : textLength();
    });
}
