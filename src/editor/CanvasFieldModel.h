#pragma once

#include "app/charProps.h"
#include "editor/CharPropsStore.h"
#include "editor/CharacterStyle.h"
#include "editor/ElementMargins.h"
#include "editor/ParagraphTable.h"
#include "editor/TextOpening.h"
#include "platform/Dictionary.h"
#include "undo/ChangeAction.h"
#include "undo/EmptiedFirstParagraph.h"
#include "undo/UndoProvider.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>

struct ParagraphFormat;

// The window-free part of a text field: the text with one format record per character, the element
// table, the field's settings and the layout tables the wrapper writes. Everything here runs and is
// tested without a widget; CanvasField adds the control, its pictures and its timers.
//
// Arrays are 1-based as the field addresses them: index 0 of props, nLines, PageAtLine and
// PageStartID is a placeholder, and "upper bound" is size() - 1.
class CanvasFieldModel
{
public:
    CanvasFieldModel();
    virtual ~CanvasFieldModel();

    CanvasFieldModel(const CanvasFieldModel&) = delete;
    CanvasFieldModel& operator=(const CanvasFieldModel&) = delete;

    // --- text and per-character records ---
    QString Text() const { return mText; }
    // Writes the text without touching the records; editing operations then call buildCharProps.
    void setTextValue(const QString& text) { mText = text; }
    // A record's character fields, to read. A paragraph's format is read through paragraphFormatAt, the
    // paragraph table or paragraphFormatOn, set through setParagraphFormatAt and the operations beside it,
    // and the classes that own edits change the records through RecordEdits.
    const CharacterFields& characterFields(int record) const { return mProps[record]; }
    // The same with the line number as it lies, possibly owing its block's shift, for walks that read no
    // line number and so leave the blocks they pass unpaid.
    const CharacterFields& characterFieldsOwingShift(int record) const { return mProps.owingShift(record); }
    // The first paragraph break from first up to last, last + 1 when none.
    int firstBreakFrom(int first, int last) const
    {
        return static_cast<int>(
            mProps.firstMatching(first, last, [](const charProps& record) { return record.isLineBreak; }));
    }
    // The paragraph format kept on a record that formats a paragraph (the paragraph table's formatRecord, or
    // the break a walk stands on for the paragraph after it), for walks that hold the record already. Record
    // 0, before the text, answers the emptied first paragraph's.
    const CharFormats::Entry& paragraphFormatOn(int record) const
    {
        return record == 0 ? CharFormats::at(mEmptiedFirst.format)
                           : paragraphFormatKeptOn(mProps.owingShift(record));
    }
    // Whether the record formats the paragraph after it: a break, or record 0 while the text keeps an
    // emptied first paragraph.
    bool isParagraphBreak(int record) const
    {
        return record == 0 ? mEmptiedFirst.kept : mProps.owingShift(record).isLineBreak;
    }
    // A record whole, its paragraph fields included, where a copy kept whole is the point (an undo snapshot,
    // the clipboard's records, a step's stored form, another field's records) and for checks of the records
    // as stored. wholeRecords gives them all, for a snapshot; its record 0 is a placeholder, the emptied
    // first paragraph kept beside it (emptiedFirstParagraph).
    const charProps& wholeRecord(int record) const { return mProps[record]; }
    const CharPropsStore& wholeRecords() const { return mProps; }
    bool linebreak = false;
    bool noNewProps = false;
    bool saveAllSteps = false;
    Dictionary<QVariant> stepsEdited;

    void createProps(int useTypingStyle);
    // Room for the records of a text of that many characters, before it is loaded a piece at a time.
    void reserveRecords(int characters) { mProps.reserve(characters + 1); }
    // Moves the records' gap a bounded step towards the caret, where the next key inserts or removes, and
    // answers whether it moved: the typing timer's idle ticks take it there while the writer pauses.
    bool moveRecordsGapTowardsCaret();
    // The field's default character style, or the typing style, on a record (hasStyle untouched).
    void applyPlainStyle(charProps& record) const;
    void applyTypingStyle(charProps& record) const;
    // forwardDelete: the Delete key took the character after the caret, where Backspace takes the one
    // before; the two leave a text that opened with an emptied paragraph a different paragraph to open it.
    void buildCharProps(const QString& inserted, const QString& mode, bool forwardDelete = false);

