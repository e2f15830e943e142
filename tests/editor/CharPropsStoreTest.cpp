#include "editor/CharPropsStore.h"

#include "support/StoredFormat.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

// The gap buffer behaves as the plain array it stands for, whatever the order of edits.
TEST(CharPropsStore, matchesAPlainArrayUnderRandomEdits)
{
    std::mt19937 random(7);
    CharPropsStore store;
    QList<charProps> reference;
    int next = 0;
    const auto make = [&] {
        charProps record;
        record.stepNumber = ++next;
        record.setLM(QString::number(next));
        return record;
    };
    for (int step = 0; step < 3000; ++step) {
        const qsizetype size = reference.size();
        const qsizetype at = size == 0 ? 0 : static_cast<qsizetype>(random() % (size + 1));
        const auto kind = random() % 4;
        switch (kind) {
        case 0:
        case 1: {
            QList<charProps> records;
            // A short store takes a long run now and then, so that shifted runs span many blocks.
            const int count = size < 600 ? 1000 : 1 + static_cast<int>(random() % 3);
            for (int k = 0; k < count; ++k)
                records.append(make());
            for (qsizetype k = 0; k < records.size(); ++k)
                reference.insert(at + k, records[k]);
            if (kind == 0)
                store.insert(at, records);
            else
                store.insertMade(at, records.size(), [&](qsizetype k) { return records[k]; });
            break;
        }
        case 2: {
            // Runs long enough to reach past the gap from either side.
            const qsizetype count = std::min<qsizetype>(static_cast<qsizetype>(random() % 40), size - at);
            store.remove(at, count);
            reference.remove(at, count);
            break;
        }
        default: {
            // Shrinks mostly, and now and then grows by a few blank records.
            const qsizetype to = random() % 4 == 0 ? size + static_cast<qsizetype>(random() % 5) : at;
            store.resize(to);
            reference.resize(to);
            break;
        }
        }
        ASSERT_EQ(store.size(), reference.size());
        if (reference.isEmpty())
            continue;
        // A shifted run, whether it lies on one side of the gap or both, within a block or over many,
        // reads shifted at once and after the records moved.
        const qsizetype first = static_cast<qsizetype>(random() % reference.size());
        const qsizetype last = first + static_cast<qsizetype>(random() % (reference.size() - first));
        const auto delta = static_cast<std::int32_t>(random() % 7) - 3;
        store.shiftLineNumbers(first, last, delta);
        for (qsizetype k = first; k <= last; ++k)
            reference[k].linenum += delta;
        for (qsizetype k = 0; k < reference.size(); ++k)
            ASSERT_EQ(store[k].linenum, reference[k].linenum) << "step " << step << ", record " << k;
    }
    for (qsizetype i = 0; i < reference.size(); ++i) {
        ASSERT_EQ(store[i].stepNumber, reference[i].stepNumber);
        ASSERT_EQ(storedFormat(store[i]).LM, storedFormat(reference[i]).LM);
        ASSERT_EQ(store[i].linenum, reference[i].linenum) << i;
    }
}

// A new store made whole in one insertion then takes insertions and removals at its start, middle and end.
TEST(CharPropsStore, aStoreMadeWholeTakesEditsAnywhere)
{
    const auto record = [](int number) {
        charProps made;
        made.stepNumber = number;
        return made;
    };
    CharPropsStore store;
    QList<charProps> reference;
    store.insertMade(0, 200, [&](qsizetype k) { return record(static_cast<int>(k)); });
    for (int k = 0; k < 200; ++k)
        reference.append(record(k));
    const QList<charProps> added = {record(1000), record(1001)};
    for (const qsizetype at : {qsizetype(0), qsizetype(101), store.size() + 2}) {
        store.insert(at, added);
        reference.insert(at, added[0]);
        reference.insert(at + 1, added[1]);
    }
    store.remove(50, 100);
    reference.remove(50, 100);
    store.insertMade(store.size(), 3, [&](qsizetype k) { return record(static_cast<int>(2000 + k)); });
    for (int k = 0; k < 3; ++k)
        reference.append(record(2000 + k));
    ASSERT_EQ(store.size(), reference.size());
    for (qsizetype i = 0; i < reference.size(); ++i)
        EXPECT_EQ(store[i].stepNumber, reference[i].stepNumber) << i;
}

namespace {

// A store of count records, each holding its index as its line number.
CharPropsStore numberedStore(qsizetype count)
{
    CharPropsStore store;
    store.insertMade(0, count, [](qsizetype k) {
        charProps made;
        made.linenum = static_cast<std::int32_t>(k);
        return made;
    });
    return store;
}

} // namespace

