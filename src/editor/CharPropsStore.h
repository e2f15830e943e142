#pragma once

#include "app/charProps.h"
#include "editor/RecordChanges.h"

#include <QList>

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

// The per-character records of a field, held in a gap buffer: typing inserts and removes records at one
// place again and again, and moving the gap there costs the distance from the last edit, not the length
// of the text. Indexed like the array it stands for (0 to size() - 1). Every write it hands out, insertion
// and removal is noted, for the paragraph table kept from the records.
class CharPropsStore
{
public:
    qsizetype size() const { return static_cast<qsizetype>(mData.size()) - gapLength(); }
    bool isEmpty() const { return size() == 0; }

    charProps& operator[](qsizetype index)
    {
        mChanges.noteWritten(index);
        return settled(physical(index));
    }
    const charProps& operator[](qsizetype index) const { return settled(physical(index)); }
    // A record whose line number may still lack its block's owed shift, for reads of its other fields:
    // a walk over a long tail that reads a few records a line then leaves the blocks it passes unpaid,
    // and the shifts of an edit and of its Undo cancel without a record being written.
    const charProps& owingShift(qsizetype index) const { return mData[physical(index)]; }
    // The records from first on, up to last, as they lie, their owed line shifts unpaid, for reads of
    // their other fields: the run ends sooner at the gap. A walk over a long tail reads them without
    // asking where each lies. Never empty for a first within the store.
    std::span<const charProps> owingRun(qsizetype first, qsizetype last) const
    {
        const qsizetype end = std::min(last + 1, first < mGapStart ? mGapStart : size());
        return {&mData[physical(first)], static_cast<std::size_t>(end - first)};
    }

    // The marks the layout writes on a record (its line, line start, page mark and forced break), which no
    // paragraph depends on: written through these, nothing is noted as changed.
    charProps& layoutRecord(qsizetype index) { return settled(physical(index)); }
    std::span<charProps> layoutRun(qsizetype first, qsizetype last) { return runFrom(first, last); }

    // The changes noted since they were last taken. Taken by a reader of a cache derived from the records,
    // which then holds what changed: const, as taking them changes no record.
    RecordChanges takeChanges() const { return std::exchange(mChanges, RecordChanges()); }
    // Another store's records in place of these, noted as all changed.
    void replaceWith(CharPropsStore records);

    void append(const charProps& record) { insert(size(), QList<charProps>{record}); }
    void insert(qsizetype at, const QList<charProps>& records);
    // Inserts count records made in place by make(k), k from 0: a pasted script's worth of records is
    // neither gathered in a list first nor copied.
    template <typename Make> void insertMade(qsizetype at, qsizetype count, Make make)
    {
        if (count <= 0)
            return;
        mChanges.noteInserted(at, count);
        if (mData.empty()) {
            // A new store made whole (an Undo putting a whole script back): each record is built once in
            // its place rather than filled blank first and then overwritten.
            mData.reserve(static_cast<std::size_t>(count));
            for (qsizetype k = 0; k < count; ++k)
                mData.push_back(make(k));
            mGapStart = mGapEnd = count;
            forgetOwedShifts();
            return;
        }
        openGap(at, count);
        settleSlots(mGapStart, mGapStart + count);
        for (qsizetype k = 0; k < count; ++k)
            mData[static_cast<std::size_t>(mGapStart + k)] = make(k);
        mGapStart += count;
    }
    // Adds delta to the line numbers of the records first to last. A long run owes the shift block by
    // block and each block pays it when a record of it is next read or moved, so that a line added near
    // the start of a long script does not walk every record after it.
    void shiftLineNumbers(qsizetype first, qsizetype last, std::int32_t delta);
    // The records from first on, up to last, as one array with their owed shifts paid: it ends sooner
    // at the gap or at the end of first's block, so that a walk pays only for the records it reaches.
    // Never empty for a first within the store.
    std::span<charProps> settledRun(qsizetype first, qsizetype last)
    {
        const std::span<charProps> run = runFrom(first, last);
        mChanges.noteWritten(first, first + static_cast<qsizetype>(run.size()));
        return run;
    }
    std::span<const charProps> settledRun(qsizetype first, qsizetype last) const
    {
        return runFrom(first, last);
    }
    // The last index from top down to above floor whose record answers test, floor when none, and the
    // first from first up to last, last + 1 when none. The records are read as they lie, their owed line
    // shifts unpaid, a side of the gap at a time: a walk over a paragraph of megabytes tests one flag a
    // record.
    template <typename Test> qsizetype lastMatching(qsizetype top, qsizetype floor, Test test) const
    {
        for (qsizetype index = top; index > floor;) {
            const qsizetype runFirst = index < mGapStart ? floor + 1 : std::max(floor + 1, mGapStart);
            const charProps* record = &mData[physical(index)];
            for (; index >= runFirst; --index, --record) {
                if (test(*record))
                    return index;
            }
        }
        return floor;
    }
    template <typename Test> qsizetype firstMatching(qsizetype first, qsizetype last, Test test) const
    {
        for (qsizetype index = std::max<qsizetype>(first, 0); index <= last;) {
            const qsizetype runLast = index < mGapStart ? std::min(last, mGapStart - 1) : last;
            const charProps* record = &mData[physical(index)];
            for (; index <= runLast; ++index, ++record) {
                if (test(*record))
                    return index;
            }
        }
        return last + 1;
    }
    // Moves the gap at most mostRecords of the way to position, where the next edit is expected, and
    // answers whether it moved: a writer's key after a jump of the caret then finds the gap there rather
    // than carry it the whole way, and a step's cost stays bounded however far the caret went. No reader
    // sees a difference and no change is noted.
    bool moveGapTowards(qsizetype position, qsizetype mostRecords);
    void remove(qsizetype at, qsizetype count);
    void removeAt(qsizetype at) { remove(at, 1); }
    // Drops records from the end, or appends new ones.
    void resize(qsizetype count);
    // Room for count records in all, so that a text loaded a piece at a time up to that size moves no
    // record: each growth on the way copies every record again, and the full script's join grows a
    // million records a step at a time.
    void reserve(qsizetype count)
    {
        if (count > size())
            ensureGap(count - size());
    }

private:
    qsizetype gapLength() const { return mGapEnd - mGapStart; }
    std::size_t physical(qsizetype index) const
    {
        return static_cast<std::size_t>(index < mGapStart ? index : index + gapLength());
    }
    // Blocks of 64 records: a block shifted in part shifts its records one by one, while the tail past an
    // edit owes block by block in a loop that is vectorised.
    static constexpr int blockBits = 6;
    // A read pays its block's owed shift into the piece of 8 records it falls in, not the whole block: a
    // wrap pass over a long tail reads a page's first record at every page start, and paying the whole
    // block there wrote 64 records from memory for the one it read.
    static constexpr int pieceBits = 3;
    // The most room a growing store leaves past what it needs: an eighth of a script of 1,200 pages.
    static constexpr qsizetype mostRoomLeft = qsizetype(1) << 18;

