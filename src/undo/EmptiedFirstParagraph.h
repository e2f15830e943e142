#pragma once

#include "app/CharFormats.h"

// The first paragraph an edit emptied at a text's start, which no break of its own formats: whether the
// text keeps one (its first character a break that formats the paragraph after it), and its format then.
// A text that keeps none opens with its first paragraph's own characters, or with a break that formats
// both its empty first line and the paragraph after it.
struct EmptiedFirstParagraph
{
    bool kept = false;
    CharFormats::Index format = 0;

    bool operator==(const EmptiedFirstParagraph&) const = default;
};
