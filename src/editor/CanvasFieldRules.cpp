/*
 * Reads the 1-based props records to tell where steps begin and end. A step is a run of
 * neighbouring records with the same stepNumber, closed by a paragraph break. Nothing here changes
 * the field.
 */
#include "editor/CanvasFieldModel.h"
#include "platform/FailureTrail.h"

// The step services the key dispatch and the edits consult.

bool CanvasFieldModel::isStepEnd(int position) const
{
    return withTrail("CanvasField.isStepEnd", [&] {
        if (position < 1 || position > propsBound() || charAt(position) != paragraphBreak)
            return false;
        return position == propsBound() || props[position + 1].stepNumber > props[position].stepNumber;
    });
}

// True when one break both begins and ends its step, so the step holds its marker and no text.
bool CanvasFieldModel::isEmptyStep(int position) const
{
    return withTrail("CanvasField.isEmptyStep", [&] {
        if (position < 1 || position > propsBound() || charAt(position) != paragraphBreak)
            return false;
        const bool beginsStep = position == 1 || props[position - 1].stepNumber < props[position].stepNumber;
        return beginsStep && isStepEnd(position);
    });
}

// Counts the records of the caret's step in both directions, its closing break included, then
// applies the pending edit: 12 records, 3 inserted and 2 removed give 13.
int CanvasFieldModel::getStepTextLength(const QString& newText, const QString& inserted, int removed) const
{
    return withTrail("CanvasField.getStepTextLength", [&] {
        if (!FullContentMode || SelStart < 1 || SelStart > propsBound())
            return static_cast<int>(newText.isEmpty() ? mText.size() : newText.size());
        const int step = props[SelStart].stepNumber;
        int count = 0;
        for (int k = SelStart; k <= propsBound() && props[k].stepNumber == step; ++k)
            ++count;
        for (int k = SelStart - 1; k >= 1 && props[k].stepNumber == step; --k)
            ++count;
        return count + static_cast<int>(inserted.size()) - removed;
    });
}

bool CanvasFieldModel::multiStepSelection() const
{
    return withTrail("CanvasField.multiStepSelection", [&] {
        // Inclusive end: start 5 with length 3 ends at 7.
        const int last = SelStart + SelLength - 1;
        if (!FullContentMode || !TextSelected || SelLength <= 0 || SelStart <= 0 || last > propsBound())
            return false;
        return props[SelStart].stepNumber != props[last].stepNumber;
    });
}
