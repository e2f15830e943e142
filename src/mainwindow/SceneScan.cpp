#include "mainwindow/SceneScan.h"

#include "app/UnicodeStuff.h"
#include "editor/CanvasFieldModel.h"
#include "editor/ParagraphEdits.h"
#include "editor/SceneIndex.h"
#include "mainwindow/SceneSplice.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

namespace SceneScan {

namespace {

constexpr int sceneHeading = 1;

// The index of the first paragraph break in text from index from on, or -1. The text's bytes are searched,
// many times faster than its UTF-16 units, and a byte 13 that is half of another unit is passed over.
qsizetype nextBreak(const QString& text, qsizetype from)
{
    const char* const bytes = reinterpret_cast<const char*>(text.constData());
    const char* const end = bytes + 2 * text.size();
    for (const char* at = bytes + 2 * from; at < end;) {
        const auto* found = static_cast<const char*>(std::memchr(at, 13, static_cast<std::size_t>(end - at)));
        if (!found)
            return -1;
        const qsizetype unit = (found - bytes) / 2;
        if (text.at(unit) == paragraphBreak)
            return unit;
        at = found + 1;
    }
    return -1;
}

QChar capitalBeyondAscii(QChar c)
{
    const QString upper = UnicodeStuff::Upper(QString(c));
    return upper.size() == 1 ? upper.front() : c;
}

// A character in capitals by the program's case tables, one character for one, so positions hold. Most
// headings are ASCII: their capitals are found without a call.
inline QChar capital(QChar c)
{
    if (c.unicode() < 128)
        return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c;
    return capitalBeyondAscii(c);
}

// The index of the first row that starts at or after the position: rows stand in text order.
qsizetype firstRowFrom(const QList<Row>& rows, qsizetype position)
{
    return std::partition_point(rows.cbegin(), rows.cend(),
                                [position](const Row& row) { return row.start < position; }) -
           rows.cbegin();
}

// The number of the last numbered scene among the rows before index end; 0 for none.
int lastSceneBefore(const QList<Row>& rows, qsizetype end)
{
    for (qsizetype k = end - 1; k >= 0; --k) {
        if (rows[k].scene > 0)
            return rows[k].scene;
    }
    return 0;
}

// A scan over the field's text and records as they are: a scan runs whole, with no event between its
// reads, so the field cannot change under it.
class Scanner
{
public:
    Scanner(const CanvasFieldModel& field, bool scriptMode, const std::function<QString(int)>& stepTitle);

    QList<Row> run();
    // Brings the rows before an edit that changed the records from position first on, up to end, the
    // records after it delta places further on, and first the paragraph of index paragraph, to the rows
    // after it, and tells how.
    SceneSplice rerun(QList<Row>& rows, qsizetype paragraph, qsizetype first, qsizetype end, qsizetype delta);

private:
    // A break a scan visits with no heading open and no row begun at it: the rows after it follow from the
    // records from the character before it on and from how many scenes came before.
    bool isQuietBreak(int position) const;
    // The break that opens the paragraph of that index, when it is the last quiet break at or before it.
    int quietBreakFrom(qsizetype paragraph) const;
    void resumeAt(int position, const QList<Row>& before);
    // The rows scanned in the place of the rows from the restart up to index formerEnd; those after them
    // stood delta places lower, their scenes renumbered.
    SceneSplice spliceInto(QList<Row>& rows, qsizetype formerEnd, qsizetype delta) const;
    void collectEmptiedFirstParagraph();
    void scanScriptPosition();
    void scanStepPosition();
    // Line numbers are not read: the records are taken as they lie, their owed line shifts unpaid.
    const CharacterFields& recordAt(int position) const { return mField.characterFieldsOwingShift(position); }
    // The element of the paragraph a break, or record 1, formats.
    int elementOn(int record) const { return mField.paragraphFormatOn(record).element; }
    int stepAt(int position) const { return recordAt(position).stepNumber; }
    // The position is a step's one character: the break that stands for a step without script.
    bool isWholeStep(int position) const
    {
        return (position == 1 || stepAt(position - 1) < stepAt(position)) &&
               (position == mSize || stepAt(position + 1) > stepAt(position));
    }
    QChar charAt(int position) const { return mText.at(position - 1); }
    // Rows are collected in text order, each at most one position past the position visited.
    bool startsRow(int position) const { return !mRows.isEmpty() && mRows.back().start == position; }
    void collect(const QString& heading, int start, int step, int scene);
    // The number of the scene a row opens whose paragraph the record formats, by the rule the view numbers
    // its lines with; 0 for none.
    int numberScene(int record, bool heading);
    // The row of a step's start at its break, for the empty paragraph the break before it formats.
    int numberEmptyParagraphAt(int position);
    void closeHeading();
    // Moves on to the next paragraph break after the position, or ends the scan.
    void skipParagraph();
    // Moves on to the next break mark: the positions before it add only their characters to an open
    // heading, so they are read in one walk, not visited one by one.
    void passOverText();

