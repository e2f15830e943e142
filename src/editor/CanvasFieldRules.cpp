#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"

// The step services the key dispatch and the edits consult.

bool CanvasField::isBreak(QChar character)
{
    static const QString breaks =
        QStringLiteral(" \"\r|(){}[]:;,\u201A.?/\\!<>-_\u2013+\u2022=%$\u00A3*&#@^\u201C\u201D");
    return !character.isNull() && breaks.contains(character);
}

bool CanvasField::isSplit(QChar character)
{
    static const QString splits = QStringLiteral(" \r-_+=$\u00A3@#&\u2013*");
    return !character.isNull() && splits.contains(character);
}

bool CanvasField::isStepEnd(int position) const
{
    return withTrail("CanvasField.isStepEnd", [&] {
        if (position < 1 || position > propsBound() || charAt(position) != paragraphBreak)
            return false;
        return position == propsBound() || props[position + 1].stepNumber > props[position].stepNumber;
    });
}

bool CanvasField::isEmptyStep(int position) const
{
    return withTrail("CanvasField.isEmptyStep", [&] {
        if (position < 1 || position > propsBound() || charAt(position) != paragraphBreak)
            return false;
        const bool beginsStep = position == 1 || props[position - 1].stepNumber < props[position].stepNumber;
        return beginsStep && isStepEnd(position);
    });
}

int CanvasField::getStepTextLength(const QString& newText, const QString& inserted, int removed) const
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

bool CanvasField::multiStepSelection() const
{
    return withTrail("CanvasField.multiStepSelection", [&] {
        const int last = SelStart + SelLength - 1;
        if (!FullContentMode || !TextSelected || SelLength <= 0 || SelStart <= 0 || last > propsBound())
            return false;
        return props[SelStart].stepNumber != props[last].stepNumber;
    });
}
