#include "output/CapitalsCopy.h"

#include "editor/CapitalsText.h"

const QString& CapitalsCopy::of(const QString& text)
{
    // The kept source shares the text's characters, so any change to the text detaches it from them: the
    // same characters at the same address are the same text.
    if (mSource.constData() != text.constData() || mSource.size() != text.size()) {
        mSource = text;
        mCapitals = CapitalsText::keepingLength(text);
    }
    return mCapitals;
}
