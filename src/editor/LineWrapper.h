#pragma once

#include "app/charProps.h"
#include "editor/TableAsFound.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <span>

class CanvasFieldModel;

// One pass of the field's line breaker and paginator: fits the characters into lines with the wrap width
// tables, lays the lines onto pages (keeping scene headings and speeches together when smart breaks are
// on), gives page starts their identities and, on the typing path, stops once the old layout holds again.
// Works on the field's tables and records in place; keeps nothing between passes.
class LineWrapper
{
public:
    // Without a first line, the pass starts where the field's getStartWrap says.
    LineWrapper(CanvasFieldModel& field, int editPosition, int firstLine = 0);

    // Answers whether the pass stopped early, the old layout holding again.
    bool run();
    // Whether the tables a pass that stopped early left add up: line starts that rise from 1 to the closing
    // one past the text, and pages that rise from 1 to the last page. Read from the line above the pass's
    // first, the lines before it being as the last pass left them.
    bool tablesAddUp() const;

private:
    struct WidthTable
    {
        const double* widths = nullptr;
        qsizetype size = 0;
    };
    using WidthTables = std::array<WidthTable, 4>;
    static WidthTable tableOf(const QList<double>& widths) { return {widths.constData(), widths.size()}; }

    // set-up
    void startTables();
    void startParagraph();
    void computeWidths();
    void startKeepWith();
    // The breaks above a position that decide the keep-with anchor a whole wrap holds there, top first,
    // whether a sentence end after the last of them has freed the page, and whether they were all found
    // from the lowest position looked at on.
    struct KeepWithBreaks
    {
        QList<int> breaks;
        bool sentenceEnded = false;
        bool found = false;
    };
    KeepWithBreaks keepWithBreaksAbove(int position, int lowest = 1) const;
    // Whether the keep-with anchor at a position is decided by the text past the edited paragraph alone,
    // which is the old text moved by the edit: the old pages below were ended with the same anchor.
    bool keepWithDecidedPastTheEdit(int position) const;
    // The return that opens the paragraph holding a position (0: a first paragraph that no return opens),
    // and whether a full stop stands after it up to the position.
    struct ParagraphAbove
    {
        int opening = 0;
        bool endsSentence = false;
    };
    ParagraphAbove paragraphAbove(int end) const;
    // The same for the paragraph the pass starts in.
    ParagraphAbove ownParagraphAbove(int position) const;
    // The first position a key that placed or took away text at a position can have changed the layout at:
    // the paragraph before the one it edited, whose last line reads the break that heads it (0: none known).
    int firstPositionTouched(int typedFrom) const;
    void takeElementWidths(int element);
    void takeOwnIndents(const CharFormats::Entry& format);
    void takeParagraphWidths(int breakAt, int position);
    // The first position of the paragraph that a break opens: 1 for a first paragraph that no return opens.
    int firstOfParagraph(int breakAt) const;

