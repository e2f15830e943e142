/*
 * Settles brackets and spaces when dragged text touches a parenthetical, without editing the
 * field's text itself. dragTextParenthetical binds the field's range and dragged text into a
 * ParentheticalDrag by reference, so its changes land in the field at once. The range (start,
 * length) says what leaves the old place, while dragged says what arrives at the drop point; the
 * two may differ by brackets, spaces or a break. fitBrackets picks one case, takeParagraphBreak
 * may then widen the result, and wholeParagraphs comes last because it judges the settled range.
 */
#include "editor/FieldInput.h"

#include "editor/CanvasField.h"
#include "editor/dragdrop/DragMoveSteps.h"

#include "app/UtilityModule.h"
#include "platform/FailureTrail.h"

namespace {

constexpr QChar openChar(u'(');
constexpr QChar closeChar(u')');
constexpr QChar spaceChar(u' ');

// Empty text yields a null QChar, which equals no bracket or space, so callers need no test for
// emptiness.
QChar firstOf(const QString& text)
{
    return text.isEmpty() ? QChar() : text.front();
}

QChar lastOf(const QString& text)
{
    return text.isEmpty() ? QChar() : text.back();
}

// The dragged text ends its parenthetical: ")" last, or ")" and the paragraph's break.
bool closedText(const QString& text)
{
    return text.endsWith(closeChar) || text.endsWith(QString(closeChar) + paragraphBreak);
}

// The dragged text and the range it leaves behind, as dragTextParenthetical settles their brackets.
struct ParentheticalDrag
{
    CanvasField& field;
    int& start;
    int& length;
    QString& dragged;
    bool& spaceRemovedBefore;
    bool& spaceRemovedAfter;
    bool& wholeParenthetical;
    bool& bracketsAdded;
    const QString open = UtilityModule::convertText(QStringLiteral("("));
    const QString close = UtilityModule::convertText(QStringLiteral(")"));
    // Members initialise in declaration order, so field must stay above these, and closingBreak
    // below drop and limit. They are snapshots: later changes to start and length do not move
    // them.
    const int drop = field.SelStart;
    const int limit = field.EditableTextLength();
    const bool smart = field.SmartReplace;
    // The closing bracket opens a new paragraph behind it, unless nothing follows the drop point.
    const bool closingBreak = drop <= limit && (!field.FullContentMode || !field.isStepEnd(drop));

    bool breakAt(int p) const { return DragMoveSteps::recordAt(field, p).isLineBreak; }
    // Positions count from 1, so a range starting at 1 has no character before it.
    bool beforeIs(QChar c) const { return start >= 2 && field.charAt(start - 1) == c; }
    bool afterInRange() const { return start + length <= limit; }
    QChar after() const { return field.charAt(start + length); }
    QChar first() const { return firstOf(dragged); }
    QChar last() const { return lastOf(dragged); }
    void chop(int n) { dragged.chop(n); }
    void dropFirst() { dragged.remove(0, 1); }
    // length stays as it is: the added bracket and break exist only in the dragged text, not in
    // the range to be removed.
    void closeParenthetical()
    {
        dragged += close;
        if (closingBreak)
            dragged += paragraphBreak;
        bracketsAdded = wholeParenthetical = true;
    }
    // The space joins the range but not dragged, so it leaves the old place without being carried
    // along.
    void removeSpaceBefore()
    {
        --start;
        ++length;
        spaceRemovedBefore = true;
    }