    const CanvasFieldModel& mField;
    const QString mText;
    // One record per character; an empty text keeps a record for its empty paragraph that belongs to no
    // character.
    const int mSize;
    const bool mScriptMode;
    const std::function<QString(int)>& mStepTitle;
    // A rerun's rows are those it scans again, from index mKept of the rows before on.
    QList<Row> mRows;
    qsizetype mKept = 0;
    int mPosition = 1;
    // A rerun stops at the first quiet break from here on.
    int mStopFrom;
    bool mDone = false;
    bool mCollecting = false;
    int mHeadingStart = 0;
    int mHeadingRecord = 0;
    int mStep = 0;
    int mSceneCounter = 0;
    // A resumed scan numbers on from the scenes before its restart, whose records all lie below it.
    int mScenesBefore = 0;
    SceneIndex mScenes;
    // The heading's characters so far, gathered apart and made a text once the heading closes.
    std::vector<QChar> mHeading;
};

} // namespace

Scanner::Scanner(const CanvasFieldModel& field, bool scriptMode, const std::function<QString(int)>& stepTitle)
    : mField(field), mText(field.Text()),
      mSize(std::max(std::min(field.propsBound(), field.textLength()), 0)), mScriptMode(scriptMode),
      mStepTitle(stepTitle), mStopFrom(mSize + 1), mScenes(field.textOpening().opensWithSharedBreak())
{}

QList<Row> Scanner::run()
{
    if (mScriptMode && mPosition == 1)
        collectEmptiedFirstParagraph();
    while (!mDone && mPosition <= mSize) {
        if (mScriptMode)
            scanScriptPosition();
        else
            scanStepPosition();
    }
    return mRows;
}

SceneSplice Scanner::rerun(QList<Row>& rows, qsizetype paragraph, qsizetype first, qsizetype end,
                           qsizetype delta)
{
    const int restart = quietBreakFrom(paragraph);
    if (restart > 0 && restart < first)
        resumeAt(restart, rows);
    mStopFrom = static_cast<int>(std::min<qsizetype>(end + 1, mSize + 1));
    if (mScriptMode && mPosition == 1)
        collectEmptiedFirstParagraph();
    while (!mDone && mPosition <= mSize) {
        if (mPosition >= mStopFrom && isQuietBreak(mPosition))
            return spliceInto(rows, firstRowFrom(rows, mPosition - delta), delta);
        scanScriptPosition();
    }
    return spliceInto(rows, rows.size(), delta);
}

bool Scanner::isQuietBreak(int position) const
{
    return !mCollecting && position >= 2 && position <= mSize && recordAt(position).isLineBreak &&
           charAt(position) == paragraphBreak && charAt(position - 1) != paragraphBreak;
}

// The paragraph before the break holds a character and is not a heading, so no heading is open there.
int Scanner::quietBreakFrom(qsizetype paragraph) const
{
    const ParagraphTable& paragraphs = mField.paragraphs();
    for (qsizetype k = std::min(paragraph, paragraphs.size() - 1); k >= 2; --k) {
        const ParagraphTable::Paragraph above = paragraphs[k - 1];
        if (above.length >= 1 && above.element() != sceneHeading)
            return paragraphs[k].start - 1;
    }
    return 0;
}

void Scanner::resumeAt(int position, const QList<Row>& before)
{
    mPosition = position;
    mKept = firstRowFrom(before, position);
    mSceneCounter = lastSceneBefore(before, mKept);
    mScenesBefore = mSceneCounter;
    mScenes = SceneIndex(false);
}

SceneSplice Scanner::spliceInto(QList<Row>& rows, qsizetype formerEnd, qsizetype delta) const
{
    const int renumber = mSceneCounter - lastSceneBefore(rows, formerEnd);
    const SceneSplice splice =
        SceneSplice::replacing(rows, mKept, formerEnd, mRows, static_cast<int>(delta), renumber);
    const std::span<const Row> scanned(mRows.constData(), static_cast<std::size_t>(mRows.size()));
    splice.apply(rows, scanned.subspan(static_cast<std::size_t>(splice.first() - mKept),
                                       static_cast<std::size_t>(splice.inserted())));
    return splice;
}

// An emptied first paragraph is formatted by the record before the text, and record 1 heads the paragraph
// after it: its row is that of an empty paragraph lower down, a numbered scene when it is a heading, and
// the break at 1 then opens only the paragraph below.
void Scanner::collectEmptiedFirstParagraph()
{
    if (mSize < 1 || !mField.opensWithEmptiedParagraph())
        return;
    mStep = stepAt(1);
    collect(QString(), 1, mStep, numberScene(0, mField.paragraphElementAt(1) == sceneHeading));
}

void Scanner::collect(const QString& heading, int start, int step, int scene)
{
    mRows.append({heading, start, step, scene});
}

int Scanner::numberScene(int record, bool heading)
{
    const int number = mScenes.noteLine(record, heading);
    if (number == 0)
        return 0;
    mSceneCounter = mScenesBefore + number;
    return mSceneCounter;
}

// A step without script is its break alone, and the paragraph its row stands for is the empty one that
// the break before it formats: a scene when that break is a heading's.
int Scanner::numberEmptyParagraphAt(int position)
{
    const int record = position >= 2 ? position - 1 : 1;
    return numberScene(record, recordAt(record).isLineBreak && elementOn(record) == sceneHeading);
}

void Scanner::closeHeading()
{
    collect(QString(mHeading.data(), static_cast<qsizetype>(mHeading.size())), mHeadingStart, mStep,
            numberScene(mHeadingRecord, true));
    mCollecting = false;
    mHeading.clear();
}

void Scanner::skipParagraph()
{
    qsizetype next = nextBreak(mText, mPosition); // from position + 1, 1-based
    // With no heading open, the breaks that collect nothing are passed over without a visit: a break of
    // another element than a heading, neither the first position nor the last, whose next character does
    // not begin a step. Most of a script's paragraphs are such.
    while (mScriptMode && !mCollecting && next >= 1 && next + 2 <= mSize && next + 1 < mStopFrom) {
        const CharacterFields& record = recordAt(static_cast<int>(next) + 1);
        if (!record.isLineBreak || elementOn(static_cast<int>(next) + 1) == sceneHeading ||
            stepAt(static_cast<int>(next) + 2) > record.stepNumber)
            break;
        mStep = record.stepNumber;
        next = nextBreak(mText, next + 1);
    }
    if (next < 0)
        mDone = true;
    else
        mPosition = static_cast<int>(next) + 1;
}

void Scanner::scanScriptPosition()
{
    const int p = mPosition;
    const int n = mSize;
    const CharacterFields& record = recordAt(p);
    const bool isCR = charAt(p) == paragraphBreak;
    if (record.isLineBreak && elementOn(p) == sceneHeading) {
        mStep = record.stepNumber;
        if (isCR) {
            if (mCollecting)
                closeHeading();
            if (isWholeStep(p) && !startsRow(p))
                collect(QString(), p, mStep, numberEmptyParagraphAt(p));
            if (p < n) {
                mHeadingStart = p + 1;
                mHeadingRecord = p;
                if (!recordAt(p + 1).isLineBreak) {
                    if (stepAt(p + 1) > mStep)
                        ++mStep;
                    mCollecting = true;
                } else {
                    // An empty heading paragraph opens a heading inside its own step, and so does the next
                    // step's emptied first paragraph, a paragraph like every other. A step left empty is
                    // its break alone, whose own visit collects its row.
                    mCollecting = stepAt(p + 1) == mStep || !isWholeStep(p + 1);
                    if (mCollecting)
                        mStep = stepAt(p + 1);
                }
            }
        } else {
            mHeadingStart = p;
            mHeadingRecord = p;
            mCollecting = true;
        }
    } else if (record.isLineBreak) {
        if (mCollecting)
            closeHeading();
        mStep = record.stepNumber;
        const bool stepStart =
            (p == 1 || stepAt(p - 1) < stepAt(p)) && (p == 1 || p == n || stepAt(p + 1) > stepAt(p));
        if (stepStart && !startsRow(p))
            collect(QString(), p, mStep, p >= 2 ? numberEmptyParagraphAt(p) : 0);
        // A step that begins with another element.
        if (p < n && stepAt(p + 1) > mStep)
            collect(QString(), p + 1, mStep + 1, 0);
        skipParagraph();
        return;
    }
    if (mCollecting && !isCR)
        mHeading.push_back(capital(charAt(p)));
    ++mPosition;
    passOverText();
}

void Scanner::passOverText()
{
    const int mark = mField.firstBreakFrom(mPosition, mSize);
    if (mCollecting) {
        for (int position = mPosition; position < mark; ++position) {
            if (const QChar c = charAt(position); c != paragraphBreak)
                mHeading.push_back(capital(c));
        }
    }
    mPosition = static_cast<int>(mark);
}

void Scanner::scanStepPosition()
{
    const int p = mPosition;
    if (!recordAt(p).isLineBreak) {
        ++mPosition;
        return;
    }
    const int step = stepAt(p);
    if (p == 1)
        collect(mStepTitle(step), 1, step, 0);
    if (p < mSize && stepAt(p + 1) > step)
        collect(mStepTitle(step + 1), p + 1, step + 1, 0);
    skipParagraph();
}

QList<Row> scan(const CanvasFieldModel& field, bool scriptMode, const std::function<QString(int)>& stepTitle)
{
    return Scanner(field, scriptMode, stepTitle).run();
}

SceneSplice rescan(const CanvasFieldModel& field, QList<Row>& rows, const ParagraphEdits& edits)
{
    const std::function<QString(int)> noTitle;
    SceneSplice splice;
    if (edits.changesRange())
        splice = Scanner(field, true, noTitle)
                     .rerun(rows, edits.firstParagraph(), edits.firstPosition(), edits.endPosition(),
                            edits.positionDelta());
    // The records that open the text: record 0 and record 1, which formats the paragraph at 2 as well.
    if (edits.touchesOpening())
        splice.fold(Scanner(field, true, noTitle).rerun(rows, 0, 1, 2, 0));
    return splice;
}

int rowAtCaret(const QList<Row>& rows, int caret)
{
    return static_cast<int>(firstRowFrom(rows, qsizetype{caret} + 1)) - 1;
}

} // namespace SceneScan
