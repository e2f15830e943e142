/*
 * Turns each element's margin texts into pixels, and reuses the result until the table revision,
 * page width or resolution changes.
 */
#include "editor/ElementMargins.h"

#include "app/CanvasFieldGlobals.h"
#include "editor/CanvasFieldModel.h"
#include "platform/NumberText.h"

const ElementMargins::Pixels& ElementMargins::of(const CanvasFieldModel& field)
{
    const Source source{field.elementDict.revision(), field.PageWidth, CanvasFieldGlobals::screenDPI};
    if (mSource == source)
        return mPixels;
    const double dpi = source.dpi;
    for (int e = 0; e < ElementTable::elementCount; ++e) {
        const double lm = NumberText::val(field.getElementLM(e));
        const double rm = NumberText::val(field.getElementRM(e));
        // At 96 dpi and a PageWidth of 816, margins 1.25 and 1.13 give 816 - 120 - 108.48 =
        // 587.52, converted once.
        mPixels.width[e] = NumberText::toInt32(field.PageWidth - lm * dpi - rm * dpi);
        mPixels.left[e] = NumberText::toInt32(lm * dpi);
        mPixels.right[e] = NumberText::toInt32(rm * dpi);
    }
    mSource = source;
    return mPixels;
}
