/*
 * Turns mouse events into caret placement, click counting, drag selection and the dragging of
 * selected text. An accepted left press places the caret and starts a timer that resends the last
 * drag point, so that scrolling continues while the pointer rests at an edge. The first drag step
 * stores the caret as the fixed end, and later steps extend a selection from it or, if text was
 * already selected, move a drop caret. The release finishes whichever took place, and endPress
 * lowers the flags the press raised. Positions are looked up in the renderer's cached line bands,
 * so a cache that no longer fits the text stops the press or the drag.
 */
#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/FieldInput.h"
#include "editor/VerticalScrollbar.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>

namespace {

// Drag events are resent at this pace while a press is held still, as the auto-scroll needs them.
constexpr int dragRepeatMs = 50;

int truncated(double value)
{
    return NumberText::toInt32(value);
}

// Reads one number of a colon-separated cache entry. A yOffset entry holds owner, top and bottom,
// so index 1 of "7:120:138" is 120. A selectionDict entry starts with the left edge and the width.
int fieldOf(const QString& entry, int index)
{
    return truncated(val(entry.section(QLatin1Char(':'), index, index)));
}

} // namespace

FieldInput::FieldInput(CanvasField& field) : mField(field) {}

// Counts in sixtieths of a second: 500 ms add 30. The double-click time and the scroll pause are
// compared in this unit, so a replacement tickSource has to use it too.
qint64 FieldInput::Ticks() const
{
    if (tickSource)
        return tickSource();
    // A large origin keeps the first click of a session far from the zero of lastClickTicks.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return 1'000'000'000 + clock.elapsed() * 60 / 1000;
}

// The owner of the first shown band that holds y; 0 when none. With beyondMatches a y above or below
// the field matches the first band. A shown line without a band sets missingKey when asked.
int FieldInput::bandOwner(int y, bool beyondMatches, bool* missingKey) const
{
    for (int j = mField.firstline; j <= mField.lastline; ++j) {
        if (!mField.renderer().yOffset.contains(j)) {
            if (missingKey) {
                *missingKey = true;
                return 0;
            }
            continue;
        }
        const QString entry = mField.renderer().yOffset.value(j);
        const bool inside = fieldOf(entry, 1) <= y && y <= fieldOf(entry, 2);
        // The owner is raised to at least 1, because 0 is the answer for no match. For the entry
        // "5:40:58" a y of 50 gives 5, whichever line j the entry is stored under.
        if (inside || (beyondMatches && (y < 0 || y > mField.height())))
            return std::max(fieldOf(entry, 0), 1);
    }
    return 0;
}

// --- the press ---

bool FieldInput::placeCaretAtPointer(int x, int y)
{
    CanvasField& f = mField;
    // With no drawn text to hit, the caret goes to the last line. In FullContentMode it goes to
    // the line before it, if there is one.
    if (f.renderer().textOnline.isEmpty() || f.mText.isEmpty()) {
        if (!f.FullContentMode)
            f.currentline = f.lines;
        else if (f.lines - 1 >= 1)
            f.currentline = f.lines - 1;
        f.viewport().scrollCheck(0);
    } else {
        bool missing = false;
        const int owner = bandOwner(y, true, &missing);
        if (missing)
            return false;
        if (owner > 0) {
            // Above or below the field the owner says nothing useful, as any band matches there,
            // so the first or last shown line is taken instead.
            f.currentline = y < 0             ? std::min(f.lines, f.firstline)
                            : y >= f.height() ? std::min(f.lines, f.lastline)
                                              : owner;
            {
                // TextSelected is lowered around scrollCheck, so that the call treats this as a
                // plain caret move and the selection survives it.
                const FlagGuard keepSelection(f.TextSelected, false);
                f.viewport().scrollCheck(0);
            }
            if (f.renderer().textOnline.contains(f.currentline)) {
                const LineGeometry geometry = lineGeometry(f.currentline);
                const CharacterScan scan = scanCharacters(geometry, x);
                const QString& t = geometry.text;
                // Hits count from 1. With hit 4 and nearerRight set the caret goes to 5, but stays
                // at 4 if that character is the paragraph break. A click to the right of the text
                // ends in front of a break: three letters and a break give 4, and so do three
                // letters without one.
                if (scan.hit > 0)
                    f.charPos =
                        scan.nearerRight && t.at(scan.hit - 1) != paragraphBreak ? scan.hit + 1 : scan.hit;
                else if (scan.lastRight < x)
                    f.charPos = t == QString(paragraphBreak) ? 1
                                : t.endsWith(paragraphBreak) ? static_cast<int>(t.size())
                                                             : static_cast<int>(t.size()) + 1;
                else if (x < scan.firstLeft)
                    f.charPos = 1;
            }
        }
        f.caret().GetSelStart();
        // FullContentMode keeps the caret off the place after the last character. In a text of 20
        // a start of 21 becomes 20, and line and column are then derived from it.
        if (f.FullContentMode && f.textLength() < f.SelStart) {
            f.SelStart = f.textLength();
            f.currentline = f.getLine(f.textLength());
            f.caret().setCharPos();
        }
    }
    f.editPass().ForceDraw = true;
    f.caret().setCaret();
    f.SetPic();
    return true;
}

