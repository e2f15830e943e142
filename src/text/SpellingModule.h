#pragma once

#include <QStringList>

// The spelling engine's module of accepted words.
namespace SpellingModule {

// Words the checker accepts beyond its dictionary.
inline QStringList additions;
// Words the user chose to ignore everywhere while the program runs; a newly opened project forgets them.
inline QStringList ignoredList;

// Refills additions with the built-in words, and the British spellings while the preference
// "IgnoreUKVariations" is on.
void loadAdditions();

} // namespace SpellingModule