    void fitBrackets(bool keepFormat, int dropElement);
    void makeParenthetical();
    void leaveOpeningBracket(bool keepFormat);
    void leaveClosingBracket(bool keepFormat);
    void dropOpeningIntoParenthetical();
    void dropClosingIntoParenthetical();
    void takeParagraphBreak(int dropElement);
    bool wholeParagraphs() const;
};

// The first matching case wins, so the order matters: brackets standing right beside the range are
// taken in before one is made up, left behind or stripped.
void ParentheticalDrag::fitBrackets(bool keepFormat, int dropElement)
{
    const bool closed = closedText(dragged);
    const bool dropOpensParenthetical = field.charAt(drop) == openChar && (drop == 1 || breakAt(drop - 1));
    if (beforeIs(openChar) && afterInRange() && after() == closeChar) {
        // With "(softly)" at 10 to 17 and "softly" dragged, start goes from 11 to 10 and length
        // from 6 to 8.
        --start;
        length += 2;
        dragged = open + dragged + close;
    } else if (first() == openChar && !closed && afterInRange() && after() == closeChar) {
        ++length;
        dragged += close;
    } else if (closed && first() != openChar && beforeIs(openChar)) {
        --start;
        ++length;
        dragged = open + dragged;
    } else if (keepFormat && first() != openChar && !closed && (dropElement != 4 || dropOpensParenthetical)) {
        makeParenthetical();
    } else if (first() == openChar && !closed && dropElement != 4 && length >= 2) {
        leaveOpeningBracket(keepFormat);
    } else if (first() != openChar && closed && dropElement != 4) {
        leaveClosingBracket(keepFormat);
    } else if (dropElement == 4 && first() == openChar && !closed && length >= 2) {
        dropOpeningIntoParenthetical();
    } else if (dropElement == 4 &&
               ((last() == closeChar && length >= 2) ||
                (dragged.endsWith(QString(closeChar) + paragraphBreak) && length >= 3)) &&
               first() != openChar && start >= 2 && field.charAt(start - 1) != openChar) {
        dropClosingIntoParenthetical();
    } else if (smart && !closed && afterInRange() && after() == closeChar && beforeIs(spaceChar)) {
        // Dragging "softly" out of "(very softly)" turns start 7, length 6 into 6 and 7, which
        // leaves "(very)".
        removeSpaceBefore();
    } else if (smart && first() != openChar && beforeIs(openChar) && afterInRange() && after() == spaceChar) {
        ++length;
        spaceRemovedAfter = true;
    }
}

// Text without brackets that keeps its format becomes a parenthetical of its own.
void ParentheticalDrag::makeParenthetical()
{
    if (smart && (beforeIs(openChar) || beforeIs(spaceChar)) && afterInRange() && after() == spaceChar) {
        // Dragging "word" out of "a word b" widens length from 4 to 5, so "a b" stays behind with
        // one space.
        ++length;
    } else if (smart && beforeIs(spaceChar) && (after() == closeChar || after() == spaceChar)) {
        removeSpaceBefore();
    } else if (smart && first() == spaceChar && last() == spaceChar && length >= 3) {
        // With " word " dragged from "a word b", both spaces leave the dragged text but the range
        // gives up only its last one, which stays to part "a" from "b".
        dragged = dragged.mid(1, dragged.size() - 2);
        --length;
        spaceRemovedBefore = true;
    } else if (smart && last() == spaceChar && length >= 2) {
        chop(1);
    } else if (smart && first() == spaceChar && length >= 2) {
        dropFirst();
        spaceRemovedBefore = true;
    }
    dragged = open + dragged;
    closeParenthetical();
}

// The "(" stays at the old place, opening what is left there.
void ParentheticalDrag::leaveOpeningBracket(bool keepFormat)
{
    // Dragging "(very" out of "(very softly)" moves start to 2 and length to 4, then back to 5
    // over the space: "(softly)" remains. The dragged text still holds its "(", so it becomes
    // "(very)" when the format is kept and "very" otherwise.
    ++start;
    --length;
    if (smart && afterInRange() && after() == spaceChar) {
        ++length;
        spaceRemovedAfter = true;
    } else if (smart && last() == spaceChar) {
        chop(1);
        spaceRemovedAfter = true;
    }
    if (keepFormat)
        closeParenthetical();
    else
        dropFirst();
}

// The ")" stays at the old place, closing what is left there.
void ParentheticalDrag::leaveClosingBracket(bool keepFormat)
{
    // The bracket may be followed by the paragraph's break, in which case both stay. Dragging
    // "softly)" out of "(very softly)" first cuts length from 7 to 6, then takes the space before,
    // leaving "(very)".
    if (last() == closeChar && length >= 2) {
        --length;
        chop(1);
    } else if (length >= 3) {
        length -= 2;
        chop(2);
    }
    if (smart && beforeIs(spaceChar)) {
        removeSpaceBefore();
    } else if (smart && first() == spaceChar) {
        dropFirst();
        spaceRemovedBefore = true;
    }
    if (keepFormat) {
        dragged = open + dragged;
        closeParenthetical();
    }
}

void ParentheticalDrag::dropOpeningIntoParenthetical()
{
    // The drop point has its own brackets, so the "(" is left behind rather than nested; a space
    // after the range travels with the text.
    ++start;
    --length;
    dropFirst();
    if (smart && afterInRange() && after() == spaceChar) {
        ++length;
        dragged += spaceChar;
    }
}

void ParentheticalDrag::dropClosingIntoParenthetical()
{
    // Two characters go when the paragraph's break follows the ")".
    const int closing = last() == closeChar ? 1 : 2;
    length -= closing;
    chop(closing);
    if (smart && beforeIs(spaceChar))
        removeSpaceBefore();
}

// A whole parenthetical dropped into another takes its paragraph's break along.
void ParentheticalDrag::takeParagraphBreak(int dropElement)
{
    // The break must come along, or the old place would keep an empty paragraph.
    if (dropElement == 4 && first() == openChar && last() == closeChar && afterInRange() &&
        after() == paragraphBreak) {
        ++length;
        dragged += paragraphBreak;
    }
}

bool ParentheticalDrag::wholeParagraphs() const
{
    // recordAt fails where a position has no record, so the neighbours are read only after their
    // bounds are checked. A range at 5 with length 6 ends at 10, and so ends a paragraph when
    // limit is 10.
    const bool startsParagraph = breakAt(start) || (start >= 2 && breakAt(start - 1));
    const bool endsParagraph = last() == paragraphBreak || start + length - 1 == limit ||
                               (afterInRange() && breakAt(start + length));
    return startsParagraph && endsParagraph;
}

} // namespace

void FieldInput::dragTextParenthetical(bool& spaceRemovedBefore, bool& spaceRemovedAfter,
                                       bool& wholeParenthetical, bool& bracketsAdded, bool& keepFormat,
                                       int dropElement)
{
    withTrail("CanvasField.dragTextParenthetical", [&] {
        ParentheticalDrag drag{mField,
                               mField.originalselstart,
                               mField.SelLength,
                               mField.SelText,
                               spaceRemovedBefore,
                               spaceRemovedAfter,
                               wholeParenthetical,
                               bracketsAdded};
        drag.fitBrackets(keepFormat, dropElement);
        drag.takeParagraphBreak(dropElement);
        if (drag.wholeParagraphs())
            keepFormat = wholeParenthetical = true;
    });
}
