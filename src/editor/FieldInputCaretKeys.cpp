#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/FieldInput.h"
#include "platform/FailureTrail.h"
#include "platform/NumberText.h"

namespace {

constexpr QChar blank = QLatin1Char(' ');

int truncated(double value)
{
    return NumberText::toInt32(value);
}

} // namespace

// --- the shown line's geometry, shared by the press, the drag and Up and Down ---

FieldInput::LineGeometry FieldInput::lineGeometry(int line) const
{
    const CanvasField& f = mField;
    LineGeometry geometry;
    geometry.text = f.caret().lineText(line);
    geometry.start = line >= 1 && line < f.nLines.size() ? f.nLines.at(line) : 1;
    const auto field = [](const QString& entry, int index) {
        return entry.section(QLatin1Char(':'), index, index);
    };
    if (f.renderer().xOffset.contains(line)) {
        geometry.alignment = truncated(val(field(f.renderer().xOffset.value(line), 1)));
        geometry.lineX = val(field(f.renderer().xOffset.value(line), 0));
    } else if (f.renderer().xOffset.contains(line - 1)) {
        geometry.alignment = truncated(val(field(f.renderer().xOffset.value(line - 1), 1)));
    }
    const int brk = std::clamp(
        f.lineFormatRecord(geometry.start, f.getLastBreak(geometry.start > 1 ? geometry.start - 1 : 1)), 0,
        f.propsBound());
    geometry.capitals = f.renderer().showsCapitals(brk);
    geometry.margin = f.viewport().getLM(brk);
    if (f.ScriptFormat && f.paragraphFormatOn(brk).element == 4 &&
        f.characterFields(brk).linenum + 1 != line && geometry.alignment == 3)
        geometry.margin = truncated(geometry.margin + f.bracketWidth * double(f.viewport().zoomratio));
    geometry.stretched = geometry.alignment == 3 && !geometry.text.endsWith(paragraphBreak) && line < f.lines;
    return geometry;
}

FieldInput::CharacterScan FieldInput::scanCharacters(const LineGeometry& geometry, int x)
{
    CharacterScan scan;
    const bool emptyParagraph = geometry.text == QString(paragraphBreak);
    double X = 0;
    for (int i = 1; i <= geometry.text.size(); ++i) {
        const double W = mField.getStringWidth(geometry.start + i - 1, geometry.capitals);
        double left = 0;
        double right = 0;
        if (geometry.stretched) {
            left = X + geometry.margin - mField.viewport().XPageOffset;
            X += geometry.text.at(i - 1) == blank ? geometry.lineX : W;
            right = X + geometry.margin - mField.viewport().XPageOffset;
        } else {
            if (!emptyParagraph)
                X += W;
            const double start = geometry.alignment == 3 ? geometry.margin : geometry.lineX;
            left = X - W + start - mField.viewport().XPageOffset;
            right = X + start - mField.viewport().XPageOffset;
        }
        const int l = truncated(left);
        const int r = truncated(right);
        if (i == 1)
            scan.firstLeft = l;
        scan.lastRight = r;
        if (l <= x && x <= r) {
            scan.hit = i;
            scan.nearerRight = r - x < x - l;
            return scan;
        }
    }
    return scan;
}

