#include "RandomLayouts.h"

#include "EditorTestSupport.h"
#include "editor/ElementTable.h"

#include <QStringList>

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

// Backspace joins a cue to the empty paragraph below it, so the Parenthetical after them comes straight
// after the cue: with smart breaks the cue now holds the Transitions below it, and a page end two pages down
// falls elsewhere than it did. The pass matches two page starts above that end all the same.
TEST(LinesAboveTheKey, aCueThatABackspaceMakesKeepsThePagesBelowAsAWholeWrapDoes)
{
    struct Paragraph
    {
        int element;
        int spaceBefore;
        float lineSpacing;
        const char* text;
    };
    const Paragraph paragraphs[] = {
        {ElementTable::Transition, 0, 0.0f, "."},
        {ElementTable::Character, 1, 0.0f, "in;"},
        {ElementTable::Shot, 0, 1.0f, ""},
        {ElementTable::Parenthetical, 0, 1.0f,
         "wa icexpialidociousandthensome then - Stoomenin; She \"Now.\"th the the momenll-known "
         "then rain yes: Mr. long the rain falls hardrd. and walks walkwhy? hard. - \"Now.in; the "
         "walks yes:es: then door Smith"},
        {ElementTable::Transition, 0, 1.0f, ""},
        {ElementTable::Transition, 1, 1.0f,
         "well-kn! Stop! a Stop! Mr. yes:. Smith waits, opens. the She in; "
         "waits,ercalifragilisticexpialidociousandthensome opens. yes: Smith Mr. the hard. "
         "-ercalifragilisticexpialidociousandthensome long door well-known in; or "
         "hard.upercalifragilisticexpialidociousandthensome Mr. She Stop! Stop! well-known walks "
         "hardent yes: the the walks Scalifragilisticexpialidociousandthensome \"Now.\" why? "
         "walks - opens. moment rain long hard. waits, in; then d.\" Stop! - hard. Stop! - hard. "
         "lo"},
        {ElementTable::Transition, 1, 1.0f,
         "ng hard. yes: why? moment walks a fallin; in; a Stop! waits, in; - a She "
         "momlifragilisticexpialidociousandthensome walks moment Smith \"Now.\" rain Mrthen long "
         "walks rain then why? well-known falls well-known Smith "
         "hard.upercalifragilisticexpialidociousandthensome a Sticexpialidociousandthensome "
         "raiknowShe rain walks the then wawell-known Stop! waits, moment waits,"},
    };
    for (const bool smartBreaks : {true, false}) {
        SCOPED_TRACE(smartBreaks ? "smart breaks" : "plain breaks");
        auto field = EditorTestSupport::makeModel(true, 7, 12);
        field->PrintWrap = true;
        field->LeftMargin = field->RightMargin = field->TopMargin = field->BottomMargin = 72;
        field->PageHeight = 433;
        field->SmartBreaks = smartBreaks;
        QStringList texts;
        for (const Paragraph& paragraph : paragraphs)
            texts << QString::fromUtf8(paragraph.text);
        EditorTestSupport::load(*field, texts.join(QChar(13)));
        int breakAt = 1;
        for (const Paragraph& paragraph : paragraphs) {
            EditorTestSupport::setParagraph(*field, breakAt, paragraph.element, paragraph.spaceBefore,
                                            paragraph.lineSpacing);
            breakAt = static_cast<int>(field->Text().indexOf(QChar(13), breakAt)) + 1;
        }
        EditorTestSupport::fullWrap(*field);
        takeAway(*field, 6, 1, RemovalKey::backspace);
        const std::string apart = linesApart(capture(*field), capture(*wholeWrapOf(*field)));
        EXPECT_TRUE(apart.empty()) << apart;
    }
}
