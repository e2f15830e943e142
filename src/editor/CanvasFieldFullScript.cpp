#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/UndoStack.h"

// The full script: every step's script in one text, each closed by its end marker and every character
// tagged with its step. Steps come in from their stored form and go back to it.

namespace {

const QString notFound = QString(QChar(0));

struct StepRange
{
    int first = 0; // 0: no character carries the step
    int last = 0;  // the step's last character before its marker; below first for an empty step
};

// Step numbers ascend along the text, so a step's run is found by halving, never by a walk from the start.
int firstWithStepAtLeast(const CharPropsStore& props, int bound, int step)
{
    int low = 1;
    int high = bound + 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (props[middle].stepNumber < step)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

StepRange stepRange(const CharPropsStore& props, int bound, int step)
{
    const int first = firstWithStepAtLeast(props, bound, step);
    if (first > bound || props[first].stepNumber != step)
        return {};
    const int next = firstWithStepAtLeast(props, bound, step + 1);
    return {first, next - 2};
}

} // namespace

void CanvasField::setStepTextAndStyle(const QString& text, const QString& style, int step, int stepCount,
                                      int caretPosition)
{
    withTrail("CanvasField.setTextAndStyle", [&] {
        const FlagGuard loading(dataChange, true);
        if (step == 1) {
            if (Undoable)
                mUndo.EndCurrentAction();
            resetForData();
        }
        const QString appended = UtilityModule::convertText(text);
        if (appended.isEmpty())
            return;
        const int first = textLength() + 1;
        mText += appended;
        SelStart = first + static_cast<int>(appended.size());
        buildCharProps(appended, QStringLiteral("add"));
        applyStepStyle(style, first, textLength());
        for (int k = first; k <= propsBound(); ++k)
            props[k].stepNumber = step;
        if (step != stepCount)
            return;
        stepsEdited = Dictionary<QVariant>();
        SelStart = caretPosition;
        Pages = 0;
        wrapText(QString(), false, textLength());
        lastPageCount = Pages;
        showLoadedText(true);
        Q_EMIT TextChange();
    });
}

QString CanvasField::getStepText(int step) const
{
    return withTrail("CanvasField.getStepText", [&] {
        const StepRange range = stepRange(props, propsBound(), step);
        if (range.first == 0)
            return notFound;
        if (range.last < range.first)
            return QString();
        return mText.mid(range.first - 1, range.last - range.first + 1);
    });
}

QString CanvasField::getStepStyle(int step) const
{
    return withTrail("CanvasField.getStepStyle", [&] {
        const StepRange range = stepRange(props, propsBound(), step);
        if (range.first == 0)
            return notFound;
        // An empty step is written as its marker alone, but an empty first step as nothing at all.
        const int last = std::max(range.last, range.first);
        if (last == 1 && isStepEnd(1))
            return QString();
        return styleRecords(range.first, last, true);
    });
}

void CanvasField::restoreStepMode(const QString& text, const QString& style, int pos, int type)
{
    withTrail("CanvasField.restoreStepMode", [&] {
        std::shared_ptr<ChangeAction> action;
        if (Undoable) {
            mUndo.EndCurrentAction();
            action = std::make_shared<ChangeAction>(this, 1, mText, QString());
            action->menuText =
                type == 1 ? QStringLiteral("Script Mode Change") : QStringLiteral("Scene Mode Change");
            action->newStartPos = SelStart;
            action->oldStyle.reserve(propsBound());
            for (int k = 1; k <= propsBound(); ++k)
                FieldUndo::applyFormat(action->oldStyle.emplace_back(), props[k]);
        }
        setTextAndStyle(text, style);
        if (!action)
            return;
        // An empty text keeps one record for its empty paragraph, which belongs to no character.
        for (int k = 1; k <= std::min(propsBound(), textLength()); ++k)
            action->newStyle.append(mUndo.formatCopy(k));
        action->newContents = UtilityModule::convertText(text);
        action->oldStartPos = pos;
        if (UndoStack* stack = mUndo.undoStack())
            stack->Record(action, QString());
    });
}
