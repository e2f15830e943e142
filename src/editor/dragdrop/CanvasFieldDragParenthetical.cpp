/*
 * Widens, narrows or rewrites the selection about to be dragged so that brackets come out paired
 * both where the text lands and where it leaves. One chain of cases picks a single repair from the
 * characters at the edges of the selection and the element at the drop point. The selection's
 * start, length and text belong to the field and are changed in place, while the flags report the
 * repair to the caller. The closing checks then read the repaired selection, not the one that came
 * in.
 */
#include "editor/CanvasField.h"
#include "editor/dragdrop/DragMoveSteps.h"

#include "app/UtilityModule.h"
#include "platform/FailureTrail.h"

namespace {

constexpr QChar openChar(u'(');
constexpr QChar closeChar(u')');
constexpr QChar spaceChar(u' ');

// An empty text yields a null QChar, which equals neither a bracket nor a space, so the cases
// below need no separate test for emptiness.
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

} // namespace

// The flags are raised here but never cleared, so the caller has to initialise them. keepFormat is
// also an input: it decides whether a part of a parenthetical gets brackets of its own.
void CanvasField::dragTextParenthetical(bool& spaceRemovedBefore, bool& spaceRemovedAfter,
                                        bool& wholeParenthetical, bool& bracketsAdded, bool& keepFormat,
                                        int dropElement)
{
    withTrail("CanvasField.dragTextParenthetical", [&] {
        const QString open = UtilityModule::convertText(QStringLiteral("("));
        const QString close = UtilityModule::convertText(QStringLiteral(")"));
        // These references write through to the field. The length spans what is taken from the old
        // place and dragged holds what is to be inserted, so the two may differ on purpose.
        int& start = originalselstart;
        int& length = SelLength;
        QString& dragged = SelText;
        const int drop = SelStart;
        const int limit = EditableTextLength();
        const bool smart = SmartReplace;
        const auto breakAt = [&](int p) { return DragMoveSteps::recordAt(*this, p).isLineBreak; };
        // Positions count from 1, so a selection starting there has no character in front of it to
        // test.
        const auto beforeIs = [&](QChar c) { return start >= 2 && charAt(start - 1) == c; };
        const auto afterInRange = [&] { return start + length <= limit; };
        const auto after = [&] { return charAt(start + length); };
        const auto first = [&] { return firstOf(dragged); };
        const auto last = [&] { return lastOf(dragged); };
        // The closing bracket opens a new paragraph behind it, unless nothing follows the drop point.
        const bool closingBreak = drop <= limit && (!FullContentMode || !isStepEnd(drop));
        const auto closeParenthetical = [&] {
            dragged += close;
            if (closingBreak)
                dragged += paragraphBreak;
            bracketsAdded = wholeParenthetical = true;
        };
        const auto chop = [&](int n) { dragged.chop(n); };
        const auto dropFirst = [&] { dragged.remove(0, 1); };
        const bool closed = closedText(dragged);
        // A drop on the "(" that opens a paragraph lands in front of that parenthetical rather
        // than inside it, so the text still needs brackets of its own.
        const bool dropOpensParenthetical = charAt(drop) == openChar && (drop == 1 || breakAt(drop - 1));

        if (beforeIs(openChar) && afterInRange() && after() == closeChar) {
            // With only the word of "(softly)" selected, start 2 and length 6 become start 1 and
            // length 8, and both brackets travel with the word.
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
        } else if (keepFormat && first() != openChar && !closed &&
                   (dropElement != 4 || dropOpensParenthetical)) {
            if (smart && (beforeIs(openChar) || beforeIs(spaceChar)) && afterInRange() &&
                after() == spaceChar) {
                // The space behind leaves the old place without joining the dragged text, so that
                // no double space or "( " stays there.
                ++length;
            } else if (smart && beforeIs(spaceChar) && (after() == closeChar || after() == spaceChar)) {
                --start;
                ++length;
                spaceRemovedBefore = true;
            } else if (smart && first() == spaceChar && last() == spaceChar && length >= 3) {
                dragged = dragged.mid(1, dragged.size() - 2);
                // For " softly " the text shrinks from 8 characters to 6 but the length only to 7,
                // so the trailing space stays at the old place.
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
        } else if (first() == openChar && !closed && dropElement != 4 && length >= 2) {
            // The "(" stays at the old place, opening what is left there.
            ++start;
            // With smart spacing, dragging "(softly " out of "(softly and slowly)" gives start 2
            // and length 7 and leaves "(and slowly)". The dragged text becomes "(softly)" with
            // keepFormat and "softly" without it.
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
        } else if (first() != openChar && closed && dropElement != 4) {
            // The ")" stays at the old place, closing what is left there.
            if (last() == closeChar && length >= 2) {
                // A lone ")" fails both length tests and is left as it is, so the selection cannot
                // become empty here.
                --length;
                chop(1);
            } else if (length >= 3) {
                length -= 2;
                chop(2);
            }
            if (smart && beforeIs(spaceChar)) {
                --start;
                ++length;
                spaceRemovedBefore = true;
            } else if (smart && first() == spaceChar) {
                dropFirst();
                spaceRemovedBefore = true;
            }
            if (keepFormat) {
                dragged = open + dragged;
                closeParenthetical();
            }
        } else if (dropElement == 4 && first() == openChar && !closed && length >= 2) {
            ++start;
            --length;
            // Dropped on element 4, the text goes without its "(" and gets no new pair, whatever
            // keepFormat says.
            dropFirst();
            if (smart && afterInRange() && after() == spaceChar) {
                ++length;
                dragged += spaceChar;
            }
        } else if (dropElement == 4 &&
                   ((last() == closeChar && length >= 2) ||
                    (dragged.endsWith(QString(closeChar) + paragraphBreak) && length >= 3)) &&
                   first() != openChar && start >= 2 && charAt(start - 1) != openChar) {
            const int closing = last() == closeChar ? 1 : 2;
            length -= closing;
            chop(closing);
            if (smart && beforeIs(spaceChar)) {
                --start;
                ++length;
                spaceRemovedBefore = true;
            }
        } else if (smart && !closed && afterInRange() && after() == closeChar && beforeIs(spaceChar)) {
            --start;
            ++length;
            spaceRemovedBefore = true;
        } else if (smart && first() != openChar && beforeIs(openChar) && afterInRange() &&
                   after() == spaceChar) {
            ++length;
            spaceRemovedAfter = true;
        }

        // A whole parenthetical dropped into another takes its paragraph's break along.
        if (dropElement == 4 && first() == openChar && last() == closeChar && afterInRange() &&
            after() == paragraphBreak) {
            ++length;
            dragged += paragraphBreak;
        }

        // A selection that fills whole paragraphs keeps its format even when none of the cases
        // above applied. The break added just before counts towards its end.
        const bool startsParagraph = breakAt(start) || (start >= 2 && breakAt(start - 1));
        const bool endsParagraph = last() == paragraphBreak || start + length - 1 == limit ||
                                   (afterInRange() && breakAt(start + length));
        if (startsParagraph && endsParagraph)
            keepFormat = wholeParenthetical = true;
    });
}
