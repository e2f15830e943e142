#pragma once

#include <QtGlobal>

#include <algorithm>

// What a store of records changed since its reader last took the changes: the records from first() up to
// end() may differ from those the reader knew, every record before first() is the one it knew at the same
// index, and every record from end() on is the one it knew delta() places lower. Notes of writes, insertions
// and removals fold into that one range, in the indices of the moment each is noted, all but the writes to
// the records that open the text.
class RecordChanges
{
public:
    // No record was inserted or removed, nor written from record 2 on.
    bool isEmpty() const { return !mAny; }
    // Record 1 was written in place. Every edit rewrites the records that open the text, record 1 and the
    // record before it: folded into the range, a write there would stretch it over the whole text from an
    // edit far down. Record 0 is read afresh by every reader and noted not at all.
    bool firstWritten() const { return mFirstWritten; }
    qsizetype first() const { return mFirst; }
    qsizetype end() const { return mEnd; }
    qsizetype delta() const { return mDelta; }
    // Where end() stood among the records the reader knew.
    qsizetype formerEnd() const { return mEnd - mDelta; }

    void noteWritten(qsizetype from, qsizetype to)
    {
        if (to <= 2 && from < to) {
            mFirstWritten = mFirstWritten || to == 2;
            return;
        }
        noteSpan(from, to);
    }
    void noteWritten(qsizetype index) { noteWritten(index, index + 1); }
    void noteInserted(qsizetype at, qsizetype count)
    {
        if (mAny && mEnd > at)
            mEnd += count;
        mDelta += count;
        noteSpan(at, at + count);
    }
    void noteRemoved(qsizetype at, qsizetype count)
    {
        if (mAny && mEnd > at)
            mEnd = std::max(at, mEnd - count);
        mDelta -= count;
        noteSpan(at, at);
    }

private:
    void noteSpan(qsizetype from, qsizetype to)
    {
        if (!mAny) {
            mFirst = from;
            mEnd = to;
            mAny = true;
            return;
        }
        mFirst = std::min(mFirst, from);
        mEnd = std::max(mEnd, to);
    }

    bool mAny = false;
    bool mFirstWritten = false;
    qsizetype mFirst = 0;
    qsizetype mEnd = 0;
    qsizetype mDelta = 0;
};
