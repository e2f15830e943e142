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

// A stored script's records; one without a readable whole record at position 1 starts with a plain
// General paragraph, so that every step the loader gets begins with a record.
QList<StyleRecord> storedRecords(const QString& style)
{
    QList<StyleRecord> records = readStyleRecords(style);
    if (records.isEmpty() || records.first().position != 1 || records.first().flags.size() < flagCount)
        records.prepend({1, plainGeneral});
    return records;
}

// A step's records as the loader takes them; none for an empty step, which holds no character.
QList<StyleRecord> recordsOf(const StoredStep& step)
{
    return step.text.isEmpty() ? QList<StyleRecord>() : storedRecords(step.style);
}

// The end marker in front of a step, from that step's records: the format of its first paragraph, or of a
// Scene Heading when the step is empty.
QString markerBefore(const QList<StyleRecord>& records, const HeadingFormat& heading)
{
    if (records.isEmpty())
        return breakFlags(digit(heading.alignment), digit(ElementTable::SceneHeading),
                          digit(heading.spaceBefore), digit(heading.lineSpacing), defaultIndent,
                          defaultIndent);
    const QString& first = records.first().flags;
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
    QList<StyleRecord> records = steps.isEmpty() ? QList<StyleRecord>() : recordsOf(steps.first());
    for (qsizetype k = 0; k < steps.size(); ++k) {
        const StoredStep& step = steps[k];
        QList<StyleRecord> next = k + 1 < steps.size() ? recordsOf(steps[k + 1]) : QList<StyleRecord>();
        StepLoad load;
        load.text = step.text + QChar(13);
        if (!records.isEmpty()) {
            // After the first step, a first paragraph takes its format from the marker in front of it.
            if (k > 0 && step.text.front() != QChar(13))
                records.first().flags[breakPlace - 1] = u'0';
            load.style.reserve(step.style.size() + marker.size() + 16);
            for (const StyleRecord& record : records)
                load.style += writeStyleRecord({record.position + before, record.flags});
        }
        if (k + 1 < steps.size())
            marker = markerBefore(next, heading);
        before += static_cast<int>(load.text.size());
        load.style += writeStyleRecord({before, marker});
        loads.append(load);
        records = std::move(next);
    }
    return loads;
}

} // namespace FullScriptJoin
