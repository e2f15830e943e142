#pragma once

#include "app/charProps.h"

#include <QList>

#include <algorithm>
#include <optional>

// What undo keeps of a character's record: the fourteen format fields on a new record, so that a
// record never shares a format with the text it was taken from. The layout and spelling fields start
// new and are filled again by the wrapping.
inline charProps formatCopyOf(const charProps& record)
{
    charProps copy;
    copy.alignment = record.alignment;
    copy.element = record.element;
    copy.bold = record.bold;
    copy.italic = record.italic;
    copy.underline = record.underline;
    copy.textcolor = record.textcolor;
    copy.strikeout = record.strikeout;
    copy.hasStyle = record.hasStyle;
    copy.isLineBreak = record.isLineBreak;
    copy.spacebefore = record.spacebefore;
    copy.linespacing = record.linespacing;
    copy.LM = record.LM;
    copy.RM = record.RM;
    copy.stepNumber = record.stepNumber;
    return copy;
}

// Whether a record holds nothing beyond what a format copy keeps.
inline bool isFormatCopy(const charProps& record)
{
    return record.linenum == 0 && !record.lineStart && !record.forceBreak && record.ID.isEmpty() &&
           !record.misSpelled && record.wordLength == 0 && !record.unMarked;
}

inline QList<charProps> formatCopiesOf(const QList<charProps>& records)
{
    // Copies of copies (a replay's reverse, a re-saved entry) are the copies themselves: the list is
    // shared as lists are, and whichever side changes it later gets its own.
    if (std::all_of(records.cbegin(), records.cend(), isFormatCopy))
        return records;
    QList<charProps> copies;
    copies.reserve(records.size());
    for (const charProps& record : records)
        copies.append(formatCopyOf(record));
    return copies;
}

inline std::optional<charProps> formatCopyOf(const std::optional<charProps>& record)
{
    return record ? std::optional<charProps>(formatCopyOf(*record)) : std::nullopt;
}
