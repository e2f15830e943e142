#pragma once

#include <QList>

#include <algorithm>
#include <span>
#include <vector>

// A layout table as a wrap pass found it, read while the pass rewrites the table itself. An entry is put
// aside only when the pass first writes over it, so a key costs the entries it lays out rather than a
// copy of the whole table: the pass writes from one index on, and what it has not reached yet is still
// the table's own.
template <typename T> class TableAsFound
{
public:
    // The table as it is now; the pass writes no entry below from.
    void start(const QList<T>& table, qsizetype from)
    {
        mReplaced.clear();
        follow(table, from);
    }
    // The table the pass replaces with a new one, taken over whole.
    void startReplaced(QList<T>&& table)
    {
        mReplaced = std::move(table);
        follow(mReplaced, 0);
    }

    qsizetype size() const { return mSize; }
    // The entries from here up to the one before the last are the table's own still.
    qsizetype untouchedFrom() const { return mKeptEnd; }

    // The entry as the pass found it, or T() outside the table.
    T value(qsizetype index) const
    {
        // Most reads are of the tail the pass has not reached, which the table itself still holds.
        if (index >= mKeptEnd && index < mSize - 1)
            return (*mTable)[index];
        if (index < 0 || index >= mSize)
            return T{};
        if (index >= mFrom && index < mKeptEnd)
            return mKept[static_cast<std::size_t>(index - mFrom)];
        return found(index);
    }
    T operator[](qsizetype index) const { return value(index); }
    // The entries as found from index on, as one array: it ends sooner where the next entries lie
    // elsewhere, and is empty outside the table. A walk that reads thousands of entries in a row asks
    // where they lie once a run rather than once an entry.
    std::span<const T> runFrom(qsizetype index) const
    {
        if (index < 0 || index >= mSize)
            return {};
        if (index >= mFrom && index < mKeptEnd)
            return {mKept.data() + (index - mFrom), static_cast<std::size_t>(mKeptEnd - index)};
        if (index == mSize - 1)
            return {&mLast, 1};
        const qsizetype end = index < mFrom ? std::min(mFrom, mSize - 1) : mSize - 1;
        return {mTable->constData() + index, static_cast<std::size_t>(end - index)};
    }
    // Writes count entries from first on as found, each with add, to out, which the pass has kept the
    // entries of: a walk that takes a page of lines from the old table copies them a run at a time rather
    // than asking where each one lies.
    void copyTo(T* out, qsizetype first, qsizetype count, T add) const
    {
        for (qsizetype j = 0; j < count;) {
            const std::span<const T> run = runFrom(first + j);
            if (run.empty()) {
                out[j++] = add;
                continue;
            }
            const qsizetype n = std::min(count - j, static_cast<qsizetype>(run.size()));
            // Unrolled: a run is a page of lines, and the loop's count and step would cost more than the
            // add itself.
#pragma GCC unroll 8
            for (qsizetype k = 0; k < n; ++k)
                out[j + k] = run[static_cast<std::size_t>(k)] + add;
            j += n;
        }
    }

    // Called before the pass writes the entry at index, and by an append every entry up to it. The pass
    // writes line after line, so that nearly every call keeps one entry or none.
    void keep(qsizetype index)
    {
        if (mTable == &mReplaced || (index >= mFrom && index < mKeptEnd))
            return;
        if (index == mKeptEnd && index < mSize - 1) {
            mKept.push_back((*mTable)[index]);
            ++mKeptEnd;
            return;
        }
        keepRange(index);
    }

private:
    void follow(const QList<T>& table, qsizetype from)
    {
        mTable = &table;
        mSize = table.size();
        mFrom = std::clamp<qsizetype>(from, 0, mSize);
        mKept.clear();
        mKeptEnd = mFrom;
        mLast = mSize > 0 ? table.last() : T{};
    }
    void keepRange(qsizetype index)
    {
        if (index < mFrom) {
            const qsizetype from = std::max<qsizetype>(index, 0);
            std::vector<T> below;
            for (qsizetype k = from; k < mFrom; ++k)
                below.push_back(found(k));
            mKept.insert(mKept.begin(), below.begin(), below.end());
            mFrom = from;
        }
        // The run before the last entry is the table's own still, copied as one block: a pass that takes
        // a page of lines from the old table keeps them in one call.
        const qsizetype end = std::min(index + 1, mSize);
        const qsizetype ownEnd = std::max(mKeptEnd, std::min(end, mSize - 1));
        // A pass that keeps runs of entries mostly goes on to keep the rest of the table: room for all of
        // it at once spares the copies of a growing array.
        if (mKept.capacity() < static_cast<std::size_t>(end - mFrom))
            mKept.reserve(static_cast<std::size_t>(mSize - mFrom));
        mKept.insert(mKept.end(), mTable->constData() + mKeptEnd, mTable->constData() + ownEnd);
        mKeptEnd = ownEnd;
        if (mKeptEnd < end) {
            mKept.push_back(mLast);
            ++mKeptEnd;
        }
    }
    // An entry not yet written over. The last is held aside, for an incremental pass drops it at once.
    T found(qsizetype index) const { return index == mSize - 1 ? mLast : (*mTable)[index]; }

    QList<T> mReplaced;
    const QList<T>* mTable = nullptr;
    qsizetype mSize = 0;
    qsizetype mFrom = 0;
    // The entries from mFrom up to mKeptEnd as the pass found them.
    std::vector<T> mKept;
    qsizetype mKeptEnd = 0;
    T mLast{};
};
