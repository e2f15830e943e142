#include "editor/CanvasField.h"
#include "editor/CaretWord.h"
#include "platform/FailureTrail.h"

// A word here is a run of characters that are not break characters. A position past the end of the
// text reads no character, which is no break: a caret at the very end finds the last word.

int CanvasField::getWordStart(int position) const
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

int CanvasField::getWordEnd(int position) const
{
    return withTrail("CanvasField.getWordEnd", [&] {
        const int last = textLength();
        for (int p = std::max(position, 1); p <= last; ++p)
            if (isBreak(charAt(p)))
                return p;
        return last + 1;
    });
}

CaretWord CaretWord::of(const CanvasField& field)
{
    int start = field.getWordStart(field.SelStart);
    if (start < 1)
        return {};
    int end = field.getWordEnd(start + 1);
    // A quoted word of at least two letters is the word inside its single quotes; "'a'" stays whole.
    const QChar quote(u'\'');
    if (field.charAt(start) == quote && start + 1 < end - 2 && field.charAt(end - 1) == quote) {
        ++start;
        --end;
    }
    return {start, end - start, field.Text().mid(start - 1, end - start)};
}
