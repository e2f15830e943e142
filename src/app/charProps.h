#pragma once

#include <QString>

#include <cstdint>

// A paragraph ends with Chr(13), and its format sits on that break's record.
inline constexpr QChar paragraphBreak{13};

// A colour as the editor keeps it: 0x00RRGGBB, so that 0 is black.
using ColorValue = std::uint32_t;

// The format record of one character position of a field's text. A plain record: a new one is all
// false, zero and empty. The paragraph fields (alignment, element, spacing, indents) are authoritative
// only on a paragraph's break record (isLineBreak).
struct charProps
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    ColorValue textcolor = 0;
    bool hasStyle = false;
    bool isLineBreak = false;
    std::int32_t alignment = 0;
    std::int32_t element = 0;
    std::int32_t linenum = 0;
    float linespacing = 0;
    bool strikeout = false;
    QString LM;
    QString RM;
    std::int32_t spacebefore = 0;
    bool lineStart = false;
    bool forceBreak = false;
    QString ID;
    bool misSpelled = false;
    std::int32_t wordLength = 0;
    bool unMarked = false;
    std::int32_t stepNumber = 0;
};

Q_DECLARE_TYPEINFO(charProps, Q_RELOCATABLE_TYPE);

// The width table a character is measured with: 0 regular, 1 bold, 2 italic, 3 bold italic underlined.
inline int widthTableStyle(const charProps& record)
{
    if (record.bold && record.italic && record.underline)
        return 3;
    if (record.bold)
        return 1;
    return record.italic ? 2 : 0;
}
