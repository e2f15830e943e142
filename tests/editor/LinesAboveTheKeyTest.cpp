#include "RandomLayouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>

using namespace RandomLayouts;

namespace {

constexpr unsigned firstSeed = 9311;
constexpr int keysPerScript = 30;

using MakeScript = std::function<std::unique_ptr<CanvasFieldModel>(std::mt19937&)>;

struct ScriptKind
{
    const char* name;
    MakeScript make;
};

// Small pages, so that the fifty lines a typed key's wrap starts above the caret hold several page ends.
const ScriptKind scriptKinds[] = {
    {"a screenplay with smart breaks",
     [](std::mt19937& random) {
         return screenplay(random, 6, 300 + static_cast<int>(random() % 300), true);
     }},
    {"a screenplay with plain breaks",
     [](std::mt19937& random) {
         return screenplay(random, 6, 300 + static_cast<int>(random() % 300), false);
     }},
    {"paragraphs of every element, spacing and indent",
     [](std::mt19937& random) { return randomScript(random, true); }},
};

// Anywhere in the text, or on a page's last line or the next page's first, where the line a key adds or
// takes away moves the page's end.
int keyPlace(const CanvasFieldModel& field, std::mt19937& random)
{
    if (random() % 2 == 0 || field.Pages < 2)
        return 1 + static_cast<int>(random() % static_cast<unsigned>(field.textLength() + 1));
    const int page = 1 + static_cast<int>(random() % static_cast<unsigned>(field.Pages - 1));
    int line = 1;
    while (line < field.lines && field.PageAtLine[line + 1] <= page)
        ++line;
    line = std::min(line + static_cast<int>(random() % 2), field.lines);
    const int start = field.nLines[line];
    return start + static_cast<int>(random() % static_cast<unsigned>(field.nLines[line + 1] - start + 1));
}

// A letter, a return, words that end a sentence, or paragraphs pasted in.
QString keyText(std::mt19937& random)
{
    switch (random() % 4) {
    case 0:
        return QStringLiteral("\r");
    case 1:
        return QStringLiteral("x");
    case 2:
        return QStringLiteral(" and so it ends. Then");
    default:
        return QStringLiteral("\rINT. HALL - DAY\rShe waits.\r");
    }
}

} // namespace

// The lines above a typed key's paragraph are taken from the old layout rather than measured again: each
// key leaves the field as the same key does in a field whose wrap measures from its start (every line,
// page, record and mark, and which records start pages), and the lines and pages of a whole wrap.
TEST(LinesAboveTheKey, typedKeysLayOutAsMeasuringFromTheWrapsStartDoes)
{
    for (const ScriptKind& kind : scriptKinds) {
        for (const unsigned seed : wrapSeeds(firstSeed, 12)) {
            SCOPED_TRACE(testing::Message() << kind.name << ", seed " << seed);
            std::mt19937 scriptRandom(seed);
            const auto typed = kind.make(scriptRandom);
            std::mt19937 sameScript(seed);
            const auto measured = kind.make(sameScript);
            std::mt19937 random(seed);
            for (int k = 0; k < keysPerScript; ++k) {
                const int at = keyPlace(*typed, random);
                const QString text = keyText(random);
                typeIn(*typed, at, text);
                typeInUnplaced(*measured, at, text);
                const std::string key = "key " + std::to_string(k) + " at " + std::to_string(at) + " (" +
                                        text.toStdString() + ")";
                ASSERT_TRUE(capture(*typed) == capture(*measured))
                    << "after " << key << ": " << linesApart(capture(*typed), capture(*measured));
                const std::string apart = linesApart(capture(*typed), capture(*wholeWrapOf(*typed)));
                ASSERT_TRUE(apart.empty()) << "after " << key << ": " << apart;
            }
        }
    }
}