// A press inside the selection has to keep it, since that press may begin a drag of the text. One
// outside drops it.
void FieldInput::applyPressSelectionRule(int x)
{
    if (!mField.TextSelected)
        return;
    const QString key = QString::number(mField.currentline);
    if (!mField.renderer().selectionDict.HasKey(key)) {
        mField.DeselectText();
        return;
    }
    const QString band = mField.renderer().selectionDict.Value(key).toString();
    const int x0 = fieldOf(band, 0) - mField.viewport().XPageOffset;
    const int w = fieldOf(band, 1);
    // SelStartX is the x of the click that made the selection. Exempting it lets a further click
    // at the same spot reach countClick with the selection intact. For a band "30:50" and a page
    // offset of 10, x from 21 to 69 counts as inside.
    if (x != SelStartX && (x <= x0 || x >= x0 + w))
        mField.DeselectText();
}

// Returns false when the press is refused. mousePressEvent stores the result, and the moves and
// the release that follow are then ignored.
bool FieldInput::Event_MouseDown(int x, int y)
{
    return withTrail("CanvasField.MouseDown", [&] {
        CanvasField& f = mField;
        // Taken before the caret is placed, because placing it overwrites SelStart; MouseSelect
        // needs the old range to extend it for Shift.
        const int oldStart = f.SelStart;
        const int oldLength = f.SelLength;
        const bool shift = pointerModifiers.testFlag(Qt::ShiftModifier);
        dragStale = false;
        if (!shift)
            f.caret().dragSelected.clear();
        if (CanvasFieldGlobals::autoCompleting || CanvasFieldGlobals::ACOpen)
            CanvasFieldGlobals::ACOff();
        if (f.Undoable)
            f.mUndo.EndCurrentAction();
        // Both flags stay up for the whole press and are lowered in endPress. A refused press
        // never gets there, so the early exits below lower them themselves.
        f.mSpelling.updateSpell = NoSetStyle = true;
        StartDragX = x;
        StartDragY = y;
        f.setFocus();
        // A right click on selected text leaves caret and selection alone, so that the context
        // menu acts on what is selected.
        if (!(contextualPress && f.TextSelected) && !placeCaretAtPointer(x, y)) {
            f.reportFieldError(QStringLiteral("Line key not found on MouseDown."));
            // Falls back to the first shown line, so that caret and scrollbar agree again after
            // the failed lookup.
            if (f.renderer().textOnline.contains(f.firstline)) {
                f.currentline = f.firstline;
                f.charPos = 1;
                if (f.viewport().myVerticalScrollbar())
                    f.viewport().myVerticalScrollbar()->setValue(f.firstline);
                f.caret().setCaret();
            }
            f.mSpelling.updateSpell = NoSetStyle = false;
            return false;
        }
        if (!contextualPress && !shift)
            applyPressSelectionRule(x);
        Q_EMIT f.MouseDown(x, y);
        // The menu is opened by Event_MouseUp. Until then contextMenuAction keeps drag steps out.
        if (contextualPress && f.contextMenu().ContextMenu) {
            contextMenuAction = true;
            return true;
        }
        if (shift && f.AllowSelection && !f.caret().MouseSelect(oldStart, oldLength)) {
            f.mSpelling.updateSpell = NoSetStyle = false;
            return false;
        }
        return true;
    });
}

