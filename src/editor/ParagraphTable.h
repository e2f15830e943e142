#pragma once

#include "app/CharFormats.h"
#include "editor/ParagraphEdits.h"

#include <QtGlobal>

#include <utility>
#include <vector>

class CharPropsStore;
class RecordChanges;
class TextOpening;

// The paragraphs of a text held one record per character, in text order: the first paragraph, then one
// after every break (a break at 1 as well, once the text opens with one), an empty paragraph included with
// a length of 0. Each is known by where it starts, how many characters it has before the break that ends
// it, its step and its paragraph format, which the record formatRecord keeps: the break before it, or for
// the first paragraph record 1, or while the text opens with an emptied first paragraph the opening's own
// format, its formatRecord the record before the text. Kept from the records by splicing in what a
// store noted as changed, it equals at every update the table made afresh from the same records.
class ParagraphTable
{
public:
    struct Paragraph
    {
        int start = 1;
        int length = 0;
        int step = 0;
        int formatRecord = 0;
        CharFormats::Index format = 0;

        int element() const { return CharFormats::at(format).element; }
        bool operator==(const Paragraph&) const = default;
    };

    ParagraphTable() = default;
    // The table made afresh; empty while the store holds no record of a text.
    ParagraphTable(const CharPropsStore& records, int textLength, const TextOpening& opening);

    // Brings the table to the records after the changes the store noted since the table last knew them,
    // and adds what that changed in the paragraphs to the report its reader takes.
    void update(const CharPropsStore& records, int textLength, const TextOpening& opening,
                const RecordChanges& changes);
    // What the updates changed since the report was last taken; whole for a table made afresh.
    ParagraphEdits takeEdits() { return std::exchange(mEdits, ParagraphEdits()); }
    const ParagraphEdits& pendingEdits() const { return mEdits; }

    bool isEmpty() const { return mParagraphs.empty(); }
    qsizetype size() const { return static_cast<qsizetype>(mParagraphs.size()); }
    Paragraph operator[](qsizetype index) const;
    // The index of the paragraph a caret at `caret` stands in: the last that starts at or before it, the
    // first for a caret before the text. The table is not empty.
    qsizetype indexAt(int caret) const;
    Paragraph at(int caret) const { return (*this)[indexAt(caret)]; }

    bool operator==(const ParagraphTable& other) const;

private:
    // The paragraphs after the breaks from `from` up to `to`, their lengths still to be set.
    static std::vector<Paragraph> afterBreaks(const CharPropsStore& records, qsizetype from, qsizetype to);
    static Paragraph afterBreak(const CharPropsStore& records, int breakRecord);
    static int stepOf(const CharPropsStore& records, int start);
    // The records an update reads anew: from first up to end, which stood from first up to formerEnd, the
    // records after them delta places further on.
    struct Span
    {
        qsizetype first;
        qsizetype end;
        qsizetype formerEnd;
        qsizetype delta;
    };
    static Span spanOf(const RecordChanges& changes);
    // Replaces the paragraphs after the breaks that stood in the span by those after the breaks now in it,
    // and moves the later ones by delta.
    void splice(const CharPropsStore& records, const Span& changed, int textLength);
    // The paragraphs removedFirst up to removedEnd replaced by those found.
    void replaceParagraphs(qsizetype removedFirst, qsizetype removedEnd, const std::vector<Paragraph>& found);
    void takeFirstBreak(const CharPropsStore& records, int textLength);
    // Whether the first paragraph's format or step changed.
    bool takeOpening(const CharPropsStore& records, const TextOpening& opening);
    // The lengths of the paragraphs from index first up to last, the last paragraph's up to the text's end.
    void measure(qsizetype first, qsizetype last, int textLength);

    int owedAt(qsizetype index) const { return index >= mOwedFrom ? mOwed : 0; }
    int startAt(qsizetype index) const;
    // The first paragraph after the first whose start is at or after `start`; size() when none.
    qsizetype firstStartingFrom(qsizetype start) const;
    // Moves where the owed shift begins, paying it to the paragraphs it leaves or taking it back from those
    // it takes in.
    void oweFrom(qsizetype index);

    // The paragraphs from mOwedFrom on owe mOwed to their start and format record: a Return near a long
    // script's top moves every later paragraph, and the next edits, near it, move only the few between.
    std::vector<Paragraph> mParagraphs;
    qsizetype mOwedFrom = 0;
    int mOwed = 0;
    // The opening's lowest break, as the table last read it.
    int mLowestBreak = 2;
    ParagraphEdits mEdits;
};
