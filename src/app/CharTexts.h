#pragma once

#include <QString>

#include <cstdint>

// The margin and page-start texts of the character records, each combination kept once for the life of
// the program: a record holds the small number of its combination, so that copying records (into undo
// entries, the clipboard field, another field) copies no strings and a copy stays valid anywhere. The
// pool only grows, by one entry for each combination ever set: a script uses a handful of margins, and
// page starts a few new IDs per re-pagination. GUI thread only, as every record is.
class CharTexts
{
public:
    struct Entry
    {
        QString LM;
        QString RM;
        QString ID;
    };

    // The combination kept under index; 0 is the new record's (three null texts).
    static const Entry& at(std::uint32_t index);
    // The index of the combination of entry index with one text replaced.
    static std::uint32_t withLM(std::uint32_t index, const QString& text);
    static std::uint32_t withRM(std::uint32_t index, const QString& text);
    static std::uint32_t withID(std::uint32_t index, const QString& text);
    // How many combinations are kept, and the bytes they hold (for the memory benchmark).
    static qsizetype count();
    static qsizetype bytes();
};
