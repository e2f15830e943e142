#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"

// The step services of the full script that the element operations need.

int CanvasField::EditableTextLength() const
{
    return withTrail("CanvasField.EditableTextLength", [&] {
        // The full script closes with the last step's end marker, which is never edited.
        return FullContentMode ? textLength() - 1 : textLength();
    });
}

bool CanvasField::multiStepSelection() const
{
    return withTrail("CanvasField.multiStepSelection", [&] {
        const int last = SelStart + SelLength - 1;
        if (!FullContentMode || !TextSelected || SelLength <= 0 || SelStart < 1 || last > propsBound())
            return false;
        return props[SelStart].stepNumber != props[last].stepNumber;
    });
}