// --- the release ---

void FieldInput::countClick(int x, int y)
{
    CanvasField& f = mField;
    if (x != StartDragX && y != StartDragY) {
        f.DoubleClicked = 0;
        f.DeselectText();
    }
    const qint64 now = Ticks();
    // Compared with the previous click, which is why lastClickTicks, lastClickX and lastClickY are
    // written at the very end. Up to 5 pixels of drift on either axis still count as the same
    // spot.
    const bool near = std::abs(x - lastClickX) <= 5 && std::abs(y - lastClickY) <= 5;
    const bool quick = now - lastClickTicks <= Methods::doubleClickTime;
    const bool hasText = f.caret().lineHasText(f.currentline);
    // With selectClickable a single click selects at once, and the next click nearby triggers the
    // double-click action, however late it comes.
    if (selectClickable && f.AllowSelection && !f.mText.isEmpty() && hasText) {
        if (!f.TextSelected) {
            f.DoubleClicked = 1;
            selectText(false);
            SelStartX = x;
            Q_EMIT f.SingleClick();
        } else if (near && f.DoubleClicked == 1) {
            f.DoubleClicked = 0;
            Q_EMIT f.DoubleClickAction();
        }
    } else if (quick && near && !f.mText.isEmpty()) {
        // A second quick click selects with selectText(false) and sets DoubleClicked to 1. Another
        // one finds the selection in place, so it calls selectText(true) and sets DoubleClicked to
        // 2.
        if (f.AllowSelection && !f.TextSelected && f.DoubleClicked == 0 && hasText) {
            f.DoubleClicked = 1;
            selectText(false);
            SelStartX = x;
        } else if (f.AllowSelection && !selectClickable) {
            f.DoubleClicked = 2;
            selectText(true);
            SelStartX = x;
        }
        Q_EMIT f.DoubleClickAction();
    } else {
        f.DeselectText();
        Q_EMIT f.SingleClick();
    }
    lastClickTicks = now;
    lastClickX = x;
    lastClickY = y;
}

// The style check runs while NoSetStyle is still up, and the flag is lowered before SelChange, so
// listeners can update the style controls. MouseUp is emitted last, when the press state has been
// cleared.
void FieldInput::endPress(int x, int y)
{
    CanvasField& f = mField;
    Dragging = false;
    if (f.TextSelected)
        f.formatting().checkStyle();
    NoSetStyle = false;
    Q_EMIT f.SelChange();
    f.lastselstart = f.SelStart;
    f.formatting().saveTypingStyle();
    f.editPass().NoUpdate = false;
    f.mSpelling.updateSpell = false;
    Q_EMIT f.MouseUp(x, y);
}

void FieldInput::Event_MouseUp(int x, int y)
{
    withTrail("CanvasField.MouseUp", [&] {
        CanvasField& f = mField;
        if (contextMenuAction) {
            contextMenuAction = false;
            f.contextMenu().OpenMenu(f.contextMenu().spellMenu && f.mSpelling.isMisspelled());
            // The menu has closed: the style controls follow the caret again.
            NoSetStyle = f.mSpelling.updateSpell = false;
            return;
        }
        const bool copy = pointerModifiers.testFlag(Qt::ControlModifier);
        // Neither kind of drag took place, so this is a click. A drag of text ends in a drop, and
        // a drag selection in the last branch.
        if (!DragSelection && !JustDragged) {
            countClick(x, y);
        } else if (JustDragged && !DragSelection && !f.ReadOnly) {
            // Ctrl at the moment of release, not of the press, decides between copying and moving
            // the text.
            if (copy)
                insertSelection();
            else
                dragText();
            JustDragged = false;
        } else {
            // TextSelected was held false throughout the drag, so a selection that holds any text
            // becomes official only here.
            if (f.SelLength > 0)
                f.TextSelected = true;
            DragSelection = false;
            Q_EMIT f.SingleClick();
        }
        endPress(x, y);
    });
}

// --- hover ---

