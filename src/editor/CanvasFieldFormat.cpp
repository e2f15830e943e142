#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"

void CanvasField::setFormat(bool slug)
{
    withTrail("CanvasField.setFormat", [&] {
        SlugFormat = slug;
        Redraw = true;
        // A one-line field has display width tables only while it is in scene-heading format.
        if (opened)
            createFontArrays();
        mViewport.relayout();
        setFocus();
    });
}
