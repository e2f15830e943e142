#include "mainwindow/SceneScan.h"

#include "app/UnicodeStuff.h"
#include "editor/CanvasFieldModel.h"

namespace SceneScan {

namespace {

constexpr int sceneHeading = 1;

} // namespace

Snapshot Snapshot::of(const CanvasFieldModel& field)
{
    Snapshot snapshot;
    snapshot.text = field.Text();
    snapshot.caret = field.SelStart;
    // An empty text keeps a record for its empty paragraph that belongs to no character.
    const int count = std::min(field.propsBound(), field.textLength());
    snapshot.records.resize(static_cast<std::size_t>(std::max(count, 0)) + 1);
    // A run at a time: the full script's records are copied each time the scene list is brought up to date.
    for (int k = 1; k <= count;) {
        for (const charProps& record : field.props.settledRun(k, count))
            snapshot.records[static_cast<std::size_t>(k++)] = {record.isLineBreak, record.element(),
                                                               record.stepNumber};
    }
    return snapshot;
}

QChar capital(QChar c)
{
    if (c.unicode() < 128)
        return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c;
    const QString upper = UnicodeStuff::Upper(QString(c));
    return upper.size() == 1 ? upper.front() : c;
}

Scanner::Scanner(Snapshot snapshot, bool scriptMode, std::function<QString(int)> stepTitle)
    : mSnapshot(std::move(snapshot)), mScriptMode(scriptMode), mStepTitle(std::move(stepTitle))
{
    mDone = mSnapshot.size() < 1;
}

bool Scanner::advance(int untilPosition)
{
    while (!mDone && mPosition <= untilPosition) {
        if (mPosition > mSnapshot.size()) {
            mDone = true;
            break;
        }
        if (mScriptMode)
            scanScriptPosition();
        else
            scanStepPosition();
    }
    return mDone;
}

void Scanner::collect(const QString& heading, int start, int step, int scene)
{
    mRows.append({heading, start, step, scene});
    mStarts.insert(start);
}

void Scanner::closeHeading()
{
    ++mSceneCounter;
    collect(mHeading, mHeadingStart, mStep, mSceneCounter);
    mCollecting = false;
    mHeading.clear();
}

void Scanner::skipParagraph()
{
    const qsizetype next = mSnapshot.text.indexOf(paragraphBreak, mPosition); // from position + 1, 1-based
    if (next < 0)
        mDone = true;
    else
        mPosition = static_cast<int>(next) + 1;
}

void Scanner::scanScriptPosition()
{
    const int p = mPosition;
    const int n = mSnapshot.size();
    const Record& record = mSnapshot.records[static_cast<std::size_t>(p)];
    const bool isCR = charAt(p) == paragraphBreak;
    if (record.isLineBreak && record.element == sceneHeading) {
        mStep = record.stepNumber;
        if (isCR) {
            if (mCollecting)
                closeHeading();
            const bool wholeStep =
                (p == 1 || stepAt(p - 1) < stepAt(p)) && (p == n || stepAt(p + 1) > stepAt(p));
            if (wholeStep && !startsRow(p)) {
                ++mSceneCounter;
                collect(QString(), p, mStep, mSceneCounter);
            }
            if (p < n) {
                mHeadingStart = p + 1;
                if (!mSnapshot.records[static_cast<std::size_t>(p) + 1].isLineBreak) {
                    if (stepAt(p + 1) > mStep)
                        ++mStep;
                    mCollecting = true;
                } else {
                    // An empty heading paragraph opens a heading only inside its own step.
                    mCollecting = stepAt(p + 1) == mStep;
                }
            }
        } else {
            mHeadingStart = p;
            mCollecting = true;
        }
    } else if (record.isLineBreak) {
        if (mCollecting)
            closeHeading();
        mStep = record.stepNumber;
        const bool stepStart =
            (p == 1 || stepAt(p - 1) < stepAt(p)) && (p == 1 || p == n || stepAt(p + 1) > stepAt(p));
        if (stepStart && !startsRow(p)) {
            const Record* before = p >= 2 ? &mSnapshot.records[static_cast<std::size_t>(p) - 1] : nullptr;
            const bool afterHeading = before && before->isLineBreak && before->element == sceneHeading;
            collect(QString(), p, mStep, afterHeading ? ++mSceneCounter : 0);
        }
        // A step that begins with another element.
        if (p < n && stepAt(p + 1) > mStep)
            collect(QString(), p + 1, mStep + 1, 0);
        skipParagraph();
        return;
    }
    if (mCollecting && !isCR)
        mHeading += capital(charAt(p));
    ++mPosition;
}

void Scanner::scanStepPosition()
{
    const int p = mPosition;
    if (!mSnapshot.records[static_cast<std::size_t>(p)].isLineBreak) {
        ++mPosition;
        return;
    }
    const int step = stepAt(p);
    if (p == 1)
        collect(mStepTitle(step), 1, step, 0);
    if (p < mSnapshot.size() && stepAt(p + 1) > step)
        collect(mStepTitle(step + 1), p + 1, step + 1, 0);
    skipParagraph();
}

QList<Row> scan(const Snapshot& snapshot, bool scriptMode, const std::function<QString(int)>& stepTitle)
{
    Scanner scanner(snapshot, scriptMode, stepTitle);
    scanner.advance(snapshot.size());
    return scanner.rows();
}

int rowAtCaret(const QList<Row>& rows, int caret)
{
    int found = -1;
    for (qsizetype k = 0; k < rows.size() && rows[k].start <= caret; ++k)
        found = static_cast<int>(k);
    return found;
}

} // namespace SceneScan
