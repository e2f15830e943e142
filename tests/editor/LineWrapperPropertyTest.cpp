#include "EditorTestSupport.h"
#include "RandomLayouts.h"
#include "support/LayoutChecks.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace RandomLayouts;

namespace {

constexpr unsigned firstSeed = 4107;
constexpr int editsPerScript = 3;

// The digests of the layouts of the scripts from seeds firstSeed on, smart breaks off and on, after the
// load and after each edit, as the line breaker laid them out once a smart break no longer moved a first
// paragraph that no return opens, nor went back to the page a pass starts on or above it; those with smart
// breaks taken again once a measured record no longer kept a forced break an earlier pass had left on it.
const std::vector<std::vector<std::uint64_t>> recorded = {
    {0xc40e5b38dba167ebULL, 0x6b10fd0e1e95e04aULL, 0xcee6a102f1d28325ULL, 0xecdbf0187e9012e7ULL},
    {0xd5d542f46b0ada88ULL, 0xb64e5fe7204cfeacULL, 0x1e7e6b5faa688211ULL, 0x76f47280d90ebacbULL},
    {0x272eb03be0123694ULL, 0x64b2514a691ffa03ULL, 0xf02628776247dcbcULL, 0xecdffd596a7901b9ULL},
    {0xaba0a338d049586dULL, 0xddce465fcbf429eeULL, 0x80f3a652f1eaea40ULL, 0x6f89042925969a5aULL},
    {0x00b6816f8bf9a9d1ULL, 0x7e9ddf78f1fe45bbULL, 0xae6b512e19ae2850ULL, 0x917ef1ca90ca0972ULL},
    {0x5a75c1b272b32a2fULL, 0xe05f90d4904d4a66ULL, 0x670470b84528dc62ULL, 0xfffc5aca5f0d1033ULL},
    {0xed7c9ca527cd8bf2ULL, 0x5bb493ea72cc0e82ULL, 0x090a11f568231669ULL, 0xbf5763a3c0ac8a35ULL},
    {0xc49d82779043461aULL, 0x0414ebfe906757b4ULL, 0x31869e400263fdcbULL, 0x15dc73c585c4499aULL},
    {0x15c711fd78aac10eULL, 0xd85b0c66bca077f3ULL, 0x9923983646c376edULL, 0xdc357be978d32286ULL},
    {0xf336f5b679bd3410ULL, 0x170a41db697786f5ULL, 0x2d897099e4e9f6a9ULL, 0x924a526a326552efULL},
    {0xf47c7c5e6cfb6af5ULL, 0xf97bf98193bc3bb2ULL, 0xcbb07099418a8111ULL, 0x444a094596137ee0ULL},
    {0x1a94a039da0574bdULL, 0x408e310b8b53e4f0ULL, 0x0227085e45e61f18ULL, 0x68bebd5656958e51ULL},
    {0x3913314fb4b1258eULL, 0xc1bdd4cd4dcd9796ULL, 0xad724751776272e5ULL, 0xc8d61ca3816936a4ULL},
    {0x0b32f34e95858a3dULL, 0xe33ceedcf1250165ULL, 0xa28e8d8480811defULL, 0x56a586a56711ce6eULL},
    {0x8d4696c3c4bbf03aULL, 0x499163a7aed5618eULL, 0xe81fe031deca1141ULL, 0xbd785707886a41f0ULL},
    {0xaebd9a8de61ee10bULL, 0xba991b2a19ea21d3ULL, 0x9e6b0febd81bf675ULL, 0x88f167635b35595bULL},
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

struct NamedKey
{
    const char* name;
    Key press;
};

// The walks' keys, a key at a page end drawn twice as often as the others.
const NamedKey walkKeys[] = {
    {"an edit", randomEdit},
    {"a key at a page end", keyAtAPageEnd},
    {"a removal", randomRemoval},
    {"a key at a page end", keyAtAPageEnd},
};

// Presses a key drawn at random, answering its name for a failure to give.
std::string pressAKey(CanvasFieldModel& field, std::mt19937& random, int k, WrapStart start)
{
    const NamedKey& key = walkKeys[random() % std::size(walkKeys)];
    key.press(field, random, start);
    return "key " + std::to_string(k) + " (" + key.name + ")";
}

// The lines and pages after a key are those of a whole wrap of the same text, which reads none of the
// marks that earlier passes left on the records.
void expectLinesOfAWholeWrap(const CanvasFieldModel& field, const std::string& afterKey)
{
    const std::string apart = linesApart(capture(field), capture(*wholeWrapOf(field)));
    ASSERT_TRUE(apart.empty()) << "after " << afterKey << ": " << apart;
}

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
    for (int k = 0; k < keys; ++k) {
        const std::string key = pressAKey(field, random, k, start);
        ASSERT_TRUE(laidOutPlaces(field) == laidOutPlaces(*wholeWrapOf(field))) << "after " << key;
    }
}

} // namespace