void FieldInput::Event_MouseMove(int x, int y)
{
    withTrail("CanvasField.MouseMove", [&] {
        bool overSelection = false;
        // The arrow shows that the text under the pointer can be dragged. The band is shifted by
        // XPageOffset, because it is stored in picture coordinates while x belongs to the field.
        if (!Dragging && mField.SelectionVisible && !JustDragged) {
            const QString key = QString::number(bandOwner(y, false, nullptr));
            if (mField.renderer().selectionDict.HasKey(key)) {
                const QString band = mField.renderer().selectionDict.Value(key).toString();
                const int x0 = fieldOf(band, 0) - mField.viewport().XPageOffset;
                overSelection = x0 <= x && x <= x0 + fieldOf(band, 1);
            }
        }
        mField.setCursor(overSelection ? Qt::ArrowCursor : Qt::IBeamCursor);
        Q_EMIT mField.MouseMove(x, y);
    });
}

// --- the drag ---

int FieldInput::locateDragPoint(int x, int y)
{
    CanvasField& f = mField;
    // The result is a column counted from 1, or 0 when none was found. currentline may already
    // have been moved when 0 is returned.
    const int owner = bandOwner(y, true, nullptr);
    if (owner == 0)
        return 0;
    int line = y < 0             ? std::min(f.lines, f.firstline)
               : y >= f.height() ? std::min(f.lines, f.lastline)
                                 : owner;
    // Keeps the drag off the last line in FullContentMode, as placeCaretAtPointer does.
    if (f.FullContentMode && line >= f.lines && f.lines - 1 >= 1)
        line = f.lines - 1;
    if (line > f.lines) {
        // The bands describe a longer text than the field now holds.
        dragStale = true;
        return 0;
    }
    f.currentline = line;
    {
        const FlagGuard keepSelection(f.TextSelected, false);
        f.viewport().scrollCheck(0);
    }
    if (!f.renderer().textOnline.contains(f.currentline))
        return 0;
    const LineGeometry geometry = lineGeometry(f.currentline);
    const CharacterScan scan = scanCharacters(geometry, x);
    const QString& t = geometry.text;
    const int length = static_cast<int>(t.size());
    if (scan.hit > 0)
        return scan.hit;
    // Dragged text may be dropped after the last character, so a line "abc" gives 4 for it. For a
    // drag selection it gives 3, and selectionDragStep adds the one itself.
    if (scan.lastRight < x)
        return f.TextSelected && !t.endsWith(paragraphBreak) ? length + 1 : length;
    return x < scan.firstLeft ? 1 : 0;
}

// Lowers everything the press and the drag had raised and stops the timer. dragStale stays set,
// which makes Event_MouseDrag ignore further moves until the next press.
void FieldInput::stopDragForStaleCache()
{
    CanvasField& f = mField;
    f.reportFieldError(QStringLiteral("Dragged Line Key Not Found."));
    if (dragRepeat)
        dragRepeat->stop();
    Dragging = DragSelection = JustDragged = f.editPass().NoUpdate = NoSetStyle = f.mSpelling.updateSpell =
        false;
    if (f.renderer().textOnline.contains(f.firstline)) {
        f.currentline = f.firstline;
        f.charPos = 1;
        if (f.viewport().myVerticalScrollbar())
            f.viewport().myVerticalScrollbar()->setValue(f.currentline);
        f.viewport().XPos = f.viewport().getLM(1);
        f.viewport().setYPos();
    }
}

void FieldInput::Event_MouseDrag(int x, int y)
{
    withTrail("CanvasField.MouseDrag", [&] {
        CanvasField& f = mField;
        if (contextMenuAction || dragStale)
            return;
        // The pointer rests within the padding at the top or bottom and there are lines left to
        // scroll to. This lets the resent events through although their coordinates have not
        // changed.
        const bool canScroll =
            (y > f.height() - f.Padding && f.currentline < f.lines) || (y < f.Padding && f.currentline > 1);
        if (f.AllowSelection && !f.mText.isEmpty() && (x != StartDragX || y != StartDragY || canScroll)) {
            // The first step records the fixed end. Later steps overwrite the live values, so
            // everything is measured from these copies.
            if (!Dragging) {
                Dragging = true;
                oldcurrentline = f.currentline;
                oldselstart = f.SelStart;
                oldcharPos = f.charPos;
                oldXPos = f.viewport().XPos;
                lastX = x;
            }
            XValue = x;
            const int S0 = f.SelStart;
            const int column = locateDragPoint(x, y);
            if (dragStale) {
                stopDragForStaleCache();
                return;
            }
            // Text that was selected before the drag is moved; otherwise the drag makes a
            // selection. The choice is repeated at each step, so TextSelected has to stay false
            // while selecting.
            if (f.TextSelected)
                textDragStep(x, y, column);
            else
                selectionDragStep(x, y, column);
            // With the start unchanged, the present point becomes the new reference, and further
            // events at the same point are ignored unless canScroll holds.
            if (f.SelStart == S0) {
                StartDragX = x;
                StartDragY = y;
                f.editPass().NoUpdate = true;
            }
        }
        Q_EMIT f.MouseDrag(x, y);
    });
}

