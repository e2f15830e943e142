#pragma once

#include <QString>

#include <bit>
#include <cstdint>

// The paragraph fields of the character records (margin texts, alignment, element and spacing), each
// combination kept once for the life of the program: a record holds the small number of its combination,
// so that copying records (into undo entries, the clipboard field, another field) copies no strings and
// a copy stays valid anywhere. The pool only grows, by one entry for each combination ever set, which the
// formats a script uses bound. GUI thread only, as every record is.
class CharFormats
{
public:
    using Index = std::uint32_t;

    struct Entry
    {
        QString LM;
        QString RM;
        float linespacing = 0;
        std::int32_t alignment = 0;
        std::int32_t element = 0;
        std::int32_t spacebefore = 0;
    };

    // The combination kept under index; 0 is the new record's (null texts, every number 0). Every record
    // reads its fields through here, so it is one table look-up.
    static const Entry& at(Index index) { return *sEntries[index]; }

    // The index of the combination of entry index with one field replaced. The layout sets the value a
    // record already has on every record it measures: that costs one comparison.
    static Index withLM(Index index, const QString& text)
    {
        return same(at(index).LM, text) ? index : replacedLM(index, text);
    }
    static Index withRM(Index index, const QString& text)
    {
        return same(at(index).RM, text) ? index : replacedRM(index, text);
    }
    static Index withLinespacing(Index index, float spacing)
    {
        return same(at(index).linespacing, spacing) ? index : replacedLinespacing(index, spacing);
    }
    static Index withAlignment(Index index, std::int32_t alignment)
    {
        return same(at(index).alignment, alignment) ? index : replacedAlignment(index, alignment);
    }
    static Index withElement(Index index, std::int32_t element)
    {
        return same(at(index).element, element) ? index : replacedElement(index, element);
    }
    static Index withSpacebefore(Index index, std::int32_t spacing)
    {
        return same(at(index).spacebefore, spacing) ? index : replacedSpacebefore(index, spacing);
    }

    // How many combinations are kept, and the bytes they hold (for the memory benchmark).
    static qsizetype count();
    static qsizetype bytes();

private:
    struct Pool;
    static Pool& pool();

    // A null text and an empty one are told apart, as a record's own QString told them apart.
    static bool same(const QString& a, const QString& b) { return a.isNull() == b.isNull() && a == b; }
    // By their bits: a -0 or a NaN a writer sets comes back as it was set.
    static bool same(float a, float b)
    {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    }
    static bool same(std::int32_t a, std::int32_t b) { return a == b; }

    static Index replacedLM(Index index, const QString& text);
    static Index replacedRM(Index index, const QString& text);
    static Index replacedLinespacing(Index index, float spacing);
    static Index replacedAlignment(Index index, std::int32_t alignment);
    static Index replacedElement(Index index, std::int32_t element);
    static Index replacedSpacebefore(Index index, std::int32_t spacing);

    // Records are made and read by static objects too, before any dynamic initialisation has run: the
    // blank combination and the table that holds it until the pool exists are constants.
    static const Entry sBlank;
    static const Entry* const sBlankTable[1];
    static const Entry* const* sEntries;
};

inline constinit const CharFormats::Entry CharFormats::sBlank{};
inline constinit const CharFormats::Entry* const CharFormats::sBlankTable[1] = {&CharFormats::sBlank};
inline constinit const CharFormats::Entry* const* CharFormats::sEntries = CharFormats::sBlankTable;