// Plain page breaks, every record too: a smart break's forced-break marks outlive the wrap that set them, so
// with smart breaks only the lines and pages are a whole wrap's (below). A wrap from the edited line's page
// lays out what one from higher up does.
TEST(LineWrapperProperty, everyKeyLaysOutAsAWholeWrapDoes)
{
    for (const WrapStart start : {WrapStart::aboveTheCaret, WrapStart::atTheEditedLine}) {
        SCOPED_TRACE(start == WrapStart::aboveTheCaret ? "from above the caret" : "from the edited line");
        for (const unsigned seed : wrapSeeds(firstSeed, 24)) {
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            std::mt19937 random(seed);
            const auto field = randomScript(random, false);
            expectEveryKeyLaysOutAsAWholeWrap(*field, random, 8, start);
        }
    }
}

// Smart breaks: the tables of the whole wrap after the load, and of every key's wrap after it, hold
// together, and each key's lines and pages are a whole wrap's, for seeds past those recorded above too.
TEST(LineWrapperProperty, smartBreaksKeepEveryLayoutSound)
{
    for (const unsigned seed : wrapSeeds(firstSeed, 24)) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        const auto field = randomScript(random, true);
        ASSERT_NO_FATAL_FAILURE(LayoutChecks::expectLayoutInvariants(*field)) << "after the load";
        for (int k = 0; k < 8; ++k) {
            const std::string key = pressAKey(*field, random, k, WrapStart::aboveTheCaret);
            ASSERT_NO_FATAL_FAILURE(LayoutChecks::expectLayoutInvariants(*field)) << "after " << key;
            ASSERT_NO_FATAL_FAILURE(expectLinesOfAWholeWrap(*field, key));
        }
    }
}

namespace {

// The digests of a screenplay with smart breaks after each of its keys: every record's place and mark beside
// the lines and pages, which the test holds to a whole wrap's as well. Taken again once a measured record
// no longer kept a forced break an earlier pass had left on it.
const std::vector<std::uint64_t> recordedSmartKeys = {
    0xc8404ef78155816cULL, 0xbe3b9ca47793e468ULL, 0x774ce4230893f171ULL, 0xa63a520df9fa9b14ULL,
    0x0826e48423f6b3beULL, 0xe84155e4f17c0a73ULL, 0xc7d53b058b035814ULL, 0x2c9d75556aea079bULL,
    0xf8f9fe26ac93f151ULL, 0x1e7f3de5d8bb7085ULL, 0xdc904b68cd05297cULL, 0x3fdba2ec4eee9ca3ULL,
    0x9d5ac46ef8df4345ULL, 0x55cf23f0009e9510ULL, 0x99acdcaee7591e3cULL, 0x612ea06041e59cacULL,
    0x1088454a84988fc7ULL, 0x3bdbf5c8cf66207dULL, 0xe660f84aa37a7738ULL, 0x4937d875371795a0ULL,
    0x50c7aee262f27f46ULL, 0x9ae48a55aa601bf0ULL, 0x380b1f4b97885ce6ULL, 0x75295e7cd317b63fULL,
    0x899adb45030e3d2dULL, 0xfdc1a2aa6f8f874eULL, 0x34eb5e93b18f312cULL, 0x723d3cb80066b4e0ULL,
    0xfaeba84e7e3deec0ULL, 0xb3427f772403b19dULL, 0x1922d3925e864185ULL, 0xf2ca9d574a6cdadbULL,
    0x37a6066b2fd8e3acULL, 0x66e5b95b8e36cc16ULL, 0xdc9dee3a2df76006ULL, 0xa0084d2ec25cd205ULL,
    0x6445060173ceca4dULL, 0xe6aa14ed0b352af3ULL, 0x04ce57e9d56fc996ULL, 0x1e19aa6c2f959ddcULL,
};

} // namespace

