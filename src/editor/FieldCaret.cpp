/*
 * Keeps the three forms of the caret in step: the text position SelStart, the pair of currentline
 * and charPos, and the pixel place in the viewport. All but the line length is stored in the
 * CanvasField and its parts. Positions, lines and charPos count from 1, and nLines holds the
 * position each line starts at. A move settles SelStart and the line first, then charPos, then
 * scrolls, and calls setCaret last, because setCaret measures the line as the render laid it out
 * and does nothing for a line the render does not hold.
 */
#include "editor/FieldCaret.h"

#include "app/MethodsScript.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/VerticalScrollbar.h"
#include "platform/FailureTrail.h"
#include "platform/FontFamilies.h"

#include <QFontMetricsF>

#include <algorithm>
#include <utility>

namespace {

bool endsInBreak(const QString& line)
{
    return line.endsWith(paragraphBreak);
}

bool isLoneBreak(const QString& line)
{
    return line.size() == 1 && line.at(0) == paragraphBreak;
}

// The number before the colon and the alignment after it, of an xOffset entry.
struct LineOffset
{
    double x = 0;
    int alignment = 0;
};

// "120.5:2" gives x 120.5 and alignment 2; an empty entry gives 0 for both.
LineOffset parseOffset(const QString& entry)
{
    const int colon = static_cast<int>(entry.indexOf(QLatin1Char(':')));
    return {entry.left(colon).toDouble(), static_cast<int>(entry.mid(colon + 1).toDouble())};
}

} // namespace

FieldCaret::FieldCaret(CanvasField& field) : mField(field) {}

// A line's text as the last render laid it out, or from the text where the render kept none.
QString FieldCaret::lineText(int line) const
{
    const CanvasField& f = mField;
    if (f.renderer().textOnline.contains(line))
        return f.renderer().textOnline.value(line);
    // Entry 0 stands for no line, so the last line number is one less than the size.
    const int bound = static_cast<int>(f.nLines.size()) - 1;
    if (line < 1 || line > bound)
        return {};
    const int start = f.nLines.at(line);
    // The last line ends with the text: with 10 characters and a last line starting at 8, next is
    // 11 and mid(7, 3) takes characters 8 to 10.
    const int next = line + 1 <= bound ? f.nLines.at(line + 1) : f.textLength() + 1;
    return f.mText.mid(start - 1, std::max(next - start, 0));
}

bool FieldCaret::lineHasText(int line) const
{
    const QString t = lineText(line);
    return !t.isEmpty() && t != QString(paragraphBreak);
}

QString FieldCaret::caretLineText() const
{
    const CanvasField& f = mField;
    return f.mText.isEmpty() || f.lines < 1 ? QString() : f.getTextOnLine(f.currentline);
}

// Positions are those of the whole text, not of the line; a count of zero or less gives 0.
double FieldCaret::caretWidths(int from, int count, bool caps)
{
    double total = 0;
    for (int position = from; position < from + count; ++position)
        total += mField.getStringWidth(position, caps);
    return total;
}

FieldCaret::CaretMargins FieldCaret::caretMargins(int brk) const
{
    const CanvasField& f = mField;
    CaretMargins margins{static_cast<double>(f.viewport().getLM(brk)),
                         static_cast<double>(f.viewport().getRM(brk))};
    if (!f.ScriptFormat) {
        margins.caps = !f.Multiline && f.SlugFormat;
        return margins;
    }
    const bool hasHead = brk >= 1 && brk <= f.propsBound();
    const CharFormats::Entry& head = hasHead ? f.paragraphFormatOn(brk) : CharFormats::at(0);
    margins.caps = f.renderer().showsCapitals(brk);
    const int bracket = static_cast<int>(f.bracketWidth * f.viewport().zoomratio);
    const bool firstLine = (hasHead ? f.characterFields(brk).linenum : 0) + 1 == f.currentline;
    // Element 4 is Parenthetical. On its later lines the caret may pass the right margin by the
    // bracket's width, and a justified one (alignment 3) also starts that much further right. A
    // justified first line gets a smaller right margin instead.
    if (head.element == 4 && !firstLine && (head.alignment == 0 || head.alignment == 3)) {
        margins.slack = bracket;
        if (head.alignment == 3)
            margins.left += margins.slack;
    } else if (head.element == 4 && firstLine && head.alignment == 3) {
        margins.right -= bracket;
    }
    return margins;
}

