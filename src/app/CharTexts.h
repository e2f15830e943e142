#pragma once

#include <QString>

#include <cstdint>

// The margin texts and line spacing of the character records, each combination kept once for the life of
// the program: a record holds the small number of its combination, so that copying records (into undo
// entries, the clipboard field, another field) copies no strings and a copy stays valid anywhere. The
// pool only grows, by one entry for each combination ever set, which the margins and spacings a script
// uses bound. GUI thread only, as every record is.
class CharTexts
{
public:
    using Index = std::uint32_t;

    struct Entry
    {
        QString LM;
        QString RM;
        float linespacing = 0;
    };

    // The combination kept under index; 0 is the new record's (null texts, no spacing).
    static const Entry& at(Index index);
    // The index of the combination of entry index with one field replaced.
    static Index withLM(Index index, const QString& text);
    static Index withRM(Index index, const QString& text);
    static Index withLinespacing(Index index, float spacing);
    // How many combinations are kept, and the bytes they hold (for the memory benchmark).
    static qsizetype count();
    static qsizetype bytes();
};
