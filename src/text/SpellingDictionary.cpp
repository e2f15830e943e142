/*
 * Turns the deciphered resource text into look-up tables and answers word checks and suggestion
 * requests from them. parse cuts the text into sections and passes them to the three loaders;
 * loadWords also builds the length index that wordsOfLength slices. The word list and word set are
 * views into mWordText, so that text must not change while they are in use. accepts normalises a
 * word and probes the set, first whole and then by its ending, while suggestionsFor leaves the
 * ranking to SpellingSuggest.
 */
#include "text/SpellingDictionary.h"

#include "platform/FailureTrail.h"
#include "text/SpellingCodes.h"
#include "text/SpellingSuggest.h"

#include <algorithm>

namespace {

const QByteArray sectionSeparator = QByteArrayLiteral("<<\t>>");

// Calls take with each line of the section (bytes or text); CR, LF and CR LF all end a line, and a final
// line end starts no further line.
template <typename View, typename Take> void forEachLine(View section, Take&& take)
{
    const qsizetype size = section.size();
    qsizetype start = 0;
    for (qsizetype at = 0; at < size; ++at) {
        const auto c = section[at];
        if (c != u'\r' && c != u'\n')
            continue;
        take(section.sliced(start, at - start));
        // CR LF is one line end: without this skip the LF would yield an extra empty line.
        // "A\r\nB\n" gives "A" and "B"; empty lines between two line ends are still passed to
        // take.
        if (c == u'\r' && at + 1 < size && section[at + 1] == u'\n')
            ++at;
        start = at + 1;
    }
    if (start < size)
        take(section.sliced(start));
}

// A line's fields at the separator: a non-empty field is a key and the field after it, even an empty
// one, its value; empty fields where a key belongs are passed over.
template <typename Set> void forEachPair(QByteArrayView line, QByteArrayView separator, Set&& set)
{
    QList<QByteArrayView> fields;
    qsizetype start = 0;
    for (qsizetype at = line.indexOf(separator); at >= 0; at = line.indexOf(separator, start)) {
        fields << line.sliced(start, at - start);
        start = at + separator.size();
    }
    fields << line.sliced(start);
    // With "->" as separator, "teh->the->adn->and" yields the pairs teh/the and adn/and. A key
    // that is the last field gets an empty value.
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (fields.at(i).isEmpty())
            continue;
        const QByteArrayView value = i + 1 < fields.size() ? fields.at(i + 1) : QByteArrayView();
        set(fields.at(i), value);
        // Steps over the value just used, so it is not read as the next key.
        ++i;
    }
}

} // namespace

std::shared_ptr<SpellingDictionary> SpellingDictionary::parse(const QByteArray& deciphered)
{
    auto dictionary = std::make_shared<SpellingDictionary>();
    QByteArray sections[3];
    qsizetype start = 0;
    for (QByteArray& section : sections) {
        if (start > deciphered.size())
            break;
        const qsizetype end = deciphered.indexOf(sectionSeparator, start);
        section = deciphered.mid(start, end < 0 ? -1 : end - start);
        // The separator is five bytes long, so in "A<<\t>>B" the second section starts at 6. When
        // no separator is left, start goes one past the size, which ends the loop at its next
        // check and leaves the remaining sections empty.
        start = end < 0 ? deciphered.size() + 1 : end + sectionSeparator.size();
    }
    dictionary->loadWords(sections[0]);
    dictionary->loadSoundex(sections[1]);
    dictionary->loadTypos(sections[2]);
    return dictionary;
}

void SpellingDictionary::loadWords(const QByteArray& section)
{
    withTrail("SpellModule.loadWords", [&] {
        // The views go before the text they point into is replaced; the other order would leave
        // them dangling for a moment.
        mDictWords.clear();
        mSpellDict.clear();
        mWordText = QString::fromUtf8(section);
        // Room for a word per line end: neither table grows while it fills.
        const qsizetype lines = section.count('\n') + section.count('\r') + 1;
        mDictWords.reserve(std::size_t(lines));
        mSpellDict.reserve(lines);
        // A repeated word stays twice in the list but once in the set.
        forEachLine(QStringView(mWordText), [this](QStringView word) {
            mSpellDict.insert(word);
            mDictWords.push_back(word);
        });
        indexByLength();
    });
}

