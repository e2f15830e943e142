#pragma once

#include "app/charProps.h"

#include <QList>

#include <cstdint>

// The fourteen fields undo keeps of every record of a whole text, packed: a scene move keeps two of
// these for the whole script, so a record costs 16 bytes instead of a full charProps.
class FormatSnapshot
{
public:
    void reserve(qsizetype count) { mRecords.reserve(count); }
    void append(const charProps& record);
    // A new record carrying the kept fields of entry k; the fields undo does not keep stay as new.
    charProps at(qsizetype k) const;
    // Makes a record exactly what at(k) gives, in place.
    void restore(qsizetype k, charProps& record) const;
    qsizetype size() const { return mRecords.size(); }
    bool isEmpty() const { return mRecords.isEmpty(); }
    // The memory the packed records take, for the benchmarks that weigh an undo entry.
    qsizetype bytes() const { return mRecords.size() * qsizetype(sizeof(Packed)); }

private:
    struct Packed
    {
        ColorValue textcolor = 0;
        std::int32_t stepNumber = 0;
        // The paragraph fields whole, as the records share them for the life of the program.
        CharFormats::Index formats = 0;
        std::uint8_t flags = 0;
    };

    QList<Packed> mRecords;
};
