#pragma once

#include <QHash>
#include <QString>

// How the writer sets marks between two words within a line: tight to the word after them
// ("ivvu...appudu", "1.0", "U.S.") or a space apart ("know... Then", "DAY. Anna"), counted by the shape
// around them. A wrap that broke a line after such marks, as the wrap breaks after a comma, a colon or a
// stop as it does at a space, shows neither: where the writer sets that shape tight, the lines are one
// word.
class PdfMarkSpacing
{
public:
    void note(const QString& lineText);

    // The marks that end the line above were set tight to the word the line below opens with.
    bool setsTight(const QString& above, const QString& below) const;

private:
    QHash<QString, int> mTight;
    QHash<QString, int> mSpaced;
};
