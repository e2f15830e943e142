/*
 * Turns caret keys and double-click style selection into a new SelStart, currentline and charPos,
 * which must describe the same place. Left and Right step SelStart and charPos together, while Up
 * and Down pick a column by pixel position and derive SelStart from it through GetSelStart. A key
 * pressed over a selection only collapses it. The line geometry is worked out once in lineGeometry
 * and read by both the hit scan and the column search.
 */
#include "app/MethodsMessages.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "platform/FailureTrail.h"
#include "platform/NumberText.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

constexpr QChar blank = QLatin1Char(' ');

int truncated(double value)
{
    return NumberText::toInt32(value);
}

} // namespace

// --- the shown line's geometry, shared by the press, the drag and Up and Down ---

QString CanvasField::lineText(int line) const
{
    if (textOnline.contains(line))
        return textOnline.value(line);
    const int bound = static_cast<int>(nLines.size()) - 1;
    if (line < 1 || line > bound)
        return {};
    const int start = nLines.at(line);
    const int next = line + 1 <= bound ? nLines.at(line + 1) : textLength() + 1;
    // mid can read a negative count as "to the end", so the count is held at 0 or more.
    return mText.mid(start - 1, std::max(next - start, 0));
}

CanvasField::LineGeometry CanvasField::lineGeometry(int line) const
{
    LineGeometry geometry;
    geometry.text = lineText(line);
    geometry.start = line >= 1 && line < nLines.size() ? nLines.at(line) : 1;
    const auto field = [](const QString& entry, int index) {
        return entry.section(QLatin1Char(':'), index, index);
    };
    // An entry reads "x:alignment": "12.5:3" gives lineX 12.5 and alignment 3. A line without one
    // borrows the alignment of the line above, but not its lineX.
    if (xOffset.contains(line)) {
        geometry.alignment = truncated(val(field(xOffset.value(line), 1)));
        geometry.lineX = val(field(xOffset.value(line), 0));
    } else if (xOffset.contains(line - 1)) {
        geometry.alignment = truncated(val(field(xOffset.value(line - 1), 1)));
    }
    // The search starts before the line's first character, so a line that holds only a break is
    // not taken as its own heading break. The clamp keeps the index inside props.
    const int brk = std::clamp(getLastBreak(geometry.start > 1 ? geometry.start - 1 : 1), 0, propsBound());
    geometry.capitals = showsCapitals(brk);
    geometry.margin = getLM(brk);
    const charProps& P = props[brk];
    if (ScriptFormat && P.element() == 4 && P.linenum + 1 != line && geometry.alignment == 3)
        geometry.margin = truncated(geometry.margin + bracketWidth * double(mViewport.zoomratio));
    // Only a line that wraps is stretched; one closed by a break, or the text's last, keeps its
    // natural widths. For a stretched line lineX is the width of a blank, not an offset.
    geometry.stretched = geometry.alignment == 3 && !geometry.text.endsWith(paragraphBreak) && line < lines;
    return geometry;
}

// Returns the first character whose span holds x. Both edges count, so an x on a shared edge goes
// to the left character. Without a hit, firstLeft and lastRight still give the line's outer edges.
CanvasField::CharacterScan CanvasField::scanCharacters(const LineGeometry& geometry, int x)
{
    CharacterScan scan;
    const bool emptyParagraph = geometry.text == QString(paragraphBreak);
    double X = 0;
    for (int i = 1; i <= geometry.text.size(); ++i) {
        const double W = getStringWidth(geometry.start + i - 1, geometry.capitals);
        double left = 0;
        double right = 0;
        if (geometry.stretched) {
            left = X + geometry.margin - mViewport.XPageOffset;
            X += geometry.text.at(i - 1) == blank ? geometry.lineX : W;
            right = X + geometry.margin - mViewport.XPageOffset;
        } else {
            if (!emptyParagraph)
                X += W;
            // With alignment 3 the line starts at the margin even when it is not stretched.
            const double start = geometry.alignment == 3 ? geometry.margin : geometry.lineX;
            left = X - W + start - mViewport.XPageOffset;
            right = X + start - mViewport.XPageOffset;
        }
        const int l = truncated(left);
        const int r = truncated(right);
        if (i == 1)
            scan.firstLeft = l;
        scan.lastRight = r;
        if (l <= x && x <= r) {
            scan.hit = i;
            // For a span of 10 to 20, x 16 is nearer the right edge (4 < 6), while x 15 is a tie
            // and counts as left.
            scan.nearerRight = r - x < x - l;
            return scan;
        }
    }
    return scan;
}

