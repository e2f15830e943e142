#include "editor/SceneIndex.h"

#include <algorithm>

int SceneIndex::noteLine(int record, bool heading)
{
    ++mLine;
    // A heading's later lines share its record; the first line opens a scene even on record 0, which
    // formats an emptied first paragraph.
    const bool opensScene = mLine == 1 || mRecords.back() < record || (mLine == 2 && mSharedOpening);
    if (!heading || !opensScene)
        return 0;
    mRecords.append(record);
    return static_cast<int>(mRecords.size()) - 1;
}

int SceneIndex::numberOf(const QList<int>& records, int record)
{
    return std::max<int>(0, static_cast<int>(records.indexOf(record, 1)));
}

int SceneIndex::numberOfLine(int recordsNumber, int line, bool sharedOpening)
{
    return line == 2 && sharedOpening ? 2 : recordsNumber;
}
