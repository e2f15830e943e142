#include "editor/FullScriptJoin.h"

#include "editor/ElementTable.h"
#include "editor/StylePlaces.h"

#include <algorithm>

namespace FullScriptJoin {

namespace {

constexpr int flagCount = 27;
constexpr int breakPlace = 15;
const QString defaultIndent = QStringLiteral("0.00");

QChar digit(int value)
{
    return QChar(u'0' + std::clamp(value, 0, 9));
}

// A paragraph-break record of plain black text with the given paragraph format.
QString breakFlags(QChar alignment, QChar element, QChar spaceBefore, QChar lineSpacing, const QString& left,
                   const QString& right)
{
    return QStringLiteral("000000000000") + alignment + element + QStringLiteral("100") + spaceBefore +
           lineSpacing + indentPlace(left) + indentPlace(right);
}

const QString plainGeneral = breakFlags(digit(ElementTable::General), digit(ElementTable::General), u'0',
                                        u'0', defaultIndent, defaultIndent);

// A stored step's records as the loader takes them: none for an empty step, which holds no character;
// else its opening record and the records after it, read where they lie in the stored string. A script
// without a readable whole record at position 1 opens with a plain General paragraph put in front of its
// records, so that every step the loader gets begins with a record.
struct StepRecords
{
    bool any = false;
    QString openingFlags;
    QStringView rest;
};

StepRecords recordsOf(const StoredStep& step)
{
    if (step.text.isEmpty())
        return {};
    const std::optional<LeadingStyleRecord> first = firstStyleRecord(step.style);
    if (!first || first->position != 1 || first->flags.size() < flagCount)
        return {true, plainGeneral, step.style};
    return {true, first->flags.toString(), QStringView(step.style).sliced(first->restFrom)};
}

// The end marker in front of a step, from that step's records: the format of its first paragraph, or of a
// Scene Heading when the step is empty.
QString markerBefore(const StepRecords& records, const HeadingFormat& heading)
{
    if (!records.any)
        return breakFlags(digit(heading.alignment), digit(ElementTable::SceneHeading),
                          digit(heading.spaceBefore), digit(heading.lineSpacing), defaultIndent,
                          defaultIndent);
    const QString& first = records.openingFlags;
    return breakFlags(first[12], first[13], first[17], first[18], first.mid(19, 4), first.mid(23, 4));
}

} // namespace

// Each step's records are read once: they give its own style and the marker in front of it.
QList<StepLoad> join(const QList<StoredStep>& steps, const HeadingFormat& heading)
{
    QList<StepLoad> loads;
    loads.reserve(steps.size());
    int before = 0;
    QString marker = markerBefore({}, heading);
    StepRecords records = steps.isEmpty() ? StepRecords() : recordsOf(steps.first());
    for (qsizetype k = 0; k < steps.size(); ++k) {
        const StoredStep& step = steps[k];
        StepRecords next = k + 1 < steps.size() ? recordsOf(steps[k + 1]) : StepRecords();
        StepLoad load;
        load.text = step.text + QChar(13);
        if (records.any) {
            // After the first step, a first paragraph takes its format from the marker in front of it.
            if (k > 0 && step.text.front() != QChar(13))
                records.openingFlags[breakPlace - 1] = u'0';
            // Moved positions take a few more digits a record.
            load.style.reserve(step.style.size() * 5 / 4 + marker.size() + 32);
            appendStyleRecord(load.style, 1 + before, records.openingFlags);
            appendMovedStyleRecords(load.style, records.rest, before);
        }
        if (k + 1 < steps.size())
            marker = markerBefore(next, heading);
        before += static_cast<int>(load.text.size());
        appendStyleRecord(load.style, before, marker);
        loads.append(load);
        records = std::move(next);
    }
    return loads;
}

} // namespace FullScriptJoin
