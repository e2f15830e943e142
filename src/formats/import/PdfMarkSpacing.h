#pragma once

#include <QHash>
#include <QString>

// How the writer sets marks between two words within a line: tight to the word after them
// ("ivvu...appudu", "1.0", "U.S.") or a space apart ("know... Then", "DAY. Anna"), counted by the shape
// around them. A wrap that broke a line after such marks, as our wrap breaks after a comma, a colon or a
// stop as it does at a space, shows neither: where the writer sets that shape tight, the lines are one
// word. A wrap that breaks lines only at spaces never ends a line inside such a word, so there the count
// says nothing of a line's end.
class PdfMarkSpacing
{
public:
    void note(const QString& lineText);
    // The wrap moved the first word of a line, set with marks tight inside it ("ivvu...appudu"), whole
    // under the line above, whose room held its part up to those marks: it breaks lines only at spaces.
    void noteWordMovedWhole();

    // The marks that end the line above were set tight to the word the line below opens with.
    bool setsTight(const QString& above, const QString& below) const;

    // The length of the line's first word up to and with the first marks inside it that are set tight to
    // a letter or digit after them, other than a hyphen's ("ivvu..." of "ivvu...appudu"); 0 when it holds
    // none.
    static qsizetype tightPieceLength(const QString& lineText);

private:
    QHash<QString, int> mTight;
    QHash<QString, int> mSpaced;
    bool mWrapsAtSpacesOnly = false;
};
