#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/EditorKeyCodes.h"
#include "editor/GuardedReplacement.h"
#include "platform/FailureTrail.h"

// The edit rules: before a key, a paste, an insertion or a deletion changes a script field, they decide
// whether the ordinary edit may go ahead. Where it would break the screenplay (the element after the
// change, a parenthetical's brackets, a cut speech's cue, a step's end) the rule makes the edit itself
// (GuardedReplacement) or refuses it.

namespace {

using namespace EditorKeyCodes;

constexpr int Parenthetical = 4;
constexpr int Dialogue = 5;

bool isKey(const QString& key, ushort code)
{
    return key.size() == 1 && key.at(0).unicode() == code;
}

// The element on the last break record inside the selection; the start's element when there is none or
// it opens a General paragraph.
int selectionEndElement(const CanvasField& field, int startElement)
{
    const int last = std::min(field.SelStart + field.SelLength - 1, field.propsBound());
    for (int k = last; k >= field.SelStart && k >= 1; --k) {
        if (field.props[k].isLineBreak) {
            const int element = field.props[k].element();
            return element == 0 ? startElement : element;
        }
    }
    return startElement;
}

} // namespace

bool CanvasField::navigationKey(const QString& key) const
{
    if (key.size() != 1)
        return false;
    const ushort code = key.at(0).unicode();
    return (code >= LeftKey && code <= DownKey) || code == HomeKey || code == EndKey || code == PageUpKey ||
           code == PageDownKey;
}

bool CanvasField::checkDelete(const QString& key)
{
    return withTrail("CanvasField.checkDelete", [&] {
        scrollCheck(0);
        if (!FullContentMode || TextSelected)
            return true;
        const bool backspace = isKey(key, BackspaceKey);
        if (!isStepEnd(backspace ? SelStart - 1 : SelStart))
            return true;
        mUndo.EndCurrentAction();
        if (backspace)
            mInput.Left();
        else
            mInput.Right();
        updatePic(false);
        return false;
    });
}

bool CanvasField::overtypeAllowed(const QString& key)
{
    return withTrail("CanvasField.overtypeAllowed", [&] {
        const int code = key.isEmpty() ? 0 : key.at(0).unicode();
        if (FullContentMode && isStepEnd(SelStart) && code != 5 && code != BackspaceKey &&
            code != DeleteKey && !navigationKey(key))
            return false;
        const bool overtypesText =
            (code < 200 || code > 211) && code != DeleteKey && key > QStringLiteral(" ");
        if (!overtypesText || charAt(SelStart) != paragraphBreak)
            return true;
        int before = 0;
        for (int k = std::min(SelStart - 1, propsBound()); k >= 1; --k) {
            if (props[k].isLineBreak) {
                before = props[k].element();
                break;
            }
        }
        int after = 0;
        for (int k = SelStart; k <= std::min(textLength(), propsBound()); ++k) {
            if (props[k].isLineBreak) {
                after = props[k].element();
                break;
            }
        }
        return before == after;
    });
}

bool CanvasField::typeAllowed(const QString& key, std::shared_ptr<ChangeAction>& action)
{
    return withTrail("CanvasField.typeAllowed", [&] {
        // Delete reaches this guard after a deletion; its character must never enter the text.
        if (!pasting && (!ValidInput(key) || isKey(key, DeleteKey)))
            return true;
        if (!TextSelected)
            return true;
        GuardedReplacement edit(*this, true, key, QString(), &action);
        const bool wholeParenthetical = selectsParentheticalWithBreakInFront();
        const bool grown = !pasting && charAt(SelStart + SelLength) == paragraphBreak;
        if (grown)
            resizeSelectionEnd(1);
        edit.caretTarget = SelStart + static_cast<int>(key.size());
        edit.startElement = getPreviousElement();
        edit.endElement = selectionEndElement(*this, edit.startElement);
        edit.spansSteps = multiStepSelection();
        const int start = edit.startElement;
        const int end = edit.endElement;
        const bool endsInText = SelStart + SelLength <= textLength();
        const bool parentheticalEnd =
            end == Parenthetical || (end == Dialogue && start == Dialogue && edit.spansSteps);
        const bool takeOver =
            (end != start && endsInText) || (parentheticalEnd && (startline != endline || SelStart == 1));
        return keepNeighboursApart(takeOver ? edit.run() : true, grown && wholeParenthetical);
    });
}

void CanvasField::resizeSelectionEnd(int delta)
{
    selectRange(SelStart, SelLength + delta);
    endline = getLine(SelStart + SelLength - 1);
}

// The parenthesis rules hand on a Parenthetical paragraph together with the break in front of it, so that
// removing or replacing it leaves the paragraphs before and after it apart.
bool CanvasField::selectsParentheticalWithBreakInFront() const
{
    return SelLength >= 2 && charAt(SelStart) == paragraphBreak && SelStart <= propsBound() &&
           props[SelStart].element() == Parenthetical && SelText.indexOf(paragraphBreak, 1) < 0 &&
           charAt(SelStart + SelLength) == paragraphBreak;
}

// An edit the caller makes itself over such a paragraph must not take the break after it too: with the
// break in front already going, the neighbours would join.
bool CanvasField::keepNeighboursApart(bool callerEdits, bool grewOverParagraphEnd)
{
    if (callerEdits && grewOverParagraphEnd)
        resizeSelectionEnd(-1);
    return callerEdits;
}

