#include "app/MethodsScript.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/VerticalScrollbar.h"
#include "platform/FailureTrail.h"
#include "platform/FontFamilies.h"
#include "platform/Picture.h"

#include <QFontMetricsF>

#include <algorithm>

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

LineOffset parseOffset(const QString& entry)
{
    const int colon = static_cast<int>(entry.indexOf(QLatin1Char(':')));
    return {entry.left(colon).toDouble(), static_cast<int>(entry.mid(colon + 1).toDouble())};
}

} // namespace

// A line's text as the last render laid it out, or from the text where the render kept none.
QString CanvasField::lineText(int line) const
{
    if (textOnline.contains(line))
        return textOnline.value(line);
    const int bound = static_cast<int>(nLines.size()) - 1;
    if (line < 1 || line > bound)
        return {};
    const int start = nLines.at(line);
    const int next = line + 1 <= bound ? nLines.at(line + 1) : textLength() + 1;
    return mText.mid(start - 1, std::max(next - start, 0));
}

bool CanvasField::lineHasText(int line) const
{
    const QString t = lineText(line);
    return !t.isEmpty() && t != QString(paragraphBreak);
}

double CanvasField::caretWidths(int from, int count, bool caps)
{
    double total = 0;
    for (int position = from; position < from + count; ++position)
        total += getStringWidth(position, caps);
    return total;
}

// The side margins of the caret's line, with a parenthetical's hang, and whether it shows capitals.
struct CanvasField::CaretMargins
{
    double left = 0;
    double right = 0;
    double slack = 0;
    bool caps = false;
};

CanvasField::CaretMargins CanvasField::caretMargins(int brk) const
{
    CaretMargins margins{static_cast<double>(getLM(brk)), static_cast<double>(getRM(brk))};
    if (!ScriptFormat) {
        margins.caps = !Multiline && SlugFormat;
        return margins;
    }
    const charProps head = brk >= 1 && brk <= propsBound() ? props[brk] : charProps();
    margins.caps = showsCapitals(brk);
    const int bracket = static_cast<int>(bracketWidth * mViewport.zoomratio);
    const bool firstLine = head.linenum + 1 == currentline;
    if (head.element() == 4 && !firstLine && (head.alignment() == 0 || head.alignment() == 3)) {
        margins.slack = bracket;
        if (head.alignment() == 3)
            margins.left += margins.slack;
    } else if (head.element() == 4 && firstLine && head.alignment() == 3) {
        margins.right -= bracket;
    }
    return margins;
}

double CanvasField::caretX(const QString& lineText, int lineStart, const CaretMargins& margins, int width)
{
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
    const int n = available < measured ? charPos : charPos - 1;
    const QString prefix = lineText.left(n);
    double x = left;
    if (!prefix.isEmpty() && !isLoneBreak(prefix))
        x += sharedWidth + caretWidths(lineStart + shared, n - shared, caps);

    const bool plainLine = !lineText.isEmpty() && !isLoneBreak(lineText);
    if (xOffset.contains(currentline) && plainLine)
        x = offsetCaretX(x, lineText, lineStart, n, margins);
    else if (xOffset.contains(currentline - 1) || (currentline == 1 && charPos == 1 && propsBound() >= 1))
        x = alignedCaretX(x, lineText.isEmpty(), plainLine, measured, margins, width);

    if (width - right < x - margins.slack)
        x = width - right + margins.slack;
    return x;
}

double CanvasField::offsetCaretX(double x, const QString& lineText, int lineStart, int n,
                                 const CaretMargins& margins)
{
    const LineOffset offset = parseOffset(xOffset.value(currentline));
    if (offset.alignment != 3)
        return offset.x + (x - margins.left);
    if (endsInBreak(lineText) || currentline >= lines)
        return x;
    x = margins.left;
    for (int k = 0; k < n && k < lineText.size(); ++k)
        x += lineText.at(k) == QLatin1Char(' ') ? offset.x : getStringWidth(lineStart + k, margins.caps);
    return x;
}

