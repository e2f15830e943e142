/*
 * Turns Shift with a movement key into a longer or shorter selection, and Ctrl with a movement key
 * into a caret jump. shiftKeys first takes a ShiftKeyFrame, and the helpers work out the new range
 * from it. The frame's a is the end that stays fixed: with s == a the selection runs forward from
 * it, with s < a it runs back to it. Ranges go through shiftSelect to updateSelection, which puts
 * the caret back on the fixed end and scrolls towards the moving one. Positions count from 1, and
 * the end of a range is exclusive.
 */
#include "controls/KeyboardState.h"
#include "editor/CanvasField.h"
#include "editor/EditorKeyCodes.h"
#include "editor/FieldInput.h"
#include "platform/FailureTrail.h"

using namespace EditorKeyCodes;

bool FieldInput::isStop(int position, bool paragraphs) const
{
    const QChar c = mField.charAt(position);
    return paragraphs ? c == paragraphBreak : CanvasFieldModel::isBreak(c);
}

// Returns the position just after the nearest earlier stop, skipping a stop that touches the start
// position so that repeated keys make progress. With a stop at 3, position 6 gives 4, and position
// 4 gives 1.
int FieldInput::backwardBoundary(int position, bool paragraphs) const
{
    for (int n = std::min(position, mField.textLength()); n >= 1; --n)
        if (n < position - 1 && isStop(n, paragraphs))
            return n + 1;
    return 1;
}

// Stops in front of the stop, not after it as backwardBoundary does. With a stop at 3 in a text of
// 5, position 1 gives 3, and position 3 gives 6, the end of the text.
int FieldInput::forwardBoundary(int position, bool paragraphs) const
{
    for (int n = std::max(position + 1, 1); n <= mField.textLength(); ++n)
        if (isStop(n, paragraphs))
            return n;
    return mField.textLength() + 1;
}

// Clamps the column to the line's last character. On a line that starts at 11 and holds 4
// characters, column 2 gives 12 and column 9 gives 14.
int FieldInput::columnOnLine(int line, int column) const
{
    return mField.nLines.value(line, 1) +
           std::min(column, static_cast<int>(mField.getTextOnLine(line).size())) - 1;
}

// What a Shift key reads of the selection and the caret before it moves either.
struct FieldInput::ShiftKeyFrame
{
    bool command = false;
    int x = 0; // the selection's first line, or the caret's
    int w = 0; // the selection's last line, or the caret's
    int a = 0; // the caret's position
    int column = 0;
    int line = 0;
    int s = 0; // the selection's start, length and end
    int l = 0;
    int e = 0;
    int length = 0;
    int t = 0; // the last position a selection may reach
    int screen = 0;
};

// Besides reading, this moves currentline and charPos to the fixed end when the mouse made the
// selection: the start after a drag to the right, the end after a drag to the left. The helpers
// depend on that, as they take a from the caret.
FieldInput::ShiftKeyFrame FieldInput::shiftKeyFrame(bool command)
{
    CanvasField& field = mField;
    ShiftKeyFrame f;
    f.command = command;
    f.x = field.currentline;
    f.w = field.currentline;
    if (field.TextSelected) {
        f.x = field.startline;
        f.w = field.endline;
        if (field.caret().dragSelected == QLatin1String("LeftToRight")) {
            field.currentline = field.startline;
            field.charPos = field.SelStart - field.nLines.value(field.startline, 1) + 1;
        } else if (field.caret().dragSelected == QLatin1String("RightToLeft")) {
            field.currentline = field.endline;
            field.charPos = field.SelStart + field.SelLength - field.nLines.value(field.endline, 1) + 1;
        }
    }
    // For a selection of 4 from position 5, dragged leftwards on a line that starts at 1, charPos
    // is now 9 and a becomes 9, the exclusive end.
    f.a = field.nLines.value(field.currentline, 1) + field.charPos - 1;
    f.column = field.charPos;
    f.line = field.currentline;
    f.s = field.SelStart;
    f.l = field.TextSelected ? field.SelLength : 0;
    f.e = f.s + f.l;
    f.length = field.textLength();
    // In FullContentMode a range may end at the text length at most, so the text's last character
    // stays outside it.
    f.t = field.FullContentMode ? f.length : f.length + 1;
    f.screen = field.viewport().linesperscreen;
    return f;
}

// Passing the frame's column and line is what holds the caret on the fixed end. The direction just
// tells updateSelection which edge to scroll to.
void FieldInput::shiftSelect(const ShiftKeyFrame& f, int from, int to, const char* direction)
{
    updateSelection(from, to - from, true, f.column, f.line, QLatin1String(direction));
}

// For a moving end that has met the fixed end. SelStart goes back to the fixed end before the
// caret is recomputed and the selection dropped.
void FieldInput::collapseShiftSelection(const ShiftKeyFrame& f)
{
    mField.SelStart = f.a;
    mField.originalselstart = f.a;
    mField.caret().setCharPos();
    mField.caret().setCaret();
    mField.DeselectText();
}