    // --- paragraph bounds and line text ---
    // The last break record at or before the position, or 1: where a paragraph begins, for bounds. The
    // format of the paragraph a position stands in is read through paragraphRecordAt and the accessors
    // beside it, which know the emptied first paragraph's record before the text; this break does not.
    int getLastBreak(int position) const;
    // Held by a pass that asks for the paragraph break of line after line and adds or removes none (a
    // render, a measure of the screen or of a page): while one lives, getLastBreak walks on from its last
    // answer rather than back to the paragraph's start for every line, so a paragraph of megabytes costs
    // its length once per pass, not once per line.
    class BreakWalkScope
    {
    public:
        explicit BreakWalkScope(const CanvasFieldModel& field);
        ~BreakWalkScope();
        BreakWalkScope(const BreakWalkScope&) = delete;
        BreakWalkScope& operator=(const BreakWalkScope&) = delete;

    private:
        const CanvasFieldModel& mField;
    };
    int getNextBreak(int excluded) const;
    int getBreakAfter(int position) const;
    QString getTextOnLine(int line) const;

    // --- style strings ---
    QString getStyle() const;
    // Applies the records of a style string to the characters of the current text.
    void applyStyleString(const QString& style);
    // Applies a step's style string, positions counted in the whole text, to the characters first to last,
    // whose records buildCharProps has just made.
    void applyStepStyle(const QString& style, int first, int last);
    // The character style of every record buildCharProps makes now, breaks and characters alike; none
    // while typing is styled, which gives characters a style of their own.
    std::optional<CharacterStyle> madeRecordsStyle() const;
    // Whether the text's first paragraph is empty, its first character a break.
    bool opensWithBreak() const;
    // How the text opens: whether with a first paragraph emptied by an edit, which keeps a format of its
    // own. An empty first step of the full script is its end marker alone, its line in the marker's format,
    // until an element given to the line gives it one of its own: that format lays out the line while its
    // element differs from the marker's, which a format the edits that emptied the step left kept carries.
    TextOpening textOpening() const;
    // How the script from `first` on opens where a text of its own begins there: the field's text at 1,
    // and in the full script a step's script after the marker that ends the step before, the marker then
    // the record before it. A step that is its marker alone keeps no emptied paragraph. From any other
    // position no text begins, and none opens with an emptied paragraph.
    TextOpening openingAt(int first) const;
    // The caret stands in the full script's first step, and that step is empty.
    bool inEmptyFirstStep(int caret) const;
    // The empty first step's line takes a format of its own, the one the line shows, so that an element
    // given to it leaves the next step's first paragraph, which the marker formats, alone.
    void keepEmptyFirstStepsLine();
    bool opensWithEmptiedParagraph() const;
    // The record whose paragraph fields lay out the line that starts at lineStart: the paragraph's break
    // the caller found for it, or for the first line the paragraph table's record of the first paragraph
    // (the record before the text for an emptied one).
    int lineFormatRecord(int lineStart, int paragraphBreak) const;
    // The one home of a paragraph's format, for every reader and writer of an element: the record that
    // formats the paragraph a caret at `caret` stands in. That is the break before the caret, record 1 for
    // the text's first paragraph, and record 0 (the record before the text) for a first paragraph emptied
    // by an edit, whose record 1 is the break that formats the paragraph after it.
    int paragraphRecordAt(int caret) const;
    // Whether the record formats a paragraph: a record of the text, or record 0 while the text keeps an
    // emptied first paragraph.
    bool holdsParagraphFormat(int record) const;
    // The text's first paragraph lost all its characters to an edit, the format it had: the text keeps that
    // format, as no break is left to. A first step of the full script emptied whole is its marker alone,
    // which keeps no other paragraph.
    void keepEmptiedFirstParagraph(CharFormats::Index format);
    // The emptied first paragraph the text keeps: the one state of the text's opening that no character's
    // record carries, kept beside the records.
    EmptiedFirstParagraph emptiedFirstParagraph() const;
    void setEmptiedFirstParagraph(const EmptiedFirstParagraph& kept);
    int paragraphElementAt(int caret) const;
    // The text's paragraphs, brought up to the records' last changes: where each starts, its length, step and
    // format, and the record that keeps it. Every accessor of a paragraph's format finds the paragraph here.
    const ParagraphTable& paragraphs() const;
    // What the edits changed in the paragraphs since this was last asked, for the scene list, which
    // rescans only there: taken once, by that one reader.
    ParagraphEdits takeParagraphEdits() const;
    // Whether the paragraphs changed since their edits were last taken.
    bool hasParagraphEdits() const;
    // The paragraph format of the paragraph a caret at `caret` stands in, as the paragraph table keeps it
    // (the emptied first paragraph's while the field has no record of a text), and the number the format is
    // kept under, to copy it onto a record or into an undo record.
    const CharFormats::Entry& paragraphFormatAt(int caret) const
    {
        return CharFormats::at(paragraphFormatIndexAt(caret));
    }
    CharFormats::Index paragraphFormatIndexAt(int caret) const;
    // The same for the paragraph a record formats (paragraphRecordAt's answer, a break, record 1 before a
    // first paragraph's characters): the one a caret just after that record stands in.
    CharFormats::Index paragraphFormatIndexOf(int formatRecord) const
    {
        return paragraphFormatIndexAt(formatRecord + 1);
    }
    // Gives the paragraph a caret at `caret` stands in the paragraph format kept under format.
    void setParagraphFormatAt(int caret, CharFormats::Index format);
    // The records of the characters first to last, positions counted from first. In a step's stored form
    // the first record is always a paragraph-break record, with the format of the step's first paragraph.
    // emptyFirstParagraph: the run opens with a break, its empty first paragraph formatted by the record
    // before the run.
    QString styleRecords(int first, int last, bool stepForm, bool emptyFirstParagraph = false) const;