double FieldCaret::caretX(const QString& lineText, int lineStart, const CaretMargins& margins, int width)
{
    const CanvasField& f = mField;
    const int charPos = f.charPos;
    const int currentline = f.currentline;
    const double left = margins.left;
    const double right = margins.right;
    const bool caps = margins.caps;
    // Both widths below run from the line's start and differ by a character at most: the shared
    // part is measured once, as a long line has many characters to measure.
    const int measuredCount = charPos - (endsInBreak(lineText) ? 1 : 0);
    const int shared = std::max(std::min(measuredCount, charPos - 1), 0);
    const double sharedWidth = caretWidths(lineStart, shared, caps);
    const double measured = sharedWidth + caretWidths(lineStart + shared, measuredCount - shared, caps);
    const double available = width - left - right;
    // The character at the caret is counted in only when the text overflows the room between the
    // margins. With width 600 and margins of 100 the room is 400; a measured 405 gives x = 505,
    // which the check at the end brings back to 500 when there is no slack.
    const int n = available < measured ? charPos : charPos - 1;
    const QString prefix = lineText.left(n);
    double x = left;
    if (!prefix.isEmpty() && !isLoneBreak(prefix))
        x += sharedWidth + caretWidths(lineStart + shared, n - shared, caps);

    const bool plainLine = !lineText.isEmpty() && !isLoneBreak(lineText);
    // A line with text goes by its own entry first. Failing that, the entry of the line above or
    // the very start of the text hands over to alignedCaretX; with neither, x stays as measured
    // from the left margin.
    if (f.renderer().xOffset.contains(currentline) && plainLine)
        x = offsetCaretX(x, lineText, lineStart, n, margins);
    else if (f.renderer().xOffset.contains(currentline - 1) || (currentline == 1 && charPos == 1 && f.propsBound() >= 1))
        x = alignedCaretX(x, lineText.isEmpty(), plainLine, measured, margins, width);

    if (width - right < x - margins.slack)
        x = width - right + margins.slack;
    return x;
}

double FieldCaret::offsetCaretX(double x, const QString& lineText, int lineStart, int n,
                                const CaretMargins& margins)
{
    CanvasField& f = mField;
    const LineOffset offset = parseOffset(f.renderer().xOffset.value(f.currentline));
    // Unless the line is justified, the entry holds the x the line starts at, so only the text's
    // width is added: entry 200, left 120 and x 150 give 230.
    if (offset.alignment != 3)
        return offset.x + (x - margins.left);
    // The last line of a paragraph or of the text is not stretched, so the plain measurement
    // holds.
    if (endsInBreak(lineText) || f.currentline >= f.lines)
        return x;
    x = margins.left;
    // In a justified line the entry holds the width of one space, so the part before the caret is
    // added up again with that width for its spaces. n can exceed the line's length, hence the
    // second bound.
    for (int k = 0; k < n && k < lineText.size(); ++k)
        x += lineText.at(k) == QLatin1Char(' ') ? offset.x : f.getStringWidth(lineStart + k, margins.caps);
    return x;
}

double FieldCaret::alignedCaretX(double x, bool emptyLine, bool plainLine, double measured,
                                 const CaretMargins& margins, int width)
{
    CanvasField& f = mField;
    const double left = margins.left;
    const double right = margins.right;
    int alignment = 0;
    const bool atTextStart = f.currentline == 1 && f.charPos == 1;
    const bool afterBreak = f.charAt(f.SelStart - 1) == paragraphBreak;
    if (atTextStart)
        alignment = f.paragraphFormatAt(1).alignment;
    else if (f.currentline >= 2 && !plainLine && afterBreak)
        alignment = f.paragraphFormatAt(f.SelStart).alignment;
    else
        alignment = parseOffset(f.renderer().xOffset.value(f.currentline - 1)).alignment;
    // An empty line after a break is centred by the width of that break, the character before the
    // caret.
    const double centred =
        emptyLine && afterBreak ? f.getStringWidth(f.SelStart - 1, margins.caps) : measured;
    if (alignment == 0 || alignment == 3)
        return left;
    // PrintWrap centres between the margins, otherwise across the whole width: with width 600,
    // left 120, right 80 and centred 40, x is 300 or 280.
    if (alignment == 1)
        return f.PrintWrap ? (width - left - right - centred) / 2 + left : (width - centred) / 2;
    if (alignment == 2)
        return width - right;
    return x;
}

