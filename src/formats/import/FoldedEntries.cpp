/*
 * Appends entries to a list after a case-blind look-up that indexes lazily.
 */
#include "formats/import/FoldedEntries.h"

FoldedEntries::FoldedEntries(QStringList& list) : mList(list) {}

bool FoldedEntries::contains(QStringView text)
{
    // With mTaken 2 and five entries, this folds indexes 2 to 4.
    for (; mTaken < mList.size(); ++mTaken)
        mFolded.insert(mList.at(mTaken).toCaseFolded());
    return mFolded.contains(text.toString().toCaseFolded());
}

void FoldedEntries::addNew(const QString& entry)
{
    if (!contains(entry))
        mList.append(entry);
}
