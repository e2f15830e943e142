#include "output/CapitalsCopy.h"

#include "editor/CanvasField.h"

const QString& CapitalsCopy::of(const QString& text)
{
    // The kept source shares the text's characters, so any change to the text detaches it from them: the
    // same characters at the same address are the same text.
    if (mSource.constData() != text.constData() || mSource.size() != text.size()) {
        mSource = text;
        mCapitals = CanvasField::capitalsKeepingLength(text);
    }
    return mCapitals;
}