// Empty text has no characters to measure, so the place follows from the first paragraph's
// alignment alone; an alignment outside 0 to 3 leaves XPos as it was.
void FieldCaret::placeCaretInEmptyText(const CaretMargins& margins, int width)
{
    CanvasField& f = mField;
    FieldViewport& view = f.viewport();
    const double left = margins.left;
    const double right = margins.right;
    switch (f.paragraphFormatAt(1).alignment) {
    case 0:
    case 3:
        view.XPos = static_cast<int>(left);
        break;
    case 1: {
        QFont font(FontFamilies::installedFamily(f.TextFont));
        // QFont takes no pixel size below 1. The advance is measured at the unzoomed size and
        // scaled by zoomratio afterwards.
        font.setPixelSize(std::max(f.TextSize, 1));
        const int w =
            static_cast<int>(QFontMetricsF(font).horizontalAdvance(paragraphBreak) * view.zoomratio);
        view.XPos = static_cast<int>(f.PrintWrap ? (width - left - right - w) / 2 + left : (width - w) / 2.0);
        break;
    }
    case 2:
        view.XPos = static_cast<int>(width - right);
        break;
    default:
        break;
    }
}

void FieldCaret::finishCaretPlacement(const QString& lineText)
{
    CanvasField& f = mField;
    f.viewport().setYPos();
    // NoSelChange holds for one placement: the exchange clears it, so the next one calls
    // setStyle() unless it is set again.
    if (std::exchange(f.editPass().NoSelChange, false))
        f.formatting().followCaretParagraph();
    else
        f.formatting().setStyle();
    if (f.input().caretScrollsAcross())
        f.viewport().XScrollCheck();
    // The length includes the paragraph break when the line ends in one.
    lenOnCurrentline = static_cast<int>(lineText.size());
    const FieldUndo& undo = f.undo();
    if (f.spelling().liveSpell && f.spelling().updateSpell && !undo.undoCall && !undo.formatCall)
        f.renderer().renderMarksAfterCaret();
}

void FieldCaret::setCaret()
{
    withTrail("CanvasField.setCaret", [&] {
        CanvasField& f = mField;
        const CanvasFieldModel::BreakWalkScope walk(f);
        // With a selection, a caret line that is not laid out gives way to the selection's first
        // line, and the scroll may bring that line into the render.
        if (f.TextSelected && !f.renderer().textOnline.contains(f.currentline)) {
            f.currentline = f.startline;
            if (!f.editPass().NoRender)
                f.viewport().scrollCheck(0);
        }
        // Tested again because the line may have changed above. Returning here leaves XPos, the
        // style and lenOnCurrentline as they were.
        if (!f.renderer().textOnline.contains(f.currentline))
            return;
        const QString lineText = f.renderer().textOnline.value(f.currentline);
        const int lineStart = f.nLines.value(f.currentline, 1);
        const CaretMargins margins =
            caretMargins(f.lineFormatRecord(lineStart, f.getLastBreak(lineStart - 1)));
        const int width = f.viewport().getWidth();
        const double x = caretX(lineText, lineStart, margins, width);
        if (!f.mText.isEmpty())
            f.viewport().XPos = static_cast<int>(x);
        else
            placeCaretInEmptyText(margins, width);
        finishCaretPlacement(lineText);
    });
}

// The inverse of setCharPos: a line starting at 40 with charPos 3 gives 42. A line that nLines
// does not hold counts as starting at 1.
void FieldCaret::GetSelStart()
{
    withTrail("CanvasField.getSelStart",
              [&] { mField.SelStart = mField.nLines.value(mField.currentline, 1) + mField.charPos - 1; });
}

// currentline must already match SelStart: position 42 on a line starting at 40 gives 3. If
// currentline is out of range, the text's last line is used, then the entry before the last of
// nLines; with none of these, charPos is unchanged.
void FieldCaret::setCharPos()
{
    withTrail("CanvasField.setCharPos", [&] {
        CanvasField& f = mField;
        const int bound = static_cast<int>(f.nLines.size()) - 1;
        if (f.currentline >= 1 && f.currentline <= bound)
            f.charPos = f.SelStart - f.nLines[f.currentline] + 1;
        else if (f.lines >= 1 && f.lines <= bound)
            f.charPos = f.SelStart - f.nLines[f.lines] + 1;
        else if (bound - 1 >= 1)
            f.charPos = f.SelStart - f.nLines[bound - 1] + 1;
    });
}

