/*
 * Extends, shrinks or flips the selection for Shift with a moving key, and moves the caret by
 * words and paragraphs for the command key. Positions count from 1 and name the character behind
 * the caret. A selection has a fixed end, the anchor, kept in currentline and charPos between
 * keys: shiftKeys reads it from there, works out the new range, and updateSelection writes it back
 * after setting the selection. ControlArrows drops the selection and moves the bare caret.
 */
#include "controls/KeyboardState.h"
#include "editor/CanvasField.h"
#include "editor/EditorKeyCodes.h"
#include "platform/FailureTrail.h"

using namespace EditorKeyCodes;

bool CanvasField::isStop(int position, bool paragraphs) const
{
    const QChar c = charAt(position);
    return paragraphs ? c == paragraphBreak : isBreak(c);
}

// Gives the position just after the nearest stop, or 1. A stop directly in front of the caret is
// passed over, or repeated keys would stay put: in "one two", 7 gives 5, and 5 gives 1.
int CanvasField::backwardBoundary(int position, bool paragraphs) const
{
    for (int n = std::min(position, textLength()); n >= 1; --n)
        if (n < position - 1 && isStop(n, paragraphs))
            return n + 1;
    return 1;
}

// Gives the position of the stop itself, not the one after it, or the end of the text. The search
// starts one past the caret: in "one two", 1 gives 4, and 4 gives 8.
int CanvasField::forwardBoundary(int position, bool paragraphs) const
{
    for (int n = std::max(position + 1, 1); n <= textLength(); ++n)
        if (isStop(n, paragraphs))
            return n;
    return textLength() + 1;
}

// A line shorter than the column gives its last character: for a line starting at 20 with 5
// characters, column 3 gives 22 and column 9 gives 24.
int CanvasField::columnOnLine(int line, int column) const
{
    return nLines.value(line, 1) + std::min(column, static_cast<int>(getTextOnLine(line).size())) - 1;
}

// Returns true when the key was one of the selecting keys, even if the selection could not move
// further.
bool CanvasField::shiftKeys(const QString& key)
{
    return withTrail("CanvasField.shiftKeys", [&] {
        const KeyboardState& keyboard = KeyboardState::instance();
        const bool command = keyboard.command();
        if (!keyboard.shift() || !AllowSelection)
            return false;
        int x = currentline;
        int w = currentline;
        if (TextSelected) {
            x = startline;
            w = endline;
            // After a drag the anchor is the end where the drag began. Without a direction,
            // currentline and charPos already hold the anchor from the last updateSelection.
            if (dragSelected == QLatin1String("LeftToRight")) {
                currentline = startline;
                charPos = SelStart - nLines.value(startline, 1) + 1;
            } else if (dragSelected == QLatin1String("RightToLeft")) {
                currentline = endline;
                charPos = SelStart + SelLength - nLines.value(endline, 1) + 1;
            }
        }
        // The anchor. With s == a the selection runs forward from it and its end moves; with s < a
        // it runs backward and its start moves.
        const int a = nLines.value(currentline, 1) + charPos - 1;
        const int column = charPos;
        const int line = currentline;
        const int s = SelStart;
        const int l = TextSelected ? SelLength : 0;
        const int e = s + l;
        const int length = textLength();
        // The furthest position a selection may end at; full content mode keeps the last character
        // out of reach.
        const int t = FullContentMode ? length : length + 1;
        // Line moves use the anchor's column, so passing over a short line does not lose it.
        const auto p = [&](int k) { return columnOnLine(k, column); };
        const auto select = [&](int from, int to, const char* direction) {
            updateSelection(from, to - from, true, column, line, QLatin1String(direction));
        };
        // Used where the moving end meets the anchor: nothing stays selected and the caret stands
        // at the anchor.
        const auto collapse = [&] {
            SelStart = a;
            originalselstart = a;
            setCharPos();
            setCaret();
            DeselectText();
        };
        const int screen = linesperscreen;

        switch (codeOf(key)) {
        case LeftKey:
        case UpKey: {
            const bool paragraphs = codeOf(key) == UpKey;
            if (command) {
                const bool forward = s == a && l > 0;
                int from = forward ? s : backwardBoundary(s, paragraphs);
                int to = forward ? backwardBoundary(e, paragraphs) : a;
                // The moving end reached the anchor, so the selection flips to its other side. In
                // "one two" with 5 to 8 selected, the end steps back to 5, leaving nothing, and 1
                // to 5 is selected instead.
                if (l > 0 && to - from <= 0) {
                    from = backwardBoundary(a, paragraphs);
                    to = a;
                }
                select(from, to, forward ? "Right" : "Left");
            } else if (!paragraphs) {
                // A forward selection gives back its last character, and one of a single character
                // is dropped; otherwise the start moves back by one.
                if (s == a && l >= 2)
                    select(s, e - 1, "Right");
                else if (s == a && l == 1)
                    DeselectText();
                else if (s - 1 < a && s >= 2)
                    select(s - 1, e, "Left");
            } else if (s < a || (s == a && x == w)) {
                select(x == 1 ? 1 : p(x - 1), a, "Left");
            } else if (s == a && w >= 2) {
                const int end = p(w - 1);
                if (end == s)
                    collapse();
                else
                    select(s, end, "Right");
            }
            return true;
        }
        case RightKey:
        case DownKey: {
            const bool paragraphs = codeOf(key) == DownKey;
            if (command) {
                const bool forward = s == a;
                int from = forward ? s : forwardBoundary(s, paragraphs);
                int to = std::min(forward ? forwardBoundary(e, paragraphs) : a, t);
                if (l > 0 && to - from <= 0) {
                    from = a;
                    to = forwardBoundary(a, paragraphs);
                }
                select(from, to, forward ? "Right" : "Left");
            } else if (!paragraphs) {
                if (s + 1 < a)
                    select(s + 1, e, "Left");
                else if (s + 1 == a)
                    collapse();
                else if (s == a && e < t)
                    select(s, e + 1, "Right");
            } else if (a <= s || (s < a && x == w)) {
                int end = std::min(w == lines ? length + 1 : p(w + 1), t);
                // When the line below yields the length already selected, one more character is
                // taken so that the key still has an effect.
                if (end - a == l && a + l < t)
                    end = a + l + 1;
                select(a, end, "Right");
            } else if (x < w) {
                // The selection runs backward over several lines, so Down moves its start towards
                // the anchor.
                const int from = p(x + 1);
                const int to = std::min(a, t);
                if (from == to)
                    collapse();
                else
                    select(from, to, "Left");
            }
            return true;
        }
        case HomeKey:
            if (command)
                select(1, a, "Left");
            else if (x < currentline)
                select(nLines.value(x, 1), e, "Left");
            else if (charPos > 1)
                select(a - charPos + 1, a, "Left");
            return true;
        case EndKey: {
            // Where End puts the caret: a paragraph's break stays out of the selection, so that typing over
            // it replaces the line's text and keeps the paragraphs below where they were.
            const int endLine = currentline < w ? w : currentline;
            const QString endText = getTextOnLine(endLine);
            const int lineEnd = nLines.value(endLine, 1) + static_cast<int>(endText.size()) -
                                (endText.endsWith(paragraphBreak) ? 1 : 0);
            const int end = std::min(lineEnd, t);
            if (command)
                select(a, t, "Right");
            else if (end > a)
                select(a, end, "Right");
            else if (l > 0)
                collapse();
            return true;
        }
        case PageUpKey:
            if (s < a || (s == a && x == w)) {
                select(x == 1 ? 1 : p(std::max(x - screen, 1)), a, "Left");
            } else if (s == a) {
                const int u = std::max(w - screen, 1);
                const int v = x - screen < 1 ? 1 : p(x - screen);
                if (u < x || a == p(u))
                    select(v, a, "Left");
                else
                    select(a, p(u), "Right");
            }
            return true;
        case PageDownKey:
            if (a <= s || (s < a && x == w)) {
                const int target = lastline + screen;
                select(a, std::min(target > lines ? length + 1 : p(target), t), "Right");
            } else if (x < w) {
                const int f = std::min(startline + screen, lines);
                const int g = endline + screen > lines ? length + 1 : p(endline + screen);
                int from = a;
                int to = std::min(g, t);
                const char* direction = "Right";
                // The start can move down a screen without passing the anchor's line, so the
                // selection only shrinks; otherwise it flips to run forward from the anchor.
                if (endline >= f) {
                    from = p(f);
                    to = std::min(a, t);
                    direction = "Left";
                }
                // Shrinking would leave nothing selected, so the forward range is taken after all.
                if (from == to) {
                    from = a;
                    to = std::min(g, t);
                    direction = "Right";
                }
                select(from, to, direction);
            }
            return true;
        default:
            return false;
        }
    });
}

