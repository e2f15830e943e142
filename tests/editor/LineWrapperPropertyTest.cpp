#include "RandomLayouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

using namespace RandomLayouts;

namespace {

constexpr unsigned firstSeed = 4107;
constexpr int editsPerScript = 3;

// The digests of the layouts of the scripts from seeds firstSeed on, smart breaks off and on, after the
// load and after each edit, as the line breaker laid them out when a page's smart break still looked for
// its paragraph's start from the break backwards.
const std::vector<std::vector<std::uint64_t>> recorded = {
    {0xc40e5b38dba167ebULL, 0x6b10fd0e1e95e04aULL, 0xcee6a102f1d28325ULL, 0xecdbf0187e9012e7ULL},
    {0xd5d542f46b0ada88ULL, 0xe7f33639bd11f382ULL, 0x786de4c14ae87fcaULL, 0x7ea45c30c8ee1798ULL},
    {0x272eb03be0123694ULL, 0x64b2514a691ffa03ULL, 0xf02628776247dcbcULL, 0xecdffd596a7901b9ULL},
    {0x464ec54601e81c86ULL, 0x79f9d7200c4a7e33ULL, 0x17de50e22495183fULL, 0xb3e7de95b13f9decULL},
    {0x00b6816f8bf9a9d1ULL, 0x7e9ddf78f1fe45bbULL, 0xae6b512e19ae2850ULL, 0x917ef1ca90ca0972ULL},
    {0x5a75c1b272b32a2fULL, 0xeda768584f6e70ceULL, 0x5b73e44507184d3eULL, 0x2f8d647211731c53ULL},
    {0xed7c9ca527cd8bf2ULL, 0x5bb493ea72cc0e82ULL, 0x090a11f568231669ULL, 0xbf5763a3c0ac8a35ULL},
    {0xd536eb7778f96958ULL, 0x579e151f65d26bb6ULL, 0x061e3774188fa7abULL, 0xc35989aa2d8f215eULL},
    {0x15c711fd78aac10eULL, 0xd85b0c66bca077f3ULL, 0x9923983646c376edULL, 0xdc357be978d32286ULL},
    {0xf336f5b679bd3410ULL, 0x79ff4045f9d5ef68ULL, 0xfeecee23652328bdULL, 0xbcb358d1ff889643ULL},
    {0xf47c7c5e6cfb6af5ULL, 0xf97bf98193bc3bb2ULL, 0xcbb07099418a8111ULL, 0x444a094596137ee0ULL},
    {0x1a94a039da0574bdULL, 0xcecd7220e49c325cULL, 0xc7347492d71a4c7eULL, 0x69e9790507b1db8fULL},
    {0x3913314fb4b1258eULL, 0xc1bdd4cd4dcd9796ULL, 0xad724751776272e5ULL, 0xc8d61ca3816936a4ULL},
    {0xf01ded1829dc9cbcULL, 0xb7f657f9fd679e73ULL, 0xc615ddea8020fa5bULL, 0x1e16d70cb85c2449ULL},
    {0x8d4696c3c4bbf03aULL, 0x499163a7aed5618eULL, 0xe81fe031deca1141ULL, 0xbd785707886a41f0ULL},
    {0xb4314822f558160dULL, 0xe2c1dd1faefddb5cULL, 0xd23a931b0b136f24ULL, 0xe92922c8e527022bULL},
};

std::vector<std::uint64_t> layoutsOf(unsigned seed, bool smartBreaks)
{
    std::mt19937 random(seed);
    const auto field = randomScript(random, smartBreaks);
    std::vector<std::uint64_t> digests{digest(capture(*field))};
    for (int k = 0; k < editsPerScript; ++k) {
        randomEdit(*field, random);
        digests.push_back(digest(capture(*field)));
    }
    return digests;
}

} // namespace

TEST(LineWrapperProperty, randomScriptsKeepTheirRecordedLayouts)
{
    ASSERT_FALSE(recorded.empty());
    for (std::size_t k = 0; k < recorded.size(); ++k) {
        const unsigned seed = firstSeed + static_cast<unsigned>(k / 2);
        const bool smartBreaks = k % 2 == 1;
        SCOPED_TRACE(testing::Message() << "seed " << seed << (smartBreaks ? ", smart breaks" : ""));
        EXPECT_EQ(layoutsOf(seed, smartBreaks), recorded[k]);
    }
}

namespace {

using Key = void (*)(CanvasFieldModel&, std::mt19937&, WrapStart);

// Which records carry a page's identity is the pass's own bookkeeping, which a whole wrap starts afresh.
Layout laidOutPlaces(const CanvasFieldModel& field)
{
    Layout layout = capture(field);
    for (RecordPlace& record : layout.records)
        record.startsAPage = false;
    return layout;
}

// Each key's wrap against a whole wrap of the same text; a failure names the key.
void expectEveryKeyLaysOutAsAWholeWrap(CanvasFieldModel& field, std::mt19937& random, int keys,
                                       WrapStart start)
{
    const std::vector<Key> kinds{randomEdit, keyAtAPageEnd, randomRemoval, keyAtAPageEnd};
    for (int k = 0; k < keys; ++k) {
        kinds[random() % kinds.size()](field, random, start);
        ASSERT_TRUE(laidOutPlaces(field) == laidOutPlaces(*wholeWrapOf(field))) << "after key " << k;
    }
}

} // namespace

