#include "editor/CharPropsStore.h"

#include <algorithm>
#include <cstring>

namespace {

static_assert(QTypeInfo<charProps>::isRelocatable);

// Moves count records as bytes, which a relocatable record allows, and leaves new records in the slots
// they vacate: a new record is all zero bytes (null texts included). A scene move carries the gap across
// the whole script twice, and a record moved member by member cost several times its bytes.
void relocate(charProps* from, charProps* to, qsizetype count)
{
    std::memmove(static_cast<void*>(to), static_cast<const void*>(from), sizeof(charProps) * count);
    charProps* const vacatedFirst = from < to ? from : std::max(from, to + count);
    charProps* const vacatedEnd = from < to ? std::min(from + count, to) : from + count;
    if (vacatedFirst < vacatedEnd)
        std::memset(static_cast<void*>(vacatedFirst), 0, sizeof(charProps) * (vacatedEnd - vacatedFirst));
}

} // namespace

void CharPropsStore::insert(qsizetype at, const QList<charProps>& records)
{
    openGap(at, records.size());
    std::copy(records.cbegin(), records.cend(), mData.begin() + mGapStart);
    mGapStart += records.size();
}

void CharPropsStore::openGap(qsizetype at, qsizetype count)
{
    ensureGap(count);
    moveGap(at);
}

void CharPropsStore::remove(qsizetype at, qsizetype count)
{
    if (count <= 0)
        return;
    // The removed records join the gap from whichever side moves fewer records; emptied so they hold no
    // text.
    const auto data = mData.begin();
    if (at + count <= mGapStart) {
        moveGap(at + count);
        std::fill(data + at, data + at + count, charProps());
        mGapStart = at;
    } else {
        moveGap(at);
        std::fill(data + mGapEnd, data + mGapEnd + count, charProps());
        mGapEnd += count;
    }
}

void CharPropsStore::resize(qsizetype count)
{
    const qsizetype current = size();
    if (count < current)
        remove(count, current - count);
    else if (count > current)
        insertMade(current, count - current, [](qsizetype) { return charProps(); });
}

// The gap's slots hold new records only (null texts), so records moved over them overwrite nothing.
void CharPropsStore::moveGap(qsizetype to)
{
    charProps* const data = mData.data();
    if (to < mGapStart) {
        const qsizetype distance = mGapStart - to;
        relocate(data + to, data + mGapEnd - distance, distance);
        mGapEnd -= distance;
        mGapStart = to;
    } else if (to > mGapStart) {
        const qsizetype distance = to - mGapStart;
        relocate(data + mGapEnd, data + mGapStart, distance);
        mGapStart += distance;
        mGapEnd += distance;
    }
}

void CharPropsStore::ensureGap(qsizetype needed)
{
    if (gapLength() >= needed)
        return;
    // Grows by an eighth of the text at least, so that long runs of typing rarely move the tail.
    const qsizetype extra = std::max<qsizetype>(needed - gapLength(), size() / 8 + 64);
    mData.insert(mData.begin() + mGapEnd, static_cast<std::size_t>(extra), charProps());
    mGapEnd += extra;
}
