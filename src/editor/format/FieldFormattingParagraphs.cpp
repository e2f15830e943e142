#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/NumberText.h"
#include "undo/FormatAction.h"
#include "undo/UndoStack.h"

#include <algorithm>
#include <cmath>

// The paragraph commands: alignment, line spacing, space before and the two indents. Each changes the
// break records of the paragraphs the caret or the selection touches and records one entry, even when
// no break changed, so the menu always shows what was asked for.

namespace {

// Indents are inches as text with two decimals, within what the ruler can show; halves round away from
// zero, and a negative zero never reaches the text.
QString indentText(float inches)
{
    const double clamped = std::clamp(static_cast<double>(inches), 0.0, 9.99);
    return QString::number(std::round(clamped * 100.0) / 100.0, 'f', 2);
}

} // namespace

bool CanvasField::formatsParagraphs() const
{
    return !ReadOnly && (Multiline || PageView);
}

int CanvasField::formatParagraphs(const QString& menuText, bool skipFinalBreak, bool withStep,
                                  const std::function<void(charProps&)>& write)
{
    std::shared_ptr<FormatAction> action;
    if (Undoable) {
        mUndo.EndCurrentAction();
        action = std::make_shared<FormatAction>(this, SelStart, SelLength);
        action->menuText = menuText;
    }
    const int firstBreak = getLastBreak(SelStart > 1 ? SelStart - 1 : SelStart);
    const int last = std::min(TextSelected ? SelStart + SelLength - 1 : firstBreak, propsBound());
    const auto snapshot = [&](int j) {
        charProps copy = mUndo.formatCopy(j);
        if (!withStep)
            copy.stepNumber = 0;
        return copy;
    };
    for (int j = firstBreak; j <= last; ++j) {
        if (!props[j].isLineBreak || (skipFinalBreak && TextSelected && j == last))
            continue;
        if (FullContentMode)
            saveStepChanges(j);
        if (action)
            action->oldStyle.append(snapshot(j));
        write(props[j]);
        if (action)
            action->newStyle.append(snapshot(j));
    }
    if (action) {
        action->firstBreak = firstBreak;
        if (UndoStack* stack = mUndo.undoStack())
            stack->Record(action, QString());
    }
    return firstBreak;
}

// Every paragraph of a selection may change its width, so the wrap runs through the one holding the
// selection's end, not only the caret's.
void CanvasField::showReformatted(int firstBreak)
{
    currentline = getLine(firstBreak);
    wrapText(QString(), false, getBreakAfter(TextSelected ? SelStart + SelLength - 1 : SelStart));
    currentline = getLine(SelStart);
    setCharPos();
    scrollCheck(0);
    renderText(true);
    setCaret();
}

void CanvasField::setAlignment(int alignment)
{
    withTrail("CanvasField.setAlignment", [&] {
        if (formatsParagraphs()) {
            if (FullContentMode)
                saveStepChanges(0);
            formatParagraphs(QStringLiteral("Alignment Change"), true, false,
                             [&](charProps& r) { r.setAlignment(alignment); });
            if (!mText.isEmpty()) {
                wrapText(QString(), false,
                         getBreakAfter(TextSelected ? SelStart + SelLength - 1 : 0));
                scrollCheck(0);
                renderText(true);
                {
                    const FlagGuard formatting(mUndo.formatCall, true);
                    setCaret();
                }
                Q_EMIT FieldModified();
            } else {
                charProps& first = props[1];
                if (first.LM().isEmpty())
                    first.setLM(QStringLiteral("0.00"));
                if (first.RM().isEmpty())
                    first.setRM(QStringLiteral("0.00"));
                setCaret();
            }
            SetPic();
            rePosAC();
        }
        setFocus();
    });
}

void CanvasField::setLineSpacing(int value)
{
    withTrail("CanvasField.setLineSpacing", [&] {
        if (formatsParagraphs() && value != SelLineSpacing) {
            const int firstBreak =
                formatParagraphs(QStringLiteral("Line Spacing"), false, false,
                                 [&](charProps& r) { r.setLinespacing(static_cast<float>(value)); });
            if (!mText.isEmpty()) {
                showReformatted(firstBreak);
                Q_EMIT TextChange();
            } else {
                SelLineSpacing = value;
            }
            SetPic();
            rePosAC();
        }
        setFocus();
    });
}

void CanvasField::setSpaceBefore(int value)
{
    withTrail("CanvasField.setSpaceBefore", [&] {
        if (formatsParagraphs() && value != SelSpaceBefore) {
            const int firstBreak = formatParagraphs(QStringLiteral("Space Before"), false, true,
                                                    [&](charProps& r) { r.setSpacebefore(value); });
            if (!mText.isEmpty()) {
                showReformatted(firstBreak);
                Q_EMIT FieldModified();
            } else {
                SelSpaceBefore = value;
            }
            SetPic();
            rePosAC();
        }
        setFocus();
    });
}

// The value is compared as a number with the caret paragraph's indent: a value with more decimals than
// the text keeps never equals it, so setting it again records again.
void CanvasField::setIndent(const char* trail, void (charProps::*setSide)(const QString&), const QString& current, float inches)
{
    withTrail(trail, [&] {
        if (formatsParagraphs() && static_cast<double>(inches) != NumberText::val(current)) {
            const QString text = indentText(inches);
            const int firstBreak = formatParagraphs(QStringLiteral("Paragraph Indent"), true, false,
                                                    [&](charProps& r) { (r.*setSide)(text); });
            if (!mText.isEmpty()) {
                showReformatted(firstBreak);
                Q_EMIT FieldModified();
            } else {
                (props[1].*setSide)(text);
                setCaret();
            }
            SetPic();
            rePosAC();
        }
        setFocus();
    });
}

void CanvasField::setLM(float inches)
{
    setIndent("CanvasField.setLM", &charProps::setLM, SelLM, inches);
}

void CanvasField::setRM(float inches)
{
    setIndent("CanvasField.setRM", &charProps::setRM, SelRM, inches);
}
