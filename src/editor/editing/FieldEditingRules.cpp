#include "editor/editing/FieldEditing.h"

#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/EditorKeyCodes.h"
#include "editor/ElementTable.h"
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
constexpr QChar openParen(u'(');
constexpr QChar closeParen(u')');
constexpr QChar backspaceCode(8);
constexpr QChar deleteCode(127);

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
        if (field.characterFields(k).isLineBreak) {
            const int element = field.paragraphFormatOn(k).element;
            return element == 0 ? startElement : element;
        }
    }
    return startElement;
}

} // namespace

bool FieldEditing::navigationKey(const QString& key) const
{
    if (key.size() != 1)
        return false;
    const ushort code = key.at(0).unicode();
    return (code >= LeftKey && code <= DownKey) || code == HomeKey || code == EndKey || code == PageUpKey ||
           code == PageDownKey;
}

bool FieldEditing::checkDelete(const QString& key)
{
    return withTrail("CanvasField.checkDelete", [&] {
        mField.viewport().scrollCheck(0);
        if (!mField.FullContentMode || mField.TextSelected)
            return true;
        const bool backspace = isKey(key, BackspaceKey);
        if (!mField.isStepEnd(backspace ? mField.SelStart - 1 : mField.SelStart))
            return true;
        mField.undo().EndCurrentAction();
        if (backspace)
            mField.input().Left();
        else
            mField.input().Right();
        mField.updatePic(false);
        return false;
    });
}

bool FieldEditing::overtypeAllowed(const QString& key)
{
    return withTrail("CanvasField.overtypeAllowed", [&] {
        const int code = key.isEmpty() ? 0 : key.at(0).unicode();
        if (mField.FullContentMode && mField.isStepEnd(mField.SelStart) && code != 5 &&
            code != BackspaceKey && code != DeleteKey && !navigationKey(key))
            return false;
        const bool overtypesText =
            (code < 200 || code > 211) && code != DeleteKey && key > QStringLiteral(" ");
        if (!overtypesText || mField.charAt(mField.SelStart) != paragraphBreak)
            return true;
        // The key would take the break between the caret's paragraph and the one the break opens.
        return mField.paragraphElementAt(mField.SelStart) == mField.paragraphElementAt(mField.SelStart + 1);
    });
}

bool FieldEditing::typeAllowed(const QString& key, std::shared_ptr<ChangeAction>& action)
{
    return withTrail("CanvasField.typeAllowed", [&] {
        // Delete reaches this guard after a deletion; its character must never enter the text.
        if (!mField.pasting && (!ValidInput(key) || isKey(key, DeleteKey)))
            return true;
        if (!mField.TextSelected)
            return true;
        GuardedReplacement edit(mField, true, key, QString(), &action);
        const bool wholeParenthetical = selectsParentheticalWithBreakInFront();
        const bool grown = !mField.pasting && takesBreakAfterSelection();
        if (grown)
            mField.caret().resizeSelectionEnd(1);
        edit.caretTarget = mField.SelStart + static_cast<int>(key.size());
        edit.startElement = mField.formatting().elements().getPreviousElement();
        edit.endElement = selectionEndElement(mField, edit.startElement);
        edit.spansSteps = mField.multiStepSelection();
        const int start = edit.startElement;
        const int end = edit.endElement;
        const bool endsInText = mField.SelStart + mField.SelLength <= mField.textLength();
        const bool parentheticalEnd =
            end == Parenthetical || (end == Dialogue && start == Dialogue && edit.spansSteps);
        const bool takeOver =
            (end != start && endsInText) ||
            (parentheticalEnd && (mField.startline != mField.endline || mField.SelStart == 1));
        return keepNeighboursApart(takeOver ? edit.run() : true, grown && wholeParenthetical);
    });
}

// The parenthesis rules hand on a Parenthetical paragraph together with the break in front of it, so that
// removing or replacing it leaves the paragraphs before and after it apart.
bool FieldEditing::selectsParentheticalWithBreakInFront() const
{
    return mField.SelLength >= 2 && mField.charAt(mField.SelStart) == paragraphBreak &&
           mField.SelStart <= mField.propsBound() &&
           mField.paragraphFormatOn(mField.SelStart).element == Parenthetical &&
           mField.SelText.indexOf(paragraphBreak, 1) < 0 &&
           mField.charAt(mField.SelStart + mField.SelLength) == paragraphBreak;
}

