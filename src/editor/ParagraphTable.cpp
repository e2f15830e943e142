#include "editor/ParagraphTable.h"

#include "editor/CharPropsStore.h"
#include "editor/RecordChanges.h"
#include "editor/TextOpening.h"

#include <algorithm>

ParagraphTable::ParagraphTable(const CharPropsStore& records, int textLength, const TextOpening& opening)
{
    const int bound = static_cast<int>(records.size()) - 1;
    if (bound < 1)
        return;
    mLowestBreak = opening.lowestBreak();
    mParagraphs.emplace_back();
    const std::vector<Paragraph> later = afterBreaks(records, mLowestBreak, bound + 1);
    mParagraphs.insert(mParagraphs.end(), later.begin(), later.end());
    takeOpening(records, opening);
    measure(0, size() - 1, textLength);
}

void ParagraphTable::update(const CharPropsStore& records, int textLength, const TextOpening& opening,
                            const RecordChanges& changes)
{
    if (records.size() < 2 || isEmpty()) {
        *this = ParagraphTable(records, textLength, opening);
        mEdits.noteWhole();
        return;
    }
    const int lowest = opening.lowestBreak();
    const bool openingChanged = lowest != mLowestBreak;
    mLowestBreak = lowest;
    if (!changes.isEmpty())
        splice(records, spanOf(changes), textLength);
    if (openingChanged || changes.firstWritten()) {
        takeFirstBreak(records, textLength);
        mEdits.noteOpening();
    }
    if (takeOpening(records, opening))
        mEdits.noteOpening();
    measure(size() - 1, size() - 1, textLength);
}

// Record 1 formats the first paragraph, whichever record comes to stand there: a change that reaches it
// reads anew the record that stood there, now a break like any other, and the one that came to stand there.
ParagraphTable::Span ParagraphTable::spanOf(const RecordChanges& changes)
{
    Span changed{changes.first(), changes.end(), changes.formerEnd(), changes.delta()};
    if (changed.first > 1)
        return changed;
    const qsizetype grown = std::max<qsizetype>({0, 2 - changed.end, 2 - changed.formerEnd});
    return {1, changed.end + grown, changed.formerEnd + grown, changed.delta};
}

ParagraphTable::Paragraph ParagraphTable::operator[](qsizetype index) const
{
    Paragraph paragraph = mParagraphs[static_cast<std::size_t>(index)];
    paragraph.start += owedAt(index);
    paragraph.formatRecord += owedAt(index);
    return paragraph;
}

qsizetype ParagraphTable::indexAt(int caret) const
{
    return firstStartingFrom(caret + 1) - 1;
}

bool ParagraphTable::operator==(const ParagraphTable& other) const
{
    if (mLowestBreak != other.mLowestBreak || size() != other.size())
        return false;
    for (qsizetype k = 0; k < size(); ++k) {
        if ((*this)[k] != other[k])
            return false;
    }
    return true;
}

int ParagraphTable::startAt(qsizetype index) const
{
    return mParagraphs[static_cast<std::size_t>(index)].start + owedAt(index);
}