// A counting sort of the positions by length keeps file order within each length.
void SpellingDictionary::indexByLength()
{
    qsizetype longest = 0;
    for (const QStringView word : mDictWords)
        longest = std::max(longest, word.size());
    // One slot for each length from 0 to the longest, and one more for the end of the last group.
    // Words of lengths 3, 1, 3 are counted as 0 0 1 0 2, which the running sum turns into the
    // starts 0 0 1 1 3.
    mLengthStarts.assign(std::size_t(longest) + 2, 0);
    for (const QStringView word : mDictWords)
        ++mLengthStarts[std::size_t(word.size()) + 1];
    for (std::size_t n = 1; n < mLengthStarts.size(); ++n)
        mLengthStarts[n] += mLengthStarts[n - 1];
    mByLength.resize(mDictWords.size());
    // The write positions advance in a copy, so mLengthStarts keeps the group starts. In the
    // example above mByLength becomes 1, 0, 2.
    std::vector<std::size_t> next(mLengthStarts.begin(), mLengthStarts.end() - 1);
    for (std::size_t k = 0; k < mDictWords.size(); ++k)
        mByLength[next[std::size_t(mDictWords[k].size())]++] = std::uint32_t(k);
}

std::span<const std::uint32_t> SpellingDictionary::wordsOfLength(qsizetype length) const
{
    // The last entry of mLengthStarts is an end and not a group, hence the + 1. The test also
    // covers a dictionary whose words were never loaded, where the table is empty.
    if (length < 0 || std::size_t(length) + 1 >= mLengthStarts.size())
        return {};
    const std::size_t from = mLengthStarts[std::size_t(length)];
    return std::span(mByLength).subspan(from, mLengthStarts[std::size_t(length) + 1] - from);
}

void SpellingDictionary::loadSoundex(const QByteArray& section)
{
    withTrail("SpellModule.loadSoundex", [&] {
        mSoundexDict.clear();
        forEachLine(QByteArrayView(section), [this](QByteArrayView line) {
            forEachPair(line, " ", [this](QByteArrayView key, QByteArrayView value) {
                // Keys are stored in capitals because soundexWords and hasSoundex capitalise the
                // code they look for. If a code occurs twice, the later value replaces the earlier
                // one.
                mSoundexDict.insert(key.toByteArray().toUpper(), QString::fromUtf8(value));
            });
        });
    });
}

void SpellingDictionary::loadTypos(const QByteArray& section)
{
    withTrail("SpellModule.loadTypos", [&] {
        mTypoDict.Clear();
        forEachLine(QByteArrayView(section), [this](QByteArrayView line) {
            forEachPair(line, "->", [this](QByteArrayView key, QByteArrayView value) {
                mTypoDict.setValue(QString::fromUtf8(key), QString::fromUtf8(value));
            });
        });
    });
}

bool SpellingDictionary::accepts(const QString& word) const
{
    QString key = SpellingCodes::upperCase(word);
    key.replace(QChar(0x2019), QLatin1Char('\''));
    if (hasWord(key))
        return true;
    // Drops characters from the end, adds the given ending and looks the result up. An empty stem
    // is refused, so "'S" alone does not pass through an empty line stored as a word.
    const auto derived = [&](qsizetype drop, const char* add) {
        const QString stem = key.chopped(drop) + QLatin1String(add);
        return !stem.isEmpty() && hasWord(stem);
    };
    // Each matching ending returns at once, so the longer endings must be tested before plain
    // "ES". "CHURCHES" is tried as "CHURCH" and then "CHURCHE"; "CITIES" as "CITY" and then
    // "CITIE"; "SMILING" becomes "SMILE".
    if (key.endsWith(QLatin1String("CHES")) || key.endsWith(QLatin1String("SSES")))
        return derived(2, "") || derived(1, "");
    if (key.endsWith(QLatin1String("IES")))
        return derived(3, "Y") || derived(1, "");
    if (key.endsWith(QLatin1String("ES")))
        return derived(1, "");
    if (key.endsWith(QLatin1String("LING")))
        return derived(3, "E");
    if (key.endsWith(QLatin1String("'S")))
        return derived(2, "");
    return false;
}

QStringList SpellingDictionary::suggestionsFor(const QString& word, int limit) const
{
    QStringList ranked = SpellingSuggest::rank(*this, word).output;
    if (ranked.size() > limit)
        ranked.resize(limit);
    return ranked;
}
