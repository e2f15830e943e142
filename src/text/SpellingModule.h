#pragma once

#include <QStringList>

// The spelling engine's module of accepted words.
namespace SpellingModule {

// Words the checker accepts beyond its dictionary.
inline QStringList additions;

// Refills additions with the built-in words, and the British spellings while the preference
// "IgnoreUKVariations" is on.
void loadAdditions();

// The words the user accepted with Ignore All while the program runs.
inline QStringList ignoredList;

} // namespace SpellingModule
