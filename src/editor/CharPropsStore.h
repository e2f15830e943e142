#pragma once

#include "app/charProps.h"

#include <QList>

#include <algorithm>
#include <vector>

// The per-character records of a field, held in a gap buffer: typing inserts and removes records at one
// place again and again, and moving the gap there costs the distance from the last edit, not the length
// of the text. Indexed like the array it stands for (0 to size() - 1).
class CharPropsStore
{
public:
    qsizetype size() const { return static_cast<qsizetype>(mData.size()) - gapLength(); }
    bool isEmpty() const { return size() == 0; }

    charProps& operator[](qsizetype index) { return mData[physical(index)]; }
    const charProps& operator[](qsizetype index) const { return mData[physical(index)]; }

    void append(const charProps& record) { insert(size(), QList<charProps>{record}); }
    void insert(qsizetype at, const QList<charProps>& records);
    // Inserts count records made in place by make(k), k from 0: a pasted script's worth of records is
    // neither gathered in a list first nor copied.
    template <typename Make> void insertMade(qsizetype at, qsizetype count, Make make)
    {
        if (count <= 0)
            return;
        if (mData.empty()) {
            // A new store made whole (an Undo putting a whole script back): each record is built once in
            // its place rather than filled blank first and then overwritten.
            mData.reserve(static_cast<std::size_t>(count));
            for (qsizetype k = 0; k < count; ++k)
                mData.push_back(make(k));
            mGapStart = mGapEnd = count;
            return;
        }
        openGap(at, count);
        for (qsizetype k = 0; k < count; ++k)
            mData[static_cast<std::size_t>(mGapStart + k)] = make(k);
        mGapStart += count;
    }
    // Calls visit(record) on the records first to last, in order, straight over the two sides of the
    // gap: a walk over a long tail pays for the records alone.
    template <typename Visit> void forEachIn(qsizetype first, qsizetype last, Visit visit)
    {
        const qsizetype end = last + 1;
        for (qsizetype k = first; k < std::min(end, mGapStart); ++k)
            visit(mData[static_cast<std::size_t>(k)]);
        for (qsizetype k = std::max(first, mGapStart); k < end; ++k)
            visit(mData[static_cast<std::size_t>(k + gapLength())]);
    }
    void remove(qsizetype at, qsizetype count);
    void removeAt(qsizetype at) { remove(at, 1); }
    // Drops records from the end, or appends new ones.
    void resize(qsizetype count);

private:
    qsizetype gapLength() const { return mGapEnd - mGapStart; }
    std::size_t physical(qsizetype index) const
    {
        return static_cast<std::size_t>(index < mGapStart ? index : index + gapLength());
    }
    // Brings the gap to a position with room for count records.
    void openGap(qsizetype at, qsizetype count);
    void moveGap(qsizetype to);
    void ensureGap(qsizetype needed);

    std::vector<charProps> mData;
    qsizetype mGapStart = 0;
    qsizetype mGapEnd = 0;
};
