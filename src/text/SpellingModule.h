#pragma once

#include "text/SpellingCodes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class SpellingDictionary;
class SpellingEngine;
class ThesaurusTable;

// The spelling engine's module: the loaded dictionary, the built-in and the user's word lists, the sound
// codes and the ranked suggestions.
namespace SpellingModule {

// --- the word lists ---
// Screenplay terms accepted as words (filled once per run by loadTerms).
inline QStringList scriptTerms;
// Words the checker accepts beyond its dictionary.
inline QStringList additions;
// Appends the screenplay terms.
void loadTerms();
// Refills additions with the built-in words, and the British spellings while the preference
// "IgnoreUKVariations" is on.
void loadAdditions();

// The words the user accepted with Ignore All while the program runs.
inline QStringList ignoredList;

// --- the dictionary ---
// The password the build tools encipher the resources with.
inline const QString defaultResourcePassword = QStringLiteral("2597");
// The password the resources are read with: the preference "ResourcePassword", else the default.
QString resourcePassword();
// The dictionary resource: "EnglishUS.dic" in the resources' folder "Spelling".
QString dictionaryFile();
// The thesaurus resource: "EnglishUS.ths" beside the dictionary.
QString thesaurusFile();
// Reads, deciphers and parses the resource; null when it is missing, unreadable or does not decipher.
// Touches no module state, so it may run off the GUI thread.
std::shared_ptr<SpellingDictionary> readDictionary(const QString& file, const QString& password);
// Installs what readDictionary gave and loads the word lists and the user's words; True when the
// dictionary holds at least one word. GUI thread.
bool installDictionary(std::shared_ptr<SpellingDictionary> dictionary);

// The dictionary the checks ask; null until the spelling thread loads one.
void installEngine(std::shared_ptr<const SpellingEngine> engine);
// The loaded dictionary resource, or null (tests' own engines are not one).
const SpellingDictionary* dictionary();

// --- the word check ---
// Whether the word is accepted: every word while no dictionary is loaded (Methods::gotDictionary); else
// numbers and ordinals, dictionary words and a few regular inflections of them, the ignored, user and
// screenplay words as written, and the additions with or without those inflections.
bool gotWord(const QString& word);

// --- codes ---
QByteArray soundex(const QByteArray& word, bool stripPrefix);
int swapCheck(const QByteArray& word);
// Codes the word into metaPrimary and metaAlternate.
void metaphone(const QString& word);
inline QString metaPrimary;
inline QString metaAlternate;

// At most ten ranked suggestions for the word: into suggestions for the context menu (toList), else
// into windowSuggestions for the spell-check window, which shows them.
// A word the dictionary holds exactly only says "Word is spelled correctly.".
void suggest(const QString& word, bool toList);
inline QStringList suggestions;
inline QStringList windowSuggestions;

// --- the user dictionary "User.dic" in the user folder ---
// The user dictionary in memory.
inline QStringList userWords;
// Whether loadUser has run to its end; saveUser writes nothing before that.
inline bool userWordsLoaded = false;
void loadUser();
void saveUser();

// --- what the context menu of a text field uses ---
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

} // namespace SpellingModule
