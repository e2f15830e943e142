#include "app/ElementFormatDefaults.h"

#include "app/PrefContainer.h"

#include <array>
#include <cstdint>
#include <utility>

// One row per format, one column per element code 0 to 7, put row by row: the order of the first-run
// lines of every Prefs.dat.
void ElementFormatDefaults::put(PrefContainer& prefs)
{
    constexpr std::array<const char*, 8> elements = {"General",       "Slug",     "Action",     "Character",
                                                     "Parenthetical", "Dialogue", "Transition", "Shot"};
    using Row = std::array<const char*, 8>;
    const std::pair<const char*, Row> margins[] = {
        {"LM", {"1.25", "1.25", "1.25", "3.50", "3.00", "2.50", "3.75", "1.25"}},
        {"RM", {"1.13", "1.13", "1.13", "1.13", "3.25", "2.25", "1.13", "1.13"}},
    };
    for (const auto& [suffix, row] : margins)
        for (std::size_t element = 0; element < elements.size(); ++element)
            prefs.PutString(QLatin1String(elements[element]) + QLatin1String(suffix),
                            QLatin1String(row[element]));

    using Numbers = std::array<std::int32_t, 8>;
    const std::pair<const char*, Numbers> numbers[] = {
        {"Return", {0, 2, 2, 5, 5, 2, 1, 2}}, {"SB", {0, 1, 1, 1, 0, 0, 1, 1}},
        {"LS", {0, 0, 0, 0, 0, 0, 0, 0}},     {"Alignment", {0, 0, 0, 0, 0, 0, 2, 0}},
        {"SK", {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const auto& [suffix, row] : numbers)
        for (std::size_t element = 0; element < elements.size(); ++element)
            prefs.PutInteger(QLatin1String(elements[element]) + QLatin1String(suffix), row[element]);
}