    std::size_t blockCount() const { return (mData.size() + (1U << blockBits) - 1) >> blockBits; }
    std::size_t pieceCount() const { return (mData.size() + (1U << pieceBits) - 1) >> pieceBits; }
    static std::size_t blockOfPiece(std::size_t piece) { return piece >> (blockBits - pieceBits); }
    std::span<charProps> runFrom(qsizetype first, qsizetype last) const
    {
        const std::size_t slot = physical(first);
        const std::size_t blockEnd = ((slot >> blockBits) + 1) << blockBits;
        const qsizetype sideEnd = first < mGapStart ? mGapStart : size();
        const qsizetype end = std::min({last + 1, sideEnd, first + static_cast<qsizetype>(blockEnd - slot)});
        settleBlock(slot >> blockBits);
        return {&mData[slot], static_cast<std::size_t>(end - first)};
    }
    charProps& settled(std::size_t slot) const
    {
        const std::size_t piece = slot >> pieceBits;
        if (mPaidShifts[piece] != mOwedShifts[blockOfPiece(piece)])
            settlePiece(piece);
        return mData[slot];
    }
    void settlePiece(std::size_t piece) const;
    // Pays every piece of the block and clears what the block owes.
    void settleBlock(std::size_t block) const;
    void addToLineNumbers(std::size_t from, std::size_t to, std::int32_t delta) const;
    // No block owes a shift: every record holds its own line number.
    void forgetOwedShifts();
    // Pays the shifts owed by the blocks holding the slots from to before to, before records are moved or
    // written whole into them.
    void settleSlots(qsizetype from, qsizetype to) const;
    void shiftSlots(qsizetype from, qsizetype to, std::int32_t delta);
    // Brings the gap to a position with room for count records.
    void openGap(qsizetype at, qsizetype count);
    void moveGap(qsizetype to);
    void ensureGap(qsizetype needed);

    // Mutable because a read pays the owed shift of its piece: the records read the same before and after.
    mutable std::vector<charProps> mData;
    // The line-number shift each block of slots owes its records (gap slots included, whose line numbers
    // mean nothing), and the part of it each piece of the block has paid already: a piece's records still
    // owe the difference. A shift and its Undo can bring a block's shift back to nothing while a piece read
    // in between has paid it.
    mutable std::vector<std::int32_t> mOwedShifts;
    mutable std::vector<std::int32_t> mPaidShifts;
    // Whether a piece of the block has paid on its own since the block was last settled whole: only then
    // are its pieces paid one by one.
    mutable std::vector<std::uint8_t> mPaidInPart;
    qsizetype mGapStart = 0;
    qsizetype mGapEnd = 0;
    mutable RecordChanges mChanges;
};