void FieldInput::shiftBackward(const ShiftKeyFrame& f, bool paragraphs)
{
    const int a = f.a, s = f.s, l = f.l, e = f.e, x = f.x, w = f.w;
    if (f.command) {
        // A forward selection gives way at its end, any other grows at its start.
        const bool forward = s == a && l > 0;
        int from = forward ? s : backwardBoundary(s, paragraphs);
        int to = forward ? backwardBoundary(e, paragraphs) : a;
        // The moving end has reached or passed the fixed one, so the selection restarts on the
        // other side. With breaks at 3 and 6 and the range 4 to 6 fixed at 4, the end falls back
        // to 4, nothing is left, and the new range is 1 to 4.
        if (l > 0 && to - from <= 0) {
            from = backwardBoundary(a, paragraphs);
            to = a;
        }
        shiftSelect(f, from, to, forward ? "Right" : "Left");
    } else if (!paragraphs) {
        if (s == a && l >= 2)
            shiftSelect(f, s, e - 1, "Right");
        else if (s == a && l == 1)
            mField.DeselectText();
        else if (s - 1 < a && s >= 2)
            shiftSelect(f, s - 1, e, "Left");
    } else if (s < a || (s == a && x == w)) {
        // A selection within one line is treated like a backward one here: Up extends it to the
        // line above instead of shrinking it.
        shiftSelect(f, x == 1 ? 1 : columnOnLine(x - 1, f.column), a, "Left");
    } else if (s == a && w >= 2) {
        const int end = columnOnLine(w - 1, f.column);
        if (end == s)
            collapseShiftSelection(f);
        else
            shiftSelect(f, s, end, "Right");
    }
}

void FieldInput::shiftForward(const ShiftKeyFrame& f, bool paragraphs)
{
    const int a = f.a, s = f.s, l = f.l, e = f.e, x = f.x, w = f.w, t = f.t;
    if (f.command) {
        const bool forward = s == a;
        int from = forward ? s : forwardBoundary(s, paragraphs);
        int to = std::min(forward ? forwardBoundary(e, paragraphs) : a, t);
        if (l > 0 && to - from <= 0) {
            from = a;
            to = forwardBoundary(a, paragraphs);
        }
        shiftSelect(f, from, to, forward ? "Right" : "Left");
    } else if (!paragraphs) {
        // The start of a backward selection moves right until it is next to the fixed end, then
        // the selection collapses. After that the end grows, up to t.
        if (s + 1 < a)
            shiftSelect(f, s + 1, e, "Left");
        else if (s + 1 == a)
            collapseShiftSelection(f);
        else if (s == a && e < t)
            shiftSelect(f, s, e + 1, "Right");
    } else if (a <= s || (s < a && x == w)) {
        int end = std::min(w == mField.lines ? f.length + 1 : columnOnLine(w + 1, f.column), t);
        // A target equal to the present end would leave the selection as it is, so the end
        // advances by one. With a 9, l 5 and a target of 14, the range ends at 15, provided 14 is
        // below t.
        if (end - a == l && a + l < t)
            end = a + l + 1;
        shiftSelect(f, a, end, "Right");
    } else if (x < w) {
        const int from = columnOnLine(x + 1, f.column);
        const int to = std::min(a, t);
        if (from == to)
            collapseShiftSelection(f);
        else
            shiftSelect(f, from, to, "Left");
    }
}

void FieldInput::shiftToLineEnd(const ShiftKeyFrame& f)
{
    // Where End puts the caret: a paragraph's break stays out of the selection, so that typing over
    // it replaces the line's text and keeps the paragraphs below where they were.
    const int endLine = mField.currentline < f.w ? f.w : mField.currentline;
    const QString endText = mField.getTextOnLine(endLine);
    const int lineEnd = mField.nLines.value(endLine, 1) + static_cast<int>(endText.size()) -
                        (endText.endsWith(paragraphBreak) ? 1 : 0);
    const int end = std::min(lineEnd, f.t);
    if (f.command)
        shiftSelect(f, f.a, f.t, "Right");
    else if (end > f.a)
        shiftSelect(f, f.a, end, "Right");
    else if (f.l > 0)
        collapseShiftSelection(f);
}

void FieldInput::shiftPageUp(const ShiftKeyFrame& f)
{
    const int a = f.a, s = f.s, x = f.x, w = f.w, screen = f.screen;
    if (s < a || (s == a && x == w)) {
        shiftSelect(f, x == 1 ? 1 : columnOnLine(std::max(x - screen, 1), f.column), a, "Left");
    } else if (s == a) {
        const int u = std::max(w - screen, 1);
        const int v = x - screen < 1 ? 1 : columnOnLine(x - screen, f.column);
        if (u < x || a == columnOnLine(u, f.column))
            shiftSelect(f, v, a, "Left");
        else
            shiftSelect(f, a, columnOnLine(u, f.column), "Right");
    }
}