    // the per-character pass
    bool layOutPosition();
    void loadAt(int p);
    bool firstForcedRelease();
    void beginRefit();
    // The widths a whole wrap fits the line from that start to: its element's, its paragraph's own indents
    // and a Parenthetical's narrowing below its first line.
    void takeLineWidths(int lineStart);
    bool pageStartCheck();
    // The old page whose first character a page's first character was, 0 when none: the page of the same
    // number, or one the edit moved to another number, found by the record's old line when it is known.
    int oldPageStartedBy(const charProps& first, bool oldLineKnown, int oldLine) const;
    // A page start that an old page start matched keeps that page's identity; the first one the stop
    // counts is taken as the edit's shift, the second stops the pass. Answers whether the pass goes on.
    bool takeMatchedPageStart(int delta, int pageShift, bool oldLineNumber);
    // The old line that a record the pass has read over opened, from the old line table, 0 when none or
    // when the record lies outside the resumed paragraph: before it old positions are not the new ones
    // less the shift, and past it the pass matches only the page starts that measuring the paragraph would.
    int oldLineReadOver(int position) const;
    // A pending stop takes the old tail from the followed line that opens at the position, when the pass
    // has not touched its records and it moved by the lines and pages the matched page starts moved by.
    bool stopsAtFollowedLine();
    bool marksSentencesIn(int element) const;
    // A script's pages end after a sentence, and keep a heading or a cue with what follows it.
    bool takesSmartBreaks() const;
    // Moves the sentence mark past a position's character; marking a position twice marks it once.
    void markSentence(int position, int at, int after);
    void measure();
    void measureWithinLine();
    template <bool marksSentences, bool inCapitals> void measureRestOfLine();
    // Whether a character of that width and code after the measured ones starts a new line (no line ends
    // before a space, a return or the second half of a surrogate pair).
    bool lineEndsBefore(double addedWidth, int after) const;
    // A laid-out record takes the paragraph's element and alignment.
    void giveParagraphFormat(charProps& laidOut);
    void paragraphBreak();
    // Whether the old lines may be followed from the line that opens after the position: it opens an old
    // line past the key, and nothing of this pass lies past it. A smart break takes the pass back over
    // records it measured and left, the start of the line after a width break among them unmarked.
    bool followsPast() const;
    // Whether the old lines may be followed again from the line that opens after the position, above
    // anything the key touched: measuring from the same state would lay them out as they are.
    bool followsAbove() const;
    // The pass reaches the first position the key touched, following, and measures from there.
    void measureFromTouched();
    // The sentence mark, standing just past a line's end, takes the next line's number ahead.
    void markSentenceLine(int lineEnd);
    // A forced break an earlier pass left on the record the width ends the line at keeps the pass measuring
    // past it, and goes, as takeMeasured's does.
    void lineEndByWidth();
    // Whether the line opening at a position inside the edited paragraph, past the key, is an old line that
    // the lines after it follow from: the old layout from there on is what measuring would give again.
    bool resumesAt(int lineStart) const;
    // Follows from there, the old lines' marks up to the last position measured put back.
    void resumeAt(int lineStart, int readTo);
    // The last position a measured line ending at a break read past its end: the line measured again from
    // its start to the first character that does not fit.
    int measuredEndOf(int lineStart);
    // A page ends on a followed line that a width break ended: the sentence mark and the line numbers take
    // what measuring that line would have left them, past its end, for the smart break to read. A sentence
    // that opens the next line counts with the line above there, as it does in a whole wrap.
    void smartBreakPastFollowedLine();
    void measureLineAgain();
    // The old line whose start lies at a position, moved by the edit, 0 when none.
    int oldLineStartingAt(int position) const;
    void follow();
    void followParagraphBreak(const charProps& breakRecord);
    // What a followed break's paragraph takes from its formats, worked out once a combination: a long
    // script's tail holds a few of them and hundreds of thousands of breaks.
    struct BreakLook
    {
        CharFormats::Index formats = 0;
        bool known = false;
        int element = 0;
        int alignment = 0;
        int lineHeight = 0;
        int spaceBefore = 0;
        bool capitals = false;
    };
    const BreakLook& breakLookOf(const charProps& breakRecord);
    // The paragraph that the break at a position heads takes over the pass's paragraph state and anchors.
    void takeParagraphLook(const BreakLook& look, int breakAt);
    void followWithinLine();
    // Whether the lines from the next position on, the rest of the current line among them when it opened
    // at the position, may be taken from the old line table.
    bool takesLinesFromTable() const;
    template <bool smartBreaks> void followLinesFromTable();
    // Where a walk of the old line table stopped: the positions it followed, first to last, from the
    // pass's line firstLine on, the count of lines it took and their shift in the table, where the first
    // of them opened, the table entry the taken lines end before, and the height it reached.
    struct TableWalk
    {
        int first = 0;
        int last = 0;
        int firstLine = 0;
        int taken = 0;
        int delta = 0;
        int openedAt = 0;
        qsizetype endsFrom = 0;
        int y = 0;
    };
    // Hands the pass the lines a walk took: their table entries, their line numbers' shift, the
    // position and height reached, and the page test at the last of them.
    template <bool smartBreaks> void takeWalkedLines(const TableWalk& walk);
    // The sentence mark as a walk moves it, on its own copy.
    struct SentenceMarks
    {
        int sentence = 0;
        int period = 0;
    };
    bool followsAsRecorded(std::span<const charProps> line, int lineStart, bool marksSentences,
                           SentenceMarks& marks) const;
    // The records around the line end before an old line's start that the walk reads, asked of the cache
    // this many lines ahead: a walk that reads a few records a line, far apart, would otherwise wait on
    // memory at every line. The origin is the address those records would start at for an old start of
    // 0, in a walk over records whose line ends lie toLineEnd from the old starts.
    static constexpr int prefetchedLines = 16;
    static constexpr auto recordSize = static_cast<std::intptr_t>(sizeof(charProps));
    static std::intptr_t prefetchOriginOf(const charProps* records, int toLineEnd);
    static void prefetchLineEnd(std::intptr_t origin, int oldStart);
    // Owes the records first to last a shift of their line numbers, paid with what the walks before owe.
    void oweLineShift(int first, int last, int delta);
    void payOwedLineShift();
    // A sentence split's mark met while following: the mark goes and the line is fitted again from its start,
    // at every such mark of the pass. One an earlier pass left where this pass ends no page would otherwise
    // end its line short of the width, though a whole wrap reads no mark.
    bool secondForcedRelease();
    void endFollowedLine();
    void pageFitTest();
    void smartBreak();
    void restartAt(int restart);
    // The break that opens the paragraph of a position the pass has reached.
    int paragraphBreakOf(int position) const;
    void pageBreak();
    void updateAnchors(int breakPosition, int element);
    void newParagraphWidths(const charProps& breakRecord);

