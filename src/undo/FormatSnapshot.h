#pragma once

#include "app/charProps.h"

#include <QList>
#include <QStringList>

#include <cstdint>

// The fourteen fields undo keeps of every record of a whole text, packed: a scene move keeps two of
// these for the whole script, so a record costs a few bytes instead of a full charProps.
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

private:
    struct Packed
    {
        ColorValue textcolor = 0;
        std::int32_t stepNumber = 0;
        float linespacing = 0;
        std::int16_t alignment = 0;
        std::int16_t element = 0;
        std::int16_t spacebefore = 0;
        std::uint16_t leftMargin = 0;
        std::uint16_t rightMargin = 0;
        std::uint8_t flags = 0;
    };
    // The margin text's place in the list, added if new; hint is the place to try first.
    std::uint16_t marginIndex(const QString& margin, std::uint16_t hint);

    QList<Packed> mRecords;
    // The few margin texts a script uses, each kept once.
    QStringList mMargins;
};