// The column under a goal x on a line, as Up and Down aim at the caret's last x. After Up the caret
// never stands after a line's closing space.
int CanvasField::columnAtX(const LineGeometry& geometry, int goalX, bool up)
{
    const QString& t = geometry.text;
    if (t.isEmpty() || t == QString(paragraphBreak))
        return 1;
    const int startX = geometry.alignment == 3 ? geometry.margin : truncated(geometry.lineX);
    if (goalX <= startX)
        return 1;
    double w = 0;
    const int length = static_cast<int>(t.size());
    for (int i = 1; i <= length; ++i) {
        const QChar c = t.at(i - 1);
        w += c == blank && geometry.stretched ? geometry.lineX
                                              : getStringWidth(geometry.start + i - 1, geometry.capitals);
        // The caret goes after the first character whose right edge comes within one pixel of the
        // goal. With startX 100, widths of 10 and goalX 125, the edges are 110, 120 and 130, so
        // the result is column 4.
        if (w + startX >= goalX - 1) {
            // Before a closing break the column is the break's own, since the place after it
            // belongs to the next line.
            if (c == paragraphBreak || (up && i == length && c == blank))
                return i;
            return i + 1;
        }
    }
    if (t.endsWith(paragraphBreak) || (up && t.endsWith(blank)))
        return length;
    return length + 1;
}

// --- the caret keys ---

void CanvasField::reportFieldError(const QString& explanation)
{
    if (showFieldError) {
        showFieldError(explanation);
        return;
    }
    // Key and mouse handlers never open a modal box: it waits for the event loop.
    const QPointer<CanvasField> self(this);
    // The queued call may run after the field is destroyed; the QPointer then reads null and the
    // box opens without a parent.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, explanation] {
            const QString title = QStringLiteral("Text Field Error.");
            Methods::showMsgBox(title, title, explanation, 0, QStringLiteral("&OK"),
                                self ? self->window() : nullptr, false);
        },
        Qt::QueuedConnection);
}

void CanvasField::collapseSelection(bool atEnd)
{
    TextSelected = false;
    // SelStart is already the selection's first position, so collapsing to the start changes only
    // the line and column.
    if (!atEnd) {
        currentline = startline;
        scrollCheck(0);
        setCharPos();
        setCaret();
        return;
    }
    currentline = endline;
    SelStart += SelLength;
    // In FullContentMode the caret may not stand after the last character, so it is pulled back
    // onto it and the line is looked up again.
    if (FullContentMode && SelStart > textLength()) {
        SelStart = textLength();
        currentline = getLine(textLength());
    }
    scrollCheck(0);
    setCharPos();
    NoSelChange = true;
    setCaret();
}

// Returns true only when the key still has a move to make: collapsing a selection uses up the key
// press, and an empty text has nowhere to go.
bool CanvasField::beginCaretKey(bool collapseToEnd)
{
    if (TextSelected) {
        collapseSelection(collapseToEnd);
        return false;
    }
    if (mText.isEmpty())
        return false;
    scrollCheck(0);
    return true;
}

void CanvasField::verticalCaretMove(bool up)
{
    if (TextSelected) {
        collapseSelection(!up);
        return;
    }
    const bool goes =
        !mText.isEmpty() &&
        (up ? currentline > 1 : currentline < lines && (!FullContentMode || currentline + 1 < lines));
    if (!goes) {
        scrollCheck(0);
        return;
    }
    currentline += up ? -1 : 1;
    mSpelling.updateSpell = true;
    scrollCheck(0);
    // The new line may so far exist only in temptextOnLine. It is taken over when it has an
    // xOffset entry to place it, or when it is empty or a lone break.
    if (!up && !textOnline.contains(currentline) && temptextOnLine.contains(currentline)) {
        const QString t = temptextOnLine.value(currentline);
        if (xOffset.contains(currentline) || t == QString(paragraphBreak) || t.isEmpty())
            textOnline.insert(currentline, t);
    }
    if (!textOnline.contains(currentline)) {
        reportFieldError(up ? QStringLiteral("Current line not found using up key.")
                            : QStringLiteral("Current line not found using arrow down."));
        currentline = firstline;
    }
    // The goal is the stored XPos, not the present column. GetSelStart reads currentline and
    // charPos, so both must be final before it runs.
    charPos = columnAtX(lineGeometry(currentline), mViewport.XPos, up);
    GetSelStart();
    setCaret();
}

void CanvasField::Up()
{
    withTrail("CanvasField.Up", [&] { verticalCaretMove(true); });
}

void CanvasField::Down()
{
    withTrail("CanvasField.Down", [&] { verticalCaretMove(false); });
}