// The break after a selection goes with it only where the selection takes whole paragraphs, from a
// paragraph's start or from the break in front of one, so that no emptied line is left. Taken after words
// that stay, it would join the paragraph below to them.
bool FieldEditing::takesBreakAfterSelection() const
{
    const int start = mField.SelStart;
    const bool wholeParagraphs =
        start == 1 || mField.charAt(start - 1) == paragraphBreak || mField.charAt(start) == paragraphBreak;
    return wholeParagraphs && mField.charAt(start + mField.SelLength) == paragraphBreak;
}

// An edit the caller makes itself over such a paragraph must not take the break after it too: with the
// break in front already going, the neighbours would join.
bool FieldEditing::keepNeighboursApart(bool callerEdits, bool grewOverParagraphEnd)
{
    if (callerEdits && grewOverParagraphEnd)
        mField.caret().resizeSelectionEnd(-1);
    return callerEdits;
}

void FieldEditing::widenOverEmptySteps()
{
    const auto stepOf = [&](int position) {
        return position >= 1 && position <= mField.propsBound() ? mField.characterFields(position).stepNumber
                                                                : -1;
    };
    int next = mField.SelStart + mField.SelLength;
    if (mField.SelStart > 1 && mField.isEmptyStep(mField.SelStart - 1) &&
        !mField.isStepEnd(mField.SelStart) &&
        (mField.isStepEnd(next - 1) || (next <= mField.textLength() && mField.isStepEnd(next)) ||
         stepOf(next - 1) != stepOf(mField.SelStart)))
        mField.caret().selectRange(mField.SelStart - 1, mField.SelLength + 1);
    next = mField.SelStart + mField.SelLength;
    if (mField.isEmptyStep(mField.SelStart) && next <= mField.textLength() && mField.isStepEnd(next) &&
        !mField.isStepEnd(next - 1))
        mField.caret().selectRange(mField.SelStart, mField.SelLength + 1);
}

bool FieldEditing::deleteAllowed(const QString& key, const QString& actionName)
{
    return withTrail("CanvasField.deleteAllowed", [&] {
        if (!mField.TextSelected)
            return deleteWithoutSelection(key);
        if (mField.SelStart + mField.SelLength > mField.textLength())
            return true;
        std::shared_ptr<ChangeAction> none;
        GuardedReplacement edit(mField, false, QString(), actionName, &none);
        if (mField.FullContentMode)
            widenOverEmptySteps();
        const bool wholeParenthetical = selectsParentheticalWithBreakInFront();
        const int next = mField.SelStart + mField.SelLength;
        // The marker that closes a step never goes with the selection, nor the break after a selection
        // that ends with one (it opens the next step's first paragraph): the boundary stays where it is.
        const bool keepsStepEnd =
            mField.FullContentMode && (mField.isStepEnd(next - 1) || mField.isStepEnd(next));
        const bool grown = takesBreakAfterSelection() && !keepsStepEnd;
        if (grown)
            mField.caret().resizeSelectionEnd(1);
        edit.caretTarget = mField.SelStart;
        edit.startElement = mField.formatting().elements().getPreviousElement();
        // The break grown over opens the paragraph after the cut, which keeps its own element, General too:
        // read as the start's, the cut would take that break and hand the paragraph the cut line's element.
        edit.endElement = grown && next <= mField.propsBound()
                              ? mField.paragraphFormatOn(next).element
                              : selectionEndElement(mField, edit.startElement);
        edit.spansSteps = mField.multiStepSelection();
        const int end = edit.endElement;
        const bool takeOver = end != edit.startElement ||
                              (end == Parenthetical && mField.startline != mField.endline) || edit.spansSteps;
        return keepNeighboursApart(takeOver ? edit.run() : true, grown && wholeParenthetical);
    });
}