void CanvasField::widenOverEmptySteps()
{
    const auto stepOf = [&](int position) {
        return position >= 1 && position <= propsBound() ? props[position].stepNumber : -1;
    };
    int next = SelStart + SelLength;
    if (SelStart > 1 && isEmptyStep(SelStart - 1) && !isStepEnd(SelStart) &&
        (isStepEnd(next - 1) || (next <= textLength() && isStepEnd(next)) ||
         stepOf(next - 1) != stepOf(SelStart)))
        selectRange(SelStart - 1, SelLength + 1);
    next = SelStart + SelLength;
    if (isEmptyStep(SelStart) && next <= textLength() && isStepEnd(next) && !isStepEnd(next - 1))
        selectRange(SelStart, SelLength + 1);
}

bool CanvasField::deleteAllowed(const QString& key, const QString& actionName)
{
    return withTrail("CanvasField.deleteAllowed", [&] {
        if (!TextSelected)
            return deleteWithoutSelection(key);
        if (SelStart + SelLength > textLength())
            return true;
        std::shared_ptr<ChangeAction> none;
        GuardedReplacement edit(*this, false, QString(), actionName, &none);
        if (FullContentMode)
            widenOverEmptySteps();
        const bool wholeParenthetical = selectsParentheticalWithBreakInFront();
        const int next = SelStart + SelLength;
        const bool grown = charAt(next) == paragraphBreak && (!FullContentMode || !isEmptyStep(next - 1));
        if (grown)
            resizeSelectionEnd(1);
        edit.caretTarget = SelStart;
        edit.startElement = getPreviousElement();
        edit.endElement = selectionEndElement(*this, edit.startElement);
        edit.spansSteps = multiStepSelection();
        const int end = edit.endElement;
        const bool takeOver =
            end != edit.startElement || (end == Parenthetical && startline != endline) || edit.spansSteps;
        return keepNeighboursApart(takeOver ? edit.run() : true, grown && wholeParenthetical);
    });
}

void CanvasField::moveCaretBack()
{
    --SelStart;
    currentline = getLine(SelStart);
    setCharPos();
}

void CanvasField::selectTwoBreaks()
{
    SelLength = 2;
    SelText = QString(2, paragraphBreak);
    TextSelected = true;
    startline = currentline;
    endline = getLine(SelStart + SelLength - 1);
    callDeleteAllowed = true;
}

// The nearest break characters before a position: the near one and the one before it (0 when missing).
CanvasField::BreakPair CanvasField::breaksBefore(int position) const
{
    BreakPair found;
    for (int k = std::min(position, textLength()); k >= 1; --k) {
        if (charAt(k) != paragraphBreak)
            continue;
        const int element = k <= propsBound() ? props[k].element() : 0;
        if (found.nearPosition == 0) {
            found.nearPosition = k;
            found.nearElement = element;
        } else {
            found.farPosition = k;
            found.farElement = element;
            break;
        }
    }
    return found;
}

bool CanvasField::deleteWithoutSelection(const QString& key)
{
    scrollCheck(0);
    const bool backspace = isKey(key, BackspaceKey);
    const bool forward = isKey(key, DeleteKey);
    if (FullContentMode && ((backspace && isStepEnd(SelStart - 1)) || (forward && isStepEnd(SelStart))))
        return false;
    // The laid-out line, not the render cache, which holds only the lines last drawn.
    const QString line = textLength() == 0 ? QString() : getTextOnLine(currentline);
    const bool emptyLine = line == QString(paragraphBreak);
    const bool lineHasText = !line.isEmpty() && !emptyLine;
    if (backspace) {
        if (charPos != 1 || !lineHasText) {
            if (emptyLine)
                mUndo.EndCurrentAction();
            return true;
        }
        const BreakPair b = breaksBefore(SelStart - 1);
        const bool afterNearBreak = SelStart - 1 == b.nearPosition && b.farPosition != 0;
        if (!afterNearBreak || b.farElement == b.nearElement)
            return true;
        // Two paragraphs of different elements that both hold text are never joined.
        if (b.nearPosition != b.farPosition + 1)
            return false;
        // The empty paragraph before goes; the caret's paragraph keeps its element.
        moveCaretBack();
        if (FullContentMode && SelStart > 1 && isStepEnd(SelStart - 1)) {
            moveCaretBack();
            selectTwoBreaks();
            return false;
        }
        mUndo.EndCurrentAction();
        return true;
    }
    if (!forward)
        return false;
    if (charPos >= lenOnCurrentline && lineHasText && SelStart + 1 <= textLength() &&
        charAt(SelStart + 1) != paragraphBreak) {
        const BreakPair b = breaksBefore(SelStart - 1);
        int nextBreak = 0;
        for (int k = SelStart; k <= textLength() && nextBreak == 0; ++k)
            if (charAt(k) == paragraphBreak)
                nextBreak = k;
        const int nextElement = nextBreak >= 1 && nextBreak <= propsBound() ? props[nextBreak].element() : 0;
        return !(nextBreak != 0 && nextElement != b.nearElement && nextBreak != b.nearPosition + 1 &&
                 SelStart == nextBreak);
    }
    if (!emptyLine || charAt(SelStart - 1) != paragraphBreak)
        return true;
    moveCaretBack();
    if (FullContentMode && isStepEnd(SelStart)) {
        selectTwoBreaks();
        return false;
    }
    mUndo.EndCurrentAction();
    return true;
}
