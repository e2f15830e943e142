#pragma once

#include <QString>

class CanvasField;

// A field's caret and selection: where the caret stands on its line and across it, the range selected
// and the direction it grew in, the page keys' caret moves and the caret's blink.
class FieldCaret
{
public:
    explicit FieldCaret(CanvasField& field);

    // --- the caret ---
    // Places the caret across its line (XPos) from charPos, and its y and typing style with it.
    void setCaret();
    void setCharPos();
    void GetSelStart();
    void updateCharPos(int position, bool focus);
    void PageUp();
    void PageDown();
    void moveCaretBy(int delta);
    // After an edit: the caret's line and place found again, the view scrolled to it and redrawn.
    void showCaretAfterEdit();

    // --- the lines the mouse and the caret keys read ---
    bool lineHasText(int line) const;
    QString lineText(int line) const;
    // The caret's wrapped line as the text holds it, so that a line outside the render cache still reads.
    QString caretLineText() const;

    // --- the selection ---
    void setSelection(int start, int length, bool redraw);
    void SelectAll();
    bool MouseSelect(int oldStart, int oldLength);
    void DeselectText();
    // Drops the selection state; the caller decides what is shown.
    void dropSelectionQuietly();
    // The selection is on the screen: the owner hears of a new extent once, as it is first shown.
    void selectionShown();
    void selectRange(int start, int length);
    void resizeSelectionEnd(int delta);
    // Selects a range as the element operations hand it on: lines, caret column and all.
    void takeRange(int start, int length);
    // The word (or paragraph) a Ctrl deletion takes, selected around the caret.
    void selectWordRange(bool backspace, bool paragraph);
    // Which characters of a drawn line the selection covers, one '1' or '0' each, for its picture.
    QString getSelection(int line, int lineStart) const;

    // The caret line's length as setCaret last found it, for the edit rules at the line's end.
    int lenOnCurrentline = 0;
    // The side a mouse or Shift selection grew from the fixed end: "LeftToRight", "RightToLeft" or none.
    QString dragSelected;
    // The blink: the caret shown now, and the milliseconds counted towards the next blink.
    bool cursorOn = false;
    int timercounter = 0;

private:
    // The side margins of the caret's line, with a parenthetical's hang, and whether it shows capitals.
    struct CaretMargins
    {
        double left = 0;
        double right = 0;
        double slack = 0;
        bool caps = false;
    };
    // The steps of setCaret: the line's margins, the caret's x on it, and what follows its placing.
    double caretWidths(int from, int count, bool caps);
    CaretMargins caretMargins(int brk) const;
    double caretX(const QString& lineText, int lineStart, const CaretMargins& margins, int width);
    double offsetCaretX(double x, const QString& lineText, int lineStart, int n, const CaretMargins& margins);
    double alignedCaretX(double x, bool emptyLine, bool plainLine, double measured,
                         const CaretMargins& margins, int width);
    void placeCaretInEmptyText(const CaretMargins& margins, int width);
    void finishCaretPlacement(const QString& lineText);

    CanvasField& mField;
};
