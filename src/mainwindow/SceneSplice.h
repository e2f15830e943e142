#pragma once

#include "mainwindow/SceneScan.h"

#include <span>

// How a scan's rows differ from the rows before it: from row first() on, removed() rows gave way to
// inserted() others, and every row after them is the row that stood there before, its start startDelta()
// further on and its scene number, if it has one, sceneDelta() higher. A whole splice says nothing of what
// stayed. Its owner folds the splices of several scans into one until a reader takes it.
class SceneSplice
{
public:
    static SceneSplice whole();
    // The splice from before to after, which keep the rows both open and end with, the later shifted.
    static SceneSplice between(const QList<SceneScan::Row>& before, const QList<SceneScan::Row>& after);
    // The splice that puts made in the place of before's rows from first up to formerEnd, the rows after
    // them shifted, less the rows at either end of made that are those they replace.
    static SceneSplice replacing(const QList<SceneScan::Row>& before, qsizetype first, qsizetype formerEnd,
                                 std::span<const SceneScan::Row> made, int startDelta, int sceneDelta);

    bool isWhole() const { return mWhole; }
    bool isEmpty() const
    {
        return !mWhole && mRemoved == 0 && mInserted == 0 && mStartDelta == 0 && mSceneDelta == 0;
    }
    qsizetype first() const { return mFirst; }
    qsizetype removed() const { return mRemoved; }
    qsizetype inserted() const { return mInserted; }
    int startDelta() const { return mStartDelta; }
    int sceneDelta() const { return mSceneDelta; }
    // How many rows there were before, of count after.
    qsizetype formerCount(qsizetype count) const { return count - mInserted + mRemoved; }

    // Splices rows, made being the rows inserted.
    void apply(QList<SceneScan::Row>& rows, std::span<const SceneScan::Row> made) const;
    // This splice followed by the later one.
    void fold(const SceneSplice& later);

private:
    // A row after the splice, from the row that stood there before.
    SceneScan::Row shifted(SceneScan::Row row) const;
    void shift(SceneScan::Row& row) const;

    bool mWhole = false;
    qsizetype mFirst = 0;
    qsizetype mRemoved = 0;
    qsizetype mInserted = 0;
    int mStartDelta = 0;
    int mSceneDelta = 0;
};