    // --- element table readers ---
    Dictionary<QVariant> elementDict;
    int getSpaceBefore(int element) const;
    int getLineSpacing(int element) const;
    int getAlignment(int element) const;
    QString getElementLM(int element) const;
    QString getElementRM(int element) const;
    QString getElementAsString(int element) const;
    // The element margins in pixels that the wrap passes fit paragraphs to, kept while the table holds.
    ElementMargins elementMargins;

    // --- caret and selection ---
    int SelStart = 0;
    int SelLength = 0;
    QString SelText;
    bool TextSelected = false;
    int currentline = 0;
    int charPos = 0;
    int originalselstart = 0;
    int startline = 0;
    int endline = 0;
    int oldsellength = 0;
    int lastselstart = 0;
    int DoubleClicked = 0;
    bool ForcesetStyle = false;

    // --- typing style ---
    bool SelBold = false, SelItalic = false, SelUnderline = false, SelStrikeOut = false;
    ColorValue SelColor = 0;
    int SelAlignment = 0;
    int SelElement = 0;
    int SelSpaceBefore = 0;
    int SelLineSpacing = 0;
    QString SelLM, SelRM;
    bool lastbold = false, lastitalic = false, lastunderline = false, laststrikeout = false;
    ColorValue lastcolor = 0;