TEST(LineWrapperProperty, keysInASmartBreakScreenplayKeepTheirRecordedLayouts)
{
    std::mt19937 random(firstSeed + 1);
    const auto field = screenplay(random, 40, 400, true);
    std::vector<std::uint64_t> digests;
    for (int k = 0; k < static_cast<int>(recordedSmartKeys.size()); ++k) {
        const std::string key = pressAKey(*field, random, k, WrapStart::aboveTheCaret);
        ASSERT_NO_FATAL_FAILURE(expectLinesOfAWholeWrap(*field, key));
        digests.push_back(digest(capture(*field)));
    }
    EXPECT_EQ(digests, recordedSmartKeys);
}

namespace {

// A key where a page ends: a return or a backspace on a random page's last line or the next page's first,
// which adds or takes away a line there and so moves a line across every later page break; now and then a
// letter typed at the end of a page's last line.
void pageEndKey(CanvasFieldModel& field, std::mt19937& random)
{
    if (random() % 6 != 0) {
        keyAtAPageEnd(field, random);
        return;
    }
    const int page = 1 + static_cast<int>(random() % static_cast<unsigned>(field.Pages));
    const auto nextPage = std::find(field.PageAtLine.begin() + 1, field.PageAtLine.end(), page + 1);
    const int lastLine = static_cast<int>(nextPage - field.PageAtLine.begin()) - 1;
    field.typedWithinParagraph = true;
    typeIn(field, field.nLines[lastLine + 1] - 1, QStringLiteral("e"));
}

// With smart breaks the records keep marks of the passes that laid them out, which a whole wrap never reads:
// beside its lines and pages, held to a whole wrap's, each seed's walk is held to the layouts recorded for
// it, folded into one digest (taken again once a measured record no longer kept a forced break an earlier
// pass had left on it).
const std::vector<std::uint64_t> recordedPageEndWalks = {
    0x5036901e95dae628ULL, 0x0a445c3a4b2904f2ULL, 0x562d47d8ac8d1ebdULL,
};

std::uint64_t folded(std::uint64_t walk, std::uint64_t layout)
{
    return (walk ^ layout) * 1099511628211ULL;
}

} // namespace