void FieldInput::shiftPageDown(const ShiftKeyFrame& f)
{
    const int a = f.a, s = f.s, x = f.x, w = f.w, t = f.t, screen = f.screen;
    if (a <= s || (s < a && x == w)) {
        // The page is counted from the field's lastline, not from the end of the selection.
        const int target = mField.lastline + screen;
        shiftSelect(f, a, std::min(target > mField.lines ? f.length + 1 : columnOnLine(target, f.column), t),
                    "Right");
    } else if (x < w) {
        const int first = std::min(mField.startline + screen, mField.lines);
        const int g = mField.endline + screen > mField.lines
                          ? f.length + 1
                          : columnOnLine(mField.endline + screen, f.column);
        int from = a;
        int to = std::min(g, t);
        const char* direction = "Right";
        if (mField.endline >= first) {
            from = columnOnLine(first, f.column);
            to = std::min(a, t);
            direction = "Left";
        }
        // A start that lands exactly on the fixed end would give an empty range, so this case also
        // flips forward.
        if (from == to) {
            from = a;
            to = std::min(g, t);
            direction = "Right";
        }
        shiftSelect(f, from, to, direction);
    }
}

// Returns true for a movement key even when the range could not change, so that the caller does
// not go on to handle it as a plain caret move.
bool FieldInput::shiftKeys(const QString& key)
{
    return withTrail("CanvasField.shiftKeys", [&] {
        const KeyboardState& keyboard = KeyboardState::instance();
        const bool command = keyboard.command();
        if (!keyboard.shift() || !mField.AllowSelection)
            return false;
        const ShiftKeyFrame f = shiftKeyFrame(command);
        switch (codeOf(key)) {
        case LeftKey:
        case UpKey:
            shiftBackward(f, codeOf(key) == UpKey);
            return true;
        case RightKey:
        case DownKey:
            shiftForward(f, codeOf(key) == DownKey);
            return true;
        case HomeKey:
            // Ctrl selects back to the start of the text. Otherwise the range begins at the start
            // of the selection's first line: with the caret at 15 in column 5 and no earlier line
            // selected, it is 11 to 15.
            if (command)
                shiftSelect(f, 1, f.a, "Left");
            else if (f.x < mField.currentline)
                shiftSelect(f, mField.nLines.value(f.x, 1), f.e, "Left");
            else if (mField.charPos > 1)
                shiftSelect(f, f.a - mField.charPos + 1, f.a, "Left");
            return true;
        case EndKey:
            shiftToLineEnd(f);
            return true;
        case PageUpKey:
            shiftPageUp(f);
            return true;
        case PageDownKey:
            shiftPageDown(f);
            return true;
        default:
            return false;
        }
    });
}

// The column and line are assigned after setSelection, so the caller's caret is the one that
// stands. The scroll check looks at the moving edge alone, and the caret is set after it because
// scrolling may shift the view.
void FieldInput::updateSelection(int start, int length, bool redraw, int column, int line,
                                 const QString& direction)
{
    withTrail("CanvasField.updateSelection", [&] {
        mField.setSelection(start, length, false);
        mField.charPos = column;
        mField.currentline = line;
        if (direction == QLatin1String("Left") && mField.startline < mField.firstline)
            mField.viewport().scrollCheck(mField.startline);
        else if (direction == QLatin1String("Right") && mField.lastline < mField.endline)
            mField.viewport().scrollCheck(mField.endline);
        mField.caret().setCaret();
        if (redraw)
            mField.SetPic();
        mField.editPass().updateTyping = false;
    });
}

bool FieldInput::ControlArrows(const QString& key)
{
    return withTrail("CanvasField.controlArrows", [&] {
        if (KeyboardState::instance().option())
            return false;
        if (mField.TextSelected)
            mField.DeselectText();
        const int s = mField.SelStart;
        const int n = mField.textLength();
        const auto breakAt = [&](int i) { return CanvasFieldModel::isBreak(mField.charAt(i)); };
        // Testing for the last position first keeps breakAt from being asked about a position past
        // the end.
        const auto wordStartAfter = [&](int i) { return i == n || !breakAt(i + 1); };
        int position = 0;
        switch (codeOf(key)) {
        case LeftKey:
            position = 1;
            for (int i = std::min(s, n); i >= 1; --i) {
                // In a run of breaks just the last one counts, and a break touching the caret is
                // skipped. With breaks at 3 and 4, the caret goes from 7 to 5, and from 5 to 1.
                if (breakAt(i) && i < s - 1 && (i == 1 || !breakAt(i + 1))) {
                    position = i + 1;
                    break;
                }
            }
            break;
        case RightKey:
            position = n + 1;
            for (int i = std::max(s + 1, 1); i <= n; ++i) {
                if (breakAt(i) && wordStartAfter(i)) {
                    position = i + 1;
                    break;
                }
            }
            break;
        case UpKey:
            position = 1;
            // Starts two positions back so that a break directly in front of the caret is passed
            // over. The caret lands in front of the break found, as it does for Down.
            for (int i = std::min(s - 2, n); i >= 1; --i) {
                if (mField.charAt(i) == paragraphBreak) {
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
        mField.updateCharPos(position, false);
        return true;
    });
}
