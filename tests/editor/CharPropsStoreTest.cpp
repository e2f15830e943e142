#include "editor/CharPropsStore.h"

#include <gtest/gtest.h>

#include <random>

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
        record.LM = QString::number(next);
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
            for (int k = 0, count = 1 + static_cast<int>(random() % 3); k < count; ++k)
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
        // A walk over a run visits the run's records in order, from whichever side of the gap they lie.
        const qsizetype first = static_cast<qsizetype>(random() % reference.size());
        const qsizetype last = first + static_cast<qsizetype>(random() % (reference.size() - first));
        qsizetype visited = first;
        store.forEachIn(first, last, [&](charProps& record) {
            ASSERT_EQ(record.stepNumber, reference[visited].stepNumber);
            ++visited;
        });
        ASSERT_EQ(visited, last + 1);
    }
    for (qsizetype i = 0; i < reference.size(); ++i) {
        ASSERT_EQ(store[i].stepNumber, reference[i].stepNumber);
        ASSERT_EQ(store[i].LM, reference[i].LM);
    }
}
