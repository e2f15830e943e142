#include "editor/elements/FieldElements.h"

#include "app/CanvasFieldGlobals.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ElementTable.h"
#include "editor/RecordEdits.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/UndoStack.h"

#include <algorithm>

// The parentheses of Parenthetical paragraphs: put on when a range becomes Parenthetical, taken off when
// it becomes another element.

namespace {

constexpr QChar openParen(u'(');
constexpr QChar closeParen(u')');

// The eleven fields a character of the new text takes over from the record of the character it was: its
// styles and every paragraph field its record carries but the element, which the new text's record keeps.
void carryStyle(charProps& target, const charProps& former)
{
    target.setSharedFormats(
        CharFormats::withElement(former.sharedFormats(), paragraphFormatKeptOn(target).element));
    target.bold = former.bold;
    target.underline = former.underline;
    target.italic = former.italic;
    target.textcolor = former.textcolor;
    target.strikeout = former.strikeout;
    target.hasStyle = former.hasStyle;
}

// Where the text of a range stands once the white space (codes up to 32) around it is trimmed.
struct Trimmed
{
    qsizetype first = 0; // index of the first kept character
    qsizetype end = 0;   // index after the last kept character
};

Trimmed trimmedBounds(const QString& text)
{
    Trimmed bounds{0, text.size()};
    while (bounds.first < bounds.end && text.at(bounds.first).unicode() <= 32)
        ++bounds.first;
    while (bounds.end > bounds.first && text.at(bounds.end - 1).unicode() <= 32)
        --bounds.end;
    return bounds;
}

// Which former record each character of the new text takes its style from: the break (or the opening
// parenthesis put in front of it) from one record, and every kept character from its own.
struct CarryPlan
{
    int breakSource = -1;          // index of the former record the range's break takes; -1: none
    int breakTarget = 0;           // its offset in the new text
    Trimmed kept;                  // indexes of the kept characters in the range
    int keptTarget = 0;            // the offset of the first kept character in the new text
    QList<qsizetype> dropped = {}; // indexes inside kept whose characters go all the same
};

void carryStyles(RecordEdits records, int pos, int newEnd, const QList<charProps>& former,
                 const CarryPlan& plan)
{
    if (plan.breakSource >= 0 && plan.breakSource < former.size() && pos + plan.breakTarget <= newEnd)
        carryStyle(records.madeRecord(pos + plan.breakTarget), former[plan.breakSource]);
    int target = pos + plan.keptTarget;
    for (qsizetype i = plan.kept.first; i < plan.kept.end && i < former.size(); ++i) {
        if (plan.dropped.contains(i))
            continue;
        if (target > newEnd)
            break;
        carryStyle(records.madeRecord(target++), former[i]);
    }
}

// A block of paragraphs opening with a whole Parenthetical loses that paragraph's ")" with the block's "(",
// and one closing with a whole Parenthetical loses its "(" with the block's ")": no bracket is left alone
// in the paragraphs that take the new element.
QList<qsizetype> innerBrackets(const QString& range, const Trimmed& kept, bool openRemoved, bool closeRemoved)
{
    QList<qsizetype> inner;
    const qsizetype firstBreak = range.indexOf(paragraphBreak, kept.first);
    if (openRemoved && firstBreak >= 0 && firstBreak < kept.end) {
        qsizetype i = firstBreak - 1;
        while (i >= kept.first && range.at(i).unicode() <= 32)
            --i;
        if (i >= kept.first && range.at(i) == closeParen)
            inner << i;
    }
    const qsizetype lastBreak = kept.end > 0 ? range.lastIndexOf(paragraphBreak, kept.end - 1) : -1;
    if (closeRemoved && lastBreak >= kept.first) {
        qsizetype i = lastBreak + 1;
        while (i < kept.end && range.at(i).unicode() <= 32)
            ++i;
        if (i < kept.end && range.at(i) == openParen)
            inner << i;
    }
    return inner;
}

// How many of the dropped indexes lie before an index of the range.
int droppedBefore(const QList<qsizetype>& dropped, qsizetype index)
{
    return static_cast<int>(
        std::count_if(dropped.begin(), dropped.end(), [&](qsizetype d) { return d < index; }));
}

} // namespace

bool FieldElements::isEmptyPair(const QString& line)
{
    return line == QLatin1String("()") || line == QStringLiteral("()\r");
}

// Selects a range as the element operations hand it on: lines, caret column and all.
std::shared_ptr<ChangeAction> FieldElements::beginElementChange()
{
    if (!mField.Undoable)
        return nullptr;
    mField.undo().EndCurrentAction();
    auto action = mField.undo().textChange();
    action->menuText = QStringLiteral("Element Change");
    action->isSelected = mField.TextSelected;
    return action;
}

