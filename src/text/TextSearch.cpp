/*
 * Finds a text in stored strings and replaces it while keeping the style records in step. Matcher
 * searches a copy in capitals unless case matters, but tests word ends on the original, so both
 * must have the same length and positions. replaceIn searches the unchanged text throughout,
 * builds the new text beside it and edits the records in place, with a running shift to translate
 * positions.
 */
#include "text/TextSearch.h"

#include "app/UtilityModule.h"
#include "text/ReplacementStyle.h"
#include "text/SpellingCodes.h"

namespace TextSearch {
namespace {

bool isSplit(QChar c)
{
    return UtilityModule::isWordSplit(QString(c));
}

// The first paragraph's format, its line spacing a whole number.
charProps paragraphStart(CharFormats::Index format)
{
    charProps record;
    // The cast cuts the fraction off: a spacing of 1.5 becomes 1.
    record.setSharedFormats(
        CharFormats::withLinespacing(format, float(int(CharFormats::at(format).linespacing))));
    record.isLineBreak = true;
    record.linenum = 1;
    return record;
}

} // namespace

Matcher::Matcher(const QString& findText, bool wholeWord, bool matchCase)
    : mFind(findText), mNeedle(matchCase ? findText : SpellingCodes::upperCase(findText)),
      mWholeWord(wholeWord), mMatchCase(matchCase)
{}

bool Matcher::standsAlone(const QString& text, qsizetype at) const
{
    if (!mWholeWord)
        return true;
    const qsizetype end = at + mFind.size();
    return (at == 0 || isSplit(text.at(at - 1))) && (end >= text.size() || isSplit(text.at(end)));
}

QString Matcher::searchable(const QString& text) const
{
    return mMatchCase ? text : SpellingCodes::upperCase(text);
}

qsizetype Matcher::indexIn(const QString& text, const QString& haystack, qsizetype from) const
{
    // An empty needle would be found at every position, and replaceIn, which advances by the find
    // length, would never end.
    if (mFind.isEmpty())
        return -1;
    // A hit that fails the whole-word test moves the search on by one character only. Looking for
    // art in "start art" rejects index 2 and accepts index 6.
    for (qsizetype at = haystack.indexOf(mNeedle, from); at >= 0; at = haystack.indexOf(mNeedle, at + 1))
        if (standsAlone(text, at))
            return at;
    return -1;
}

bool Matcher::equals(const QString& text) const
{
    return mMatchCase ? text == mFind : SpellingCodes::upperCase(text) == mNeedle;
}

QString inCasePattern(const QString& occurrence, const QString& replacement)
{
    const QString capitals = SpellingCodes::upperCase(occurrence);
    // For the replacement dog, CAT gives DOG, Cat gives Dog and cat gives dog. An occurrence
    // without letters equals its capitals as well, so 42 also gives DOG.
    if (occurrence == capitals)
        return SpellingCodes::upperCase(replacement);
    if (!occurrence.isEmpty() && occurrence.at(0) == capitals.at(0))
        return SpellingCodes::upperCase(replacement.left(1)) + replacement.mid(1);
    return replacement;
}

int replaceIn(QString& text, std::vector<charProps>& records, const Matcher& matcher,
              const QString& replacement)
{
    const qsizetype L = matcher.length();
    const qsizetype R = replacement.size();
    const QString haystack = matcher.searchable(text);
    qsizetype at = matcher.indexIn(text, haystack, 0);
    if (at < 0)
        return 0;
    // Copied before the loop, which may erase or restyle the first paragraph's record.
    const std::optional<CharFormats::Index> firstFormat =
        records.size() > 1 ? std::optional(records[1].sharedFormats()) : std::nullopt;
    QString rebuilt;
    rebuilt.reserve(text.size());
    qsizetype copied = 0;
    qsizetype shift = 0;
    bool firstRemoved = false;
    int count = 0;
    for (; at >= 0; at = matcher.indexIn(text, haystack, at + L)) {
        ++count;
        rebuilt += QStringView(text).mid(copied, at - copied);
        rebuilt += inCasePattern(text.mid(at, L), replacement);
        copied = at + L;
        // The occurrence's first record in the array as it now stands.
        const qsizetype p = at + 1 + shift;
        // Taken before the occurrence's records change; where the records are fewer than the
        // characters, a default record supplies the style.
        const charProps style =
            ReplacementStyle::of(p < qsizetype(records.size()) ? records[p] : charProps());
        for (qsizetype m = p; m < p + std::min(L, R); ++m)
            if (m < qsizetype(records.size()))
                ReplacementStyle::give(records[m], style);
        // Replacing cat in "a cat" by horse has p = 3: records 3 to 5 are restyled and two more
        // are inserted at 6.
        if (R > L) {
            const qsizetype insertAt = std::min(p + L, qsizetype(records.size()));
            records.insert(records.begin() + insertAt, R - L, style);
        } else if (L > R) {
            const qsizetype removeAt = p + R;
            const qsizetype available = std::max<qsizetype>(0, qsizetype(records.size()) - removeAt);
            const qsizetype removed = std::min(L - R, available);
            // Position 1 is erased only when the replacement is empty and nothing is left in front
            // of the occurrence. The record that moves into its place need not be a paragraph
            // start.
            firstRemoved = firstRemoved || (removed > 0 && removeAt == 1);
            records.erase(records.begin() + removeAt, records.begin() + removeAt + removed);
        }
        // With a shift of 2, an occurrence at index 8 of the old text has its first record at 8 +
        // 1 + 2 = 11.
        shift += R - L;
    }
    rebuilt += QStringView(text).mid(copied);
    text = rebuilt;
    // A text that became empty gets no paragraph start.
    if (!text.isEmpty() && firstFormat) {
        if (records.size() < 2)
            records.push_back(paragraphStart(*firstFormat));
        else if (firstRemoved)
            records[1] = paragraphStart(*firstFormat);
    } else if (!text.isEmpty() && records.size() < 2) {
        records.push_back(paragraphStart(charProps().sharedFormats()));
    }
    return count;
}

} // namespace TextSearch