void FieldInput::selectionDragStep(int& x, int y, int column)
{
    CanvasField& f = mField;
    f.setCursor(Qt::IBeamCursor);
    DragSelection = true;
    if (column > 0 || y > f.height() - f.Padding || y < f.Padding) {
        // lastX follows only when a step repeats the known direction. From 100 a first move to 103
        // sets the direction and leaves lastX at 100; a move to 105 then brings it to 105.
        if (lastX < x) {
            if (ForwardSelection && !BackwardSelection)
                lastX = x;
            ForwardSelection = true;
            BackwardSelection = false;
            f.caret().dragSelected = QStringLiteral("LeftToRight");
        } else if (x < lastX) {
            if (BackwardSelection && !ForwardSelection)
                lastX = x;
            BackwardSelection = true;
            ForwardSelection = false;
            f.caret().dragSelected = QStringLiteral("RightToLeft");
        }
        const int c = std::max(column, 1);
        const int pictureX = x + f.viewport().XPageOffset;
        // Decides on which side of the fixed end the pointer lies. On the same line this compares
        // with XPos, which is why both branches restore it from oldXPos after setCaret.
        if (f.currentline < oldcurrentline ||
            (f.currentline == oldcurrentline && pictureX < f.viewport().XPos)) {
            f.charPos = c;
            f.caret().GetSelStart();
            // mid() counts from 0 and SelStart from 1. With the fixed end at 12 and the pointer at
            // 8, mid(7, 4) takes characters 8 to 11. The lower bound of 0 matters because mid()
            // reads a length of -1 as the rest of the text.
            f.SelText = f.mText.mid(f.SelStart - 1, std::max(oldselstart - f.SelStart, 0));
            f.SelLength = static_cast<int>(f.SelText.size());
            f.startline = f.currentline;
            f.endline = oldcurrentline;
            f.caret().setCaret();
            f.viewport().XPos = oldXPos;
        } else if (f.currentline > oldcurrentline || f.viewport().XPos < pictureX) {
            // One past the character under the pointer, so that it is included. With the fixed end
            // at 5 and column 7 on the first line, SelStart is 8 for the moment and characters 5
            // to 7 are taken.
            f.charPos = c + 1;
            f.caret().GetSelStart();
            const int length = f.textLength();
            if (f.FullContentMode && (f.SelStart >= length || y >= f.height() - f.Padding)) {
                if (f.renderer().textOnline.contains(f.currentline)) {
                    f.charPos = static_cast<int>(f.renderer().textOnline.value(f.currentline).size()) - 1;
                    f.caret().GetSelStart();
                }
                // Leaves out the last character of the text: with a length of 20 and the fixed end
                // at 15, characters 15 to 19 are selected.
                f.SelText = f.mText.mid(oldselstart - 1, std::max(length - oldselstart, 0));
            } else {
                f.SelText = f.mText.mid(oldselstart - 1, std::max(f.SelStart - oldselstart, 0));
            }
            f.SelLength = static_cast<int>(f.SelText.size());
            f.startline = oldcurrentline;
            f.endline = f.currentline;
            f.caret().setCaret();
            f.viewport().XPos = oldXPos;
            // SelStart and charPos served to measure the far end. They go back to the fixed end,
            // where a forward selection starts.
            f.charPos = oldcharPos;
            f.SelStart = oldselstart;
        }
        f.originalselstart = f.SelStart;
        f.renderer().renderSelection();
        f.TextSelected = false;
    }
    dragScrollStep(x, y, true);
    // Lowered again after scrolling; left true, the next drag event would be taken for a drag of
    // text.
    f.TextSelected = false;
}

