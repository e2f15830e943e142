#include "editor/CharPropsStore.h"
#include "editor/CharacterStyle.h"
#include "editor/StylePlaces.h"

#include <QList>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs of every length from one character to several of the store's blocks, bold and italic changing
// at different places so that a run starts anywhere in a block.
std::vector<charProps> styledRecords(int count)
{
    std::vector<charProps> records(static_cast<std::size_t>(count) + 1);
    for (int k = 1; k <= count; ++k) {
        records[static_cast<std::size_t>(k)].bold = (k / 7) % 2 == 1;
        records[static_cast<std::size_t>(k)].italic = k > 90 && k < 260;
        records[static_cast<std::size_t>(k)].underline = k % 100 == 0;
    }
    return records;
}

// Blank records for the positions up to count in a store whose gap follows gapAt, as a key typed there
// leaves it.
CharPropsStore blankStoreWithGapAfter(int count, int gapAt)
{
    CharPropsStore store;
    store.insert(0, QList<charProps>(count + 1, charProps()));
    store.removeAt(gapAt);
    store.insert(gapAt, QList<charProps>{charProps()});
    return store;
}

} // namespace

// A style read into the field's store gives each record the character places it was written from, where
// the runs cross the store's blocks and its gap as where they do not.
TEST(StyleRunsInTheStore, eachRecordTakesTheStyleItWasWrittenFrom)
{
    constexpr int count = 300;
    const std::vector<charProps> written = styledRecords(count);
    const StyleRunScope scope{1, count};
    const QString style = writeStyleRuns(written, scope);
    for (const int gapAt : {1, 64, 150, count}) {
        SCOPED_TRACE(gapAt);
        CharPropsStore store = blankStoreWithGapAfter(count, gapAt);
        applyStyleRuns(store, style, scope);
        for (int k = 1; k <= count; ++k) {
            SCOPED_TRACE(k);
            CharacterStyle expected;
            expected.takeFrom(written[static_cast<std::size_t>(k)]);
            EXPECT_TRUE(expected.matches(store[k]));
        }
    }
}
