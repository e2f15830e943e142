/*
 * Keeps the text, the per-character records in props and the wrapped lines in nLines in step, then
 * places the caret from SelStart. addText shows the whole path: splice, records, wrap, line
 * lookup, paint, caret. Paragraph settings go to the one break record that getLastBreak finds, not
 * to each character. Dropping a selection clears its state first and decides afterwards what to
 * draw.
 */
#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"

// Caret placement, the typing style and the small editing entries; the caret and typing layers fill
// these in.

void CanvasField::setCaret()
{
    withTrail("CanvasField.setCaret", [&] {
        // NoSelChange is spent by one call: setStyle is skipped once, and the next call runs it
        // again.
        if (NoSelChange)
            NoSelChange = false;
        else
            setStyle();
        setYPos();
    });
}

// charPos is a 1-based column: a line starting at 11 with SelStart 14 gives 4. If no fallback line
// is usable, charPos keeps its old value.
void CanvasField::setCharPos()
{
    withTrail("CanvasField.setCharPos", [&] {
        const int bound = static_cast<int>(nLines.size()) - 1;
        if (currentline >= 0 && currentline <= bound)
            charPos = SelStart - nLines[currentline] + 1;
        else if (lines >= 0 && lines <= bound)
            charPos = SelStart - nLines[lines] + 1;
        else if (bound - 1 > 0)
            charPos = SelStart - nLines[bound - 1] + 1;
    });
}

void CanvasField::setStyle()
{
    ForcesetStyle = false;
}

void CanvasField::setAlignment(int alignment)
{
    withTrail("CanvasField.setAlignment", [&] {
        props[getLastBreak(SelStart > 1 ? SelStart - 1 : 1)].alignment = alignment;
        SelAlignment = alignment;
        Q_EMIT FieldModified();
    });
}

void CanvasField::setElement(int element)
{
    withTrail("CanvasField.setElement", [&] {
        charProps& head = props[getLastBreak(SelStart > 1 ? SelStart - 1 : 1)];
        head.element = element;
        head.alignment = getAlignment(element);
        head.spacebefore = getSpaceBefore(element);
        head.linespacing = static_cast<float>(getLineSpacing(element));
        SelElement = element;
        wrapText(QString(), QString(), false, 0);
        Q_EMIT FieldModified();
    });
}

void CanvasField::addText(const QString& text)
{
    withTrail("CanvasField.addText", [&] {
        const int at = SelStart;
        // SelStart counts from 1 and QString from 0, so SelStart 5 with a selection of 3 replaces
        // indexes 4 to 6.
        mText.replace(at - 1, TextSelected ? SelLength : 0, text);
        SelStart += static_cast<int>(text.size());
        buildCharProps(text, QStringLiteral("add"));
        wrapText(QStringLiteral("add"), text, false, 0);
        TextSelected = false;
        SelLength = 0;
        // setCharPos measures from the start of currentline, so the line must be looked up first,
        // after the wrap.
        currentline = getLine(SelStart);
        scrollCheck(0);
        renderText(true);
        setCharPos();
        setCaret();
    });
}

void CanvasField::Insert(const QString& text, const QString&, bool focus)
{
    withTrail("CanvasField.Insert", [&] {
        addText(text);
        Q_EMIT TextChange();
        if (focus)
            setFocus();
    });
}

void CanvasField::rePosAC() {}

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
    SelStartX = 0;
    // SelLength still holds the old length here, so it is cleared only after this test.
    if (SelLength >= 1 && !NoSelChange) {
        ForcesetStyle = true;
        setStyle();
    }
    SelLength = 0;
    oldsellength = 0;
}

void CanvasField::DeselectText()
{
    withTrail("CanvasField.DeselectText", [&] {
        dropSelectionQuietly();
        if (dataChange)
            return;
        if (ForceDraw && !ReadOnly) {
            ForceDraw = false;
            drawCaretPic();
            cursorOn = true;
        } else {
            drawTextPic();
            cursorOn = false;
        }
    });
}