void FieldInput::dragScrollStep(int& x, int y, bool reextend)
{
    CanvasField& f = mField;
    if (!f.Multiline || !f.viewport().myVerticalScrollbar())
        return;
    // In FullContentMode scrolling down stops one line earlier: with 10 lines currentline reaches
    // 9, otherwise 10.
    const bool down = y > f.height() - f.Padding &&
                      (f.FullContentMode ? f.currentline + 1 < f.lines : f.currentline + 1 <= f.lines);
    const bool up = !down && y < f.Padding && f.currentline >= 2;
    if (!down && !up)
        return;
    // The resent drag events pace the scroll: a step waits more than the pause since the last one.
    const int pause = y < -9 || y > f.height() + 9 ? 0 : 5;
    const qint64 now = Ticks();
    if (now - lastScrollTick <= pause)
        return;
    lastScrollTick = now;
    const int step = down ? 1 : -1;
    // A positive newScrollValue is a scroll the next render has yet to pick up. Steps add to it,
    // since starting from the bar's own value could lose that one.
    int& pending = f.viewport().newScrollValue;
    if (pending > 0) {
        pending += step;
        f.viewport().myVerticalScrollbar()->setValue(pending);
        // The bar clamps the value; the next render reads where it really stands.
        pending = f.viewport().myVerticalScrollbar()->value();
    } else {
        f.viewport().myVerticalScrollbar()->setValue(f.viewport().myVerticalScrollbar()->value() + step);
    }
    // Moves along with the bar, so that extendAfterScroll measures the line that has just come
    // into reach.
    f.currentline += step;
    if (reextend)
        extendAfterScroll(down, x, y);
}

// P is the moving end after the scroll. The range is rebuilt between P and oldselstart, so it
// stays right when the pointer crosses the fixed end. x is a reference, and the step left at the
// bottom carries through to the MouseDrag signal.
void FieldInput::extendAfterScroll(bool down, int& x, int y)
{
    CanvasField& f = mField;
    int P = 0;
    if (down) {
        if (y > f.height() && f.currentline == f.lines)
            --x;
        f.charPos = f.renderer().textOnline.contains(f.currentline)
                        ? static_cast<int>(f.renderer().textOnline.value(f.currentline).size())
                        : 1;
        f.caret().GetSelStart();
        P = f.SelStart;
    } else {
        // Going up, the moving end is the end of a forward selection or the start of a backward
        // one. With a start of 30, a line of 12 characters and the fixed end at 50, P is 18 and
        // the selection covers 32 characters.
        const int end = f.SelStart == oldselstart && f.SelLength > 0 ? f.SelStart + f.SelLength : f.SelStart;
        P = end - static_cast<int>(f.caret().lineText(f.currentline).size());
    }
    const int from = std::min(oldselstart, P);
    f.SelStart = from;
    f.SelText = f.mText.mid(from - 1, std::max(oldselstart, P) - from);
    f.SelLength = static_cast<int>(f.SelText.size());
    f.startline = P < oldselstart ? f.currentline : oldcurrentline;
    f.endline = P < oldselstart ? oldcurrentline : f.currentline;
    f.originalselstart = f.SelStart;
    if (down) {
        f.viewport().XPos = oldXPos;
        f.charPos = oldcharPos;
    }
    f.renderer().renderSelection();
}

