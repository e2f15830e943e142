#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <limits>
#include <utility>
#include <vector>

// The word arithmetic behind the spelling suggestions: phonetic codes, the neighbour-exchange test and
// the edit distance. Pure functions; SpellingModule keeps the module state around them.
namespace SpellingCodes {

// Upper case by the program's case tables, one character for one, so positions stay where they were.
// One thread at a time: its table fills as it goes.
QString upperCase(const QString& text);

// The four-byte sound code: the first byte of the trimmed, upper-cased word (after "La ", "De " or
// "Van " when stripPrefix is on), then a digit for every grouped letter after it, repeats included,
// padded with "0". An empty word gives "000".
QByteArray soundex(const QByteArray& word, bool stripPrefix);

// The 0-based position in suggestions of the first form of the word with two neighbouring bytes
// exchanged (exchange positions tried in order, the list searched ignoring case), or -1.
int swapCheck(const QByteArray& word, const QStringList& suggestions);

struct MetaphoneCodes
{
    QString primary;
    QString alternate;
};

// Both sound codes of the word, uncut; the alternate equals the primary where no rule parts them.
MetaphoneCodes metaphone(const QString& word);

// The two tests the metaphone rules read the working word with (upper case, one space appended),
// positions 1-based by character.
bool MIsVowel(const QString& working, int position);
bool MStringAt(const QString& working, int start, int length, std::initializer_list<const char*> texts);

// The Levenshtein distance by character; once it must exceed bound, any value above bound.
int editDistance(QStringView a, QStringView b, int bound = std::numeric_limits<int>::max());

// The same distance from one word to many others: the word's characters are indexed once, and each
// measure then takes a few bit operations per character of the other text (a word of more than 64
// characters goes through editDistance).
class DistanceMeter
{
public:
    explicit DistanceMeter(const QString& word);
    // The exact distance when it is at most bound, else any value above bound.
    int distance(QStringView other, int bound = std::numeric_limits<int>::max()) const;

private:
    // The positions of a character in the word, one bit each.
    quint64 positionsOf(char16_t c) const;

    QString mWord;
    std::array<quint64, 128> mAscii{};
    std::vector<std::pair<char16_t, quint64>> mOthers;
};

} // namespace SpellingCodes
