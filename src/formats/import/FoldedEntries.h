#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

// The entries of one auto-complete list with their letter case folded, so that a look-up costs the same
// however long the list: an import of thousands of cues would otherwise compare every line with every name
// met before it. The list stays the one truth and may only grow while the index stands (an import run's
// harvest appends, nothing else writes): the entries appended since the last look-up join at the next.
class FoldedEntries
{
public:
    explicit FoldedEntries(QStringList& list);

    // An entry equals text, letter case ignored as QString::compare ignores it.
    bool contains(QStringView text);
    // Appends entry to the list unless the list holds it: the form that came first stays.
    void addNew(const QString& entry);

private:
    QStringList& mList;
    QSet<QString> mFolded;
    qsizetype mTaken = 0;
};