double CanvasField::alignedCaretX(double x, bool emptyLine, bool plainLine, double measured,
                                  const CaretMargins& margins, int width)
{
    const double left = margins.left;
    const double right = margins.right;
    int alignment = 0;
    const bool atTextStart = currentline == 1 && charPos == 1;
    const bool afterBreak = charAt(SelStart - 1) == paragraphBreak;
    if (atTextStart)
        alignment = props[1].alignment();
    else if (currentline >= 2 && !plainLine && afterBreak)
        alignment = props[SelStart - 1].alignment();
    else
        alignment = parseOffset(xOffset.value(currentline - 1)).alignment;
    const double centred = emptyLine && afterBreak ? getStringWidth(SelStart - 1, margins.caps) : measured;
    if (alignment == 0 || alignment == 3)
        return left;
    if (alignment == 1)
        return PrintWrap ? (width - left - right - centred) / 2 + left : (width - centred) / 2;
    if (alignment == 2)
        return width - right;
    return x;
}

void CanvasField::placeCaretInEmptyText(const CaretMargins& margins, int width)
{
    const double left = margins.left;
    const double right = margins.right;
    switch (props[1].alignment()) {
    case 0:
    case 3:
        mViewport.XPos = static_cast<int>(left);
        break;
    case 1: {
        QFont font(FontFamilies::installedFamily(TextFont));
        font.setPixelSize(std::max(TextSize, 1));
        const int w =
            static_cast<int>(QFontMetricsF(font).horizontalAdvance(paragraphBreak) * mViewport.zoomratio);
        mViewport.XPos =
            static_cast<int>(PrintWrap ? (width - left - right - w) / 2 + left : (width - w) / 2.0);
        break;
    }
    case 2:
        mViewport.XPos = static_cast<int>(width - right);
        break;
    default:
        break;
    }
}

void CanvasField::finishCaretPlacement(const QString& lineText)
{
    setYPos();
    if (NoSelChange)
        NoSelChange = false;
    else
        setStyle();
    if (mInput.caretScrollsAcross())
        mViewport.XScrollCheck();
    lenOnCurrentline = static_cast<int>(lineText.size());
    if (mSpelling.liveSpell && mSpelling.updateSpell && !mUndo.undoCall && !mUndo.formatCall)
        renderText(true);
}

void CanvasField::setCaret()
{
    withTrail("CanvasField.setCaret", [&] {
        const BreakWalkScope walk(*this);
        if (TextSelected && !textOnline.contains(currentline)) {
            currentline = startline;
            if (!NoRender)
                scrollCheck(0);
        }
        if (!textOnline.contains(currentline))
            return;
        const QString lineText = textOnline.value(currentline);
        const int lineStart = nLines.value(currentline, 1);
        const CaretMargins margins = caretMargins(getLastBreak(lineStart - 1));
        const int width = mViewport.getWidth();
        const double x = caretX(lineText, lineStart, margins, width);
        if (!mText.isEmpty())
            mViewport.XPos = static_cast<int>(x);
        else
            placeCaretInEmptyText(margins, width);
        finishCaretPlacement(lineText);
    });
}

void CanvasField::GetSelStart()
{
    withTrail("CanvasField.getSelStart", [&] { SelStart = nLines.value(currentline, 1) + charPos - 1; });
}

void CanvasField::setCharPos()
{
    withTrail("CanvasField.setCharPos", [&] {
        const int bound = static_cast<int>(nLines.size()) - 1;
        if (currentline >= 1 && currentline <= bound)
            charPos = SelStart - nLines[currentline] + 1;
        else if (lines >= 1 && lines <= bound)
            charPos = SelStart - nLines[lines] + 1;
        else if (bound - 1 >= 1)
            charPos = SelStart - nLines[bound - 1] + 1;
    });
}

void CanvasField::updateCharPos(int position, bool focus)
{
    withTrail("CanvasField.updateCharPos", [&] {
        // A selection left standing would be replaced by the next insertion at the new caret.
        if (TextSelected || SelLength > 0)
            DeselectText();
        SelStart = std::clamp(position, 1, textLength() + 1);
        if (FullContentMode && textLength() < SelStart)
            SelStart = std::max(textLength(), 1);
        currentline = getLine(SelStart);
        setCharPos();
        scrollCheck(0);
        setCaret();
        if (!Methods::noSceneChange)
            updateTyping = true;
        if (Undoable)
            mUndo.EndCurrentAction();
        SetPic();
        if (focus)
            setFocus();
    });
}