    // finishing
    void finishTables();
    void takeShiftedTail();
    void rebuildSceneNumbers();

    void recordLine(int line, int start);
    // Lines first to last as the old table's lines delta before them hold them, moved by the text's shift,
    // all on the current page.
    void recordLinesFromTable(int firstLine, int lastLine, int delta);
    // The shift of the old line table's starts at the pass's position: none above what the key touched.
    int tableShift() const { return p < touchedFrom ? 0 : shift; }
    double width(int position, const CharacterFields& record);
    // The width of the character code at a position, from the tables given, in capitals when told.
    double widthOf(int position, int code, const CharacterFields& record, const WidthTables& tables,
                   bool inCapitals);
    double measuredWidth(int position, const CharacterFields& record);
    // The character code at a position, 0 outside the text. Read straight from the text's characters,
    // which no pass changes: the pass reads each position several times.
    int codeAt(int position) const
    {
        return position >= 1 && position <= length ? text[position - 1].unicode() : 0;
    }
    int lineHeightOf(float spacing) const;
    int lineOf(int position) const;
    bool measuresInCapitals(int element) const;

    CanvasFieldModel& m;
    const int editPosition;
    const int firstLine;

    int length = 0;
    const QChar* text = nullptr;
    // The field's width tables by style (widthTableStyle), which no pass changes. Held as plain arrays: the
    // measuring loop copies them, so that the records it writes cannot stand for them.
    WidthTables widthTables{};
    // The characters the edits since the last pass added (negative: removed), read from the text's
    // length then and now: a tail taken whole moves by this much, whatever kind of edit it was.
    int shift = 0;
    int baseLineHeight = 1;
    // A line spaced one and a half, worked out once: every followed paragraph break asks for its height.
    int oneAndHalfLineHeight = 1;
    int pageTop = 0;
    int pageBottom = 0;
    int y = 0;
    int startLine = 1;
    int startPosition = 1;
    int lineNumber = 1;
    int lineHeight = 0;
    int currentElement = 0;
    int currentAlignment = 0;
    int stopPosition = 0;
    // Lines before this position lie above anything the key touched and are followed from the old table,
    // which measuring them would give again (0: the pass measures from its start).
    int touchedFrom = 0;
    // The key's own position.
    int keyPosition = 0;
    // A typed key that kept its paragraph's format and extent lets the pass follow old lines inside it.
    bool mayResumeInParagraph = false;
    // The pass follows old lines from inside the edited paragraph, from the first line it resumed at up
    // to the paragraph's end (0: it does not).
    int resumedFrom = 0;
    int resumedUntil = 0;
    int availableWidth = 0;
    int savedWidth = 0;
    int baseWidth = 0;
    int defaultLeft = 0;
    int defaultRight = 0;
    int leftIndent = 0;
    int rightIndent = 0;
    std::array<int, 8> elementWidth{};
    std::array<int, 8> elementLeft{};
    std::array<int, 8> elementRight{};

