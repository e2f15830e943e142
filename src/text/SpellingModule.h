#pragma once

#include <QStringList>

#include <memory>

class SpellingEngine;

// The spelling engine's module of accepted words.
namespace SpellingModule {

// Words the checker accepts beyond its dictionary.
inline QStringList additions;

// Refills additions with the built-in words, and the British spellings while the preference
// "IgnoreUKVariations" is on.
void loadAdditions();

// The words the user accepted with Ignore All while the program runs.
inline QStringList ignoredList;

// The dictionary the checks ask; null until the spelling thread loads one.
void installEngine(std::shared_ptr<const SpellingEngine> engine);

// Whether the word is accepted: every word while no dictionary is loaded (Methods::gotDictionary), the
// words ignored or added, else the dictionary's verdict.
bool gotWord(const QString& word);

// At most ten ranked suggestions for the word: into suggestions for the context menu (toList), else
// into windowSuggestions for the spell-check window.
void suggest(const QString& word, bool toList);
inline QStringList suggestions;
inline QStringList windowSuggestions;

} // namespace SpellingModule
