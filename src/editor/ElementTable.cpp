/*
 * Answers questions about an element code from constant tables and writes the same rows into a
 * field's format table. The code itself is the array index, so rows and Tab tables must keep the
 * order of the Element enum. Functions that index test the code with isElement first; one out of
 * range gives an empty string or General instead of a read past the array.
 */
#include "editor/ElementTable.h"

#include <array>

namespace ElementTable {

namespace {

struct ElementRow
{
    const char* key;
    const char* display;
    const char* letter;
    const char* lm;
    const char* rm;
    int returnTo;
    int spaceBefore;
    int lineSpacing;
    int alignment;
    int shortcut;
};

// Margins are texts that ElementMargins multiplies by the resolution; returnTo is an element code,
// so the 5 in the Character row means Dialogue.
constexpr std::array<ElementRow, elementCount> rows{{
    {"General", "General", "G", "1.25", "1.13", 0, 0, 1, 0, 0},
    {"Slug", "Scene Heading", "S", "1.25", "1.13", 2, 1, 1, 0, 1},
    {"Action", "Action", "A", "1.25", "1.13", 3, 1, 1, 0, 2},
    {"Character", "Character", "C", "3.50", "1.13", 5, 1, 1, 0, 3},
    {"Parenthetical", "Parenthetical", "P", "3.00", "3.35", 5, 0, 1, 0, 4},
    {"Dialogue", "Dialogue", "D", "2.50", "2.25", 2, 0, 1, 0, 5},
    {"Transition", "Transition", "T", "3.75", "1.13", 1, 1, 1, 2, 6},
    {"Shot", "Shot", "H", "1.25", "1.13", 2, 1, 1, 0, 7},
}};

} // namespace

bool isElement(int code)
{
    return code >= 0 && code < elementCount;
}

bool showsCapitals(int code)
{
    return code == SceneHeading || code == Character || code == Transition || code == Shot;
}

QString keyName(int code)
{
    return isElement(code) ? QString::fromLatin1(rows[code].key) : QString();
}

QString displayName(int code)
{
    return isElement(code) ? QString::fromLatin1(rows[code].display) : QString();
}

QString letter(int code)
{
    return isElement(code) ? QString::fromLatin1(rows[code].letter) : QString();
}

int tabAfter(int code)
{
    // Indexed by the element being left: Character (3) gives Parenthetical, and Parenthetical (4)
    // gives Dialogue.
    static constexpr std::array<int, elementCount> order{General,  Action,        Character,    Parenthetical,
                                                         Dialogue, Parenthetical, SceneHeading, Action};
    return isElement(code) ? order[code] : General;
}

int tabOnEmpty(int code)
{
    // Repeated Tabs walk Action, Character, Transition, Scene Heading; Parenthetical and Dialogue alternate.
    static constexpr std::array<int, elementCount> cycle{Action,   Action,        Character,    Transition,
                                                         Dialogue, Parenthetical, SceneHeading, Action};
    // General and Shot enter the walk at Action, and no entry leads back to either of them.
    return isElement(code) ? cycle[code] : General;
}

bool splitsOnReturn(int code)
{
    return code == General || code == Action || code == Dialogue || code == Shot;
}

void fillFallback(Dictionary<QVariant>& table)
{
    // Each call covers all the rows for one suffix, so the order of the calls below is the order
    // of the keys; "Slug" and "LM" make "SlugLM".
    const auto fill = [&](const char* suffix, auto value) {
        for (const ElementRow& row : rows)
            table.setValue(QLatin1String(row.key) + QLatin1String(suffix), value(row));
    };
    fill("LM", [](const ElementRow& r) { return QVariant(QString::fromLatin1(r.lm)); });
    fill("RM", [](const ElementRow& r) { return QVariant(QString::fromLatin1(r.rm)); });
    fill("Return", [](const ElementRow& r) { return QVariant(r.returnTo); });
    fill("SB", [](const ElementRow& r) { return QVariant(r.spaceBefore); });
    fill("LS", [](const ElementRow& r) { return QVariant(r.lineSpacing); });
    fill("Alignment", [](const ElementRow& r) { return QVariant(r.alignment); });
    fill("SK", [](const ElementRow& r) { return QVariant(r.shortcut); });
}

} // namespace ElementTable