    int p = 1;
    int code = 0;
    charProps* record = nullptr;
    int nextCode = 0;
    charProps* nextRecord = nullptr;
    double lineWidth = 0;
    double nextWidth = 0;
    int breakPosition = 0;
    bool lineStartPending = true;
    bool measuring = true;
    bool capitals = false;
    bool refitting = false;
    int recordedLineStart = 1;
    int paragraphBreakAt = 1;

    int headingBreak = 0;
    int cueBreak = 0;
    int anchor = 0;
    bool cueParenthetical = false;
    int sentenceMark = 0;
    int periodMark = 0;
    int lastSmartBreak = 0;
    int smartBreakLine = 0;
    bool smartBreakTaken = false;
    bool pageJustStarted = false;
    bool pageStartMatched = false;
    int unchangedFromLine = 0;
    bool stoppedEarly = false;
    // Two page starts matched, the second where the pass had read past it: the pass stops at the first
    // followed line past what it read.
    bool stopPending = false;
    int sentenceLineWrittenAt = 0;
    // Lines and pages the edit added (or, negative, removed) before the matched page starts.
    int lineDelta = 0;
    int pageDelta = 0;
    // The furthest position this pass laid out: records past it still hold the old layout.
    int furthest = 0;
    int stopAt = 0;
    // The first line of the old tail whose pages finishTables raised where they fell, so that they rise
    // from the line above it on (0: none).
    int pagesRiseFrom = 0;
    // The same for the line starts, found rising as they were moved by the text's shift.
    int startsRiseFrom = 0;
    // The first line of a tail taken whole from which its moved pages were found rising (0: none).
    int movedPagesRiseFrom = 0;
    // The stretch of records whose line numbers lack a shift the walks owe them (to 0: none); lineOf
    // reads them with it.
    struct OwedLines
    {
        int from = 0;
        int to = 0;
        int delta = 0;
    };
    OwedLines owedLines;
    // The tables as the pass found them, for a tail that moved by whole lines.
    TableAsFound<int> oldStarts;
    TableAsFound<int> oldPages;
    TableAsFound<PageMark> oldPageIDs;
    // Every write of a layout table during the pass goes through these, the table as found kept first.
    void setLineStart(int line, int start);
    void setPageAtLine(int line, int page);
    void setPageStartID(int page, PageMark id);
    // The combination the last laid-out record was given for the one it held: a paragraph's records
    // mostly hold one, so the pool is asked once a run rather than twice a character.
    struct GivenFormat
    {
        CharFormats::Index held = 0;
        int element = 0;
        int alignment = 0;
        CharFormats::Index given = 0;
    };
    GivenFormat combinedFormat(CharFormats::Index held) const;
    // The paragraph's element and alignment, as a walk copies them.
    struct ParagraphLook
    {
        int element = 0;
        int alignment = 0;
    };
    // A laid-out record takes the paragraph's element and alignment, the combination kept in a walk's copy.
    void giveParagraphFormat(charProps& laidOut, GivenFormat& given, ParagraphLook look) const;
    // The measured position takes the line, the paragraph's element and alignment, and its successor's
    // width, into the state of the walk that measures it: the pass's own, or a tight loop's copy. A record
    // measured holds a forced break only where a smart break of this pass puts one, as in a whole wrap: a
    // mark an earlier pass left there would be released by the next pass that follows the line, and laying
    // the same text out again would not give the same records.
    void takeMeasured(charProps& measured, double addedWidth, int line, double& width, bool& startPending,
                      GivenFormat& given, ParagraphLook look) const;
    // Combination 0 has every number 0: given element 0 and alignment 0 it stays 0.
    GivenFormat givenFormat;
    // Indexed by the combination's number, the last one seen there kept.
    std::array<BreakLook, 16> breakLooks{};
};
