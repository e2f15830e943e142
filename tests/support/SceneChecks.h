#pragma once

#include "mainwindow/SceneScan.h"
#include "mainwindow/SceneSplice.h"

#include <gtest/gtest.h>

#include <ostream>
#include <span>

namespace SceneScan {

inline void PrintTo(const Row& row, std::ostream* out)
{
    *out << "{\"" << row.heading.toStdString() << "\", " << row.start << ", " << row.step << ", " << row.scene
         << "}";
}

// The rows after, from the rows before and the splice between them: only the rows it inserted are read
// from after.
inline QList<Row> splicedRows(const QList<Row>& before, const SceneSplice& splice, const QList<Row>& after)
{
    EXPECT_EQ(splice.formerCount(after.size()), before.size()) << "the rows before, counted";
    if (splice.isWhole() || splice.formerCount(after.size()) != before.size())
        return {};
    QList<Row> rows = before;
    const std::span<const Row> all(after.constData(), static_cast<std::size_t>(after.size()));
    splice.apply(rows, all.subspan(static_cast<std::size_t>(splice.first()),
                                   static_cast<std::size_t>(splice.inserted())));
    return rows;
}

} // namespace SceneScan
