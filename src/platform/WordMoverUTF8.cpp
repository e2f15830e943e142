/*
 * Splits a text into runs between separators, one for each MoveNext. A call scans from mNext to
 * the next separator, reports the run before it and leaves mNext just past it. setData resets that
 * state for a new text.
 */
#include "platform/WordMoverUTF8.h"

bool WordMoverUTF8::isSeparator(char32_t c)
{
    // Tested before the control characters below 32, which would otherwise take in both.
    if (c == 10 || c == 0)
        return false;
    if (c < 32)
        return true;
    switch (c) {
    case U' ':
    case U'!':
    case U'"':
    case U'#':
    case U'$':
    case U'%':
    case U'&':
    case U'(':
    case U')':
    case U'*':
    case U'+':
    case U',':
    case U'-':
    case U'.':
    case U'/':
    case U':':
    case U';':
    case U'<':
    case U'=':
    case U'>':
    case U'?':
    case U'@':
    case U'[':
    case U'\\':
    case U']':
    case U'^':
    case U'_':
    case U'{':
    case U'|':
    case U'}':
    case U'`':
    case 0x201C:
    case 0x201D:
    case 0x201A:
    case 0x2022:
    case 0x2013:
        return true;
    default:
        return false;
    }
}

void WordMoverUTF8::setData(const QString& text)
{
    mText = text;
    mNext = mStart = mLength = 0;
    mDone = false;
}

bool WordMoverUTF8::MoveNext()
{
    if (mDone)
        return false;
    const qsizetype size = mText.size();
    mStart = mNext;
    qsizetype at = mNext;
    while (at < size) {
        char32_t c = mText.at(at).unicode();
        qsizetype width = 1;
        // An unpaired surrogate fails this test and is stepped over as a single unit.
        if (QChar::isHighSurrogate(c) && at + 1 < size && mText.at(at + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(mText.at(at), mText.at(at + 1));
            width = 2;
        }
        if (isSeparator(c)) {
            mLength = at - mStart;
            mNext = at + width;
            return true;
        }
        at += width;
    }
    // The run after the last separator (empty for a text that ends in one) closes the walk.
    mLength = size - mStart;
    // Still returns true so that the last run is delivered; the next call ends the walk. "a, b"
    // gives lengths 1, 0 and 1.
    mDone = true;
    return true;
}
