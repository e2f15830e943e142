#pragma once

#include <QString>

#include <algorithm>
#include <cstring>

// Edits of a field's text in place.
namespace TextSplice {

// Removes count characters from a 0-based index, moving whichever side of them is the shorter: QString
// moves what follows the removed characters, so a Backspace near a long text's start would move nearly
// all of it.
inline void remove(QString& text, qsizetype at, qsizetype count)
{
    at = std::clamp<qsizetype>(at, 0, text.size());
    count = std::clamp<qsizetype>(count, 0, text.size() - at);
    if (count == 0 || at >= text.size() - at - count) {
        text.remove(at, count);
        return;
    }
    // The head moves onto the removed characters, and the string's start moves with it.
    QChar* const characters = text.data();
    std::memmove(characters + count, characters, static_cast<std::size_t>(at) * sizeof(QChar));
    text.remove(0, count);
}

// Puts inserted (not text itself) at a 0-based index, moving whichever side of the index is the shorter:
// QString moves what follows it, so a key near a long text's start would move nearly all of it. The head
// moves into the room before the string's start, which a removal there leaves and which a string grown at
// its start keeps for the inserts after.
inline void insert(QString& text, qsizetype at, const QString& inserted)
{
    at = std::clamp<qsizetype>(at, 0, text.size());
    const qsizetype count = inserted.size();
    if (count == 0 || at >= text.size() - at) {
        text.insert(at, inserted);
        return;
    }
    text.prepend(inserted);
    QChar* const characters = text.data();
    std::memmove(characters, characters + count, static_cast<std::size_t>(at) * sizeof(QChar));
    std::copy(inserted.cbegin(), inserted.cend(), characters + at);
}

// Replaces count characters from a 0-based index by inserted (not text itself), as QString::replace does,
// each side moved as remove and insert move it; an exchange of as many characters moves nothing.
inline void replace(QString& text, qsizetype at, qsizetype count, const QString& inserted)
{
    at = std::clamp<qsizetype>(at, 0, text.size());
    count = std::clamp<qsizetype>(count, 0, text.size() - at);
    if (count == inserted.size()) {
        text.replace(at, count, inserted);
        return;
    }
    remove(text, at, count);
    insert(text, at, inserted);
}

} // namespace TextSplice