void CanvasField::Left()
{
    withTrail("CanvasField.Left", [&] {
        if (!beginCaretKey(false))
            return;
        if (charPos >= 2) {
            --charPos;
            --SelStart;
            setCaret();
        } else if (currentline > 1) {
            --currentline;
            scrollCheck(0);
            // With a previous line of 10 characters starting at 1, SelStart goes from 11 to 10 and
            // the column becomes 10, the same place.
            charPos = static_cast<int>(lineText(currentline).size());
            --SelStart;
            setCaret();
        }
    });
}

void CanvasField::Right()
{
    withTrail("CanvasField.Right", [&] {
        if (!beginCaretKey(true))
            return;
        if (!textOnline.contains(currentline) && temptextOnLine.contains(currentline))
            textOnline.insert(currentline, temptextOnLine.value(currentline));
        const int L = static_cast<int>(lineText(currentline).size());
        // Right steps past the last character only on the last line. Elsewhere the place after
        // column L is column 1 of the next line.
        if (charPos < L || (charPos == L && currentline == lines)) {
            ++charPos;
            ++SelStart;
            setCaret();
            return;
        }
        if (currentline >= lines || (FullContentMode && currentline + 1 >= lines))
            return;
        ++currentline;
        scrollCheck(0);
        if (!textOnline.contains(currentline)) {
            reportFieldError(QStringLiteral("Current line not found using arrow right."));
            currentline = firstline;
        }
        charPos = 1;
        GetSelStart();
        setCaret();
    });
}

void CanvasField::Home()
{
    withTrail("CanvasField.Hom", [&] {
        if (!beginCaretKey(false))
            return;
        if (charPos > 1)
            SelStart -= charPos - 1;
        charPos = 1;
        setCaret();
    });
}

void CanvasField::toEnd()
{
    withTrail("CanvasField.toEnd", [&] {
        if (!beginCaretKey(true))
            return;
        const QString t = lineText(currentline);
        if (t == QString(paragraphBreak)) {
            charPos = 1;
            setCaret();
        } else {
            // A line of 10 characters ends at column 10 if the tenth is a break, so the caret
            // stays before it, and at column 11 if the line wraps.
            const int target = static_cast<int>(t.size()) + (t.endsWith(paragraphBreak) ? 0 : 1);
            if (charPos < target) {
                SelStart += target - charPos;
                charPos = target;
                setCaret();
            }
        }
        if (CanvasFieldGlobals::autoCompleting)
            CanvasFieldGlobals::ACOff();
    });
}

// --- word and paragraph selection ---

void CanvasField::selectText(bool paragraph)
{
    withTrail("CanvasField.selectText", [&] {
        startline = 0;
        endline = 0;
        const QString current = lineText(currentline);
        if (current.isEmpty()) {
            // The empty line after the text's final break: that break is the paragraph.
            SelStart -= 1;
            startline = endline = currentline - 1;
            SelLength = 1;
            SelText = QString(paragraphBreak);
        } else {
            const int length = textLength();
            const auto stops = [&](int position) {
                const QChar c = charAt(position);
                return paragraph ? c == paragraphBreak : isBreak(QString(c));
            };
            // Finds the stop before the word or paragraph. A stop directly before the caret counts
            // only if the caret's own character is not a stop, or the line is a lone break;
            // otherwise the search goes on back. With stops at 3 and 4 and the caret at 4, it
            // passes 3 and takes in the word before. Running out at 0 makes the start 1.
            int i = SelStart - 1;
            for (; i >= 1; --i) {
                if (!stops(i))
                    continue;
                if (i < SelStart - 1)
                    break;
                if (SelStart <= length && (!stops(SelStart) || current == QString(paragraphBreak)))
                    break;
            }
            startline = getLine(i + 1);
            int j = SelStart;
            while (j <= length && !stops(j))
                ++j;
            endline = getLine(j);
            SelStart = i + 1;
            // A paragraph takes its closing break along. In FullContentMode that holds only if the
            // break is not at the text's end and the next record has the same stepNumber.
            bool withBreak = paragraph && j <= length && charAt(j) == paragraphBreak;
            if (withBreak && FullContentMode)
                withBreak = j + 1 < length && props[j].stepNumber == props[j + 1].stepNumber;
            SelLength = j - SelStart + (withBreak ? 1 : 0);
            SelText = mText.mid(SelStart - 1, SelLength);
        }
        originalselstart = SelStart;
        if (SelLength > 0) {
            renderSelection();
            // MouseSelect reads this as a selection anchored at its end, so a later drag moves the
            // start.
            dragSelected = QStringLiteral("RightToLeft");
        }
    });
}
