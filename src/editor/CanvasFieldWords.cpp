#include "editor/CanvasFieldModel.h"
#include "platform/FailureTrail.h"

#include <algorithm>

// A word here is a run of characters that are not break characters. A position past the end of the
// text reads no character, which is no break: a caret at the very end finds the last word.

bool CanvasFieldModel::isBreak(QChar character)
{
    static const QString breaks =
        QStringLiteral(" \"\r|(){}[]:;,\u201A.?/\\!<>-_\u2013+\u2022=%$\u00A3*&#@^\u201C\u201D");
    return !character.isNull() && breaks.contains(character);
}

bool CanvasFieldModel::isSplit(QChar character)
{
    static const QString splits = QStringLiteral(" \r-_+=$\u00A3@#&\u2013*");
    return !character.isNull() && splits.contains(character);
}

namespace {

// The end of a word (a letter, a digit or a mark a space follows, as a full stop) against the start of one
// (a letter, a digit or an opening bracket).
bool joinsWords(QChar left, QChar right)
{
    static const QString wordEnds = QStringLiteral(".,;:!?)]}\u201D");
    static const QString wordStarts = QStringLiteral("([{\u201C");
    return (left.isLetterOrNumber() || wordEnds.contains(left)) &&
           (right.isLetterOrNumber() || wordStarts.contains(right));
}

} // namespace

bool CanvasFieldModel::spaceAfterSelectionIsSpare() const
{
    const int next = SelStart + SelLength;
    const QChar before = charAt(SelStart - 1);
    return charAt(next) == QLatin1Char(' ') && isBreak(before) && !joinsWords(before, charAt(next + 1));
}

bool CanvasFieldModel::spaceBeforeSelectionIsSpare() const
{
    const QChar after = charAt(SelStart + SelLength);
    return charAt(SelStart - 1) == QLatin1Char(' ') && isBreak(after) &&
           !joinsWords(charAt(SelStart - 2), after);
}

int CanvasFieldModel::getWordStart(int position) const
{
    return withTrail("CanvasField.getWordStart", [&] {
        if (position == 0)
            position = SelStart;
        const int last = textLength();
        if (isBreak(charAt(position)) && position < last) {
            for (int p = position + 1; p <= last; ++p)
                if (!isBreak(charAt(p)))
                    return p;
            return 0;
        }
        for (int p = position; p >= 1; --p)
            if (isBreak(charAt(p)))
                return p + 1;
        return last >= 1 && !isBreak(charAt(1)) ? 1 : 0;
    });
}

int CanvasFieldModel::wordStartInParagraph(int position) const
{
    int paragraphEnd = position;
    while (paragraphEnd <= textLength() && charAt(paragraphEnd) != paragraphBreak)
        ++paragraphEnd;
    int last = position;
    if (position >= paragraphEnd || isBreak(charAt(position))) {
        for (int p = position + 1; p < paragraphEnd; ++p)
            if (!isBreak(charAt(p)))
                return p;
        last = position - 1;
        while (last >= 1 && isBreak(charAt(last)) && charAt(last) != paragraphBreak)
            --last;
        if (last < 1 || isBreak(charAt(last)))
            return 0;
    }
    int start = last;
    while (start > 1 && !isBreak(charAt(start - 1)))
        --start;
    return start;
}

int CanvasFieldModel::getWordEnd(int position) const
{
    return withTrail("CanvasField.getWordEnd", [&] {
        const int last = textLength();
        for (int p = std::max(position, 1); p <= last; ++p)
            if (isBreak(charAt(p)))
                return p;
        return last + 1;
    });
}
