#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class SpellingEngine;
class ThesaurusTable;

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

// --- the word check ---
// Screenplay terms accepted as they stand.
inline QStringList scriptTerms;
// Whether the word is accepted: every word while no dictionary is loaded (Methods::gotDictionary); else
// numbers and ordinals, dictionary words and a few regular inflections of them, the ignored, user and
// screenplay words as written, and the additions with or without those inflections.
bool gotWord(const QString& word);

// At most ten ranked suggestions for the word: into suggestions for the context menu (toList), else
// into windowSuggestions for the spell-check window.
void suggest(const QString& word, bool toList);
inline QStringList suggestions;
inline QStringList windowSuggestions;

// --- what the context menu of a text field uses ---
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
// --- the thesaurus ---
// The loaded table, null until the spelling thread installs one; installing it also feeds thesaurusSenses.
void installThesaurus(std::shared_ptr<const ThesaurusTable> table);
std::shared_ptr<const ThesaurusTable> thesaurus();
// The spelling and thesaurus windows' parts: a word learned while the spell-check window is open goes
// through its list; a lookup shows Methods::thesWord in the thesaurus window, opening it if need be.
inline std::function<void(const QString& word)> learnInSpellWindow;
inline std::function<void()> showThesaurus;

} // namespace SpellingModule
