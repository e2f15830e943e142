#include "editor/ComposedRows.h"

#include <QAtomicInteger>

#include <algorithm>
#include <vector>

namespace {

enum class Row : char
{
    uncovered,
    same,
    changed
};

void mark(std::vector<Row>& rows, int top, int height, Row state)
{
    const int from = std::clamp(top, 0, static_cast<int>(rows.size()));
    const int to = std::clamp(top + height, 0, static_cast<int>(rows.size()));
    for (int y = from; y < to; ++y)
        if (state == Row::changed || rows[y] == Row::uncovered)
            rows[y] = state;
}

QAtomicInteger<qint64> lineages;

} // namespace

ComposedRows::ComposedRows() : mLineage(lineages.fetchAndAddRelaxed(1) + 1) {}

ComposedRows ComposedRows::successor() const
{
    ComposedRows next;
    next.mLineage = mLineage;
    return next;
}

void ComposedRows::addLine(int line, const Band& band)
{
    mLines.insert(line, band);
}

void ComposedRows::addDecoration(const Span& rows, const QString& content)
{
    mDecorations.append({rows, content});
}

qsizetype ComposedRows::sameDecorations(const ComposedRows& before, const ComposedRows& after)
{
    if (before.mLineage != after.mLineage)
        return 0;
    const qsizetype common = std::min(before.mDecorations.size(), after.mDecorations.size());
    qsizetype same = 0;
    while (same < common && !after.mDecorations[same].content.isEmpty() &&
           before.mDecorations[same] == after.mDecorations[same])
        ++same;
    return same;
}

bool ComposedRows::decorates(const Span& rows) const
{
    return std::any_of(mDecorations.cbegin(), mDecorations.cend(), [&](const Decoration& decoration) {
        return decoration.rows.top < rows.top + rows.height &&
               rows.top < decoration.rows.top + decoration.rows.height;
    });
}

bool ComposedRows::holdsLineIn(int line, const Span& rows) const
{
    const auto band = mLines.constFind(line);
    return band != mLines.cend() && band->top == rows.top && band->height == rows.height;
}

QList<ComposedRows::Span> ComposedRows::changedRows(const ComposedRows& before, const ComposedRows& after,
                                                    int height)
{
    std::vector<Row> rows(static_cast<size_t>(std::max(height, 0)), Row::uncovered);
    for (auto it = after.mLines.cbegin(); it != after.mLines.cend(); ++it) {
        const bool same = before.mLines.value(it.key(), Band{0, 0, -1}) == it.value();
        mark(rows, it->top, it->height, same ? Row::same : Row::changed);
    }
    for (auto it = before.mLines.cbegin(); it != before.mLines.cend(); ++it)
        if (after.mLines.value(it.key(), Band{0, 0, -1}) != it.value())
            mark(rows, it->top, it->height, Row::changed);
    const qsizetype same = sameDecorations(before, after);
    for (qsizetype k = 0; k < same; ++k)
        mark(rows, after.mDecorations[k].rows.top, after.mDecorations[k].rows.height, Row::same);
    for (const ComposedRows* record : {&before, &after})
        for (qsizetype k = same; k < record->mDecorations.size(); ++k)
            mark(rows, record->mDecorations[k].rows.top, record->mDecorations[k].rows.height, Row::changed);
    // A picture drawn over keeps the rows that neither record draws anything into.
    const Row kept = before.mLineage == after.mLineage ? Row::uncovered : Row::same;
    QList<Span> spans;
    for (int y = 0; y < height; ++y) {
        if (rows[y] == Row::same || rows[y] == kept)
            continue;
        if (!spans.isEmpty() && spans.constLast().top + spans.constLast().height == y)
            ++spans.last().height;
        else
            spans.append({y, 1});
    }
    return spans;
}

QList<ComposedRows::Span> ComposedRows::merged(QList<Span> spans)
{
    spans.removeIf([](const Span& span) { return span.height <= 0; });
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.top < b.top; });
    QList<Span> rows;
    for (const Span& span : spans) {
        if (rows.isEmpty() || span.top > rows.constLast().top + rows.constLast().height) {
            rows.append(span);
            continue;
        }
        Span& last = rows.last();
        last.height = std::max(last.top + last.height, span.top + span.height) - last.top;
    }
    return rows;
}
