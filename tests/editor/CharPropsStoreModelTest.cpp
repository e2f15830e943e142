#include "editor/CharPropsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

namespace {

// Every field of a record, line number included, so that a stale slot shown as a record is caught.
auto fieldsOf(const charProps& record)
{
    return std::make_tuple(record.ID(), record.textcolor, record.linenum, record.wordLength,
                           record.stepNumber, record.bold, record.italic, record.underline, record.hasStyle,
                           record.isLineBreak, record.strikeout, record.lineStart, record.forceBreak,
                           record.misSpelled, record.sharedFormats());
}

auto fieldsBesideTheLine(charProps record)
{
    record.linenum = 0;
    return fieldsOf(record);
}

// How a run of edits moves the gap: short hops as in typing, or jumps across the whole store as after a
// move of the caret to another page or a scene moved.
struct EditMix
{
    unsigned seed;
    qsizetype startSize;
    qsizetype longestHop; // 0: anywhere in the store
    int steps;
};

class StoreAndModel
{
public:
    explicit StoreAndModel(unsigned seed) : mRandom(seed) {}

    qsizetype size() const { return static_cast<qsizetype>(mModel.size()); }
    qsizetype pick(qsizetype below) { return below <= 0 ? 0 : static_cast<qsizetype>(mRandom() % below); }

    charProps made()
    {
        charProps record;
        record.setID(static_cast<PageMark>(mRandom() % 3));
        record.textcolor = mRandom();
        record.linenum = static_cast<std::int32_t>(mRandom() % 5000);
        record.wordLength = static_cast<std::int32_t>(mRandom() % 20);
        record.stepNumber = ++mMade;
        record.bold = mRandom() % 2;
        record.isLineBreak = mRandom() % 8 == 0;
        record.forceBreak = mRandom() % 16 == 0;
        return record;
    }

    void insert(qsizetype at, qsizetype count, bool inPlace)
    {
        std::vector<charProps> records;
        for (qsizetype k = 0; k < count; ++k)
            records.push_back(made());
        if (inPlace)
            mStore.insertMade(at, count,
                              [&records](qsizetype k) { return records[static_cast<std::size_t>(k)]; });
        else
            mStore.insert(at, QList<charProps>(records.cbegin(), records.cend()));
        mModel.insert(mModel.begin() + at, records.cbegin(), records.cend());
    }
    void remove(qsizetype at, qsizetype count)
    {
        mStore.remove(at, count);
        mModel.erase(mModel.begin() + at, mModel.begin() + at + count);
    }
    void resize(qsizetype count)
    {
        mStore.resize(count);
        mModel.resize(static_cast<std::size_t>(count));
    }
    void shift(qsizetype first, qsizetype last, std::int32_t delta)
    {
        mStore.shiftLineNumbers(first, last, delta);
        for (qsizetype k = first; k <= last; ++k)
            mModel[static_cast<std::size_t>(k)].linenum += delta;
    }
    // The layout's way of writing its marks, which pays the record's owed shift first.
    void markLine(qsizetype at)
    {
        mStore.layoutRecord(at).lineStart = true;
        mStore.layoutRecord(at).linenum += 1;
        charProps& record = mModel[static_cast<std::size_t>(at)];
        record.lineStart = true;
        record.linenum += 1;
    }

    // Moving the gap ahead of an edit changes no record and notes no change for the paragraph table.
    void moveGapTowards(qsizetype position, qsizetype mostRecords)
    {
        mStore.takeChanges();
        mStore.moveGapTowards(position, mostRecords);
        EXPECT_TRUE(mStore.takeChanges().isEmpty()) << "a gap move towards " << position;
    }