void FieldCaret::updateCharPos(int position, bool focus)
{
    withTrail("CanvasField.updateCharPos", [&] {
        CanvasField& f = mField;
        // A selection left standing would be replaced by the next insertion at the new caret.
        if (f.TextSelected || f.SelLength > 0)
            DeselectText();
        // One past the text's length is a valid place, after the last character.
        f.SelStart = std::clamp(position, 1, f.textLength() + 1);
        // In FullContentMode the caret stays on a character: with 10 characters, position 11
        // becomes 10. Empty text keeps position 1.
        if (f.FullContentMode && f.textLength() < f.SelStart)
            f.SelStart = std::max(f.textLength(), 1);
        f.currentline = f.getLine(f.SelStart);
        setCharPos();
        f.viewport().scrollCheck(0);
        setCaret();
        if (!Methods::noSceneChange)
            f.editPass().deferWholeRedraw();
        if (f.Undoable)
            f.undo().EndCurrentAction();
        f.SetPic();
        if (focus)
            f.setFocus();
    });
}

// Updates position, line and charPos only: it neither clamps the result nor scrolls or places the
// caret, so the caller has to do that.
void FieldCaret::moveCaretBy(int delta)
{
    mField.SelStart += delta;
    mField.currentline = mField.getLine(mField.SelStart);
    setCharPos();
}

void FieldCaret::showCaretAfterEdit()
{
    CanvasField& f = mField;
    f.currentline = f.getLine(f.SelStart);
    setCharPos();
    f.viewport().scrollCheck(0);
    // The render has to come before setCaret, which would otherwise measure the line as it was
    // laid out before the edit.
    f.renderer().renderText(true);
    f.ForcesetStyle = true;
    setCaret();
}

void FieldCaret::PageUp()
{
    withTrail("CanvasField.PageUp", [&] {
        CanvasField& f = mField;
        const int old = f.currentline;
        if (f.firstline > 1 && f.viewport().myVerticalScrollbar()) {
            f.viewport().myVerticalScrollbar()->setValue(f.viewport().screenAbove(f.firstline));
            // firstline is read again after the scroll, so the caret goes to the top line of the
            // new screen, not of the old one.
            f.currentline = f.firstline;
            f.charPos = 1;
            GetSelStart();
        } else {
            f.currentline = 1;
            f.charPos = 1;
            f.SelStart = 1;
        }
        // Set before setCaret, whose last step reads it to decide whether to render the spelling
        // marks.
        if (f.currentline != old)
            f.spelling().updateSpell = true;
        setCaret();
    });
}

void FieldCaret::PageDown()
{
    withTrail("CanvasField.PageDown", [&] {
        CanvasField& f = mField;
        const int old = f.currentline;
        const auto placeOn = [&](int line) {
            f.currentline = line;
            if (f.currentline != old)
                f.spelling().updateSpell = true;
            // On the text's last line the caret goes after the last character, so 5 characters
            // give charPos 6; on other lines it goes to the start.
            f.charPos =
                f.currentline == f.lines ? static_cast<int>(f.renderer().textOnline.value(f.currentline).size()) + 1 : 1;
            GetSelStart();
            setCaret();
        };
        if (f.lastline < f.lines && f.viewport().myVerticalScrollbar()) {
            // The next screen starts with the line after the last whole one, so a line cut off at
            // the bottom is shown again. The max makes the page advance even when no line fits
            // whole: firstline 7 then gives 8.
            const int belowWhole = std::max(f.viewport().lastWholeLine(f.firstline), f.firstline) + 1;
            f.viewport().myVerticalScrollbar()->setValue(std::min(f.lines, belowWhole));
            // In FullContentMode the caret stays where it is once the scroll has put the last line
            // at the top.
            if (!f.FullContentMode || f.firstline < f.lines)
                placeOn(f.firstline);
        } else if (f.renderer().textOnline.contains(f.lines) && !f.FullContentMode) {
            placeOn(f.lines);
        }
    });
}
