#pragma once

#include <QString>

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

    // The combination kept under index; 0 is the new record's (null texts, every number 0).
    static const Entry& at(Index index);
    // The index of the combination of entry index with one field replaced.
    static Index withLM(Index index, const QString& text);
    static Index withRM(Index index, const QString& text);
    static Index withLinespacing(Index index, float spacing);
    static Index withAlignment(Index index, std::int32_t alignment);
    static Index withElement(Index index, std::int32_t element);
    static Index withSpacebefore(Index index, std::int32_t spacing);
    // How many combinations are kept, and the bytes they hold (for the memory benchmark).
    static qsizetype count();
    static qsizetype bytes();
};