void CanvasField::updateSelection(int start, int length, bool redraw, int column, int line,
                                  const QString& direction)
{
    withTrail("CanvasField.updateSelection", [&] {
        setSelection(start, length, false);
        // Set after setSelection so that they hold the anchor, which the next shiftKeys call
        // starts from.
        charPos = column;
        currentline = line;
        // Scrolls only when the end that moved, told by the direction, lies outside the visible
        // lines.
        if (direction == QLatin1String("Left") && startline < firstline)
            scrollCheck(startline);
        else if (direction == QLatin1String("Right") && lastline < endline)
            scrollCheck(endline);
        setCaret();
        if (redraw)
            SetPic();
        updateTyping = false;
    });
}

bool CanvasField::ControlArrows(const QString& key)
{
    return withTrail("CanvasField.controlArrows", [&] {
        if (KeyboardState::instance().option())
            return false;
        if (TextSelected)
            DeselectText();
        // Read after DeselectText, so the move starts from where that leaves the caret.
        const int s = SelStart;
        const int n = textLength();
        // Testing for the last character first keeps charAt from being asked for one past the end.
        const auto wordStartAfter = [&](int i) { return i == n || !isBreak(charAt(i + 1)); };
        int position = 0;
        switch (codeOf(key)) {
        case LeftKey:
            position = 1;
            for (int i = std::min(s, n); i >= 1; --i) {
                // Only the last break of a row counts, so the caret lands on a word's first
                // letter: in "one  two" with two spaces, 8 gives 6.
                if (isBreak(charAt(i)) && i < s - 1 && (i == 1 || !isBreak(charAt(i + 1)))) {
                    position = i + 1;
                    break;
                }
            }
            break;
        case RightKey:
            position = n + 1;
            for (int i = std::max(s + 1, 1); i <= n; ++i) {
                if (isBreak(charAt(i)) && wordStartAfter(i)) {
                    position = i + 1;
                    break;
                }
            }
            break;
        case UpKey:
            position = 1;
            // Stops in front of the paragraph break, not after it, as Down does through
            // forwardBoundary. Starting at s - 2 passes over a break just before the caret.
            for (int i = std::min(s - 2, n); i >= 1; --i) {
                if (charAt(i) == paragraphBreak) {
                    position = i;
                    break;
                }
            }
            break;
        case DownKey:
            position = forwardBoundary(s, true);
            break;
        case HomeKey:
            position = 1;
            break;
        case EndKey:
            position = n + 1;
            break;
        default:
            return false;
        }
        updateCharPos(position, false);
        return true;
    });
}