    // --- field defaults and behaviour switches ---
    QString TextFont;
    int TextSize = 0;
    bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
    ColorValue TextColor = 0;
    int DefaultAlignment = 0;
    int DefaultElement = 0;
    bool Multiline = false;
    bool ReadOnly = false;
    bool AllowSelection = false;
    bool AllowOverType = false;
    bool OverType = false;
    bool Styled = false;
    bool ScriptFormat = false;
    // Switched on through setFormat or setSlugFormat, which build the display width tables it measures with.
    bool SlugFormat = false;
    bool Undoable = false;
    bool FullContentMode = false;
    bool SmartBreaks = false;
    bool sceneNumberLeft = false;
    bool sceneNumberRight = false;
    bool updatingElements = false;
    bool pasting = false;
    bool DragInsert = false;

    // --- geometry (unzoomed pixels) ---
    bool PageView = false;
    bool PrintWrap = false;
    int PageWidth = 0, PageHeight = 0;
    int LeftMargin = 0, RightMargin = 0, TopMargin = 0, BottomMargin = 0;
    int DefaultTopMargin = 0;
    int Padding = 0;
    int MinWrapWidth = 0;
    float Zoom = 0;
    // The control's width when there is no control (model tests); CanvasField answers its own width.
    int ControlWidth = 0;
    virtual int controlWidth() const { return ControlWidth; }
    // How far the header band reaches below the top margin and the footer band above the bottom
    // margin; the headers and footers of a later layer fill these in.
    virtual int getHeaderOffset(bool zoomed) const;
    virtual int getFooterOffset(bool zoomed) const;

    // --- wrap width tables: 257 entries (codes 0 to 256) at TextSize, unzoomed ---
    QList<double> WrapregWidths;
    // The styled tables, {0} until first asked for (wrapWidths): no part of the field's state, so a reader
    // of the field may fill them.
    mutable QList<double> WrapboldWidths, WrapitalicWidths, WrapbiuWidths;
    // Measures the wrap (display false) or display table of a style (1 bold, 2 italic, 3 bold italic
    // underlined) in the font and sizes the regular tables were last built in; empty while the field keeps
    // no styles. Few fields ever show a styled letter, and a table measures every character, through the
    // font's fallbacks where the font lacks one: a styled table is measured when a style first needs it.
    std::function<QList<double>(int style, bool display)> measureStyledTable;
    // The wrap table of a style (widthTableStyle), measured now if it has not been.
    const QList<double>& wrapWidths(int style) const;
    // table, the table of a style, after measuring it if it has not been.
    const QList<double>& styledTable(QList<double>& table, int style, bool display) const;
    int bracketWidth = 0;
    // Text height and the width of "H" at TextSize, unzoomed; taken when the width tables are built.
    int wrapTextHeight = 0;
    int wrapCapitalHWidth = 0;
    // Measures a character outside the tables (style 0 plain, 1 bold, 2 italic, 3 bold italic
    // underlined); measured once per font, size and style and cached. Without a measurer such a
    // character takes the width of "M".
    std::function<double(const QString& character, int style)> measureWideCharacter;
    void clearWideWidthCache() { wideWidths.clear(); }
    // The wrap-size width of a character outside the tables, measured once per style; the memo of the
    // measures is no part of the field's state, so a reader of the field may fill it.
    double wideWidth(const QString& character, int style) const;

    // --- line layout ---
    int lines = 0;
    QList<int> nLines;
    QList<int> PageAtLine;
    QList<PageMark> PageStartID;
    int Pages = 0;
    QList<int> sceneNumbers;
    int blanklines = 0;
    int linesPerPage = 0;
    int lastPageCount = 0;
    int updateWrapPos = 0;
    int firstline = 0;
    int lastline = 0;
    // Incremental wraps whose tail failed the consistency check and were redone in full.
    int wrapFallbacks = 0;
    // Held while a typed key's text is laid out that holds no return and replaced no selection: the
    // paragraph it went into keeps its format and its extent, so that past the key its old lines hold again
    // from the first line that ends where an old line ended.
    bool typedWithinParagraph = false;
    // Held while a key's edit is laid out: the position a typed key placed its text at or took a selection
    // away from, or Backspace or Delete took text away from. The text and records before it are as the last
    // layout left them.
    int typedFrom = 0;

