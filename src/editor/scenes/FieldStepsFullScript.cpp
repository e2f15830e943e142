#include "editor/scenes/FieldSteps.h"

#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/RecordEdits.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/UndoStack.h"

#include <span>

namespace {

const QString notFound = QString(QChar(0));

struct StepRange
{
    int first = 0; // 0: no character carries the step
    int last = 0;  // the step's last character before its marker; below first for an empty step
};

// Step numbers ascend along the text, so a step's run is found by halving, never by a walk from the start.
int firstWithStepAtLeast(const CanvasFieldModel& field, int bound, int step)
{
    int low = 1;
    int high = bound + 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (field.characterFields(middle).stepNumber < step)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

StepRange stepRange(const CanvasFieldModel& field, int bound, int step)
{
    const int first = firstWithStepAtLeast(field, bound, step);
    if (first > bound || field.characterFields(first).stepNumber != step)
        return {};
    const int next = firstWithStepAtLeast(field, bound, step + 1);
    return {first, next - 2};
}

// The records a step's text has just made take its number a run at a time: the full script is joined step
// by step from a million characters of them.
void numberMadeRecords(CanvasField& f, int first, int step)
{
    RecordEdits records(f);
    const int last = f.propsBound();
    for (int k = first; k <= last;) {
        const std::span<charProps> run = records.madeRun(k, last);
        for (charProps& record : run)
            record.stepNumber = step;
        k += static_cast<int>(run.size());
    }
}

} // namespace

void FieldSteps::setStepTextAndStyle(const QString& text, const QString& style, int step, int stepCount,
                                     int caretPosition)
{
    withTrail("CanvasField.setTextAndStyle", [&] {
        CanvasField& f = mField;
        const FlagGuard loading(f.editPass().dataChange, true);
        if (step == 1) {
            if (f.Undoable)
                f.mUndo.EndCurrentAction();
            f.resetForData();
        }
        const QString appended = UtilityModule::convertText(text);
        if (appended.isEmpty())
            return;
        const int first = f.textLength() + 1;
        f.mText += appended;
        f.SelStart = first + static_cast<int>(appended.size());
        f.buildCharProps(appended, QStringLiteral("add"));
        f.applyStepStyle(style, first, f.textLength());
        numberMadeRecords(f, first, step);
        if (step != stepCount)
            return;
        f.stepsEdited = Dictionary<QVariant>();
        f.SelStart = caretPosition;
        f.Pages = 0;
        f.wrapText(QString(), false, f.textLength());
        f.lastPageCount = f.Pages;
        f.showLoadedText(true);
        Q_EMIT f.TextChange();
    });
}

QString FieldSteps::getStepText(int step) const
{
    return withTrail("CanvasField.getStepText", [&] {
        const StepRange range = stepRange(mField, mField.propsBound(), step);
        if (range.first == 0)
            return notFound;
        if (range.last < range.first)
            return QString();
        return mField.mText.mid(range.first - 1, range.last - range.first + 1);
    });
}

QString FieldSteps::getStepStyle(int step) const
{
    return withTrail("CanvasField.getStepStyle", [&] {
        const StepRange range = stepRange(mField, mField.propsBound(), step);
        if (range.first == 0)
            return notFound;
        // An empty step is written as its marker alone, but an empty first step as nothing at all.
        const int last = std::max(range.last, range.first);
        if (last == 1 && mField.isStepEnd(1))
            return QString();
        // The first step's first paragraph has no marker before it: its format is on the record before
        // the text once the field marked it so.
        const bool emptyFirstParagraph =
            range.last >= range.first &&
            (range.first > 1 ? CanvasFieldModel::isBreak(mField.charAt(range.first))
                             : mField.opensWithEmptiedParagraph());
        return mField.styleRecords(range.first, last, true, emptyFirstParagraph);
    });
}

void FieldSteps::restoreStepMode(const QString& text, const QString& style, int pos, int type)
{
    withTrail("CanvasField.restoreStepMode", [&] {
        CanvasField& f = mField;
        std::shared_ptr<ChangeAction> action;
        if (f.Undoable) {
            f.mUndo.EndCurrentAction();
            action = f.mUndo.textChange(1, f.mText, QString());
            action->menuText =
                type == 1 ? QStringLiteral("Script Mode Change") : QStringLiteral("Scene Mode Change");
            action->newStartPos = f.SelStart;
            action->oldStyle.reserve(f.propsBound());
            for (int k = 1; k <= f.propsBound(); ++k)
                FieldUndo::applyFormat(action->oldStyle.emplace_back(), f.wholeRecord(k));
        }
        f.setTextAndStyle(text, style);
        if (!action)
            return;
        // An empty text keeps one record for its empty paragraph, which belongs to no character.
        for (int k = 1; k <= std::min(f.propsBound(), f.textLength()); ++k)
            action->newStyle.append(f.mUndo.formatCopy(k));
        action->newContents = UtilityModule::convertText(text);
        action->oldStartPos = pos;
        if (UndoStack* stack = f.mUndo.undoStack())
            stack->Record(action, QString());
    });
}
