/*
 * Builds the list of corrections for one word. Candidates are gathered from up to three sources:
 * dictionary words by edit distance, the list under the word's sound code and the listed
 * typing-error corrections. A stable sort by distance follows, and then at most two words that
 * sound alike and one found by the exchange check are moved forward. The records and the word list
 * must agree index by index, since a position found in one is used in the other; so the word list
 * is rebuilt after the sort and after a move by sound.
 */
#include "text/SpellingSuggest.h"

#include "app/UnicodeStuff.h"
#include "text/SpellingDictionary.h"
#include "text/SpellingWordClass.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace SpellingSuggest {
namespace {

constexpr int distanceLimit = 2;
constexpr int outputCap = 10;

qsizetype indexIgnoringCase(const QStringList& list, const QString& text)
{
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The candidates of one call and their words, kept parallel while they are collected and ranked.
class Candidates
{
public:
    explicit Candidates(const QString& normalised) : mMeter(normalised) {}

    // Each call overwrites the last codes, so after collecting they belong to the candidate added
    // last. The record keeps the primary code only.
    void add(const QString& word, int distance)
    {
        mLastCodes = SpellingCodes::metaphone(word);
        mWords << word;
        mRecords.emplace_back(word, distance, mLastCodes.primary);
    }
    // Measured without a limit, so a word from the sound list may stand further off than
    // distanceLimit; it then simply sorts behind the nearer ones.
    void addMeasured(const QString& word) { add(word, mMeter.distance(word)); }

    // The dictionary's words within the limit of the word, in file order. Only a word whose length lies
    // within the limit of the word's can be, so only those are measured.
    void collectDictionary(const SpellingDictionary& dictionary, qsizetype length)
    {
        const std::vector<QStringView>& words = dictionary.words();
        std::vector<std::pair<std::uint32_t, int>> near;
        // A word of 5 characters looks at lengths 3 to 7, one of 2 at lengths 1 to 4.
        for (qsizetype n = std::max<qsizetype>(length - distanceLimit, 1); n <= length + distanceLimit; ++n) {
            for (const std::uint32_t k : dictionary.wordsOfLength(n)) {
                const int d = mMeter.distance(words[k], distanceLimit);
                if (d >= 0 && d <= distanceLimit)
                    near.emplace_back(k, d);
            }
        }
        // Words were met length by length; sorting the pairs by index restores file order. Index 7
        // of length 4 and index 3 of length 5 arrive as 7, 3 and are added as 3, 7. The later
        // stable sort keeps this order among equal distances.
        std::sort(near.begin(), near.end());
        for (const auto& [k, d] : near)
            add(words[k].toString(), d);
    }

    void collectSoundex(const QString& list)
    {
        // Every word added joins mWords at once, so this check also drops repeats within the list
        // itself.
        for (const QString& piece : list.split(QLatin1Char(':')))
            if (!piece.isEmpty() && indexIgnoringCase(mWords, piece) < 0)
                addMeasured(piece);
    }

    void collectTypos(const QString& list)
    {
        for (const QString& piece : list.split(QLatin1Char(','))) {
            const QString correction = SpellingCodes::upperCase(piece.trimmed());
            // A correction already collected is not added again but drops to distance 0, ahead of
            // every candidate with a positive distance.
            if (const qsizetype k = indexIgnoringCase(mWords, correction); k >= 0)
                mRecords[k].distance = 0;
            else if (!correction.isEmpty())
                add(correction, 0);
        }
    }

    bool isEmpty() const { return mRecords.empty(); }
    std::vector<wordClass>& records() { return mRecords; }
    QStringList& words() { return mWords; }
    const SpellingCodes::MetaphoneCodes& lastCodes() const { return mLastCodes; }

    void refill()
    {
        mWords.clear();
        for (const wordClass& record : mRecords)
            mWords << record.word;
    }

    // Moves the match up to the insertion point when it stands behind it.
    void moveUp(const QString& match, int insertion)
    {
        // A word not found gives -1 and is left alone too, as the insertion point is never
        // negative here.
        const qsizetype p = indexIgnoringCase(mWords, match);
        if (p <= insertion)
            return;
        // The match must not refer to a string inside mRecords, because it is still read after its
        // record is erased. As p lies behind the insertion point, the erasure does not shift that
        // point.
        mRecords.erase(mRecords.begin() + p);
        mRecords.insert(mRecords.begin() + insertion, wordClass(match, -1, QString()));
        refill();
    }

private:
    SpellingCodes::DistanceMeter mMeter;
    std::vector<wordClass> mRecords;
    QStringList mWords;
    SpellingCodes::MetaphoneCodes mLastCodes;
};

} // namespace

QString inCaseOf(const QString& word, const QString& suggestion)
{
    // With the suggestion THE, the word TEH gives THE, Teh gives The and teh gives the. A word
    // without any lower-case letter, such as one of digits, counts as capitals.
    const QString upper = SpellingCodes::upperCase(word);
    if (word == upper)
        return suggestion;
    if (!word.isEmpty() && word.at(0) == upper.at(0))
        return suggestion.left(1) + UnicodeStuff::Lower(suggestion.mid(1));
    return UnicodeStuff::Lower(suggestion);
}

Ranking rank(const SpellingDictionary& dictionary, const QString& word)
{
    // Distances are measured from the trimmed capitals, while the sound codes and the typing-error
    // lookup take the word as it was given.
    const QString normalised = SpellingCodes::upperCase(word.trimmed());
    const QByteArray sound = SpellingCodes::soundex(word.toUtf8(), true);
    const SpellingCodes::MetaphoneCodes codes = SpellingCodes::metaphone(word);
    Ranking result;
    // Stands as the result when the function returns early without a candidate.
    result.lastCodes = codes;
    if (dictionary.words().empty())
        return result;

    Candidates candidates(normalised);
    candidates.collectDictionary(dictionary, normalised.size());
    // The sources are read in this order on purpose: the sound list skips what the dictionary
    // gave, and the corrections can reset the distance of a word from either.
    if (dictionary.hasSoundex(sound))
        candidates.collectSoundex(dictionary.soundexWords(sound));
    if (dictionary.typos().HasKey(word))
        candidates.collectTypos(dictionary.typos().Value(word));
    if (candidates.isEmpty())
        return result;
    result.lastCodes = candidates.lastCodes();

    std::vector<wordClass>& records = candidates.records();
    // Equal distances keep the order of collection. The refill must follow, since moveUp looks a
    // word up in the word list and erases the record at the same index.
    std::stable_sort(records.begin(), records.end(), wordClassComparer());
    candidates.refill();

    int insertion = -1;
    int positive = 0;
    QString metaphoneMatch;
    for (std::size_t j = 0; j < records.size(); ++j) {
        // Tested before the current record is counted, so it yields the index just behind the
        // second positive distance. Distances 0, 1, 1, 2 give 3; distances 1, 1 end the loop
        // without an insertion point.
        if (positive >= 2 && insertion < 0)
            insertion = int(j);
        const wordClass& record = records[j];
        if (metaphoneMatch.isEmpty() &&
            (record.metaphone == codes.primary || record.metaphone == codes.alternate))
            metaphoneMatch = record.word;
        if (record.distance > 0)
            ++positive;
    }
    QString soundexMatch;
    // A loop of its own, because it needs the final metaphone match in order to pass over it and
    // pick a different word.
    for (const wordClass& record : records) {
        if (SpellingCodes::soundex(record.word.toUtf8(), true) == sound &&
            record.word.compare(metaphoneMatch, Qt::CaseInsensitive) != 0) {
            soundexMatch = record.word;
            break;
        }
    }
    // Nothing stands behind two positive distances, so a match by sound goes to the very front.
    if (insertion < 0)
        insertion = 0;
    if (!metaphoneMatch.isEmpty()) {
        candidates.moveUp(metaphoneMatch, insertion);
        // Advances even if the match already stood far enough forward. With insertion 2, a
        // metaphone match from index 4 lands at 2 and the soundex match may then go to 3.
        ++insertion;
    }
    if (!soundexMatch.isEmpty())
        candidates.moveUp(soundexMatch, insertion);

    result.collected = candidates.words();
    const int exchanged = SpellingCodes::swapCheck(normalised.toUtf8(), candidates.words());
    // The index refers to the word list but is applied to the records, which agree with it up to
    // here. An index of 0 or less changes nothing. After the move only the records hold the final
    // order.
    if (exchanged > 0) {
        const wordClass moved = records[exchanged];
        records.erase(records.begin() + exchanged);
        records.insert(records.begin(), moved);
    }
    for (std::size_t j = 0; j < records.size() && j < std::size_t(outputCap); ++j)
        result.output << inCaseOf(word, records[j].word);
    return result;
}

} // namespace SpellingSuggest
