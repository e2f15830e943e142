#pragma once

#include "editor/CanvasFieldModel.h"
#include "editor/ParagraphTable.h"

#include <ostream>

// Each paragraph as its start, length, step and format record, for a failure to read.
inline void PrintTo(const ParagraphTable& table, std::ostream* out)
{
    for (qsizetype k = 0; k < table.size(); ++k)
        *out << " [" << table[k].start << ' ' << table[k].length << ' ' << table[k].step << ' '
             << table[k].formatRecord << ']';
}

namespace ParagraphChecks {

// The table of a field's paragraphs made afresh from its records, for the one the field keeps to equal.
inline ParagraphTable madeAfresh(const CanvasFieldModel& field)
{
    return ParagraphTable(field.wholeRecords(), field.textLength(), field.textOpening());
}

} // namespace ParagraphChecks