void CanvasField::setSelection(int start, int length, bool redraw)
{
    withTrail("CanvasField.setSelection", [&] {
        // Callers pass ranges taken from the text; one that is not is kept inside it rather than
        // reading past the end.
        start = std::clamp(start, 1, std::max(textLength(), 1));
        length = std::min(length, textLength() - start + 1);
        if (length <= 0)
            return;
        SelStart = start;
        SelText = mText.mid(SelStart - 1, length);
        SelLength = length;
        TextSelected = true;
        startline = getLine(SelStart);
        endline = getLine(SelStart + SelLength - 1);
        originalselstart = SelStart;
        if (redraw) {
            if (Multiline)
                redrawField(true);
            else
                SetPic();
        }
        if (Undoable)
            mUndo.EndCurrentAction();
    });
}

void CanvasField::DeselectText()
{
    withTrail("CanvasField.DeselectText", [&] {
        dropSelectionQuietly();
        if (ForceDraw && !ReadOnly && !dataChange) {
            ForceDraw = false;
            drawCaretPic();
            cursorOn = true;
        } else if (!dataChange) {
            drawTextPic();
            cursorOn = false;
        }
    });
}

void CanvasField::SelectAll()
{
    withTrail("CanvasField.SelectAll", [&] {
        if (AllowSelection) {
            if (Undoable)
                mUndo.EndCurrentAction();
            SelStart = 1;
            originalselstart = 1;
            SelLength = textLength();
            SelText = mText;
            startline = 1;
            endline = lines;
            checkStyle();
            saveTypingStyle();
            // An empty text has nothing to draw; a zero-length selection would only hide the caret. The
            // selection exists from here on, whether or not the drawing finds it on screen.
            if (SelLength > 0) {
                TextSelected = true;
                renderSelection();
            }
        }
        setFocus();
    });
}

bool CanvasField::MouseSelect(int oldStart, int oldLength)
{
    return withTrail("CanvasField.MouseSelect", [&] {
        const int p = SelStart;
        const int a = oldStart;
        const int l = oldLength;
        if (p == a)
            return true;
        const QString leftToRight = QStringLiteral("LeftToRight");
        const QString rightToLeft = QStringLiteral("RightToLeft");
        int start = 0;
        int length = 0;
        if (p < a) {
            start = p;
            length = l > 0 && dragSelected != leftToRight ? a - p + l : a - p;
            dragSelected = rightToLeft;
        } else if (l <= 0 || dragSelected != rightToLeft) {
            start = a;
            length = p - a;
            dragSelected = leftToRight;
        } else if (a + l - 1 < p) {
            start = a + l - 1;
            length = p - start;
            dragSelected = leftToRight;
        } else {
            start = p;
            length = a + l - p;
            dragSelected = rightToLeft;
        }
        setSelection(start, length, true);
        return false;
    });
}

void CanvasField::PageUp()
{
    withTrail("CanvasField.PageUp", [&] {
        const int old = currentline;
        if (firstline > 1 && myVerticalScrollbar) {
            myVerticalScrollbar->setValue(firstline - mViewport.linesperscreen);
            currentline = firstline;
            charPos = 1;
            GetSelStart();
        } else {
            currentline = 1;
            charPos = 1;
            SelStart = 1;
        }
        if (currentline != old)
            mSpelling.updateSpell = true;
        setCaret();
    });
}

void CanvasField::PageDown()
{
    withTrail("CanvasField.PageDown", [&] {
        const int old = currentline;
        const auto placeOn = [&](int line) {
            currentline = line;
            if (currentline != old)
                mSpelling.updateSpell = true;
            charPos = currentline == lines ? static_cast<int>(textOnline.value(currentline).size()) + 1 : 1;
            GetSelStart();
            setCaret();
        };
        if (lastline < lines && myVerticalScrollbar) {
            myVerticalScrollbar->setValue(std::min(lines, lastline + mViewport.linesperscreen));
            if (!FullContentMode || firstline < lines)
                placeOn(firstline);
        } else if (textOnline.contains(lines) && !FullContentMode) {
            placeOn(lines);
        }
    });
}

// Drops the selection state; the caller decides what is shown.
void CanvasField::dropSelectionQuietly()
{
    selectionDict = {};
    seltextOnLine = {};
    selLinePics = {};
    oldSelectionDict = {};
    SelectionVisible = false;
    TextSelected = false;
    DoubleClicked = 0;
    SelText.clear();
    mInput.SelStartX = 0;
    if (SelLength >= 1 && !NoSelChange) {
        ForcesetStyle = true;
        setStyle();
    }
    SelLength = 0;
    oldsellength = 0;
}
