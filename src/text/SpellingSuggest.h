#pragma once

#include "text/SpellingCodes.h"

#include <QString>
#include <QStringList>

class SpellingDictionary;

// The ranking behind SpellingModule::suggest, as a pure function of the loaded tables and the word.
namespace SpellingSuggest {

struct Ranking
{
    // At most ten words, best first, in the letter case of the word asked about.
    QStringList output;
    // Every candidate as collected, in rank order before the exchange move.
    QStringList collected;
    // The codes of the last word coded.
    SpellingCodes::MetaphoneCodes lastCodes;
};

// Dictionary words within distance 2, the words under the word's sound code and its typing-error
// corrections, ranked by distance; the first that sounds alike by each code moves up behind the first
// two of positive distance, and one that differs by an exchange of neighbours goes first.
Ranking rank(const SpellingDictionary& dictionary, const QString& word);

// The suggestion in the case form of the word: all capitals as collected, an initial capital as the
// first character collected and the rest in lower case, else all in lower case.
QString inCaseOf(const QString& word, const QString& suggestion);

} // namespace SpellingSuggest
