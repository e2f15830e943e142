#include "RandomLayouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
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

// A paragraph's start (just after a return) or its end (on the return that closes it), where Backspace and
// Delete join it to its neighbour or take its edge letter.
int paragraphEdge(const CanvasFieldModel& field, std::mt19937& random)
{
    const QString text = field.Text();
    if (text.isEmpty())
        return 1;
    const auto from = static_cast<qsizetype>(random() % static_cast<unsigned>(text.size()));
    const qsizetype found = text.indexOf(QChar(13), from);
    const int breakAt =
        found < 0 ? static_cast<int>(text.lastIndexOf(QChar(13))) + 1 : static_cast<int>(found) + 1;
    if (breakAt < 1)
        return 1;
    return random() % 2 == 0 ? breakAt + 1 : breakAt;
}

// The caret a removal starts from: anywhere or on a page's edge, at a paragraph's edge, or at the text's
// start.
int removalCaret(const CanvasFieldModel& field, std::mt19937& random)
{
    switch (random() % 4) {
    case 0:
        return 1 + static_cast<int>(random() % 2);
    case 1:
        return paragraphEdge(field, random);
    default:
        return keyPlace(field, random);
    }
}

// What a key does: text typed at a position, or the characters from a position taken away by Backspace or
// Delete, a selection of them across breaks now and then.
struct Key
{
    std::optional<RemovalKey> removal;
    int at = 1;
    int count = 0;
    QString text;

    std::string name() const
    {
        if (!removal)
            return "typed at " + std::to_string(at) + " (" + text.toStdString() + ")";
        return std::string(*removal == RemovalKey::backspace ? "Backspace" : "Delete") + " of " +
               std::to_string(count) + " from " + std::to_string(at);
    }
};

// Typing and removal drawn as often, so that the text keeps its length about where it began.
std::optional<Key> drawKey(const CanvasFieldModel& field, std::mt19937& random)
{
    if (random() % 2 == 0) {
        const int at = keyPlace(field, random);
        return Key{std::nullopt, at, 0, keyText(random)};
    }
    const RemovalKey removal = random() % 2 == 0 ? RemovalKey::backspace : RemovalKey::forwardDelete;
    const int caret = removalCaret(field, random);
    const int wanted = random() % 3 == 0 ? 2 + static_cast<int>(random() % 80) : 1;
    const int room = removal == RemovalKey::backspace ? caret - 1 : field.textLength() - caret + 1;
    const int count = std::min(wanted, room);
    if (count < 1)
        return std::nullopt;
    return Key{removal, removal == RemovalKey::backspace ? caret - count : caret, count, {}};
}

// The key in a field whose wrap is told where it went, or in one whose wrap is not.
void press(CanvasFieldModel& field, const Key& key, bool told)
{
    if (key.removal && told)
        takeAway(field, key.at, key.count, *key.removal);
    else if (key.removal)
        takeAwayUnplaced(field, key.at, key.count, *key.removal);
    else if (told)
        typeIn(field, key.at, key.text);
    else
        typeInUnplaced(field, key.at, key.text);
}

} // namespace

// The lines above a key's paragraph are taken from the old layout rather than measured again, whether the
// key put text in or took it away: each key leaves the field as the same key does in a field whose wrap
// measures from its start (every line, page, record and mark, and which records start pages), and the lines
// and pages of a whole wrap.
TEST(LinesAboveTheKey, keysLayOutAsMeasuringFromTheWrapsStartDoes)
{
    for (const ScriptKind& kind : scriptKinds) {
        for (const unsigned seed : wrapSeeds(firstSeed, 12)) {
            SCOPED_TRACE(testing::Message() << kind.name << ", seed " << seed);
            std::mt19937 scriptRandom(seed);
            const auto told = kind.make(scriptRandom);
            std::mt19937 sameScript(seed);
            const auto measured = kind.make(sameScript);
            std::mt19937 random(seed);
            for (int k = 0; k < keysPerScript; ++k) {
                const std::optional<Key> key = drawKey(*told, random);
                if (!key)
                    continue;
                press(*told, *key, true);
                press(*measured, *key, false);
                const std::string named = "key " + std::to_string(k) + ", " + key->name();
                ASSERT_TRUE(capture(*told) == capture(*measured))
                    << "after " << named << ": " << linesApart(capture(*told), capture(*measured));
                const std::string apart = linesApart(capture(*told), capture(*wholeWrapOf(*told)));
                ASSERT_TRUE(apart.empty()) << "after " << named << ": " << apart;
            }
        }
    }
}
