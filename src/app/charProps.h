#pragma once

#include "app/CharFormats.h"

#include <QString>

#include <cstdint>
#include <type_traits>

// A paragraph ends with Chr(13), and its format sits on that break's record.
inline constexpr QChar paragraphBreak{13};

// A colour as the editor keeps it: 0x00RRGGBB, so that 0 is black.
using ColorValue = std::uint32_t;

// The identity of a page start, which only the running program's layout compares: it is never saved.
using PageMark = std::uint32_t;
// A record that starts no page.
inline constexpr PageMark noPageMark = 0;
// The page-start list's entry for a page no record has started yet.
inline constexpr PageMark pageStartPlaceholder = 1;

struct charProps;

// The fields of a record that belong to its character alone: its style, its spelling mark, its line and
// step, and the marks the layout leaves on it. The classes that own edits write a record in place through
// these; the paragraph fields a record carries for its paragraph are not among them.
struct CharacterFields
{
    PageMark ID() const { return mID; }
    void setID(PageMark mark) { mID = mark; }
    // A whole record written here would lose its paragraph fields without a word.
    CharacterFields& operator=(const charProps&) = delete;

private:
    PageMark mID = noPageMark;

public:
    ColorValue textcolor = 0;
    std::int32_t linenum = 0;
    std::int32_t wordLength = 0;
    std::int32_t stepNumber = 0;
    bool bold : 1 = false;
    bool italic : 1 = false;
    bool underline : 1 = false;
    bool hasStyle : 1 = false;
    bool isLineBreak : 1 = false;
    bool strikeout : 1 = false;
    bool lineStart : 1 = false;
    bool forceBreak : 1 = false;
    bool misSpelled : 1 = false;
};

// The format record of one character position of a field's text. A plain record: a new one is all
// false, zero and empty. The paragraph fields (alignment, element, spacing, indents) are authoritative
// only on a paragraph's break record (isLineBreak).
struct charProps : CharacterFields
{
    // The paragraph fields (margins in inches, as text), kept once for the whole program. They are read as
    // a paragraph's entry, from the paragraph table or, for the record a walk holds, through
    // paragraphFormatKeptOn below: the record itself has no getter of them.
    void setLM(const QString& text) { mFormats = CharFormats::withLM(mFormats, text); }
    void setRM(const QString& text) { mFormats = CharFormats::withRM(mFormats, text); }
    void setLinespacing(float spacing) { mFormats = CharFormats::withLinespacing(mFormats, spacing); }
    void setAlignment(std::int32_t alignment) { mFormats = CharFormats::withAlignment(mFormats, alignment); }
    void setElement(std::int32_t element) { mFormats = CharFormats::withElement(mFormats, element); }
    void setSpacebefore(std::int32_t spacing) { mFormats = CharFormats::withSpacebefore(mFormats, spacing); }
    // The paragraph fields as one number, for a packed copy of the record that keeps them whole.
    CharFormats::Index sharedFormats() const { return mFormats; }
    void setSharedFormats(CharFormats::Index formats) { mFormats = formats; }

private:
    CharFormats::Index mFormats = 0;
};

// A field added in the wrong place would open padding in every record of every text.
static_assert(sizeof(charProps) <= 7 * sizeof(std::int32_t));
// Undo copies and the gap buffer's moves of long runs are plain memory copies.
static_assert(std::is_trivially_copyable_v<charProps>);

Q_DECLARE_TYPEINFO(charProps, Q_PRIMITIVE_TYPE);

// The paragraph format a record keeps: on a paragraph's break record, the format of the paragraph after it;
// on any other record, the fields the layout or the copy it came from left there. The reader for records
// held apart from a field (the output's gathered text, a list control's, the clipboard's, an undo or a
// move's saved copies), for a record an edit is making, and for the layout pass, which reads the record
// it lays out. Where the field is at hand, its paragraph table answers for a paragraph
// (CanvasFieldModel::paragraphFormatAt and paragraphFormatOn).
inline const CharFormats::Entry& paragraphFormatKeptOn(const charProps& record)
{
    return CharFormats::at(record.sharedFormats());
}

// The width table a character is measured with: 0 regular, 1 bold, 2 italic, 3 bold italic underlined.
inline int widthTableStyle(const CharacterFields& record)
{
    if (record.bold && record.italic && record.underline)
        return 3;
    if (record.bold)
        return 1;
    return record.italic ? 2 : 0;
}
