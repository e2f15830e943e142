#pragma once

#include "app/charProps.h"

#include <QList>

// Gives the layout and spelling fields of a record the values a new record starts with, leaving its
// fourteen format fields: a whole record copied and cleared so is its format copy, made at the cost of
// one copy rather than a field-by-field write over a new record.
inline void clearBeyondFormat(CharacterFields& record)
{
    record.linenum = 0;
    record.lineStart = false;
    record.forceBreak = false;
    record.setID(noPageMark);
    record.misSpelled = false;
    record.wordLength = 0;
}

// Appends the format copy of a record: copying it whole and clearing the rest costs less than writing
// its format over a new record, which counts when a whole script's records are kept.
inline void appendFormatCopy(QList<charProps>& copies, const charProps& record)
{
    clearBeyondFormat(copies.emplaceBack(record));
}

// What undo keeps of a character's record: its fourteen format fields, the layout and spelling fields
// as a new record has them, since the wrapping fills them again.
inline charProps formatCopyOf(const charProps& record)
{
    charProps copy = record;
    clearBeyondFormat(copy);
    return copy;
}

inline QList<charProps> formatCopiesOf(const QList<charProps>& records)
{
    QList<charProps> copies;
    copies.reserve(records.size());
    for (const charProps& record : records)
        appendFormatCopy(copies, record);
    return copies;
}
