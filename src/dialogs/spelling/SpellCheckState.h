#pragma once

#include <cstdint>

// Where the spell check showed its last misspelled word, and its re-check of an edited title.
namespace Methods {

// The main window's page, the list row and the 1-based position of the word's first character.
inline int spellCheckPanel = 0;
inline std::int32_t spellCheckIndex = 0;
inline int spellStartPos = 0;
// The walk is checking a title again that was edited while it stood in the same row's content.
inline bool changeIndex = false;

} // namespace Methods
