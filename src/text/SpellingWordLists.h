#pragma once

#include <span>

// The word lists compiled into the spelling checker, as UTF-8 texts in their fixed order.
namespace SpellingWordLists {

std::span<const char* const> screenplayTerms();
std::span<const char* const> generalWords();
std::span<const char* const> britishWords();

} // namespace SpellingWordLists
