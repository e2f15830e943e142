#include "editor/CharPropsStore.h"

#include <algorithm>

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

void CharPropsStore::moveGap(qsizetype to)
{
    const auto data = mData.begin();
    if (to < mGapStart) {
        std::move_backward(data + to, data + mGapStart, data + mGapEnd);
        mGapEnd -= mGapStart - to;
        mGapStart = to;
    } else if (to > mGapStart) {
        const qsizetype distance = to - mGapStart;
        std::move(data + mGapEnd, data + mGapEnd + distance, data + mGapStart);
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
