#pragma once

#include "app/CharFormats.h"
#include "app/charProps.h"

// The paragraph fields a record holds as stored, read off its own format index rather than through the
// paragraph table, for the checks of what the records themselves keep. The combination lives as long as
// the program, so the reference outlives the record it was read from.
inline const CharFormats::Entry& storedFormat(const charProps& record)
{
    return paragraphFormatKeptOn(record);
}

// The paragraph fields of two records compared as values, as a check of records compares them: a null
// margin text equals an empty one and 0 equals -0, which two format indexes would tell apart.
inline bool sameStoredFormat(const charProps& a, const charProps& b)
{
    const CharFormats::Entry& x = storedFormat(a);
    const CharFormats::Entry& y = storedFormat(b);
    return x.LM == y.LM && x.RM == y.RM && x.linespacing == y.linespacing && x.alignment == y.alignment &&
           x.element == y.element && x.spacebefore == y.spacebefore;
}
