#include "editor/editing/FieldEditing.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/Methods.h"
#include "app/MethodsDisplay.h"
#include "app/MethodsMessages.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsScript.h"
#include "app/MethodsStatus.h"
#include "app/StatusBarTarget.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CaseRules.h"
#include "editor/RecordEdits.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "text/ReplacementStyle.h"
#include "undo/UndoStack.h"

#include <vector>

// Replace all walks the old text once, left to right, assembling the new text in one buffer and keeping
// the records aligned in place; a replacement takes the capitalisation of the occurrence it replaces.
// Case-blind matching and capitals go character by character by the program's case tables, so lengths
// never change and the records stay aligned.

namespace {

// The capital of one UTF-16 unit by the case tables, cached: the tables are slow per call and a long
// script asks for the same few letters again and again.
QChar capitalOf(QChar c)
{
    static std::vector<char16_t> capitals(0x10000, 0);
    static std::vector<bool> known(0x10000, false);
    const char16_t unit = c.unicode();
    if (c.isSurrogate())
        return c;
    if (!known[unit]) {
        const QString mapped = CaseRules::upper(QString(c)).text;
        capitals[unit] = mapped.size() == 1 ? mapped.at(0).unicode() : unit;
        known[unit] = true;
    }
    return QChar(capitals[unit]);
}

QString capitals(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        c = capitalOf(c);
    return result;
}

// The replacement re-cased like the pattern: all capitals for a pattern without small letters, a
// capital first letter for a pattern that starts with a capital or a caseless character.
QString recased(const QString& replacement, const QString& pattern)
{
    if (pattern == capitals(pattern))
        return capitals(replacement);
    if (pattern.at(0) == capitalOf(pattern.at(0)) && !replacement.isEmpty())
        return capitalOf(replacement.at(0)) + replacement.mid(1);
    return replacement;
}

bool matchesAt(const QString& text, qsizetype at, const QString& findText, bool matchCase)
{
    if (matchCase)
        return QStringView(text).sliced(at, findText.size()) == findText;
    for (qsizetype k = 0; k < findText.size(); ++k)
        if (capitalOf(text.at(at + k)) != capitalOf(findText.at(k)))
            return false;
    return true;
}

bool isBoundary(const QString& text, qsizetype at)
{
    return at < 0 || at >= text.size() || UtilityModule::isWordSplit(QString(text.at(at)));
}

// The records of a match at position at (F characters) made the replacement's (R characters), each
// taking the format of the match's first character.
void replaceMatchRecords(RecordEdits props, int at, qsizetype F, qsizetype R)
{
    const qsizetype bound = props.size() - 1;
    const charProps t = at <= bound ? ReplacementStyle::of(props.record(at)) : charProps();
    const qsizetype reused = std::min(F, R);
    for (qsizetype k = 0; k < reused && at + k <= bound; ++k)
        ReplacementStyle::give(props.madeRecord(at + k), t);
    if (R > F)
        props.insert(std::min<qsizetype>(at + F, props.size()), QList<charProps>(R - F, t));
    else if (R < F && at + R < props.size())
        props.remove(at + R, std::min<qsizetype>(F - R, props.size() - (at + R)));
}

// The first paragraph's record rebuilt after an empty replacement removed the text's first record.
charProps firstParagraphRecord(CharFormats::Index format)
{
    charProps record;
    record.setSharedFormats(format);
    record.isLineBreak = true;
    record.linenum = 1;
    record.stepNumber = 1;
    return record;
}

QList<charProps> formatCopies(const CharPropsStore& props)
{
    QList<charProps> copies;
    copies.reserve(props.size());
    // A copy leaves the line number out, so the records are read with their owed line shifts unpaid.
    for (qsizetype p = 1; p < props.size(); ++p)
        copies.append(formatCopyOf(props.owingShift(p)));
    return copies;
}

// The status bar's progress over the scan: fewer than a hundred steps, whatever the length.
class ScanProgress
{
public:
    explicit ScanProgress(int textLength) : mPerStep(textLength / 100.0)
    {
        if (mHost) {
            Methods::ShowStatusBar(false);
            mHost->statusBar().setMaximum(100);
        }
    }
    ~ScanProgress()
    {
        if (mHost)
            Methods::ShowStatusBar(true);
    }
    ScanProgress(const ScanProgress&) = delete;
    ScanProgress& operator=(const ScanProgress&) = delete;

    void visit()
    {
        if (!mHost)
            return;
        if (mCounter < mPerStep) {
            ++mCounter;
        } else {
            Methods::updateProgressBar(1);
            mCounter = 0;
        }
    }
    void finish()
    {
        if (mHost)
            mHost->statusBar().setValue(100);
    }

private:
    MainWindowHost* mHost = App::instance().hasMainWindowHost() ? &App::instance().mainWindowHost() : nullptr;
    double mPerStep;
    int mCounter = 0;
};

QString timesText(int count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" time.") : QStringLiteral(" times."));
}

void report(QWidget* parent, const QString& source, const QString& heading, const QString& explanation)
{
    if (source == QLatin1String("Find") || source == QLatin1String("Spell"))
        Methods::showMsgBox(QStringLiteral("Replace All."), heading, explanation, 0, QStringLiteral("&OK"),
                            parent, false);
    else
        Methods::showMsgBox(QString(), QString(), explanation, -1, QStringLiteral("&OK"), parent, false);
}

} // namespace

QString FieldEditing::getReplace(const QString& replacement) const
{
    return withTrail("CanvasField.getReplace", [&] { return recased(replacement, mField.SelText); });
}

