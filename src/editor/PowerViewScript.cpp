#include "editor/PowerViewScript.h"

#include "editor/StylePlaces.h"

namespace PowerViewScript {

namespace {

constexpr int elementPlace = 14;
constexpr int breakPlace = 15;

} // namespace

void readBreaks(std::vector<charProps>& records, const QString& text, const QString& style)
{
    const qsizetype last = std::min<qsizetype>(text.size(), qsizetype(records.size()) - 1);
    for (const StyleRecord& record : readStyleRecords(style)) {
        if (record.position < 1 || record.position > last)
            continue;
        const FlagRow flags(record.flags);
        if (flags.digitAt(breakPlace) == 0)
            continue;
        charProps& target = records[size_t(record.position)];
        target.setElement(flags.digitAt(elementPlace));
        target.isLineBreak = true;
    }
}

} // namespace PowerViewScript