qsizetype ParagraphTable::firstStartingFrom(qsizetype start) const
{
    qsizetype low = 1;
    qsizetype high = size();
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        if (startAt(middle) < start)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void ParagraphTable::oweFrom(qsizetype index)
{
    const auto shift = [this](qsizetype from, qsizetype to, int by) {
        for (qsizetype k = from; k < to; ++k) {
            mParagraphs[static_cast<std::size_t>(k)].start += by;
            mParagraphs[static_cast<std::size_t>(k)].formatRecord += by;
        }
    };
    if (mOwed != 0 && index > mOwedFrom)
        shift(mOwedFrom, index, mOwed);
    else if (mOwed != 0)
        shift(index, mOwedFrom, -mOwed);
    mOwedFrom = index;
}

std::vector<ParagraphTable::Paragraph> ParagraphTable::afterBreaks(const CharPropsStore& records,
                                                                   qsizetype from, qsizetype to)
{
    std::vector<Paragraph> found;
    const auto isBreak = [](const charProps& r) { return r.isLineBreak; };
    for (qsizetype k = records.firstMatching(from, to - 1, isBreak); k < to;
         k = records.firstMatching(k + 1, to - 1, isBreak))
        found.push_back(afterBreak(records, static_cast<int>(k)));
    return found;
}

ParagraphTable::Paragraph ParagraphTable::afterBreak(const CharPropsStore& records, int breakRecord)
{
    const int start = breakRecord + 1;
    return {.start = start,
            .step = stepOf(records, start),
            .formatRecord = breakRecord,
            .format = records.owingShift(breakRecord).sharedFormats()};
}

// An empty paragraph at the text's end has no character of its own: it is in the step of its break.
int ParagraphTable::stepOf(const CharPropsStore& records, int start)
{
    return records.owingShift(std::min<qsizetype>(start, records.size() - 1)).stepNumber;
}

void ParagraphTable::splice(const CharPropsStore& records, const Span& changed, int textLength)
{
    const auto [first, end, formerEnd, delta] = changed;
    // A paragraph after the break at b starts at b + 1; the first paragraph has no break and stays.
    const qsizetype removedFirst = firstStartingFrom(first + 1);
    const qsizetype removedEnd = firstStartingFrom(formerEnd + 1);
    oweFrom(removedEnd);
    const std::vector<Paragraph> found =
        afterBreaks(records, std::max<qsizetype>(first, mLowestBreak), std::min(end, records.size()));
    replaceParagraphs(removedFirst, removedEnd, found);
    const auto inserted = static_cast<qsizetype>(found.size());
    mOwedFrom = removedFirst + inserted;
    mOwed += static_cast<int>(delta);
    // The paragraph before the change may have lost or gained characters at its end, and the first of them.
    const qsizetype before = removedFirst - 1;
    Paragraph& touched = mParagraphs[static_cast<std::size_t>(before)];
    touched.step = stepOf(records, touched.start);
    measure(before, before + inserted, textLength);
    mEdits.noteParagraphs(before, removedEnd - before, inserted + 1);
    mEdits.notePositions(first, formerEnd, end);
}

// The paragraphs found take the places of those removed first: a key's edit mostly finds as many as it
// removed, or one more, and the long tail after them then moves once, or not at all, rather than twice.
void ParagraphTable::replaceParagraphs(qsizetype removedFirst, qsizetype removedEnd,
                                       const std::vector<Paragraph>& found)
{
    const auto common = std::min<qsizetype>(removedEnd - removedFirst, static_cast<qsizetype>(found.size()));
    const auto place = mParagraphs.begin() + removedFirst;
    std::copy(found.begin(), found.begin() + common, place);
    if (common < static_cast<qsizetype>(found.size()))
        mParagraphs.insert(place + common, found.begin() + common, found.end());
    else
        mParagraphs.erase(place + common, mParagraphs.begin() + removedEnd);
}

// Whether record 1 opens a paragraph turns on the text's first character, which no record holds; written in
// place, it changes the paragraph after it alone. That paragraph is read anew without moving where the owed
// shift begins, which stands at the edit further down.
void ParagraphTable::takeFirstBreak(const CharPropsStore& records, int textLength)
{
    const bool listed = size() > 1 && startAt(1) == 2;
    const bool opens = mLowestBreak == 1 && records.owingShift(1).isLineBreak;
    const auto second = mParagraphs.begin() + 1;
    if (listed != opens)
        mEdits.noteParagraphs(1, listed ? 1 : 0, opens ? 1 : 0);
    if (listed && opens) {
        second->step = stepOf(records, 2);
        second->format = records.owingShift(1).sharedFormats();
    } else if (listed) {
        mParagraphs.erase(second);
        mOwedFrom = std::max<qsizetype>(mOwedFrom - 1, 1);
    } else if (opens) {
        Paragraph made = afterBreak(records, 1);
        const bool owing = mOwedFrom <= 1;
        made.start -= owing ? mOwed : 0;
        made.formatRecord -= owing ? mOwed : 0;
        mParagraphs.insert(second, made);
        mOwedFrom += owing ? 0 : 1;
    }
    measure(0, 1, textLength);
}

bool ParagraphTable::takeOpening(const CharPropsStore& records, const TextOpening& opening)
{
    Paragraph& opened = mParagraphs.front();
    const Paragraph was = opened;
    // The record that lays out the text's first line.
    opened.formatRecord = opening.lineFormatRecord(1, 1);
    opened.format = opening.opensWithEmptiedParagraph()
                        ? opening.emptiedParagraphFormat()
                        : records.owingShift(opened.formatRecord).sharedFormats();
    opened.step = stepOf(records, 1);
    return opened != was;
}

void ParagraphTable::measure(qsizetype first, qsizetype last, int textLength)
{
    const qsizetype count = size();
    for (qsizetype k = first; k <= last && k < count; ++k) {
        const int start = startAt(k);
        mParagraphs[static_cast<std::size_t>(k)].length =
            k + 1 < count ? startAt(k + 1) - 1 - start : std::max(0, textLength + 1 - start);
    }
}