// The paragraph the range opens in may keep its format on a record in front of the range: a step's end
// marker, which stays where it is, the range then starting after it, or the record before the text, which
// keeps the emptied first paragraph that a selection from it leaves empty. That paragraph takes the
// element there.
int FieldElements::passFormatInFront(const std::shared_ptr<ChangeAction>& action, int startBreak, int element)
{
    CanvasField& f = mField;
    if (f.TextSelected && f.paragraphRecordAt(f.SelStart) < startBreak)
        giveParagraphElement(action, f.SelStart, element);
    if (!f.FullContentMode || !f.isStepEnd(startBreak) || startBreak + 1 > f.EditableTextLength())
        return startBreak;
    giveParagraphElement(action, startBreak + 1, element);
    return startBreak + 1;
}

void FieldElements::giveParagraphElement(const std::shared_ptr<ChangeAction>& action, int caret, int element)
{
    CanvasField& f = mField;
    const CharFormats::Index before = f.paragraphFormatIndexAt(caret);
    f.setParagraphFormatAt(caret, elementFormat(element).sharedFormats());
    if (action)
        action->paragraphFormats.append({caret, before, f.paragraphFormatIndexAt(caret)});
}

void FieldElements::recordElementChange(const std::shared_ptr<ChangeAction>& action, int entryCaret,
                                        int oldSelectionEnd)
{
    CanvasField& f = mField;
    if (action) {
        action->oldStartPos = f.SelStart;
        action->newStartPos = entryCaret;
        if (UndoStack* stack = f.undo().undoStack())
            stack->Record(action, QString());
    }
    f.currentline = f.getLine(entryCaret);
    // Without a selection the change stays in the caret's paragraph: the pass may stop after it.
    f.wrapText(QString(), false, f.getBreakAfter(oldSelectionEnd > 0 ? oldSelectionEnd : f.SelStart));
    f.caret().showCaretAfterEdit();
}

void FieldElements::leaveElementChange()
{
    mField.setFocus();
    mField.renderer().drawCaretPic();
    if (CanvasFieldGlobals::ACOpen || CanvasFieldGlobals::autoCompleting)
        CanvasFieldGlobals::ACOff();
}

// The range of paragraphs, from the break in front of it, becomes one Parenthetical in parentheses.
void FieldElements::addParenthetical(int startBreak, int endBreak)
{
    CanvasField& f = mField;
    withTrail("CanvasField.addParenthetical", [&] {
        const QString opening = UtilityModule::convertText(QString(openParen));
        const QString closing = UtilityModule::convertText(QString(closeParen));
        const FlagGuard changing(f.editPass().dataChange, true);
        std::shared_ptr<ChangeAction> action = beginElementChange();
        const int entryCaret = f.SelStart;
        QString newText;
        int caretShift = 0;
        int oldSelectionEnd = 0;
        int rangeEnd = 0;
        bool hadSelection = false;
        CarryPlan plan;
        if (f.mText.isEmpty()) {
            newText = opening + closing;
            caretShift = 1;
            startBreak = 1;
        } else {
            if (f.TextSelected) {
                hadSelection = true;
                oldSelectionEnd = f.SelStart + f.SelLength - 1;
            }
            startBreak = passFormatInFront(action, startBreak, ElementTable::Parenthetical);
            f.caret().takeRange(startBreak, endBreak - startBreak);
            rangeEnd = f.SelStart + f.SelLength - 1;
            const bool leadingBreak = f.SelText.startsWith(paragraphBreak);
            const Trimmed bounds = trimmedBounds(f.SelText);
            QString body = f.SelText.mid(bounds.first, bounds.end - bounds.first);
            int insertShift = 0;
            if (!body.startsWith(openParen)) {
                body.prepend(opening);
                insertShift = caretShift = 1;
            }
            if (!body.endsWith(closeParen))
                body.append(closing);
            const int lead = leadingBreak ? 1 : 0;
            newText = leadingBreak ? QString(paragraphBreak) + body : body;
            // The break, or the opening parenthesis put in front of it, keeps the break's own fields.
            plan = {leadingBreak ? 0 : -1, insertShift, bounds, lead + insertShift};
        }
        const int pos = f.SelStart;
        if (action) {
            action->oldContents = f.SelText;
            action->newContents = newText;
            action->pos = pos;
        }
        QList<charProps> former;
        former.reserve(std::max(f.SelLength, 1));
        for (int p = pos; p <= std::max(pos + f.SelLength - 1, 1); ++p)
            former.append(f.undo().formatCopy(p));
        if (action)
            action->oldStyle = former;

        f.SelBold = f.Bold;
        f.SelUnderline = f.Underline;
        f.SelItalic = f.Italic;
        f.SelColor = f.TextColor;
        f.SelStrikeOut = f.StrikeOut;
        f.editPass().noRenderAction = true;
        f.scenes().steps().saveStepMarkers(nullptr);
        f.addText(newText);

        const int newEnd = std::min(pos + static_cast<int>(newText.size()) - 1, f.propsBound());
        carryStyles(RecordEdits(f), pos, newEnd, former, plan);
        if (hadSelection) {
            const charProps format = elementFormat(ElementTable::Parenthetical);
            for (int p = pos; p <= std::min(rangeEnd, newEnd); ++p)
                if (f.characterFields(p).isLineBreak)
                    copyParagraphFormat(RecordEdits(f).paragraphRecord(p), format);
        } else {
            giveElementFormat(RecordEdits(f).paragraphRecord(startBreak), ElementTable::Parenthetical);
        }
        if (action) {
            action->newStyle.reserve(newEnd - pos + 1);
            for (int p = pos; p <= newEnd; ++p)
                action->newStyle.append(f.undo().formatCopy(p));
        }
        f.scenes().steps().addStepMarkers(action, true, false, QString(), 0, 0, nullptr);
        f.SelStart = entryCaret + caretShift;
        recordElementChange(action, entryCaret, oldSelectionEnd);
        leaveElementChange();
    });
}