// The column under a goal x on a line, as Up and Down aim at the caret's last x. After Up the caret
// never stands after a line's closing space.
int FieldInput::columnAtX(const LineGeometry& geometry, int goalX, bool up)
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
        w += c == blank && geometry.stretched
                 ? geometry.lineX
                 : mField.getStringWidth(geometry.start + i - 1, geometry.capitals);
        if (w + startX >= goalX - 1) {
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

void FieldInput::collapseSelection(bool atEnd)
{
    CanvasField& f = mField;
    f.TextSelected = false;
    if (!atEnd) {
        f.currentline = f.startline;
        f.viewport().scrollCheck(0);
        f.caret().setCharPos();
        f.caret().setCaret();
        return;
    }
    f.currentline = f.endline;
    f.SelStart += f.SelLength;
    if (f.FullContentMode && f.SelStart > f.textLength()) {
        f.SelStart = f.textLength();
        f.currentline = f.getLine(f.textLength());
    }
    f.viewport().scrollCheck(0);
    f.caret().setCharPos();
    f.editPass().NoSelChange = true;
    f.caret().setCaret();
}

bool FieldInput::beginCaretKey(bool collapseToEnd)
{
    if (mField.TextSelected) {
        collapseSelection(collapseToEnd);
        return false;
    }
    if (mField.mText.isEmpty())
        return false;
    mField.viewport().scrollCheck(0);
    return true;
}

void FieldInput::verticalCaretMove(bool up)
{
    CanvasField& f = mField;
    if (f.TextSelected) {
        collapseSelection(!up);
        return;
    }
    const bool goes = !f.mText.isEmpty() &&
                      (up ? f.currentline > 1
                          : f.currentline < f.lines && (!f.FullContentMode || f.currentline + 1 < f.lines));
    if (!goes) {
        f.viewport().scrollCheck(0);
        return;
    }
    f.currentline += up ? -1 : 1;
    f.mSpelling.updateSpell = true;
    f.viewport().scrollCheck(0);
    if (!up && !f.renderer().textOnline.contains(f.currentline) &&
        f.renderer().temptextOnLine.contains(f.currentline)) {
        const QString t = f.renderer().temptextOnLine.value(f.currentline);
        if (f.renderer().xOffset.contains(f.currentline) || t == QString(paragraphBreak) || t.isEmpty())
            f.renderer().textOnline.insert(f.currentline, t);
    }
    if (!f.renderer().textOnline.contains(f.currentline)) {
        f.reportFieldError(up ? QStringLiteral("Current line not found using up key.")
                              : QStringLiteral("Current line not found using arrow down."));
        f.currentline = f.firstline;
    }
    f.charPos = columnAtX(lineGeometry(f.currentline), f.viewport().XPos, up);
    f.caret().GetSelStart();
    f.caret().setCaret();
}

void FieldInput::Up()
{
    withTrail("CanvasField.Up", [&] { verticalCaretMove(true); });
}

void FieldInput::Down()
{
    withTrail("CanvasField.Down", [&] { verticalCaretMove(false); });
}

void FieldInput::Left()
{
    withTrail("CanvasField.Left", [&] {
        CanvasField& f = mField;
        if (!beginCaretKey(false))
            return;
        if (f.charPos >= 2) {
            --f.charPos;
            --f.SelStart;
            f.caret().setCaret();
        } else if (f.currentline > 1) {
            --f.currentline;
            f.viewport().scrollCheck(0);
            f.charPos = static_cast<int>(f.caret().lineText(f.currentline).size());
            --f.SelStart;
            f.caret().setCaret();
        }
    });
}

void FieldInput::Right()
{
    withTrail("CanvasField.Right", [&] {
        CanvasField& f = mField;
        if (!beginCaretKey(true))
            return;
        if (!f.renderer().textOnline.contains(f.currentline) &&
            f.renderer().temptextOnLine.contains(f.currentline))
            f.renderer().textOnline.insert(f.currentline, f.renderer().temptextOnLine.value(f.currentline));
        const int L = static_cast<int>(f.caret().lineText(f.currentline).size());
        if (f.charPos < L || (f.charPos == L && f.currentline == f.lines)) {
            ++f.charPos;
            ++f.SelStart;
            f.caret().setCaret();
            return;
        }
        if (f.currentline >= f.lines || (f.FullContentMode && f.currentline + 1 >= f.lines))
            return;
        ++f.currentline;
        f.viewport().scrollCheck(0);
        if (!f.renderer().textOnline.contains(f.currentline)) {
            f.reportFieldError(QStringLiteral("Current line not found using arrow right."));
            f.currentline = f.firstline;
        }
        f.charPos = 1;
        f.caret().GetSelStart();
        f.caret().setCaret();
    });
}

void FieldInput::Home()
{
    withTrail("CanvasField.Hom", [&] {
        if (!beginCaretKey(false))
            return;
        if (mField.charPos > 1)
            mField.SelStart -= mField.charPos - 1;
        mField.charPos = 1;
        mField.caret().setCaret();
    });
}

void FieldInput::toEnd()
{
    withTrail("CanvasField.toEnd", [&] {
        CanvasField& f = mField;
        if (!beginCaretKey(true))
            return;
        const QString t = f.caret().lineText(f.currentline);
        if (t == QString(paragraphBreak)) {
            f.charPos = 1;
            f.caret().setCaret();
        } else {
            const int target = static_cast<int>(t.size()) + (t.endsWith(paragraphBreak) ? 0 : 1);
            if (f.charPos < target) {
                f.SelStart += target - f.charPos;
                f.charPos = target;
                f.caret().setCaret();
            }
        }
        if (CanvasFieldGlobals::autoCompleting)
            CanvasFieldGlobals::ACOff();
    });
}

// --- word and paragraph selection ---

void FieldInput::selectText(bool paragraph)
{
    withTrail("CanvasField.selectText", [&] {
        CanvasField& f = mField;
        f.startline = 0;
        f.endline = 0;
        const QString current = f.caret().lineText(f.currentline);
        if (current.isEmpty()) {
            // The empty line after the text's final break: that break is the paragraph.
            f.SelStart -= 1;
            f.startline = f.endline = f.currentline - 1;
            f.SelLength = 1;
            f.SelText = QString(paragraphBreak);
        } else {
            const int length = f.textLength();
            const auto stops = [&](int position) {
                const QChar c = f.charAt(position);
                return paragraph ? c == paragraphBreak : CanvasFieldModel::isBreak(c);
            };
            int i = f.SelStart - 1;
            for (; i >= 1; --i) {
                if (!stops(i))
                    continue;
                if (i < f.SelStart - 1)
                    break;
                if (f.SelStart <= length && (!stops(f.SelStart) || current == QString(paragraphBreak)))
                    break;
            }
            f.startline = f.getLine(i + 1);
            int j = f.SelStart;
            while (j <= length && !stops(j))
                ++j;
            f.endline = f.getLine(j);
            f.SelStart = i + 1;
            bool withBreak = paragraph && j <= length && f.charAt(j) == paragraphBreak;
            if (withBreak && f.FullContentMode)
                withBreak =
                    j + 1 < length && f.characterFields(j).stepNumber == f.characterFields(j + 1).stepNumber;
            f.SelLength = j - f.SelStart + (withBreak ? 1 : 0);
            f.SelText = f.mText.mid(f.SelStart - 1, f.SelLength);
        }
        f.originalselstart = f.SelStart;
        if (f.SelLength > 0) {
            f.renderer().renderSelection();
            f.caret().dragSelected = QStringLiteral("RightToLeft");
        }
    });
}
