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

} // namespace TextSplice