void FieldEditing::selectTwoBreaks()
{
    mField.SelLength = 2;
    mField.SelText = QString(2, paragraphBreak);
    mField.TextSelected = true;
    mField.startline = mField.currentline;
    mField.endline = mField.getLine(mField.SelStart + mField.SelLength - 1);
    callDeleteAllowed = true;
}

// The nearest break characters before a position: the near one and the one before it (0 when missing).
FieldEditing::BreakPair FieldEditing::breaksBefore(int position) const
{
    BreakPair found;
    for (int k = std::min(position, mField.textLength()); k >= 1; --k) {
        if (mField.charAt(k) != paragraphBreak)
            continue;
        const int element = k <= mField.propsBound() ? mField.paragraphFormatOn(k).element : 0;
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

bool FieldEditing::deleteWithoutSelection(const QString& key)
{
    mField.viewport().scrollCheck(0);
    const bool backspace = isKey(key, BackspaceKey);
    const bool forward = isKey(key, DeleteKey);
    if (mField.FullContentMode && ((backspace && mField.isStepEnd(mField.SelStart - 1)) ||
                                   (forward && mField.isStepEnd(mField.SelStart))))
        return false;
    // The laid-out line, not the render cache, which holds only the lines last drawn.
    const QString line = mField.textLength() == 0 ? QString() : mField.getTextOnLine(mField.currentline);
    const bool emptyLine = line == QString(paragraphBreak);
    const bool lineHasText = !line.isEmpty() && !emptyLine;
    if (backspace) {
        if (mField.charPos != 1 || !lineHasText) {
            if (emptyLine)
                mField.undo().EndCurrentAction();
            return true;
        }
        const BreakPair b = breaksBefore(mField.SelStart - 1);
        const bool afterNearBreak = mField.SelStart - 1 == b.nearPosition && b.farPosition != 0;
        if (!afterNearBreak || b.farElement == b.nearElement)
            return true;
        // Two paragraphs of different elements that both hold text are never joined.
        if (b.nearPosition != b.farPosition + 1)
            return false;
        // The empty paragraph before goes; the caret's paragraph keeps its element.
        mField.caret().moveCaretBy(-1);
        if (mField.FullContentMode && mField.SelStart > 1 && mField.isStepEnd(mField.SelStart - 1)) {
            mField.caret().moveCaretBy(-1);
            selectTwoBreaks();
            return false;
        }
        mField.undo().EndCurrentAction();
        return true;
    }
    if (!forward)
        return false;
    if (mField.charPos >= mField.caret().lenOnCurrentline && lineHasText &&
        mField.SelStart + 1 <= mField.textLength() && mField.charAt(mField.SelStart + 1) != paragraphBreak) {
        const BreakPair b = breaksBefore(mField.SelStart - 1);
        int nextBreak = 0;
        for (int k = mField.SelStart; k <= mField.textLength() && nextBreak == 0; ++k)
            if (mField.charAt(k) == paragraphBreak)
                nextBreak = k;
        const int nextElement = nextBreak >= 1 && nextBreak <= mField.propsBound()
                                    ? mField.paragraphFormatOn(nextBreak).element
                                    : 0;
        return !(nextBreak != 0 && nextElement != b.nearElement && nextBreak != b.nearPosition + 1 &&
                 mField.SelStart == nextBreak);
    }
    if (!emptyLine || mField.charAt(mField.SelStart - 1) != paragraphBreak)
        return true;
    mField.caret().moveCaretBy(-1);
    if (mField.FullContentMode && mField.isStepEnd(mField.SelStart)) {
        selectTwoBreaks();
        return false;
    }
    mField.undo().EndCurrentAction();
    return true;
}

bool FieldEditing::checkParenthetical(const QString& key)
{
    return withTrail("CanvasField.checkParenthetical", [&] {
        if (mField.mText.isEmpty() || mField.ReadOnly || !mField.Multiline)
            return false;
        const int current = mField.formatting().elements().getCurrentElement();
        const int previous = mField.formatting().elements().getPreviousElement();
        const QString line = mField.caret().caretLineText();
        if (current != ElementTable::Parenthetical)
            return false;
        const bool backspace = key == QString(backspaceCode);
        const bool forward = key == QString(deleteCode);
        const auto selectParagraph = [&] {
            if (mField.Undoable)
                mField.undo().EndCurrentAction();
            const int front = mField.getLastBreak(mField.SelStart == 1 ? 1 : mField.SelStart - 1);
            const int end = mField.getNextBreak(front);
            mField.caret().takeRange(front, end - front);
            return false;
        };
        if (!mField.TextSelected) {
            const QChar before = mField.charAt(mField.SelStart - 1);
            const QChar after = mField.charAt(mField.SelStart);
            const QChar afterNext = mField.charAt(mField.SelStart + 1);
            const bool nearEnd = mField.SelStart >= mField.textLength();
            if ((backspace || forward) && FieldElements::isEmptyPair(line))
                return selectParagraph();
            if (backspace && mField.charPos == 2 && before == openParen && after != closeParen &&
                after != paragraphBreak && !nearEnd)
                return true;
            if (forward && mField.charPos == 1 && after == openParen && afterNext != closeParen &&
                afterNext != paragraphBreak)
                return true;
            if (backspace && mField.charPos >= 3 &&
                mField.mText.mid(mField.SelStart - 3, 2) != QLatin1String("()") && before == closeParen &&
                (after == paragraphBreak || nearEnd)) {
                if (mField.Undoable)
                    mField.undo().EndCurrentAction();
                --mField.SelStart;
                mField.caret().setCharPos();
                mField.caret().setCaret();
                mField.SetPic();
                return true;
            }
            return forward && mField.charPos >= 2 && !(before == openParen && after == closeParen) &&
                   after == closeParen && (afterNext == paragraphBreak || nearEnd);
        }

        const bool oneLine = mField.startline == mField.endline;
        const QString selected = mField.mText.mid(mField.SelStart - 1, mField.SelLength);
        bool wholePair = false;
        if (oneLine && selected.startsWith(openParen) &&
            (mField.charAt(mField.SelStart + mField.SelLength) == closeParen ||
             selected.endsWith(closeParen) || selected.endsWith(QStringLiteral(")\r")))) {
            wholePair = true;
        } else if (oneLine && selected.startsWith(openParen)) {
            ++mField.SelStart;
            --mField.SelLength;
            mField.caret().setCharPos();
        } else if (oneLine && selected.endsWith(closeParen)) {
            --mField.SelLength;
        } else if (oneLine && selected.endsWith(QStringLiteral(")\r"))) {
            mField.SelLength -= 2;
        } else if (!oneLine && previous == ElementTable::Parenthetical && selected.endsWith(closeParen) &&
                   !selected.startsWith(openParen) && !selected.startsWith(paragraphBreak)) {
            if (!(mField.FullContentMode && mField.multiStepSelection()))
                --mField.SelLength;
        } else if (!oneLine && mField.charAt(mField.SelStart - 1) == paragraphBreak &&
                   previous == ElementTable::Parenthetical) {
            --mField.SelStart;
            ++mField.SelLength;
            mField.caret().setCharPos();
        }
        mField.SelText = mField.mText.mid(mField.SelStart - 1, std::max(mField.SelLength, 0));
        mField.startline = mField.getLine(mField.SelStart);
        mField.endline = mField.getLine(mField.SelStart + mField.SelLength - 1);
        mField.caret().setCaret();
        if (mField.SelLength <= 0) {
            mField.DeselectText();
            return true;
        }
        return wholePair ? selectParagraph() : false;
    });
}

bool FieldEditing::stepOverClosingBracket()
{
    return withTrail("CanvasField.stepOverClosingBracket", [&] {
        const int next = mField.SelStart + 1;
        const bool ownClosing =
            !mField.TextSelected &&
            mField.formatting().elements().getCurrentElement() == ElementTable::Parenthetical &&
            mField.charAt(mField.SelStart) == closeParen &&
            (next > mField.textLength() || mField.charAt(next) == paragraphBreak);
        if (ownClosing) {
            mField.input().Right();
            mField.updatePic(false);
        }
        return ownClosing;
    });
}