void FieldInput::textDragStep(int x, int y, int column)
{
    CanvasField& f = mField;
    if (f.ReadOnly)
        return;
    const bool inside =
        f.Padding <= x && x <= f.width() - f.Padding && f.Padding <= y && y <= f.height() - f.Padding;
    f.setCursor(f.PrintWrap || inside ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
    int scrollX = x;
    // Passing false scrolls without touching the selection, which is the text being moved.
    dragScrollStep(scrollX, y, false);
    {
        const FlagGuard keepSelection(f.TextSelected, false);
        f.viewport().scrollCheck(0);
    }
    f.renderer().renderSelection();
    if (column > 0) {
        // The column was measured before the scroll step, which may have changed currentline, so
        // it is limited to one past the end of the line now current.
        f.charPos = std::min(column, static_cast<int>(f.caret().lineText(f.currentline).size()) + 1);
        f.caret().setCaret();
        drawDropCaret(x);
    }
    // Tells Event_MouseUp to drop the text instead of counting a click.
    JustDragged = true;
}

// Draws into the selection picture, so it has to follow renderSelection, which textDragStep calls
// first. Nothing is drawn when the pointer is over the selection itself.
void FieldInput::drawDropCaret(int x)
{
    withTrail("CanvasField.drawDropCaret", [&] {
        CanvasField& f = mField;
        Picture* selection = f.renderer().selectionPicture();
        if (!selection)
            return;
        const QString key = QString::number(f.currentline);
        if (f.renderer().selectionDict.HasKey(key)) {
            const QString band = f.renderer().selectionDict.Value(key).toString();
            const int sx = fieldOf(band, 0) - f.viewport().XPageOffset;
            if (sx <= x && x <= sx + fieldOf(band, 1))
                return;
        }
        Graphics& g = selection->graphics();
        g.ForeColor = QColor::fromRgb(f.TextColor);
        g.PenWidth = g.PenHeight = 3;
        const FieldViewport& view = f.viewport();
        // The offsets scale with Zoom. At zoom 2, with YPos 100 and CaretHeight 16, the line runs
        // from 107 up to 96.
        g.DrawLine(view.XPos, truncated(view.YPos + f.Zoom * 3.5), view.XPos,
                   truncated(view.YPos - f.CaretHeight + f.Zoom * 6));
        f.renderer().showPicture(*selection);
    });
}

// While the mouse drags a selection, the caret may scroll the view sideways only once the pointer
// has gone past the padding on the side it is heading for.
bool FieldInput::caretScrollsAcross() const
{
    if (!Dragging)
        return true;
    return (ForwardSelection && XValue > mField.width() - mField.Padding) ||
           (BackwardSelection && XValue < mField.Padding) || JustDragged;
}

// --- the control's mouse events ---

void FieldInput::mousePressEvent(const QMouseEvent& event)
{
    // Stored before the handler is called, since Event_MouseDown reads both members instead of
    // taking them as arguments.
    pointerModifiers = event.modifiers();
    contextualPress = event.button() == Qt::RightButton;
    const QPoint at = event.position().toPoint();
    pressAccepted = Event_MouseDown(at.x(), at.y());
    // A refused press and a right click get no timer, as neither leads to a drag.
    if (!pressAccepted || contextualPress)
        return;
    lastDragPoint = at;
    // Created at the first press and reused afterwards. mField is its parent and deletes it.
    if (!dragRepeat) {
        dragRepeat = new QTimer(&mField);
        dragRepeat->setInterval(dragRepeatMs);
        QObject::connect(dragRepeat, &QTimer::timeout, &mField,
                         FailureBoundary::slot([this] { heldPressTick(); }));
    }
    dragRepeat->start();
}

void FieldInput::mouseMoveEvent(const QMouseEvent& event)
{
    pointerModifiers = event.modifiers();
    const QPoint at = event.position().toPoint();
    if (event.buttons() == Qt::NoButton) {
        Event_MouseMove(at.x(), at.y());
        return;
    }
    // A button is down, but its press was refused, so there is no drag to continue.
    if (!pressAccepted)
        return;
    lastDragPoint = at;
    Event_MouseDrag(at.x(), at.y());
}

void FieldInput::heldPressTick()
{
    if (pressAccepted)
        Event_MouseDrag(lastDragPoint.x(), lastDragPoint.y());
}

void FieldInput::mouseReleaseEvent(const QMouseEvent& event)
{
    // Stopped before anything else, so that no resent drag follows the release, whether or not the
    // press was accepted.
    if (dragRepeat)
        dragRepeat->stop();
    if (!pressAccepted)
        return;
    // Lowered before Event_MouseUp, which can open the context menu; events arriving in the
    // meantime then find no press to continue.
    pressAccepted = false;
    pointerModifiers = event.modifiers();
    const QPoint at = event.position().toPoint();
    Event_MouseUp(at.x(), at.y());
}