// Plain page breaks: a smart break's forced-break marks outlive the wrap that set them, so a script with
// smart breaks is laid out from its history and is held to its recorded layouts above. A wrap from the
// edited line's page lays out what one from higher up does.
TEST(LineWrapperProperty, everyKeyLaysOutAsAWholeWrapDoes)
{
    for (const WrapStart start : {WrapStart::aboveTheCaret, WrapStart::atTheEditedLine}) {
        SCOPED_TRACE(start == WrapStart::aboveTheCaret ? "from above the caret" : "from the edited line");
        for (unsigned seed = firstSeed; seed < firstSeed + 24; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            std::mt19937 random(seed);
            const auto field = randomScript(random, false);
            expectEveryKeyLaysOutAsAWholeWrap(*field, random, 8, start);
        }
    }
}

namespace {

// The digests of a screenplay with smart breaks after each of its keys, as the line breaker laid them out
// when it followed every line record by record: lines re-paginated from the old table lay out the same.
const std::vector<std::uint64_t> recordedSmartKeys = {
    0xc8404ef78155816cULL, 0xba8122e69ebd8fb2ULL, 0xb7961aa35c220790ULL, 0xd2bafa9f1fd53ca3ULL,
    0x82162d5c279c1208ULL, 0x899aa0732b7bae93ULL, 0x74054cb0ded8aceaULL, 0x6215671eea45a8beULL,
    0xc4c655b99db14d17ULL, 0x1994602349eb7cabULL, 0xe70f1301ad2e3ac9ULL, 0x75c58114321f814aULL,
    0x9374589453cb9893ULL, 0xfe35ee86937d2de6ULL, 0xe8a99669d739ca2aULL, 0x82ce4f001a8bd0f0ULL,
    0x6df2551807246273ULL, 0x40a6626905156553ULL, 0xacf1ebae8e88e562ULL, 0x79d2c758dee0f076ULL,
    0x36319179d3a37f40ULL, 0x1177c4a0b9214fb6ULL, 0xa2146894a56dfec0ULL, 0x1b1db79aad7337d7ULL,
    0x61d0e674edf6f299ULL, 0x905d60bc97e49c9aULL, 0xc6e4327a7bd2975eULL, 0xb828e276687c17c5ULL,
    0x82daf54c1a792bdfULL, 0xd24bf8efb2756e09ULL, 0xcc9d18216741bf95ULL, 0x8de07bd37cef0056ULL,
    0x0cdfa3c0d826a836ULL, 0x557f1250f289c106ULL, 0xbb4dfdd23b7d898cULL, 0x651457763202039dULL,
    0xd55252942e702332ULL, 0x9011af65fb2aa894ULL, 0x5fe1186dfdb801eaULL, 0xf6846bb156576dafULL,
};

} // namespace

TEST(LineWrapperProperty, keysInASmartBreakScreenplayKeepTheirRecordedLayouts)
{
    std::mt19937 random(firstSeed + 1);
    const auto field = screenplay(random, 40, 400, true);
    const std::vector<Key> kinds{randomEdit, keyAtAPageEnd, randomRemoval, keyAtAPageEnd};
    std::vector<std::uint64_t> digests;
    for (std::size_t k = 0; k < recordedSmartKeys.size(); ++k) {
        kinds[random() % kinds.size()](*field, random, WrapStart::aboveTheCaret);
        digests.push_back(digest(capture(*field)));
    }
    EXPECT_EQ(digests, recordedSmartKeys);
}

TEST(LineWrapperProperty, keysInALongScreenplayLayOutAsAWholeWrapDoes)
{
    for (const WrapStart start : {WrapStart::aboveTheCaret, WrapStart::atTheEditedLine}) {
        SCOPED_TRACE(start == WrapStart::aboveTheCaret ? "from above the caret" : "from the edited line");
        std::mt19937 random(firstSeed);
        // Short pages, so that the 150 pages of text break onto several hundred.
        const auto field = screenplay(random, 150, 400, false);
        expectEveryKeyLaysOutAsAWholeWrap(*field, random, 12, start);
    }
}

// A page's worth of paragraphs pasted at a page start, and taken back again, moves every later page to the
// next (or the previous) number with the same lines: the pass stops two pages on, and the pages after keep
// their identities under their new numbers.
TEST(LineWrapperProperty, pagesMovedByAWholePageKeepTheirIdentities)
{
    for (const bool smartBreaks : {false, true}) {
        SCOPED_TRACE(smartBreaks ? "smart breaks" : "plain breaks");
        const auto field = oneLineParagraphs(400, 500, smartBreaks);
        const auto firstLineOf = [&](int page) {
            return static_cast<int>(std::find(field->PageAtLine.begin(), field->PageAtLine.end(), page) -
                                    field->PageAtLine.begin());
        };
        const int at = field->nLines[firstLineOf(3)];
        const QString page = QStringLiteral("a new line\r").repeated(firstLineOf(3) - firstLineOf(2));
        const int length = static_cast<int>(page.size());
        const struct
        {
            const char* key;
            std::function<void()> press;
            int pageShift;
        } keys[] = {
            {"paste", [&] { typeIn(*field, at, page); }, 1},
            {"take back", [&] { takeBack(*field, at + length, length); }, -1},
        };
        for (const auto& [key, press, pageShift] : keys) {
            SCOPED_TRACE(key);
            const auto before = field->PageStartID;
            press();
            ASSERT_TRUE(laidOutPlaces(*field) == laidOutPlaces(*wholeWrapOf(*field)));
            ASSERT_EQ(field->Pages, before.size() - 1 + pageShift);
            for (int p = 6; p < before.size(); ++p)
                EXPECT_EQ(field->PageStartID[p + pageShift], before[p]) << "page " << p;
        }
        EXPECT_EQ(field->wrapFallbacks, 0);
    }
}
