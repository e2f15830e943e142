#include "editor/format/FieldFormatting.h"

#include "editor/CanvasField.h"
#include "editor/RecordEdits.h"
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

// A field without text keeps its paragraph format for the text to come, written as a break's is.
void writeEmptyFieldFormat(CanvasField& f, const std::function<void(charProps&)>& write)
{
    charProps format;
    format.setSharedFormats(f.paragraphFormatIndexAt(1));
    write(format);
    f.setParagraphFormatAt(1, format.sharedFormats());
}

} // namespace

bool FieldFormatting::formatsParagraphs() const
{
    return !mField.ReadOnly && (mField.Multiline || mField.PageView);
}

int FieldFormatting::formatParagraphs(const QString& menuText, bool skipFinalBreak, bool withStep,
                                      const std::function<void(charProps&)>& write)
{
    CanvasField& f = mField;
    std::shared_ptr<FormatAction> action;
    if (f.Undoable) {
        f.undo().EndCurrentAction();
        action = std::make_shared<FormatAction>(&mField, f.SelStart, f.SelLength);
        action->menuText = menuText;
    }
    // The record before the text when the caret stands in an emptied first paragraph.
    const int firstBreak = f.paragraphRecordAt(f.SelStart);
    const int last = std::min(f.TextSelected ? f.SelStart + f.SelLength - 1 : firstBreak, f.propsBound());
    const auto snapshot = [&](int j) {
        charProps copy = f.undo().formatCopy(j);
        if (!withStep)
            copy.stepNumber = 0;
        return copy;
    };
    for (int j = firstBreak; j <= last; ++j) {
        if (!f.isParagraphBreak(j) || (skipFinalBreak && f.TextSelected && j == last))
            continue;
        if (f.FullContentMode)
            f.saveParagraphChanges(j);
        if (action)
            action->oldStyle.append(snapshot(j));
        RecordEdits(f).changeParagraphRecord(j, write);
        if (action)
            action->newStyle.append(snapshot(j));
    }
    if (action) {
        action->firstBreak = firstBreak;
        if (UndoStack* stack = f.undo().undoStack())
            stack->Record(action, QString());
    }
    return firstBreak;
}

// Every paragraph of a selection may change its width, so the wrap runs through the one holding the
// selection's end, not only the caret's.
void FieldFormatting::showReformatted(int firstBreak)
{
    CanvasField& f = mField;
    f.currentline = f.getLine(firstBreak);
    f.wrapText(QString(), false, f.getBreakAfter(f.TextSelected ? f.SelStart + f.SelLength - 1 : f.SelStart));
    f.currentline = f.getLine(f.SelStart);
    f.caret().setCharPos();
    f.viewport().scrollCheck(0);
    f.renderer().renderText(true);
    f.caret().setCaret();
}

void FieldFormatting::setAlignment(int alignment)
{
    CanvasField& f = mField;
    withTrail("CanvasField.setAlignment", [&] {
        if (formatsParagraphs()) {
            if (f.FullContentMode)
                f.saveStepChanges(0);
            formatParagraphs(QStringLiteral("Alignment Change"), true, false,
                             [&](charProps& r) { r.setAlignment(alignment); });
            if (!f.mText.isEmpty()) {
                f.wrapText(QString(), false,
                           f.getBreakAfter(f.TextSelected ? f.SelStart + f.SelLength - 1 : 0));
                f.viewport().scrollCheck(0);
                f.renderer().renderText(true);
                {
                    const FlagGuard formatting(f.undo().formatCall, true);
                    f.caret().setCaret();
                }
                Q_EMIT f.FieldModified();
            } else {
                writeEmptyFieldFormat(f, [&f](charProps& first) {
                    const CharFormats::Entry& format = f.paragraphFormatAt(1);
                    if (format.LM.isEmpty())
                        first.setLM(QStringLiteral("0.00"));
                    if (format.RM.isEmpty())
                        first.setRM(QStringLiteral("0.00"));
                });
                f.caret().setCaret();
            }
            f.SetPic();
            f.rePosAC();
        }
        f.setFocus();
    });
}

void FieldFormatting::setLineSpacing(int value)
{
    CanvasField& f = mField;
    withTrail("CanvasField.setLineSpacing", [&] {
        if (formatsParagraphs() && value != f.SelLineSpacing) {
            const int firstBreak =
                formatParagraphs(QStringLiteral("Line Spacing"), false, false,
                                 [&](charProps& r) { r.setLinespacing(static_cast<float>(value)); });
            if (!f.mText.isEmpty()) {
                showReformatted(firstBreak);
                Q_EMIT f.TextChange();
            } else {
                f.SelLineSpacing = value;
            }
            f.SetPic();
            f.rePosAC();
        }
        f.setFocus();
    });
}

void FieldFormatting::setSpaceBefore(int value)
{
    CanvasField& f = mField;
    withTrail("CanvasField.setSpaceBefore", [&] {
        if (formatsParagraphs() && value != f.SelSpaceBefore) {
            const int firstBreak = formatParagraphs(QStringLiteral("Space Before"), false, true,
                                                    [&](charProps& r) { r.setSpacebefore(value); });
            if (!f.mText.isEmpty()) {
                showReformatted(firstBreak);
                Q_EMIT f.FieldModified();
            } else {
                f.SelSpaceBefore = value;
            }
            f.SetPic();
            f.rePosAC();
        }
        f.setFocus();
    });
}

// The value is compared as a number with the caret paragraph's indent: a value with more decimals than
// the text keeps never equals it, so setting it again records again.
void FieldFormatting::setIndent(const char* trail, void (charProps::*setSide)(const QString&),
                                const QString& current, float inches)
{
    CanvasField& f = mField;
    withTrail(trail, [&] {
        if (formatsParagraphs() && static_cast<double>(inches) != NumberText::val(current)) {
            const QString text = indentText(inches);
            const int firstBreak = formatParagraphs(QStringLiteral("Paragraph Indent"), true, false,
                                                    [&](charProps& r) { (r.*setSide)(text); });
            if (!f.mText.isEmpty()) {
                showReformatted(firstBreak);
                Q_EMIT f.FieldModified();
            } else {
                writeEmptyFieldFormat(f, [&](charProps& first) { (first.*setSide)(text); });
                f.caret().setCaret();
            }
            f.SetPic();
            f.rePosAC();
        }
        f.setFocus();
    });
}

void FieldFormatting::setLM(float inches)
{
    setIndent("CanvasField.setLM", &charProps::setLM, mField.SelLM, inches);
}

void FieldFormatting::setRM(float inches)
{
    setIndent("CanvasField.setRM", &charProps::setRM, mField.SelRM, inches);
}
