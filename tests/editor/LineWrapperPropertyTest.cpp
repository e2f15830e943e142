#include "EditorTestSupport.h"
#include "RandomLayouts.h"
#include "support/LayoutChecks.h"

#include <QStringList>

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
// load and after each edit, as the line breaker laid them out once a smart break no longer moved a first
// paragraph that no return opens, nor went back to the page a pass starts on or above it.
const std::vector<std::vector<std::uint64_t>> recorded = {
    {0xc40e5b38dba167ebULL, 0x6b10fd0e1e95e04aULL, 0xcee6a102f1d28325ULL, 0xecdbf0187e9012e7ULL},
    {0xd5d542f46b0ada88ULL, 0xb64e5fe7204cfeacULL, 0x4f5913ea05c90fe7ULL, 0x071a8415476e19a9ULL},
    {0x272eb03be0123694ULL, 0x64b2514a691ffa03ULL, 0xf02628776247dcbcULL, 0xecdffd596a7901b9ULL},
    {0xaba0a338d049586dULL, 0xddce465fcbf429eeULL, 0x80f3a652f1eaea40ULL, 0x6f89042925969a5aULL},
    {0x00b6816f8bf9a9d1ULL, 0x7e9ddf78f1fe45bbULL, 0xae6b512e19ae2850ULL, 0x917ef1ca90ca0972ULL},
    {0x5a75c1b272b32a2fULL, 0xeda768584f6e70ceULL, 0x5b73e44507184d3eULL, 0x2f8d647211731c53ULL},
    {0xed7c9ca527cd8bf2ULL, 0x5bb493ea72cc0e82ULL, 0x090a11f568231669ULL, 0xbf5763a3c0ac8a35ULL},
    {0xc49d82779043461aULL, 0x80226c652a7016c4ULL, 0xa3a1298148fc937bULL, 0x71eada0441b6060cULL},
    {0x15c711fd78aac10eULL, 0xd85b0c66bca077f3ULL, 0x9923983646c376edULL, 0xdc357be978d32286ULL},
    {0xf336f5b679bd3410ULL, 0x170a41db697786f5ULL, 0x2d897099e4e9f6a9ULL, 0x924a526a326552efULL},
    {0xf47c7c5e6cfb6af5ULL, 0xf97bf98193bc3bb2ULL, 0xcbb07099418a8111ULL, 0x444a094596137ee0ULL},
    {0x1a94a039da0574bdULL, 0x408e310b8b53e4f0ULL, 0x0227085e45e61f18ULL, 0x68bebd5656958e51ULL},
    {0x3913314fb4b1258eULL, 0xc1bdd4cd4dcd9796ULL, 0xad724751776272e5ULL, 0xc8d61ca3816936a4ULL},
    {0x0b32f34e95858a3dULL, 0xe33ceedcf1250165ULL, 0xa28e8d8480811defULL, 0x56a586a56711ce6eULL},
    {0x8d4696c3c4bbf03aULL, 0x499163a7aed5618eULL, 0xe81fe031deca1141ULL, 0xbd785707886a41f0ULL},
    {0xaebd9a8de61ee10bULL, 0x642117c89f95e513ULL, 0x85b58898c05bfb45ULL, 0x5fee35e8c6c316abULL},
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
        for (const unsigned seed : wrapSeeds(firstSeed, 24)) {
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            std::mt19937 random(seed);
            const auto field = randomScript(random, false);
            expectEveryKeyLaysOutAsAWholeWrap(*field, random, 8, start);
        }
    }
}

// Smart breaks: the tables of the whole wrap after the load, and of every key's wrap after it, hold
// together, for seeds past those recorded above too.
TEST(LineWrapperProperty, smartBreaksKeepEveryLayoutSound)
{
    const std::vector<Key> kinds{randomEdit, keyAtAPageEnd, randomRemoval, keyAtAPageEnd};
    for (const unsigned seed : wrapSeeds(firstSeed, 24)) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        const auto field = randomScript(random, true);
        ASSERT_NO_FATAL_FAILURE(LayoutChecks::expectLayoutInvariants(*field)) << "after the load";
        for (int k = 0; k < 8; ++k) {
            kinds[random() % kinds.size()](*field, random, WrapStart::aboveTheCaret);
            ASSERT_NO_FATAL_FAILURE(LayoutChecks::expectLayoutInvariants(*field)) << "after key " << k;
        }
    }
}

namespace {

// The digests of a screenplay with smart breaks after each of its keys, as the line breaker laid them out
// once a pass stopped only at page starts it had not laid out before.
const std::vector<std::uint64_t> recordedSmartKeys = {
    0xc8404ef78155816cULL, 0xba8122e69ebd8fb2ULL, 0x59dc146639ee3385ULL, 0x21b76be7636a9598ULL,
    0xaf1032e079f74fc2ULL, 0x48e6d86ef2b98ba9ULL, 0x2ebf877bf157d2b8ULL, 0x39cf1784e1a2b544ULL,
    0x03c37b609416c66dULL, 0x2b440630bceea481ULL, 0x84010fccb9a2a063ULL, 0x58cf28a63d707920ULL,
    0x2901274e86e9d939ULL, 0x3a6b18a289fe61dbULL, 0x9f46acb2c61e6191ULL, 0x1b86bb7c1047bf46ULL,
    0x62a6c67cc47644e8ULL, 0x7be033ad91ff744bULL, 0x2db9e8bbce5647adULL, 0x661c11c7f2c949acULL,
    0x91d368857c71864eULL, 0x6dfdbc69bf90b96dULL, 0xd48acfc8296f97b4ULL, 0x64b0377cd4397925ULL,
    0x603cb3443e8073d3ULL, 0x83f773f39f669b8cULL, 0x492b75a70760b357ULL, 0x739397143d378edcULL,
    0xa15262f0ee410770ULL, 0x9b58d1daf2dc5f08ULL, 0xad62d4814d8061e0ULL, 0xa47976bd0a7f8be6ULL,
    0x23d2f6e0e3f23482ULL, 0x0c47a418f63d3287ULL, 0x1e85cf3b571283faULL, 0xe21838e3b3c9718eULL,
    0x4b6e5bf7861c8a8dULL, 0xad5e2808cc246c47ULL, 0xae4f2ed6bd19bed3ULL, 0x56ec2601ea22c001ULL,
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

// With smart breaks a page's end in the tail depends on whether the pass that laid it out followed its
// lines or measured them, so a key's layout is not a whole wrap's: each seed's walk is held to the layouts
// recorded for it, folded into one digest.
const std::vector<std::uint64_t> recordedPageEndWalks = {
    0xe485f477b4512bf5ULL, 0xbe53eca1e28ea72aULL, 0x8ab6c202974d37feULL,
};

std::uint64_t folded(std::uint64_t walk, std::uint64_t layout)
{
    return (walk ^ layout) * 1099511628211ULL;
}

} // namespace

// Returns, backspaces and a few letters at page ends of screenplays of many short pages. With plain breaks
// every line start and page break after each key is where a whole wrap of the same text puts it: the tail
// that the key's line pushed across every later page break is paged again to the last page. With smart
// breaks the tables hold together after each key and the fixed seeds lay out as recorded.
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
