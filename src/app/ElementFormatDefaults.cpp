/*
 * Keeps the default formats of the eight elements in one constant table and hands them out in two
 * shapes: put writes them to the preferences under keys made of element name plus suffix, and row
 * returns one element's values as texts. Both work by the same element code, 0 to 7, so the names
 * and the table rows must stay in the same order.
 */
#include "app/ElementFormatDefaults.h"

#include "app/PrefContainer.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::array<const char*, 8> elements = {"General",       "Slug",     "Action",     "Character",
                                                 "Parenthetical", "Dialogue", "Transition", "Shot"};

// Columns in the order of row(): alignment, line spacing, space before, Return, shortcut; then margins.
struct Defaults
{
    std::array<std::int32_t, 5> numbers;
    const char* leftMargin;
    const char* rightMargin;
};

// The Return column holds an element's index: Character, row 3, has 5, which is Dialogue.
// Reordering the elements therefore means renumbering this column too.
constexpr std::array<Defaults, 8> table = {{
    {{0, 0, 0, 0, 0}, "1.25", "1.13"},
    {{0, 0, 1, 2, 1}, "1.25", "1.13"},
    {{0, 0, 1, 2, 2}, "1.25", "1.13"},
    {{0, 0, 1, 5, 3}, "3.50", "1.13"},
    {{0, 0, 0, 5, 4}, "3.00", "3.25"},
    {{0, 0, 0, 2, 5}, "2.50", "2.25"},
    {{2, 0, 1, 1, 6}, "3.75", "1.13"},
    {{0, 0, 1, 2, 7}, "1.25", "1.13"},
}};

// Each enumerator is a position in Defaults::numbers, so this order must match the table's
// columns.
enum NumberColumn
{
    Alignment,
    LineSpacing,
    SpaceBefore,
    Return,
    Shortcut,
};

} // namespace

// Put row by row of keys, one key suffix after another: the order of the first-run lines of every
// Prefs.dat.
void ElementFormatDefaults::put(PrefContainer& prefs)
{
    for (std::size_t element = 0; element < elements.size(); ++element)
        prefs.PutString(QLatin1String(elements[element]) + QLatin1String("LM"),
                        QLatin1String(table[element].leftMargin));
    for (std::size_t element = 0; element < elements.size(); ++element)
        prefs.PutString(QLatin1String(elements[element]) + QLatin1String("RM"),
                        QLatin1String(table[element].rightMargin));
    const std::pair<const char*, NumberColumn> numbers[] = {{"Return", Return},
                                                            {"SB", SpaceBefore},
                                                            {"LS", LineSpacing},
                                                            {"Alignment", Alignment},
                                                            {"SK", Shortcut}};
    // The suffix is the outer loop, so all eight "Return" keys go in before the first "SB" key.
    // SpaceBefore with element 3, for example, stores 1 under "CharacterSB".
    for (const auto& [suffix, column] : numbers)
        for (std::size_t element = 0; element < elements.size(); ++element)
            prefs.PutInteger(QLatin1String(elements[element]) + QLatin1String(suffix),
                             table[element].numbers[column]);
}

QStringList ElementFormatDefaults::row(int element)
{
    // Checked while still signed, since a negative code cast to size_t would become a huge index.
    if (element < 0 || element >= int(table.size()))
        return {};
    const Defaults& defaults = table[std::size_t(element)];
    QStringList texts;
    for (const std::int32_t number : defaults.numbers)
        texts << QString::number(number);
    texts << QLatin1String(defaults.leftMargin) << QLatin1String(defaults.rightMargin);
    return texts;
}
