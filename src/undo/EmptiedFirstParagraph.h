#pragma once

#include "app/charProps.h"

// The first paragraph an edit emptied at a text's start, which no break of its own formats: whether the
// text keeps one (its first character a break that formats the paragraph after it), and its format then.
// A text that keeps none opens with its first paragraph's own characters, or with a break that formats
// both its empty first line and the paragraph after it.
struct EmptiedFirstParagraph
{
    bool kept = false;
    CharFormats::Index format = 0;

    // The form of a record before the text, where a whole record is kept or changed (an undo snapshot of
    // every record, an edit of the paragraphs' records from the first): a break in the format, or a plain
    // record for none.
    charProps record() const
    {
        charProps before;
        before.isLineBreak = kept;
        before.setSharedFormats(kept ? format : 0);
        return before;
    }
    static EmptiedFirstParagraph of(const charProps& before)
    {
        return before.isLineBreak ? EmptiedFirstParagraph{true, before.sharedFormats()}
                                  : EmptiedFirstParagraph{};
    }

    bool operator==(const EmptiedFirstParagraph&) const = default;
};
