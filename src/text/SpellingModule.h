#pragma once

#include <QStringList>

#include <functional>

// The spelling engine's module of accepted words.
namespace SpellingModule {

// Words the checker accepts beyond its dictionary.
inline QStringList additions;

// Refills additions with the built-in words, and the British spellings while the preference
// "IgnoreUKVariations" is on.
void loadAdditions();

// The words the user accepted with Ignore All while the program runs.
inline QStringList ignoredList;

// --- what the context menu of a text field uses ---
// The ranked suggestions for the misspelled word the last check found, best first.
inline QStringList suggestions;
// The user dictionary in memory.
inline QStringList userWords;
// The synonyms getSynonyms found last.
inline QStringList synonyms;
// The loaded thesaurus: the synonym fields of a word's senses, each a comma-separated list; empty until a
// thesaurus loads.
inline std::function<QStringList(const QString& word)> thesaurusSenses;
// Fills synonyms from the thesaurus: the pieces of every sense in order, trimmed, without empty ones,
// ones holding "(" and repeats.
void getSynonyms(const QString& word);
// The spelling and thesaurus windows' parts: a word learned while the spell-check window is open goes
// through its list; a lookup shows Methods::thesWord in the thesaurus window, opening it if need be.
inline std::function<void(const QString& word)> learnInSpellWindow;
inline std::function<void()> showThesaurus;

} // namespace SpellingModule