    void wrapText(const QString& editKind, bool cacheCheck, int editPosition);
    // Whether the last pass laid the whole text out anew and neither the text's length nor the geometry
    // that lines and pages are fitted to changed since: laying it out anew again would give the same
    // tables. A window taking its size resizes its fields several times, and a long script is not wrapped
    // again for each.
    bool holdsWholeLayout() const { return mWholeLayout == layoutBasis(); }
    // The wrap after an edit that left every line before editedLine as it was, in a field whose page
    // breaks are plain: no line before the one above it and no page break before that line's page can
    // move, and the pass starts at that page rather than a page or more higher.
    void wrapAfterLine(int editedLine);
    // Completes the layout after an early stop: a wrap that runs to the end of the text.
    void updateWrap();
    int getLine(int position) const;
    // Tells the user that the wrapped lines and the text disagree; the control queues its message.
    virtual void reportLineMismatch() const {}
    // Follows every layout, whose lines may hold changed text; movedBy names the edit ("add",
    // "backspace", "delete") that inserted or removed one paragraph break in view, so that the control
    // renumbers the line pictures it keeps (a field without pictures keeps none), and is empty otherwise.
    virtual void linesLaidOut(const QString& movedBy) {}
    int getLineOnPage(int line) const;
    int getStartWrap() const;
    int pageStartOf(int line) const;

    // Upper bound of the records (their number less one).
    int propsBound() const { return static_cast<int>(mProps.size()) - 1; }
    int textLength() const { return static_cast<int>(mText.size()); }
    // The character at a 1-based position, or a null character outside the text.
    QChar charAt(int position) const
    {
        return position >= 1 && position <= textLength() ? mText.at(position - 1) : QChar();
    }

    // --- words (CanvasFieldWords.cpp) ---
    static bool isBreak(QChar character);
    static bool isSplit(QChar character);
    // The smart spacing of a cut: whether the space right after the selection may go with it (a break
    // stands in front of the selection), and whether the space right before it may (a break follows it).
    // Neither may where its going would run the words either side into one.
    bool spaceAfterSelectionIsSpare() const;
    bool spaceBeforeSelectionIsSpare() const;
    // Where the word at the position (0: the caret) begins; 0 when there is none. A break character
    // before the last position answers the start of the next word.
    int getWordStart(int position) const;
    // The first break character at or after the position, or the text length + 1.
    int getWordEnd(int position) const;
    // Where the word at the position begins, or the one just before it, kept to the position's paragraph:
    // before a paragraph's break or the text's end it is the paragraph's last word, never the next
    // paragraph's first; 0 when the paragraph has none there.
    int wordStartInParagraph(int position) const;

    // Marks the step of the record at the position (0: the caret) as edited in the full script.
    void saveStepChanges(int position);
    // The same for each record of a run: a step is noted once for the records of it in a row, not once
    // per character of a whole script's change. notedStep carries the step last noted (-1 at first).
    void saveStepChanges(int position, int& notedStep);
    // Marks the step that stores the paragraph format a break record holds: a step's end marker formats the
    // next step's first paragraph, which only that step's stored form keeps.
    void saveParagraphChanges(int record);
    // The step of a position (0: the caret); one past the end answers the last character's step, and
    // every other position outside the text step 1.
    int getStepNumber(int position) const;

    // --- the steps of the full script around a position or the selection (CanvasFieldRules.cpp) ---
    bool isStepEnd(int position) const;
    bool isEmptyStep(int position) const;
    int getStepTextLength(const QString& newText, const QString& inserted, int removed) const;
    bool multiStepSelection() const;

protected:
    QString mText;
    // The open typing record that takes the records of inserted text, or null; the control's undo
    // recording keeps it.
    virtual ChangeAction* typingRecord() const { return nullptr; }
    void applyStyleRecords(const QString& style, int first, int last, bool fillLead,
                           std::optional<CharacterStyle> held = std::nullopt);

private:
    friend class LineWrapper;
    friend class RecordEdits;