// Records removed beside the gap leave their slots to it in blocks that still owe a shift; a record
// written there later keeps its own line number, whichever way it is inserted.
TEST(CharPropsStore, aRecordWrittenWhereAShiftIsOwedKeepsItsOwnLineNumber)
{
    for (const bool made : {false, true}) {
        SCOPED_TRACE(made ? "made in place" : "copied");
        CharPropsStore store;
        store.insertMade(0, 1024, [](qsizetype) { return charProps(); });
        store.shiftLineNumbers(0, 1023, 5);
        store.remove(1000, 24);
        charProps written;
        written.linenum = 7;
        if (made)
            store.insertMade(1000, 1, [&](qsizetype) { return written; });
        else
            store.insert(1000, {written});
        EXPECT_EQ(store[1000].linenum, 7);
        EXPECT_EQ(store[999].linenum, 5);
    }
}

// The gap left by a long removal lies over blocks that still owe a shift; records the gap passes over,
// from either side, land in those blocks and keep their own line numbers.
TEST(CharPropsStore, recordsTheGapPassesOverKeepTheirLineNumbersInBlocksThatOweAShift)
{
    for (const qsizetype insertedAt : {qsizetype(100), qsizetype(600)}) {
        SCOPED_TRACE(insertedAt);
        CharPropsStore store = numberedStore(2048);
        store.shiftLineNumbers(0, 2047, 3);
        store.remove(256, 1024);
        store.shiftLineNumbers(0, store.size() - 1, 2);
        charProps written;
        written.linenum = -1;
        store.insert(insertedAt, {written});
        ASSERT_EQ(store.size(), 1025);
        for (qsizetype k = 0; k < store.size(); ++k) {
            const qsizetype original = k < insertedAt ? k : k - 1;
            const std::int32_t expected =
                k == insertedAt ? -1
                                : static_cast<std::int32_t>(original < 256 ? original : original + 1024) + 5;
            ASSERT_EQ(store[k].linenum, expected) << "record " << k;
        }
    }
}

// A record read between a shift and the shift that takes it back has paid the first alone, while its
// block owes nothing any more; records the gap then carries away, or the store's growth moves, keep
// their own line numbers.
TEST(CharPropsStore, aRecordReadBetweenAShiftAndItsUndoKeepsItsLineNumberWhenMoved)
{
    for (const qsizetype insertedAt : {qsizetype(0), qsizetype(2047)}) {
        SCOPED_TRACE(insertedAt);
        CharPropsStore store = numberedStore(2048);
        store.shiftLineNumbers(0, 2047, 5);
        EXPECT_EQ(store[1000].linenum, 1005);
        store.shiftLineNumbers(0, 2047, -5);
        // The first insertion grows the store, the second moves the gap over the records read.
        store.insert(insertedAt, {charProps()});
        store.insert(insertedAt, {charProps()});
        for (qsizetype k = 0; k < 2048; ++k) {
            const qsizetype at = k < insertedAt ? k : k + 2;
            ASSERT_EQ(store[at].linenum, k) << "record " << k;
        }
    }
}

// The gap goes to where the next edit is expected a bounded step at a time, from either side, then stays:
// the typing timer rests once a step answers that nothing moved. A run of records ends at the gap, which
// shows where it stands.
TEST(CharPropsStore, theGapComesToAPositionInBoundedStepsAndStays)
{
    struct Walk
    {
        qsizetype from;
        qsizetype to;
        std::vector<qsizetype> stops;
    };
    const Walk walks[] = {
        {1000, 100, {700, 400, 100}},
        {100, 950, {400, 700, 950}},
        {500, 5000, {800, 1000}}, // past the end: the gap stops there
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.to);
        CharPropsStore store = numberedStore(1000);
        store.moveGapTowards(walk.from, 1000);
        const auto gapAt = [&store] {
            return static_cast<qsizetype>(store.owingRun(0, store.size() - 1).size());
        };
        for (const qsizetype stop : walk.stops) {
            EXPECT_TRUE(store.moveGapTowards(walk.to, 300));
            EXPECT_EQ(gapAt(), stop);
        }
        EXPECT_FALSE(store.moveGapTowards(walk.to, 300));
        for (qsizetype k = 0; k < store.size(); ++k)
            ASSERT_EQ(store[k].linenum, k) << "record " << k;
    }
}