void FieldEditing::replaceAll(const QString& findText, const QString& replacement, bool wholeWord,
                              bool matchCase, const QString& source, QWidget* callerWindow)
{
    withTrail("CanvasField.replaceAll", [&] {
        if (mField.ReadOnly || findText.isEmpty()) {
            mField.setFocus();
            return;
        }
        mField.DeselectText();
        if (mField.Undoable)
            mField.undo().EndCurrentAction();

        const QString oldText = mField.Text();
        const std::shared_ptr<ChangeAction> record = beginReplaceAll(oldText);
        const CharFormats::Index firstFormat =
            mField.propsBound() >= 1 ? mField.paragraphFormatIndexAt(1) : 0;
        const qsizetype F = findText.size();
        const qsizetype R = replacement.size();

        int count = 0;
        int caretAfter = mField.SelStart;
        bool firstRecordRemoved = false;
        {
            const FlagGuard rebuilding(Methods::updatingScenes, true);
            ScanProgress progress(mField.textLength());
            QString newText;
            newText.reserve(oldText.size());
            qsizetype copiedUpTo = 0;
            qsizetype growth = 0;
            for (qsizetype i = 0; i < oldText.size(); ++i) {
                progress.visit();
                if (i < copiedUpTo || i + F > oldText.size())
                    continue;
                // A match never starts inside a character of two units.
                if (i > 0 && oldText.at(i).isLowSurrogate() && oldText.at(i - 1).isHighSurrogate())
                    continue;
                if (!matchesAt(oldText, i, findText, matchCase))
                    continue;
                if (wholeWord && !(isBoundary(oldText, i - 1) && isBoundary(oldText, i + F)))
                    continue;

                Methods::FoundWord = true;
                ++count;
                newText += QStringView(oldText).sliced(copiedUpTo, i - copiedUpTo);
                newText += recased(replacement, oldText.mid(i, F));
                copiedUpTo = i + F;

                const int at = static_cast<int>(i + 1 + growth);
                replaceMatchRecords(RecordEdits(mField), at, F, R);
                if (i == 0 && R == 0)
                    firstRecordRemoved = true;
                growth += R - F;
                caretAfter = static_cast<int>(at + R);
            }
            newText += QStringView(oldText).sliced(copiedUpTo);
            progress.finish();
            if (count > 0) {
                mField.setTextValue(newText);
                keepFirstParagraphFormat(firstFormat, firstRecordRemoved);
                mField.SelStart = caretAfter;
                if (record)
                    recordReplaceAll(record, newText);
                showReplacedText();
            }
        }
        reportReplaceAll(findText, replacement, source, count, callerWindow);
        mField.setFocus();
    });
}

// An empty replacement of the text's first characters took their records: the first paragraph's format
// goes back onto record 1, or, where a break now opens the text and its record formats the paragraph
// after it, onto the record that keeps an emptied first paragraph.
void FieldEditing::keepFirstParagraphFormat(CharFormats::Index firstFormat, bool firstRecordRemoved)
{
    if (mField.propsBound() < 1)
        RecordEdits(mField).append(firstParagraphRecord(firstFormat));
    else if (firstRecordRemoved && mField.opensWithBreak())
        mField.keepEmptiedFirstParagraph(firstParagraphRecord(firstFormat).sharedFormats());
    else if (firstRecordRemoved && mField.textLength() > 0)
        RecordEdits(mField).replace(1, firstParagraphRecord(firstFormat));
}

std::shared_ptr<ChangeAction> FieldEditing::beginReplaceAll(const QString& oldText) const
{
    if (!mField.Undoable || !mField.undo().undoStack())
        return nullptr;
    auto action = mField.undo().textChange(1, oldText, QString());
    action->menuText = QStringLiteral("Replace All");
    action->oldStyle = formatCopies(mField.wholeRecords());
    action->newStartPos = mField.SelStart;
    return action;
}

void FieldEditing::recordReplaceAll(const std::shared_ptr<ChangeAction>& action, const QString& newText)
{
    action->newContents = newText;
    action->newStyle = formatCopies(mField.wholeRecords());
    action->oldStartPos = mField.SelStart;
    mField.undo().undoStack()->Record(action, QString());
}

void FieldEditing::showReplacedText()
{
    mField.renderer().oldLineProps.clear();
    // The replacements may stand anywhere, far above the caret's page where a wrap would start: the whole
    // text is laid out again, the page count from before kept for the scroll check.
    const int pagesBefore = mField.Pages;
    mField.viewport().rewrapWhole();
    mField.lastPageCount = pagesBefore;
    mField.viewport().scrollCheck(0);
    mField.renderer().renderText(true);
    mField.caret().setCaret();
    mField.SetPic();
    Methods::ProjectModified = true;
    Methods::FoundWord = false;
    mField.saveAllSteps = true;
}

void FieldEditing::reportReplaceAll(const QString& findText, const QString& replacement,
                                    const QString& source, int count, QWidget* callerWindow)
{
    QWidget* parent = callerWindow ? callerWindow : mField.window();
    if (count > 0) {
        report(parent, source, QStringLiteral("Replace All Complete."),
               QLatin1Char('"') + findText + QStringLiteral("\" was replaced by \"") + replacement +
                   QStringLiteral("\" ") + timesText(count));
    } else {
        report(parent, source, QStringLiteral("Replace All Failed."),
               QStringLiteral("The text \"") + findText + QStringLiteral("\" could not be found."));
    }
}
