#pragma once

#include "app/CharFormats.h"

// A paragraph format that a text change wrote outside the text it replaced, on the record that formats the
// paragraph in front of it (a step's end marker, or the text's emptied first paragraph, which record 0 stands
// for). The paragraph is known by a caret inside it, which the change leaves where it was, so either
// way of the replay finds the paragraph, and its record, as the change found them.
struct ParagraphFormatChange
{
    int caret = 1;
    CharFormats::Index before = 0;
    CharFormats::Index after = 0;

    ParagraphFormatChange reversed() const { return {caret, after, before}; }
};
