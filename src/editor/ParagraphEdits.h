#pragma once

#include <QtGlobal>

#include <algorithm>

// What the edits since its reader last took them changed in a text's paragraphs, folded into one report:
// the paragraphs from firstParagraph() on, removedParagraphs() of them replaced by insertedParagraphs(), and
// the characters from firstPosition() up to endPosition(), every character from there on the one that stood
// positionDelta() places lower. The records that open the text are rewritten by almost every edit: a change
// there is told apart, by touchesOpening(), not folded into the range. A whole report covers everything.
class ParagraphEdits
{
public:
    static ParagraphEdits whole()
    {
        ParagraphEdits edits;
        edits.mWhole = true;
        return edits;
    }

    bool isWhole() const { return mWhole; }
    bool isEmpty() const { return !mWhole && !mOpening && !mParagraphs.any && !mPositions.any; }
    bool touchesOpening() const { return mOpening; }
    bool changesRange() const { return mParagraphs.any || mPositions.any; }

    qsizetype firstParagraph() const { return mParagraphs.first; }
    qsizetype removedParagraphs() const { return mParagraphs.end - mParagraphs.delta - mParagraphs.first; }
    qsizetype insertedParagraphs() const { return mParagraphs.end - mParagraphs.first; }
    // 1-based positions.
    qsizetype firstPosition() const { return mPositions.first; }
    qsizetype endPosition() const { return mPositions.end; }
    qsizetype positionDelta() const { return mPositions.delta; }

    // The paragraphs from first on, removed of them, gave way to inserted others; the characters from
    // from on, up to formerEnd, to those up to end.
    void noteParagraphs(qsizetype first, qsizetype removed, qsizetype inserted)
    {
        mParagraphs.fold(first, first + removed, first + inserted);
    }
    void notePositions(qsizetype from, qsizetype formerEnd, qsizetype end) { mPositions.fold(from, formerEnd, end); }
    void noteOpening() { mOpening = true; }
    void noteWhole() { mWhole = true; }

private:
    // A range of indices that changed, its end in today's indices, and how far the indices after it moved.
    struct Range
    {
        bool any = false;
        qsizetype first = 0;
        qsizetype end = 0;
        qsizetype delta = 0;

        void fold(qsizetype from, qsizetype formerEnd, qsizetype to)
        {
            const qsizetype moved = to - formerEnd;
            if (!any) {
                *this = {true, from, to, moved};
                return;
            }
            // The range's end, in the indices after this change.
            const qsizetype kept = end >= formerEnd ? end + moved : std::min(end, from);
            first = std::min(first, from);
            end = std::max(kept, to);
            delta += moved;
        }
    };

    bool mWhole = false;
    bool mOpening = false;
    Range mParagraphs;
    Range mPositions;
};