    CharPropsStore mProps;
    // The records as the model's own functions and its friends read them, whole.
    const CharPropsStore& props = mProps;
    // The emptied first paragraph the text keeps, which record 0 only stands for; while the field has no
    // record of a text, its format alone, the one the paragraph format accessors answer and write.
    EmptiedFirstParagraph mEmptiedFirst;
    // Kept from the changes mProps notes, when a reader asks: a cache of the records, no state of its own.
    mutable ParagraphTable mParagraphs;

    int elementValue(int element, const char* suffix) const;
    QString elementMarginText(int element, const char* suffix) const;
    // One pass of the line breaker (from getStartWrap's line when firstLine is 0), laid out anew in full
    // when it stopped early on a tail that does not add up.
    void layOut(int editPosition, int firstLine);
    // The steps of buildCharProps.
    ParagraphFormat governingFormat(int insertionPoint, int entryBound, int insertedLength) const;
    ParagraphFormat formatOf(const CharFormats::Entry& paragraph) const;
    void takeSecondParagraphFormat(ParagraphFormat& format);
    // The format of the first paragraph when the removal leaves it empty, for the text to keep. removalOnly:
    // nothing is put in the selection's place, so a first paragraph that keeps some of its characters keeps
    // its format on the one that comes to record 1.
    std::optional<CharFormats::Index> removeSelectedRecords(int insertionPoint, int entryBound,
                                                            bool removalOnly);
    bool opensNewEmptyParagraph(const QString& inserted, int insertionPoint) const;
    void addInsertedRecords(const QString& inserted, int insertionPoint, const ParagraphFormat& format,
                            int step);
    bool typingIsStyled() const;
    // The records a new break and a new character get from the format and the typing style.
    std::pair<charProps, charProps> madeRecords(const ParagraphFormat& format, int step) const;
    template <typename MadeAt>
    void placeMadeRecords(int insertionPoint, int insertedLength, bool replaceOrAppend, const MadeAt& madeAt);
    // A key took one character; at position 1, the text keeps the paragraph left empty there, whose format
    // openingLeftByKey reads.
    void removeDeletedRecord(int insertionPoint, const ParagraphFormat& format, bool forwardDelete);
    CharFormats::Index openingLeftByKey(bool forwardDelete) const;

    // The format of a run's empty first paragraph that the run from first on finds before it: the text's
    // emptied first paragraph's, or that of the step's end marker before a step's run; none where no such
    // paragraph is kept.
    std::optional<CharFormats::Index> openingFormatBefore(int first) const;

    mutable QHash<quint64, double> wideWidths;

    // What the lines and pages of a layout are fitted to, beside the text and its records.
    struct LayoutBasis
    {
        int length = 0;
        bool scriptFormat = false;
        bool smartBreaks = false;
        bool pageView = false;
        bool printWrap = false;
        float zoom = 0;
        int pageWidth = 0, pageHeight = 0;
        int leftMargin = 0, rightMargin = 0, topMargin = 0, bottomMargin = 0;
        int headerOffset = 0, footerOffset = 0;
        // The control's width and the field's own least width, when the lines wrap to the control.
        int controlWidth = 0, minWrapWidth = 0, padding = 0;
        bool operator==(const LayoutBasis&) const = default;
    };
    LayoutBasis layoutBasis() const;
    std::optional<LayoutBasis> mWholeLayout;

    // The last break at or before top, looking no lower than above floor; fallback when there is none.
    int breakAtOrBefore(int top, int floor, int fallback) const;
    // The passes holding the breaks still, and what the walk knows while they do: walkBreak is the last
    // break at or before walkTop (nothing known while walkTop is 0).
    mutable int breakWalks = 0;
    mutable int walkTop = 0;
    mutable int walkBreak = 1;
};
