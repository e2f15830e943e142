#include "editor/CharPropsStore.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace {

static_assert(std::is_trivially_copyable_v<charProps>);

// Moves count records as bytes. The slots they vacate join the gap and keep what they held: a gap slot is
// written whole before it holds a record again, so clearing it would only touch the memory a second time,
// and a Return after a jump across the script moves tens of thousands of records.
void relocate(const charProps* from, charProps* to, qsizetype count)
{
    std::memmove(static_cast<void*>(to), static_cast<const void*>(from), sizeof(charProps) * count);
}

} // namespace

void CharPropsStore::insert(qsizetype at, const QList<charProps>& records)
{
    mChanges.noteInserted(at, records.size());
    openGap(at, records.size());
    settleSlots(mGapStart, mGapStart + records.size());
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
    mChanges.noteRemoved(at, count);
    // The removed records join the gap from whichever side moves fewer records.
    if (at + count <= mGapStart) {
        moveGap(at + count);
        mGapStart = at;
    } else {
        moveGap(at);
        mGapEnd += count;
    }
}

bool CharPropsStore::moveGapTowards(qsizetype position, qsizetype mostRecords)
{
    const qsizetype to = std::clamp(std::clamp<qsizetype>(position, 0, size()), mGapStart - mostRecords,
                                    mGapStart + mostRecords);
    if (to == mGapStart)
        return false;
    moveGap(to);
    return true;
}

void CharPropsStore::replaceWith(CharPropsStore records)
{
    RecordChanges changes = mChanges;
    changes.noteRemoved(0, size());
    changes.noteInserted(0, records.size());
    *this = std::move(records);
    mChanges = changes;
}

void CharPropsStore::resize(qsizetype count)
{
    const qsizetype current = size();
    if (count < current)
        remove(count, current - count);
    else if (count > current)
        insertMade(current, count - current, [](qsizetype) { return charProps(); });
}

// Only the blocks the moved records leave and enter pay their owed shifts: the gap between them may be
// an eighth of the script, and Replace All moves it a short way at every hit.
void CharPropsStore::moveGap(qsizetype to)
{
    charProps* const data = mData.data();
    if (to < mGapStart) {
        const qsizetype distance = mGapStart - to;
        settleSlots(to, mGapStart);
        settleSlots(mGapEnd - distance, mGapEnd);
        relocate(data + to, data + mGapEnd - distance, distance);
        mGapEnd -= distance;
        mGapStart = to;
    } else if (to > mGapStart) {
        const qsizetype distance = to - mGapStart;
        settleSlots(mGapStart, mGapStart + distance);
        settleSlots(mGapEnd, mGapEnd + distance);
        relocate(data + mGapEnd, data + mGapStart, distance);
        mGapStart += distance;
        mGapEnd += distance;
    }
}

void CharPropsStore::ensureGap(qsizetype needed)
{
    if (gapLength() >= needed)
        return;
    // Leaves room for an eighth of the text past what is needed, so that long runs of typing rarely move
    // the tail: a whole script loaded into the store is followed by room for its first keys. The room is
    // bounded, as a text of millions of characters would otherwise hold tens of megabytes of it for good.
    const qsizetype room = std::min<qsizetype>((size() + needed) / 8, mostRoomLeft);
    const qsizetype extra = needed - gapLength() + room + 64;
    // The records after the gap move to other blocks.
    settleSlots(0, static_cast<qsizetype>(mData.size()));
    mData.insert(mData.begin() + mGapEnd, static_cast<std::size_t>(extra), charProps());
    mGapEnd += extra;
    forgetOwedShifts();
}

void CharPropsStore::forgetOwedShifts()
{
    mOwedShifts.assign(blockCount(), 0);
    mPaidShifts.assign(pieceCount(), 0);
    mPaidInPart.assign(blockCount(), false);
}

void CharPropsStore::shiftLineNumbers(qsizetype first, qsizetype last, std::int32_t delta)
{
    if (delta == 0 || first > last)
        return;
    const qsizetype end = last + 1;
    shiftSlots(first, std::min(end, mGapStart), delta);
    shiftSlots(std::max(first, mGapStart) + gapLength(), end + gapLength(), delta);
}

// A line added near a long script's start owes every block after it: the whole blocks are one tight run,
// the partial ones at either end shift their records at once.
void CharPropsStore::shiftSlots(qsizetype from, qsizetype to, std::int32_t delta)
{
    to = std::min(to, static_cast<qsizetype>(mData.size()));
    if (from >= to)
        return;
    // A block's worth of records at either end of every run: the loop is unrolled, its count and
    // step costing more than the add itself.
    const auto shiftRecords = [&](qsizetype first, qsizetype end) {
#pragma GCC unroll 8
        for (qsizetype k = first; k < end; ++k)
            mData[static_cast<std::size_t>(k)].linenum += delta;
    };
    constexpr qsizetype blockSize = qsizetype(1) << blockBits;
    const qsizetype wholeFirst = (from + blockSize - 1) >> blockBits;
    // The last block may be short: it is whole when the slots reach the store's end.
    const qsizetype wholeEnd =
        to == static_cast<qsizetype>(mData.size()) ? (to + blockSize - 1) >> blockBits : to >> blockBits;
    if (wholeFirst >= wholeEnd) {
        shiftRecords(from, to);
        return;
    }
    shiftRecords(from, wholeFirst << blockBits);
    std::int32_t* const owed = mOwedShifts.data();
    for (qsizetype block = wholeFirst; block < wholeEnd; ++block)
        owed[block] += delta;
    shiftRecords(std::min(wholeEnd << blockBits, to), to);
}

void CharPropsStore::settlePiece(std::size_t piece) const
{
    const std::size_t block = blockOfPiece(piece);
    const std::size_t first = piece << pieceBits;
    addToLineNumbers(first, std::min(first + (std::size_t(1) << pieceBits), mData.size()),
                     mOwedShifts[block] - mPaidShifts[piece]);
    mPaidShifts[piece] = mOwedShifts[block];
    mPaidInPart[block] = true;
}

void CharPropsStore::settleBlock(std::size_t block) const
{
    if (mPaidInPart[block]) {
        const std::size_t first = block << (blockBits - pieceBits);
        const std::size_t end =
            std::min(first + (std::size_t(1) << (blockBits - pieceBits)), mPaidShifts.size());
        for (std::size_t piece = first; piece < end; ++piece) {
            if (mPaidShifts[piece] != mOwedShifts[block])
                settlePiece(piece);
            mPaidShifts[piece] = 0;
        }
        mPaidInPart[block] = false;
    } else if (mOwedShifts[block] != 0) {
        addToLineNumbers(block << blockBits, std::min((block + 1) << blockBits, mData.size()),
                         mOwedShifts[block]);
    }
    mOwedShifts[block] = 0;
}

void CharPropsStore::addToLineNumbers(std::size_t from, std::size_t to, std::int32_t delta) const
{
    // Unrolled: a wrap pass over a long tail pays a piece at every page start, and the loop's count and
    // step would cost more than the add itself.
#pragma GCC unroll 8
    for (std::size_t k = from; k < to; ++k)
        mData[k].linenum += delta;
}

void CharPropsStore::settleSlots(qsizetype from, qsizetype to) const
{
    if (from >= to)
        return;
    const auto last = static_cast<std::size_t>(to - 1) >> blockBits;
    for (auto block = static_cast<std::size_t>(from) >> blockBits; block <= last; ++block)
        settleBlock(block);
}
