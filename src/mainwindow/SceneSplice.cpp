#include "mainwindow/SceneSplice.h"

#include <algorithm>

using SceneScan::Row;

SceneSplice SceneSplice::whole()
{
    SceneSplice splice;
    splice.mWhole = true;
    return splice;
}

SceneSplice SceneSplice::between(const QList<Row>& before, const QList<Row>& after)
{
    if (before.isEmpty() || after.isEmpty())
        return replacing(before, 0, before.size(), after, 0, 0);
    // An edit moves the rows below it alike, so the last rows tell by how much.
    const Row& was = before.back();
    const Row& is = after.back();
    const int sceneDelta = was.scene > 0 && is.scene > 0 ? is.scene - was.scene : 0;
    return replacing(before, 0, before.size(), after, is.start - was.start, sceneDelta);
}

SceneSplice SceneSplice::replacing(const QList<Row>& before, qsizetype first, qsizetype formerEnd,
                                   std::span<const Row> made, int startDelta, int sceneDelta)
{
    SceneSplice splice;
    splice.mStartDelta = startDelta;
    splice.mSceneDelta = sceneDelta;
    qsizetype removed = formerEnd - first;
    auto inserted = static_cast<qsizetype>(made.size());
    qsizetype same = 0;
    while (same < removed && same < inserted && made[static_cast<std::size_t>(same)] == before[first + same])
        ++same;
    removed -= same;
    inserted -= same;
    qsizetype kept = 0;
    while (kept < removed && kept < inserted &&
           made[static_cast<std::size_t>(same + inserted - 1 - kept)] ==
               splice.shifted(before[formerEnd - 1 - kept]))
        ++kept;
    splice.mFirst = first + same;
    splice.mRemoved = removed - kept;
    splice.mInserted = inserted - kept;
    return splice;
}

Row SceneSplice::shifted(Row row) const
{
    shift(row);
    return row;
}

void SceneSplice::shift(Row& row) const
{
    row.start += mStartDelta;
    if (row.scene > 0)
        row.scene += mSceneDelta;
}

void SceneSplice::apply(QList<Row>& rows, std::span<const Row> made) const
{
    const qsizetype common = std::min(mRemoved, mInserted);
    const auto at = rows.begin() + mFirst;
    std::copy(made.begin(), made.begin() + common, at);
    if (mInserted > mRemoved) {
        rows.insert(mFirst + common, mInserted - common, Row());
        std::copy(made.begin() + common, made.end(), rows.begin() + mFirst + common);
    } else {
        rows.remove(mFirst + common, mRemoved - common);
    }
    if (mStartDelta == 0 && mSceneDelta == 0)
        return;
    // In place: the rows after an edit are most of a long script's.
    for (auto row = rows.begin() + mFirst + mInserted; row != rows.end(); ++row)
        shift(*row);
}

// The later splice's rows are counted among this one's: both hold from where the first of them begins,
// and the rows after both are shifted by both. The rows between two splices apart, shifted by only one,
// are counted as replaced.
void SceneSplice::fold(const SceneSplice& later)
{
    if (mWhole || later.isEmpty())
        return;
    if (later.mWhole || isEmpty()) {
        *this = later;
        return;
    }
    // In the rows between the two splices: the first row that both leave as it was, but for the shift.
    const qsizetype end = std::max(mFirst + mInserted, later.mFirst + later.mRemoved);
    const qsizetype first = std::min(mFirst, later.mFirst);
    mRemoved = end - mInserted + mRemoved - first;
    mInserted = end - later.mRemoved + later.mInserted - first;
    mFirst = first;
    mStartDelta += later.mStartDelta;
    mSceneDelta += later.mSceneDelta;
}
