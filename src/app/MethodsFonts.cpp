/*
 * Builds the sorted list of usable font names and records where the fonts wanted by the defaults
 * stand in it. The positions are taken after filtering and sorting, so they hold only as long as
 * FontsArray is not changed.
 */
#include "app/MethodsFonts.h"

#include "app/Methods.h"

#include <algorithm>

namespace Methods {
namespace {

// An empty name is turned away first, since front() needs at least one character.
bool isListedFont(const QString& name)
{
    if (name.isEmpty())
        return false;
    const QChar first = name.front();
    return first != QLatin1Char('@') && !(first >= QLatin1Char('0') && first <= QLatin1Char('9'));
}

bool sameName(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace

void fillFontsArray(const QStringList& installedFamilies)
{
    FontsArray.clear();
    std::copy_if(installedFamilies.cbegin(), installedFamilies.cend(), std::back_inserter(FontsArray),
                 isListedFont);
    // Case is ignored, and names that differ only in case keep their incoming order.
    std::stable_sort(FontsArray.begin(), FontsArray.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });

    // Clears positions from an earlier call, so a font that has since gone does not keep a stale
    // index.
    ArialIndex = TimesIndex = SystemIndex = CourierIndex = CourierNewIndex = -1;
    // A later match overwrites an earlier one: with both Times fonts, "Times Roman" (sorted last) wins.
    for (std::int32_t i = 0; i < FontsArray.size(); ++i) {
        const QString& name = FontsArray.at(i);
        if (sameName(name, "Arial"))
            ArialIndex = i;
        else if (sameName(name, "Times New Roman") || sameName(name, "Times Roman"))
            TimesIndex = i;
        else if (sameName(name, "System"))
            SystemIndex = i;
        else if (sameName(name, "Courier"))
            CourierIndex = i;
        else if (sameName(name, "Courier New"))
            CourierNewIndex = i;
    }
}

} // namespace Methods
