#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <unordered_set>
#include <vector>

class CanvasFieldModel;

// The scenes of a script: one row per scene heading, or per step that begins with another element, in
// text order. The scan works over a copy of the text and of the three record fields it reads, so it can
// run in slices between events while the field goes on changing.
namespace SceneScan {

struct Record
{
    bool isLineBreak = false;
    int element = 0;
    int stepNumber = 0;
};

struct Row
{
    QString heading; // upper-cased; with Script Mode off, the step's title
    int start = 0;   // 1-based position of the row's first character
    int step = 0;
    int scene = 0; // 0: no scene number

    bool operator==(const Row&) const = default;
};

// What a scan reads of the field at its start.
struct Snapshot
{
    QString text;
    std::vector<Record> records; // index 1 to N, one per character; index 0 unused
    int caret = 0;

    int size() const { return static_cast<int>(records.size()) - 1; }
    static Snapshot of(const CanvasFieldModel& field);
};

// A character in capitals by the program's case tables, one character for one, so positions hold.
QChar capital(QChar c);

class Scanner
{
public:
    // stepTitle gives the title of a step for the rows of a scan without Script Mode.
    Scanner(Snapshot snapshot, bool scriptMode, std::function<QString(int step)> stepTitle);

    // Scans on up to the position (or a little past it, where a paragraph is skipped whole); true once
    // the whole text is scanned.
    bool advance(int untilPosition);
    bool done() const { return mDone; }
    const QList<Row>& rows() const { return mRows; }
    const Snapshot& snapshot() const { return mSnapshot; }

private:
    void scanScriptPosition();
    void scanStepPosition();
    int stepAt(int position) const { return mSnapshot.records[position].stepNumber; }
    QChar charAt(int position) const { return mSnapshot.text.at(position - 1); }
    bool startsRow(int position) const { return mStarts.count(position) > 0; }
    void collect(const QString& heading, int start, int step, int scene);
    void closeHeading();
    // Moves on to the next paragraph break after the position, or ends the scan.
    void skipParagraph();

    Snapshot mSnapshot;
    bool mScriptMode;
    std::function<QString(int)> mStepTitle;
    QList<Row> mRows;
    std::unordered_set<int> mStarts;
    int mPosition = 1;
    bool mDone = false;
    bool mCollecting = false;
    int mHeadingStart = 0;
    int mStep = 0;
    int mSceneCounter = 0;
    QString mHeading;
};

// The whole scan at once.
QList<Row> scan(const Snapshot& snapshot, bool scriptMode, const std::function<QString(int)>& stepTitle);

// The row holding a caret: the last row whose start is at most the caret; -1 when the caret lies before
// the first row.
int rowAtCaret(const QList<Row>& rows, int caret);

} // namespace SceneScan
