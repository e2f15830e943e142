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
    // The margins (in inches, as text) and the page-start ID.
    const QString& LM() const { return mLM; }
    const QString& RM() const { return mRM; }
    const QString& ID() const { return mID; }
    void setLM(const QString& text) { mLM = text; }
    void setRM(const QString& text) { mRM = text; }
    void setID(const QString& text) { mID = text; }

private:
    // The texts lead, side by side, and the flags close the record without holes: destroying a long run
    // of records reads the texts' pointers from one stretch of each, and a record costs 120 bytes, not 128.
    QString mLM;
    QString mRM;
    QString mID;

public:
    ColorValue textcolor = 0;
    std::int32_t alignment = 0;
    std::int32_t element = 0;
    std::int32_t linenum = 0;
    float linespacing = 0;
    std::int32_t spacebefore = 0;
    std::int32_t wordLength = 0;
    std::int32_t stepNumber = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool hasStyle = false;
    bool isLineBreak = false;
    bool strikeout = false;
    bool lineStart = false;
    bool forceBreak = false;
    bool misSpelled = false;
    bool unMarked = false;
};

// A field added in the wrong place would open padding in every record of every text.
static_assert(sizeof(charProps) <= 3 * sizeof(QString) + 8 * sizeof(std::int32_t) + 2 * sizeof(void*));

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
