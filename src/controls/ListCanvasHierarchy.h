#pragma once

#include "platform/FailureTrail.h"

#include <QColor>

#include <functional>

// The PowerView list's two-level hierarchy kept in one flat array of rows: each parent row (one step,
// known by its dense index 0, 1, 2, ...) is followed by its child rows (its wrapped lines) while it is
// expanded. Positions shift as parents open and close; these walks translate between the two. Any row
// type with the record's fields parent, child, index and bgColor serves.
namespace ListCanvasHierarchy {

// The index of the parent that owns a row position: the row's own for a parent row, else the first
// parent above it; 0 when none lies above, -1 for a negative position.
template <class Rows> int getParentIndex(const Rows& rows, int row)
{
    return withTrail("ListCanvas.getParentIndex", [&] {
        if (row < 0)
            return -1;
        for (int at = std::min(row, static_cast<int>(rows.size()) - 1); at >= 0; --at)
            if (rows[at].parent)
                return static_cast<int>(rows[at].index);
        return 0;
    });
}

// The position of the parent row with that index, searched from the end; 0 when none carries it.
template <class Rows> int getInsertPos(const Rows& rows, int index)
{
    return withTrail("ListCanvas.getInsertPos", [&] {
        for (int at = static_cast<int>(rows.size()) - 1; at >= 0; --at)
            if (rows[at].parent && rows[at].index == index)
                return at;
        return 0;
    });
}

// The number of parent rows.
template <class Rows> int parentCount(const Rows& rows)
{
    return withTrail("ListCanvas.setParentListCount", [&] {
        int count = 0;
        for (const auto& row : rows)
            count += row.parent ? 1 : 0;
        return count;
    });
}

// Expands again the parents whose indexes expandedRows lists in ascending order, in one walk over both;
// expand(index) inserts the parent's lines right after it, so the row count is read afresh. An index no
// parent carries ends the walk there.
template <class Rows, class Indexes>
void setExpanded(const Rows& rows, const Indexes& expandedRows, const std::function<void(int index)>& expand)
{
    withTrail("ListCanvas.setExpanded", [&] {
        qsizetype i = 0;
        for (qsizetype j = 0; i < expandedRows.size() && j < static_cast<qsizetype>(rows.size()); ++j) {
            if (rows[j].parent && rows[j].index == expandedRows[i]) {
                expand(static_cast<int>(rows[j].index));
                ++i;
            }
        }
    });
}

// Gives every parent row the colour of its step (a 0-based step position). False when there are no rows
// to colour, so the caller need not redraw.
template <class Rows> bool setColors(Rows& rows, const std::function<QColor(int step)>& colourOf)
{
    return withTrail("ListCanvas.setColors", [&] {
        if (rows.empty())
            return false;
        for (auto& row : rows)
            if (row.parent && !row.child)
                row.bgColor = colourOf(static_cast<int>(row.index));
        return true;
    });
}

} // namespace ListCanvasHierarchy
