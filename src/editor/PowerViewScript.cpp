/*
 * Turns a style string into paragraph marks on one record per character: readBreaks walks the
 * decoded style records, skips those outside the text or without a break digit, copies the element
 * digit of the rest, and marks an emptied first paragraph on record 0 last.
 */
#include "editor/PowerViewScript.h"

#include "editor/StylePlaces.h"

namespace PowerViewScript {

namespace {

constexpr int elementPlace = 14;
constexpr int breakPlace = 15;

} // namespace

void readBreaks(std::vector<charProps>& records, const QString& text, const QString& style)
{
    // With no records at all this is -1, so the position check below skips every style record.
    const qsizetype last = std::min<qsizetype>(text.size(), qsizetype(records.size()) - 1);
    const QList<StyleRecord> read = readStyleRecords(style);
    for (const StyleRecord& record : read) {
        if (record.position < 1 || record.position > last)
            continue;
        const FlagRow flags(record.flags);
        if (flags.digitAt(breakPlace) == 0)
            continue;
        charProps& target = records[size_t(record.position)];
        target.setElement(flags.digitAt(elementPlace));
        target.isLineBreak = true;
    }
    // The record before the text keeps an emptied first paragraph's element, as a field's store does.
    if (const StyleRecord* opening = emptiedOpeningRecord(text, read); opening && !records.empty()) {
        records.front().setElement(FlagRow(opening->flags).digitAt(elementPlace));
        records.front().isLineBreak = true;
    }
}

} // namespace PowerViewScript