// The range of paragraphs loses its outer parentheses and takes the new element.
void FieldElements::removeParenthetical(int newElement, int startBreak, int endBreak)
{
    CanvasField& f = mField;
    withTrail("CanvasField.removeParenthetical", [&] {
        std::shared_ptr<ChangeAction> action = beginElementChange();
        int target = f.SelStart;
        if (f.TextSelected ? f.SelText.startsWith(openParen) : f.charAt(f.SelStart) == openParen)
            target = f.SelStart + 1;
        else if (!f.TextSelected && f.charAt(f.SelStart - 1) == closeParen)
            target = f.SelStart - 1;
        const bool hadSelection = f.TextSelected;
        const int oldSelectionEnd = f.TextSelected ? f.SelStart + f.SelLength - 1 : 0;
        startBreak = passFormatInFront(action, startBreak, newElement);
        f.caret().takeRange(startBreak, endBreak - startBreak);
        const bool leadingBreak = f.SelText.startsWith(paragraphBreak);
        Trimmed bounds = trimmedBounds(f.SelText);
        const qsizetype openingAt = bounds.first;
        const bool openRemoved = bounds.first < bounds.end && f.SelText.at(bounds.first) == openParen;
        if (openRemoved)
            ++bounds.first;
        const bool closeRemoved = bounds.first < bounds.end && f.SelText.at(bounds.end - 1) == closeParen;
        if (closeRemoved)
            --bounds.end;
        const int lead = leadingBreak ? 1 : 0;
        const QList<qsizetype> inner = innerBrackets(f.SelText, bounds, openRemoved, closeRemoved);
        QString body = f.SelText.mid(bounds.first, bounds.end - bounds.first);
        for (qsizetype k = inner.size() - 1; k >= 0; --k)
            body.remove(inner[k] - bounds.first, 1);
        const QString newText = leadingBreak ? QString(paragraphBreak) + body : body;

        const int pos = f.SelStart;
        QList<charProps> former;
        former.reserve(f.SelLength);
        for (int p = pos; p <= pos + f.SelLength - 1; ++p)
            former.append(f.undo().formatCopy(p));
        if (action) {
            action->oldContents = f.SelText;
            action->newContents = newText;
            action->pos = pos;
            action->oldStyle = former;
        }
        f.editPass().noRenderAction = true;
        const FlagGuard changing(f.editPass().dataChange, true);
        f.scenes().steps().saveStepMarkers(nullptr);
        f.addText(newText);

        const int newEnd = std::min(pos + static_cast<int>(newText.size()) - 1, f.propsBound());
        // The break keeps what it would keep with nothing trimmed: the opening parenthesis's fields when
        // that was taken off, else its own; every kept character keeps its own.
        const int breakSource = !leadingBreak ? -1 : openRemoved ? static_cast<int>(openingAt) : 0;
        carryStyles(RecordEdits(f), pos, newEnd, former, {breakSource, 0, bounds, lead, inner});
        if (!hadSelection || f.mText.isEmpty()) {
            // Brackets taken off the text's first paragraph can leave it emptied, formatted before the text.
            // A range without its break begins at the paragraph's first character (the text's, or the one
            // after a step's end): one further on is the next paragraph's once the brackets leave it empty.
            f.setParagraphFormatAt(leadingBreak ? startBreak + 1 : std::max(startBreak, 1),
                                   elementFormat(newElement).sharedFormats());
        } else {
            const charProps format = elementFormat(newElement);
            for (int p = pos; p <= newEnd; ++p)
                if (f.characterFields(p).isLineBreak)
                    copyParagraphFormat(RecordEdits(f).paragraphRecord(p), format);
        }
        if (action) {
            action->newStyle.reserve(newEnd - pos + 1);
            for (int p = pos; p <= (f.mText.isEmpty() ? 1 : newEnd); ++p)
                action->newStyle.append(f.undo().formatCopy(p));
        }
        f.scenes().steps().addStepMarkers(action, true, false, QString(), 0, 0, nullptr);
        // The caret moves left by each bracket taken off in front of it; an opening parenthesis behind it,
        // as behind a selection from the break before it, leaves it where it was.
        const bool openedBefore = openRemoved && pos + openingAt < target;
        const int p = target - (openedBefore ? 1 : 0) - droppedBefore(inner, target - pos);
        if (p >= 1 && p <= f.textLength() + 1)
            f.SelStart = p;
        else if (target >= 1 && target <= f.textLength() + 1)
            f.SelStart = target;
        recordElementChange(action, target, oldSelectionEnd);
        f.editPass().dataChange = false;
        leaveElementChange();
    });
}
