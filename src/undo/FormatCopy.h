#pragma once

#include "app/charProps.h"

#include <QList>

#include <optional>

// Gives the layout and spelling fields of a record the values a new record starts with, leaving its
// fourteen format fields: a whole record copied and cleared so is its format copy, made at the cost of
// one copy rather than a field-by-field write over a new record.
inline void clearBeyondFormat(charProps& record)
{
    record.linenum = 0;
    record.lineStart = false;
    record.forceBreak = false;
    if (!record.ID.isNull())
        record.ID = QString();
    record.misSpelled = false;
    record.wordLength = 0;
    record.unMarked = false;
}

// Appends the format copy of a record: copying it whole and clearing the rest costs less than writing
// its format over a new record, which counts when a whole script's records are kept.
inline void appendFormatCopy(QList<charProps>& copies, const charProps& record)
{
    clearBeyondFormat(copies.emplaceBack(record));
}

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

inline QList<charProps> formatCopiesOf(const QList<charProps>& records)
{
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