// Returns, backspaces and a few letters at page ends of screenplays of many short pages. With plain breaks
// every line start and page break after each key is where a whole wrap of the same text puts it: the tail
// that the key's line pushed across every later page break is paged again to the last page. With smart
// breaks so are the lines and pages, the tables hold together after each key and the fixed seeds lay out
// as recorded.
TEST(LineWrapperProperty, keysAtPageEndsPageTheWholeTailAgain)
{
    constexpr unsigned walkSeed = firstSeed + 100;
    for (const bool smartBreaks : {false, true}) {
        SCOPED_TRACE(smartBreaks ? "smart breaks" : "plain breaks");
        const QList<unsigned> seeds = wrapSeeds(walkSeed, static_cast<int>(recordedPageEndWalks.size()));
        for (const unsigned seed : seeds) {
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            std::mt19937 random(seed);
            const auto field = screenplay(random, 30, 300 + static_cast<int>(random() % 300), smartBreaks);
            std::uint64_t walk = 0;
            for (int k = 0; k < 30; ++k) {
                pageEndKey(*field, random);
                const Layout layout = capture(*field);
                if (smartBreaks) {
                    ASSERT_NO_FATAL_FAILURE(LayoutChecks::expectLayoutInvariants(*field)) << "after key " << k;
                    ASSERT_NO_FATAL_FAILURE(expectLinesOfAWholeWrap(*field, "key " + std::to_string(k)));
                    walk = folded(walk, digest(layout));
                    continue;
                }
                const Layout whole = capture(*wholeWrapOf(*field));
                ASSERT_EQ(layout.lineStarts, whole.lineStarts) << "after key " << k;
                ASSERT_EQ(layout.pageAtLine, whole.pageAtLine) << "after key " << k;
                ASSERT_EQ(layout.pages, whole.pages) << "after key " << k;
            }
            const auto recorded = static_cast<std::size_t>(seed - walkSeed);
            if (smartBreaks && recorded < recordedPageEndWalks.size()) {
                EXPECT_EQ(walk, recordedPageEndWalks[recorded]);
            }
            EXPECT_EQ(field->wrapFallbacks, 0);
        }
    }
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

namespace {

// A few letters, a space or a sentence's end typed at a random place as the key handler lays a typed key
// out that holds no return and replaces no selection.
void typedKey(CanvasFieldModel& field, std::mt19937& random, bool asTyped)
{
    const QStringList keys{"e", " ", "word ", ". Then"};
    const int at = 1 + static_cast<int>(random() % static_cast<unsigned>(field.textLength() + 1));
    field.typedWithinParagraph = asTyped;
    typeIn(field, at, keys[static_cast<int>(random() % keys.size())]);
}

} // namespace

// A typed key follows the old lines of its paragraph from the first line past it that ends where an old line
// ended: the layout is the one that measuring to the paragraph's end gives, smart breaks (a sentence split
// over pages, a page that keeps the full stop after a line's end, a page forced onto the next paragraph's
// start) included, and with plain breaks that of a whole wrap. Seed 4119 types a key above a paragraph whose
// closing return a smart break forced a page after; seed 6028 types one above a page that an earlier pass
// ended while following, which measuring ends two lines earlier.
TEST(LineWrapperProperty, keysTypedInLongParagraphsLayOutAsMeasuringToTheirEndDoes)
{
    for (const bool smartBreaks : {false, true}) {
        SCOPED_TRACE(smartBreaks ? "smart breaks" : "plain breaks");
        for (const unsigned seed : wrapSeeds(firstSeed, 6) + QList<unsigned>{4119, 6028}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            std::mt19937 typedScript(seed);
            std::mt19937 measuredScript(seed);
            const auto typed = longParagraphs(typedScript, smartBreaks);
            const auto measured = longParagraphs(measuredScript, smartBreaks);
            std::mt19937 typedKeys(seed);
            std::mt19937 measuredKeys(seed);
            for (int k = 0; k < 16; ++k) {
                typedKey(*typed, typedKeys, true);
                typedKey(*measured, measuredKeys, false);
                ASSERT_TRUE(capture(*typed) == capture(*measured)) << "after key " << k;
                if (!smartBreaks) {
                    ASSERT_TRUE(laidOutPlaces(*typed) == laidOutPlaces(*wholeWrapOf(*typed)))
                        << "after key " << k;
                }
            }
        }
    }
}

// A letter typed into a paragraph many pages long lays out as measuring to the paragraph's end does, and the
// pages from the next one on keep their identities: with plain breaks its pass stops inside the paragraph
// where the lines fall as they fell before, with smart breaks, which end each page after a sentence, it
// follows the old lines to the paragraph's end.
TEST(LineWrapperProperty, aLetterInAParagraphOfManyPagesKeepsThePagesBelowIt)
{
    for (const bool smartBreaks : {false, true}) {
        SCOPED_TRACE(smartBreaks ? "smart breaks" : "plain breaks");
        std::mt19937 typedScript(firstSeed);
        std::mt19937 measuredScript(firstSeed);
        const auto typed = oneParagraph(typedScript, 3000, 500, smartBreaks);
        const auto measured = oneParagraph(measuredScript, 3000, 500, smartBreaks);
        ASSERT_GE(typed->Pages, 9);
        for (const int page : {2, 5}) {
            SCOPED_TRACE(testing::Message() << "page " << page);
            const auto firstLine = std::find(typed->PageAtLine.begin(), typed->PageAtLine.end(), page);
            const int at = typed->nLines[static_cast<int>(firstLine - typed->PageAtLine.begin()) + 1] + 3;
            const auto before = typed->PageStartID;
            typed->typedWithinParagraph = true;
            typeIn(*typed, at, QStringLiteral("e"));
            typeIn(*measured, at, QStringLiteral("e"));
            ASSERT_TRUE(capture(*typed) == capture(*measured));
            ASSERT_EQ(typed->PageStartID.size(), before.size());
            for (int later = page + 1; later < before.size(); ++later)
                EXPECT_EQ(typed->PageStartID[later], before[later]) << "page " << later;
        }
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
