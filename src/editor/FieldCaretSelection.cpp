#include "editor/FieldCaret.h"

#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"

#include <algorithm>

void FieldCaret::setSelection(int start, int length, bool redraw)
{
    withTrail("CanvasField.setSelection", [&] {
        CanvasField& f = mField;
        // Callers pass ranges taken from the text; one that is not is kept inside it rather than
        // reading past the end.
        start = std::clamp(start, 1, std::max(f.textLength(), 1));
        length = std::min(length, f.textLength() - start + 1);
        if (length <= 0)
            return;
        f.SelStart = start;
        f.SelText = f.mText.mid(f.SelStart - 1, length);
        f.SelLength = length;
        f.TextSelected = true;
        f.startline = f.getLine(f.SelStart);
        f.endline = f.getLine(f.SelStart + f.SelLength - 1);
        f.originalselstart = f.SelStart;
        if (redraw) {
            if (f.Multiline)
                f.redrawField(true);
            else
                f.SetPic();
        }
        if (f.Undoable)
            f.undo().EndCurrentAction();
    });
}

void FieldCaret::DeselectText()
{
    withTrail("CanvasField.DeselectText", [&] {
        CanvasField& f = mField;
        dropSelectionQuietly();
        if (f.editPass().ForceDraw && !f.ReadOnly && !f.editPass().dataChange) {
            f.editPass().ForceDraw = false;
            f.renderer().drawCaretPic();
            cursorOn = true;
        } else if (!f.editPass().dataChange) {
            f.drawTextPic();
            cursorOn = false;
        }
    });
}

void FieldCaret::SelectAll()
{
    withTrail("CanvasField.SelectAll", [&] {
        CanvasField& f = mField;
        if (f.AllowSelection) {
            if (f.Undoable)
                f.undo().EndCurrentAction();
            f.SelStart = 1;
            f.originalselstart = 1;
            f.SelLength = f.textLength();
            f.SelText = f.mText;
            f.startline = 1;
            f.endline = f.lines;
            f.formatting().checkStyle();
            f.formatting().saveTypingStyle();
            // An empty text has nothing to draw; a zero-length selection would only hide the caret. The
            // selection exists from here on, whether or not the drawing finds it on screen.
            if (f.SelLength > 0) {
                f.TextSelected = true;
                f.renderer().renderSelection();
            }
        }
        f.setFocus();
    });
}

bool FieldCaret::MouseSelect(int oldStart, int oldLength)
{
    return withTrail("CanvasField.MouseSelect", [&] {
        const int p = mField.SelStart;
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

void FieldCaret::dropSelectionQuietly()
{
    CanvasField& f = mField;
    f.renderer().selectionDict = {};
    f.renderer().seltextOnLine = {};
    f.renderer().selLinePics = {};
    f.renderer().oldSelectionDict = {};
    f.SelectionVisible = false;
    f.TextSelected = false;
    f.DoubleClicked = 0;
    f.SelText.clear();
    f.input().SelStartX = 0;
    if (f.SelLength >= 1 && !f.editPass().NoSelChange) {
        f.ForcesetStyle = true;
        f.formatting().setStyle();
    }
    f.SelLength = 0;
    f.oldsellength = 0;
}

void FieldCaret::selectionShown()
{
    CanvasField& f = mField;
    f.TextSelected = true;
    if (f.SelLength != f.oldsellength && !f.input().Dragging)
        Q_EMIT f.SelChange();
    f.oldsellength = f.SelLength;
}

void FieldCaret::selectRange(int start, int length)
{
    CanvasField& f = mField;
    f.SelStart = start;
    f.SelLength = length;
    f.SelText = f.mText.mid(f.SelStart - 1, std::max(f.SelLength, 0));
}

void FieldCaret::resizeSelectionEnd(int delta)
{
    selectRange(mField.SelStart, mField.SelLength + delta);
    mField.endline = mField.getLine(mField.SelStart + mField.SelLength - 1);
}

void FieldCaret::takeRange(int start, int length)
{
    CanvasField& f = mField;
    selectRange(start, length);
    f.startline = f.getLine(f.SelStart);
    f.endline = f.getLine(f.SelStart + f.SelLength - 1);
    f.currentline = f.getLine(f.SelStart);
    setCharPos();
    f.TextSelected = true;
}

void FieldCaret::selectWordRange(bool backspace, bool paragraph)
{
    CanvasField& f = mField;
    const int caret = f.SelStart;
    int end = 0;
    if (paragraph) {
        int start = 1;
        for (int j = std::min(f.SelStart - 2, f.textLength()); j >= 1; --j) {
            if (f.charAt(j) == paragraphBreak) {
                start = j;
                break;
            }
        }
        f.SelStart = start;
        int i = f.textLength() + 1;
        for (int k = std::max(caret, f.SelStart + 1); k <= f.textLength(); ++k) {
            if (f.charAt(k) == paragraphBreak) {
                i = k;
                break;
            }
        }
        end = i == f.textLength() ? i + 1 : i;
    } else if (backspace) {
        int j = 0;
        for (int k = std::min(f.SelStart, f.textLength()); k >= 1; --k) {
            if (CanvasFieldModel::isBreak(f.charAt(k)) && k < f.SelStart - 1 &&
                (k == 1 || !CanvasFieldModel::isBreak(f.charAt(k + 1)))) {
                j = k;
                break;
            }
        }
        end = f.TextSelected ? f.SelStart + f.SelLength : caret;
        f.SelStart = j + 1;
    } else {
        int r = f.textLength();
        for (int k = f.SelStart + 1; k <= f.textLength(); ++k) {
            if (CanvasFieldModel::isBreak(f.charAt(k)) &&
                (k == f.textLength() || !CanvasFieldModel::isBreak(f.charAt(k + 1)))) {
                r = k;
                break;
            }
        }
        end = r + 1;
    }
    selectRange(f.SelStart, end - f.SelStart);
    f.startline = f.getLine(f.SelStart);
    f.endline = f.getLine(end);
    f.originalselstart = f.SelStart;
    f.TextSelected = true;
}

QString FieldCaret::getSelection(int line, int lineStart) const
{
    return withTrail("CanvasField.getSelection", [&] {
        const CanvasField& f = mField;
        const auto drawn = f.renderer().textOnline.constFind(line);
        if (drawn == f.renderer().textOnline.constEnd())
            return QString();
        QString mask(drawn->size(), QLatin1Char('0'));
        const qsizetype first = std::max<qsizetype>(qsizetype(f.originalselstart) - lineStart, 0);
        const qsizetype end =
            std::min<qsizetype>(qsizetype(f.originalselstart) + f.SelLength - lineStart, mask.size());
        for (qsizetype k = first; k < end; ++k)
            mask[k] = QLatin1Char('1');
        return mask;
    });
}
