#include "editor/CaretWord.h"

#include "editor/CanvasField.h"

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