    // The records read each of the store's ways, from a place of the run's choosing.
    void expectReadsAlike(const char* after)
    {
        SCOPED_TRACE(after);
        if (mModel.empty())
            return;
        const CharPropsStore& store = mStore;
        const qsizetype first = pick(size());
        const qsizetype last = first + pick(std::min<qsizetype>(size() - first, 300));
        for (qsizetype k = first; k <= last;) {
            const std::span<const charProps> run = store.owingRun(k, last);
            ASSERT_FALSE(run.empty()) << "owing run from " << k;
            for (const charProps& record : run) {
                ASSERT_EQ(fieldsBesideTheLine(record),
                          fieldsBesideTheLine(mModel[static_cast<std::size_t>(k)]))
                    << "owing run, record " << k;
                ++k;
            }
        }
        for (qsizetype k = first; k <= last;) {
            const std::span<const charProps> run = store.settledRun(k, last);
            ASSERT_FALSE(run.empty()) << "settled run from " << k;
            for (const charProps& record : run) {
                ASSERT_EQ(fieldsOf(record), fieldsOf(mModel[static_cast<std::size_t>(k)]))
                    << "settled run, record " << k;
                ++k;
            }
        }
        const auto breaks = [](const charProps& record) { return record.isLineBreak; };
        const auto modelFirst = std::find_if(mModel.cbegin() + first, mModel.cbegin() + last + 1, breaks);
        EXPECT_EQ(store.firstMatching(first, last, breaks), modelFirst - mModel.cbegin());
        const auto modelLast =
            std::find_if(mModel.crbegin() + (size() - 1 - last), mModel.crend() - first, breaks);
        EXPECT_EQ(store.lastMatching(last, first - 1, breaks), mModel.crend() - modelLast - 1);
    }
    void expectAllAlike()
    {
        ASSERT_EQ(mStore.size(), size());
        const CharPropsStore& store = mStore;
        for (qsizetype k = 0; k < size(); ++k)
            ASSERT_EQ(fieldsOf(store[k]), fieldsOf(mModel[static_cast<std::size_t>(k)])) << "record " << k;
    }

private:
    std::mt19937 mRandom;
    CharPropsStore mStore;
    std::vector<charProps> mModel;
    int mMade = 0;
};

} // namespace

// The gap buffer reads as a plain array through every way of reading it, whatever the edits before did to
// the slots the gap passed over: records carried across blocks that owe a shift, removed into the gap,
// written again over slots it left, grown records blank, and the gap moved ahead of an edit without one.
TEST(CharPropsStoreModel, readsAsAPlainArrayThroughGapMovesInsertsRemovesAndShifts)
{
    const EditMix mixes[] = {
        {11, 3000, 40, 600}, // typing and deleting near one place
        {12, 3000, 0, 400},  // jumps across the store
        {13, 200, 0, 600},   // a short store grown and cut back
        {14, 5000, 700, 400},
    };
    for (const EditMix& mix : mixes) {
        SCOPED_TRACE(::testing::Message() << "seed " << mix.seed);
        StoreAndModel run(mix.seed);
        run.insert(0, mix.startSize, true);
        qsizetype place = run.pick(run.size());
        for (int step = 0; step < mix.steps; ++step) {
            SCOPED_TRACE(::testing::Message() << "step " << step);
            const qsizetype size = run.size();
            place = mix.longestHop == 0
                        ? run.pick(size + 1)
                        : std::clamp<qsizetype>(place + run.pick(2 * mix.longestHop + 1) - mix.longestHop, 0,
                                                size);
            switch (run.pick(6)) {
            case 0:
                run.insert(place, 1 + run.pick(3), false);
                break;
            case 1:
                run.insert(place, 1 + run.pick(size < 400 ? 900 : 60), true);
                break;
            case 2:
                run.remove(place, std::min<qsizetype>(run.pick(80), size - place));
                break;
            case 3:
                run.resize(run.pick(4) == 0 ? size + run.pick(70) : std::max<qsizetype>(place, size - 50));
                break;
            case 4:
                if (size > 0)
                    run.markLine(std::min(place, size - 1));
                break;
            default:
                // The caret's idle step: the gap goes part of the way, or all of it.
                run.moveGapTowards(place, 1 + run.pick(size + 1));
                break;
            }
            if (run.size() > 0) {
                const qsizetype first = run.pick(run.size());
                run.shift(first, first + run.pick(run.size() - first),
                          static_cast<std::int32_t>(run.pick(9)) - 4);
            }
            run.expectReadsAlike("after the step");
            if (::testing::Test::HasFatalFailure())
                return;
            if (step % 50 == 0)
                run.expectAllAlike();
        }
        run.expectAllAlike();
    }
}
