/*
 * Turns the control's presses, drags, releases and hovers into caret moves, selections and text
 * drops. The Qt handlers at the end store the modifiers and the pointer and pass plain coordinates
 * to the Event_ functions, which find the line through the drawn lines' bands in yOffset and the
 * column through scanCharacters. An accepted press opens a gesture: DragSelection or JustDragged
 * then tells the release whether a selection was drawn, text was carried or it was a mere click.
 * Drag steps measure from the anchor saved in the old... fields at the first step, so that anchor
 * must stay unchanged until the gesture ends.
 */
#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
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

// One number of a colon-separated entry, counted from 0: in "12:40:58" index 1 gives 40. yOffset
// entries hold line, top and bottom; selectionDict entries hold left edge and width.
int fieldOf(const QString& entry, int index)
{
    return truncated(val(entry.section(QLatin1Char(':'), index, index)));
}

} // namespace

// Time in sixtieths of a second, so half a second is 30 ticks. A tickSource replaces the clock
// whole, origin included, and must count in the same unit, as the click and scroll limits are
// compared with it.
qint64 CanvasField::Ticks() const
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
int CanvasField::bandOwner(int y, bool beyondMatches, bool* missingKey) const
{
    for (int j = firstline; j <= lastline; ++j) {
        if (!yOffset.contains(j)) {
            // A caller that passes missingKey gives up at the first line without a band, even if a
            // later band would hold y. The others skip such a line and go on.
            if (missingKey) {
                *missingKey = true;
                return 0;
            }
            continue;
        }
        const QString entry = yOffset.value(j);
        const bool inside = fieldOf(entry, 1) <= y && y <= fieldOf(entry, 2);
        if (inside || (beyondMatches && (y < 0 || y > height())))
            return std::max(fieldOf(entry, 0), 1);
    }
    return 0;
}

// --- the press ---

bool CanvasField::placeCaretAtPointer(int x, int y)
{
    // With nothing drawn or no text there is no band to search, so the caret goes to the last
    // line, or to the one before it in FullContentMode when there is one. The pointer's position
    // plays no part.
    if (textOnline.isEmpty() || mText.isEmpty()) {
        if (!FullContentMode)
            currentline = lines;
        else if (lines - 1 >= 1)
            currentline = lines - 1;
        scrollCheck(0);
    } else {
        bool missing = false;
        const int owner = bandOwner(y, true, &missing);
        if (missing)
            return false;
        if (owner > 0) {
            // Above or below the field bandOwner answers merely the first band it meets, so the
            // line is taken from the edge of the view instead, capped at the number of lines.
            currentline = y < 0           ? std::min(lines, firstline)
                          : y >= height() ? std::min(lines, lastline)
                                          : owner;
            {
                const FlagGuard keepSelection(TextSelected, false);
                scrollCheck(0);
            }
            if (textOnline.contains(currentline)) {
                const LineGeometry geometry = lineGeometry(currentline);
                const CharacterScan scan = scanCharacters(geometry, x);
                const QString& t = geometry.text;
                // A hit on the right half of a character puts the caret after it: column 3 becomes
                // 4. A paragraph break is the exception, since a caret after it would belong to
                // the next line. Past the right end, "abc" gives 4, and "abc" with its break also
                // gives 4, in front of the break.
                if (scan.hit > 0)
                    charPos =
                        scan.nearerRight && t.at(scan.hit - 1) != paragraphBreak ? scan.hit + 1 : scan.hit;
                else if (scan.lastRight < x)
                    charPos = t == QString(paragraphBreak) ? 1
                              : t.endsWith(paragraphBreak) ? static_cast<int>(t.size())
                                                           : static_cast<int>(t.size()) + 1;
                else if (x < scan.firstLeft)
                    charPos = 1;
            }
        }
        GetSelStart();
        // In FullContentMode the caret may not stand after the text's last character, so a
        // position past the end is pulled back and line and column are worked out again from it.
        if (FullContentMode && textLength() < SelStart) {
            SelStart = textLength();
            currentline = getLine(textLength());
            setCharPos();
        }
    }
    ForceDraw = true;
    setCaret();
    SetPic();
    return true;
}

// Keeps a selection only when the press falls strictly inside its band on the pressed line, so
// that it can be dragged, or at the exact x of the click that made it, so that a further click can
// extend it. With a band of "100:50" and a page offset of 20, x from 81 to 129 keeps it. Needs
// currentline already set by placeCaretAtPointer.
void CanvasField::applyPressSelectionRule(int x)
{
    if (!TextSelected)
        return;
    const QString key = QString::number(currentline);
    if (!selectionDict.HasKey(key)) {
        DeselectText();
        return;
    }
    const QString band = selectionDict.Value(key).toString();
    const int x0 = fieldOf(band, 0) - mViewport.XPageOffset;
    const int w = fieldOf(band, 1);
    if (x != SelStartX && (x <= x0 || x >= x0 + w))
        DeselectText();
}

bool CanvasField::Event_MouseDown(int x, int y)
{
    return withTrail("CanvasField.MouseDown", [&] {
        // Taken before the caret is placed, which overwrites SelStart; a shift press extends from
        // these old values.
        const int oldStart = SelStart;
        const int oldLength = SelLength;
        const bool shift = pointerModifiers.testFlag(Qt::ShiftModifier);
        dragStale = false;
        if (!shift)
            dragSelected.clear();
        if (CanvasFieldGlobals::autoCompleting || CanvasFieldGlobals::ACOpen)
            CanvasFieldGlobals::ACOff();
        if (Undoable)
            mUndo.EndCurrentAction();
        // Both flags stay raised through an accepted press and are lowered by the release. A
        // refused press gets no release handling, so each refusing path lowers them itself.
        mSpelling.updateSpell = NoSetStyle = true;
        StartDragX = x;
        StartDragY = y;
        setFocus();
        // A context press on a selection leaves caret and selection alone, so that the menu acts
        // on what was selected.
        if (!(contextualPress && TextSelected) && !placeCaretAtPointer(x, y)) {
            reportFieldError(QStringLiteral("Line key not found on MouseDown."));
            if (textOnline.contains(firstline)) {
                currentline = firstline;
                charPos = 1;
                if (myVerticalScrollbar)
                    myVerticalScrollbar->setValue(firstline);
                setCaret();
            }
            mSpelling.updateSpell = NoSetStyle = false;
            return false;
        }
        if (!contextualPress && !shift)
            applyPressSelectionRule(x);
        Q_EMIT MouseDown(x, y);
        // The menu opens only at the release; until then contextMenuAction makes Event_MouseDrag
        // ignore the gesture.
        if (contextualPress && ContextMenu) {
            contextMenuAction = true;
            return true;
        }
        if (shift && AllowSelection && !MouseSelect(oldStart, oldLength)) {
            mSpelling.updateSpell = NoSetStyle = false;
            return false;
        }
        return true;
    });
}

// --- the release ---

bool CanvasField::lineHasText(int line) const
{
    const QString t = lineText(line);
    return !t.isEmpty() && t != QString(paragraphBreak);
}

void CanvasField::countClick(int x, int y)
{
    if (x != StartDragX && y != StartDragY) {
        DoubleClicked = 0;
        DeselectText();
    }
    const qint64 now = Ticks();
    const bool near = std::abs(x - lastClickX) <= 5 && std::abs(y - lastClickY) <= 5;
    // Measured from release to release, in ticks.
    const bool quick = now - lastClickTicks <= Methods::doubleClickTime;
    const bool hasText = lineHasText(currentline);
    // With selectClickable the first click on text already selects, and the second nearby one is
    // the double click however late it comes. Lines that are empty or hold just a break fall
    // through to the timed rules below.
    if (selectClickable && AllowSelection && !mText.isEmpty() && hasText) {
        if (!TextSelected) {
            DoubleClicked = 1;
            selectText(false);
            SelStartX = x;
            Q_EMIT SingleClick();
        } else if (near && DoubleClicked == 1) {
            DoubleClicked = 0;
            Q_EMIT DoubleClickAction();
        }
    } else if (quick && near && !mText.isEmpty()) {
        // In a field without selectClickable, a quick second click finds DoubleClicked at 0 and
        // calls selectText(false); a quick third finds the text selected and calls
        // selectText(true). Both emit DoubleClickAction.
        if (AllowSelection && !TextSelected && DoubleClicked == 0 && hasText) {
            DoubleClicked = 1;
            selectText(false);
            SelStartX = x;
        } else if (AllowSelection && !selectClickable) {
            DoubleClicked = 2;
            selectText(true);
            SelStartX = x;
        }
        Q_EMIT DoubleClickAction();
    } else {
        DeselectText();
        Q_EMIT SingleClick();
    }
    // Stored after every counted click, so each click of a series is timed against the one just
    // before it, not against the first.
    lastClickTicks = now;
    lastClickX = x;
    lastClickY = y;
}

void CanvasField::endPress(int x, int y)
{
    Dragging = false;
    if (TextSelected)
        checkStyle();
    NoSetStyle = false;
    Q_EMIT SelChange();
    lastselstart = SelStart;
    saveTypingStyle();
    NoUpdate = false;
    mSpelling.updateSpell = false;
    Q_EMIT MouseUp(x, y);
}

void CanvasField::Event_MouseUp(int x, int y)
{
    withTrail("CanvasField.MouseUp", [&] {
        if (contextMenuAction) {
            contextMenuAction = false;
            OpenMenu(spellMenu && mSpelling.isMisspelled());
            // The menu has closed: the style controls follow the caret again.
            NoSetStyle = mSpelling.updateSpell = false;
            return;
        }
        const bool copy = pointerModifiers.testFlag(Qt::ControlModifier);
        // Neither flag set means a click. JustDragged alone means selected text was carried: Ctrl
        // at the release inserts a copy, otherwise the text moves. What remains is a selection
        // drawn by dragging.
        if (!DragSelection && !JustDragged) {
            countClick(x, y);
        } else if (JustDragged && !DragSelection && !ReadOnly) {
            if (copy)
                insertSelection();
            else
                dragText();
            JustDragged = false;
        } else {
            // selectionDragStep holds TextSelected down throughout the drag, so the finished
            // selection is declared here.
            if (SelLength > 0)
                TextSelected = true;
            DragSelection = false;
            Q_EMIT SingleClick();
        }
        endPress(x, y);
    });
}

// --- hover ---

void CanvasField::Event_MouseMove(int x, int y)
{
    withTrail("CanvasField.MouseMove", [&] {
        bool overSelection = false;
        if (!Dragging && SelectionVisible && !JustDragged) {
            // Without beyondMatches a y outside all bands gives 0 rather than the nearest line, so
            // the arrow shows just over the selection itself.
            const QString key = QString::number(bandOwner(y, false, nullptr));
            if (selectionDict.HasKey(key)) {
                const QString band = selectionDict.Value(key).toString();
                const int x0 = fieldOf(band, 0) - mViewport.XPageOffset;
                overSelection = x0 <= x && x <= x0 + fieldOf(band, 1);
            }
        }
        setCursor(overSelection ? Qt::ArrowCursor : Qt::IBeamCursor);
        Q_EMIT MouseMove(x, y);
    });
}

// --- the drag ---

int CanvasField::locateDragPoint(int x, int y)
{
    // Moves currentline to the line under the pointer and answers the 1-based column there, or 0
    // when there is none. Unlike a press it ignores which half of the character was hit;
    // selectionDragStep adds 1 itself when it extends forward.
    const int owner = bandOwner(y, true, nullptr);
    if (owner == 0)
        return 0;
    int line = y < 0 ? std::min(lines, firstline) : y >= height() ? std::min(lines, lastline) : owner;
    if (FullContentMode && line >= lines && lines - 1 >= 1)
        line = lines - 1;
    if (line > lines) {
        // The bands describe a longer text than the field now holds.
        dragStale = true;
        return 0;
    }
    currentline = line;
    {
        const FlagGuard keepSelection(TextSelected, false);
        scrollCheck(0);
    }
    if (!textOnline.contains(currentline))
        return 0;
    const LineGeometry geometry = lineGeometry(currentline);
    const CharacterScan scan = scanCharacters(geometry, x);
    const QString& t = geometry.text;
    const int length = static_cast<int>(t.size());
    if (scan.hit > 0)
        return scan.hit;
    // Past the end of "abc" carried text may drop at 4, after the last character, while a
    // selection gets 3, to which the forward step adds 1.
    if (scan.lastRight < x)
        return TextSelected && !t.endsWith(paragraphBreak) ? length + 1 : length;
    return x < scan.firstLeft ? 1 : 0;
}

void CanvasField::stopDragForStaleCache()
{
    reportFieldError(QStringLiteral("Dragged Line Key Not Found."));
    if (dragRepeat)
        dragRepeat->stop();
    // dragStale is left set, so later drag events are ignored until the next press clears it. With
    // both drag flags down, the release is then counted as a click.
    Dragging = DragSelection = JustDragged = NoUpdate = NoSetStyle = mSpelling.updateSpell = false;
    if (textOnline.contains(firstline)) {
        currentline = firstline;
        charPos = 1;
        if (myVerticalScrollbar)
            myVerticalScrollbar->setValue(currentline);
        mViewport.XPos = getLM(1);
        setYPos();
    }
}

void CanvasField::Event_MouseDrag(int x, int y)
{
    withTrail("CanvasField.MouseDrag", [&] {
        if (contextMenuAction || dragStale)
            return;
        // At the top or bottom edge a pointer held still must go on scrolling, so there the
        // repeated events pass although the position has not changed.
        const bool canScroll =
            (y > height() - Padding && currentline < lines) || (y < Padding && currentline > 1);
        if (AllowSelection && !mText.isEmpty() && (x != StartDragX || y != StartDragY || canScroll)) {
            // The first step saves the anchor: line, position, column and caret x as the press
            // left them. Later steps move currentline and SelStart, so they can't be read back
            // from those.
            if (!Dragging) {
                Dragging = true;
                oldcurrentline = currentline;
                oldselstart = SelStart;
                oldcharPos = charPos;
                mViewport.oldXPos = mViewport.XPos;
                lastX = x;
            }
            XValue = x;
            const int S0 = SelStart;
            const int column = locateDragPoint(x, y);
            if (dragStale) {
                stopDragForStaleCache();
                return;
            }
            if (TextSelected)
                textDragStep(x, y, column);
            else
                selectionDragStep(x, y, column);
            // Once a step leaves SelStart as it was, the pointer becomes the new start point, and
            // repeats at that spot are dropped unless there is something to scroll.
            if (SelStart == S0) {
                StartDragX = x;
                StartDragY = y;
                NoUpdate = true;
            }
        }
        Q_EMIT MouseDrag(x, y);
    });
}

void CanvasField::selectionDragStep(int& x, int y, int column)
{
    setCursor(Qt::IBeamCursor);
    DragSelection = true;
    if (column > 0 || y > height() - Padding || y < Padding) {
        // A change of direction takes two steps: with lastX at 100, moving to 90 only flips the
        // flags, and the next move to 85 sets lastX.
        if (lastX < x) {
            if (ForwardSelection && !BackwardSelection)
                lastX = x;
            ForwardSelection = true;
            BackwardSelection = false;
            dragSelected = QStringLiteral("LeftToRight");
        } else if (x < lastX) {
            if (BackwardSelection && !ForwardSelection)
                lastX = x;
            BackwardSelection = true;
            ForwardSelection = false;
            dragSelected = QStringLiteral("RightToLeft");
        }
        const int c = std::max(column, 1);
        // XPos counts in the picture, which may be scrolled sideways, so the pointer is brought to
        // the same scale.
        const int pictureX = x + mViewport.XPageOffset;
        // Backward from the anchor. With the anchor at 10 and the pointer at 6, characters 6 to 9
        // are selected and SelStart stays at the moving end. Afterwards XPos returns to the
        // anchor's, because this very test compares the pointer with it on the anchor's line.
        if (currentline < oldcurrentline || (currentline == oldcurrentline && pictureX < mViewport.XPos)) {
            charPos = c;
            GetSelStart();
            SelText = mText.mid(SelStart - 1, std::max(oldselstart - SelStart, 0));
            SelLength = static_cast<int>(SelText.size());
            startline = currentline;
            endline = oldcurrentline;
            setCaret();
            mViewport.XPos = mViewport.oldXPos;
        } else if (currentline > oldcurrentline || mViewport.XPos < pictureX) {
            charPos = c + 1;
            GetSelStart();
            const int length = textLength();
            // In FullContentMode a selection reaching the end stops short of the last character:
            // with 20 characters and the anchor at 15 it takes 15 to 19.
            if (FullContentMode && (SelStart >= length || y >= height() - Padding)) {
                if (textOnline.contains(currentline)) {
                    charPos = static_cast<int>(textOnline.value(currentline).size()) - 1;
                    GetSelStart();
                }
                SelText = mText.mid(oldselstart - 1, std::max(length - oldselstart, 0));
            } else {
                SelText = mText.mid(oldselstart - 1, std::max(SelStart - oldselstart, 0));
            }
            SelLength = static_cast<int>(SelText.size());
            startline = oldcurrentline;
            endline = currentline;
            setCaret();
            // A forward selection begins at the anchor, so position, column and caret x all go
            // back to it once the moving end has been measured.
            mViewport.XPos = mViewport.oldXPos;
            charPos = oldcharPos;
            SelStart = oldselstart;
        }
        originalselstart = SelStart;
        renderSelection();
        TextSelected = false;
    }
    dragScrollStep(x, y, true);
    // If this were true, the next drag event would take the gesture for carried text and go to
    // textDragStep.
    TextSelected = false;
}

// Scrolls one line when the pointer is in the padding or beyond it. The tests for down and up also
// keep currentline within the text after the step, and FullContentMode stops one line earlier at
// the bottom.
void CanvasField::dragScrollStep(int& x, int y, bool reextend)
{
    if (!Multiline || !myVerticalScrollbar)
        return;
    const bool down =
        y > height() - Padding && (FullContentMode ? currentline + 1 < lines : currentline + 1 <= lines);
    const bool up = !down && y < Padding && currentline >= 2;
    if (!down && !up)
        return;
    // The resent drag events pace the scroll: a step waits more than the pause since the last one.
    const int pause = y < -9 || y > height() + 9 ? 0 : 5;
    const qint64 now = Ticks();
    // The comparison includes the pause: 5 lets a step through after 6 ticks, a tenth of a second,
    // and 0 still needs the clock to have moved on.
    if (now - lastScrollTick <= pause)
        return;
    lastScrollTick = now;
    const int step = down ? 1 : -1;
    if (mViewport.newScrollValue > 0) {
        mViewport.newScrollValue += step;
        myVerticalScrollbar->setValue(mViewport.newScrollValue);
        // The bar clamps the value; the next render reads where it really stands.
        mViewport.newScrollValue = myVerticalScrollbar->value();
    } else {
        myVerticalScrollbar->setValue(myVerticalScrollbar->value() + step);
    }
    currentline += step;
    if (reextend)
        extendAfterScroll(down, x, y);
}

// Stretches the selection over the line just scrolled to. P is its moving end and oldselstart its
// fixed one; whichever is smaller becomes SelStart, so the selection may turn around at the
// anchor.
void CanvasField::extendAfterScroll(bool down, int& x, int y)
{
    int P = 0;
    if (down) {
        // The smaller x travels back through the references and may be stored as the start point,
        // so the next repeat at the real pointer position counts as a move.
        if (y > height() && currentline == lines)
            --x;
        charPos =
            textOnline.contains(currentline) ? static_cast<int>(textOnline.value(currentline).size()) : 1;
        GetSelStart();
        P = SelStart;
    } else {
        // Upwards the moving end is SelStart plus SelLength for a selection running forward from
        // the anchor, else SelStart. It moves back by the new line's length: anchor 50, SelStart
        // 30 and a line of 12 give P 18, selecting 18 to 49.
        const int end = SelStart == oldselstart && SelLength > 0 ? SelStart + SelLength : SelStart;
        P = end - static_cast<int>(lineText(currentline).size());
    }
    const int from = std::min(oldselstart, P);
    SelStart = from;
    SelText = mText.mid(from - 1, std::max(oldselstart, P) - from);
    SelLength = static_cast<int>(SelText.size());
    startline = P < oldselstart ? currentline : oldcurrentline;
    endline = P < oldselstart ? oldcurrentline : currentline;
    originalselstart = SelStart;
    if (down) {
        mViewport.XPos = mViewport.oldXPos;
        charPos = oldcharPos;
    }
    renderSelection();
}

// Carries selected text. A read-only field returns before JustDragged is set, so its release never
// drops anything.
void CanvasField::textDragStep(int x, int y, int column)
{
    if (ReadOnly)
        return;
    const bool inside = Padding <= x && x <= width() - Padding && Padding <= y && y <= height() - Padding;
    setCursor(PrintWrap || inside ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
    int scrollX = x;
    dragScrollStep(scrollX, y, false);
    {
        const FlagGuard keepSelection(TextSelected, false);
        scrollCheck(0);
    }
    renderSelection();
    if (column > 0) {
        // The column was found before dragScrollStep may have changed currentline, so it is
        // limited to the new line: 40 on a line of 12 characters becomes 13.
        charPos = std::min(column, static_cast<int>(lineText(currentline).size()) + 1);
        setCaret();
        drawDropCaret(x);
    }
    JustDragged = true;
}

// Draws the drop mark at the caret setCaret has just placed, on the selection's picture, hence
// after renderSelection. Inside the selection's own band no mark is drawn.
void CanvasField::drawDropCaret(int x)
{
    withTrail("CanvasField.drawDropCaret", [&] {
        Picture* selection = selectionPicture();
        if (!selection)
            return;
        const QString key = QString::number(currentline);
        if (selectionDict.HasKey(key)) {
            const QString band = selectionDict.Value(key).toString();
            const int sx = fieldOf(band, 0) - mViewport.XPageOffset;
            if (sx <= x && x <= sx + fieldOf(band, 1))
                return;
        }
        Graphics& g = selection->graphics();
        g.ForeColor = QColor::fromRgb(TextColor);
        g.PenWidth = g.PenHeight = 3;
        g.DrawLine(mViewport.XPos, truncated(mViewport.YPos + Zoom * 3.5), mViewport.XPos,
                   truncated(mViewport.YPos - CaretHeight + Zoom * 6));
        showPicture(*selection);
    });
}

// --- the control's mouse events ---

void CanvasField::mousePressEvent(QMouseEvent* event)
{
    pointerModifiers = event->modifiers();
    contextualPress = event->button() == Qt::RightButton;
    const QPoint at = event->position().toPoint();
    // A refused press makes the following moves, repeats and release do nothing, so the Event_
    // functions see only whole gestures.
    pressAccepted = Event_MouseDown(at.x(), at.y());
    if (!pressAccepted || contextualPress)
        return;
    // Gives the timer a valid point to repeat before the mouse has moved at all.
    lastDragPoint = at;
    if (!dragRepeat) {
        dragRepeat = new QTimer(this);
        dragRepeat->setInterval(dragRepeatMs);
        connect(dragRepeat, &QTimer::timeout, this, FailureBoundary::slot(this, &CanvasField::heldPressTick));
    }
    dragRepeat->start();
}

void CanvasField::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Clicks are counted on release with the field's own clock, so a second press is a press.
    mousePressEvent(event);
}

void CanvasField::mouseMoveEvent(QMouseEvent* event)
{
    pointerModifiers = event->modifiers();
    const QPoint at = event->position().toPoint();
    if (event->buttons() == Qt::NoButton) {
        Event_MouseMove(at.x(), at.y());
        return;
    }
    if (!pressAccepted)
        return;
    lastDragPoint = at;
    Event_MouseDrag(at.x(), at.y());
}

void CanvasField::heldPressTick()
{
    // Resends the last point; Event_MouseDrag decides whether a still pointer has anything to do.
    if (pressAccepted)
        Event_MouseDrag(lastDragPoint.x(), lastDragPoint.y());
}

void CanvasField::mouseReleaseEvent(QMouseEvent* event)
{
    if (dragRepeat)
        dragRepeat->stop();
    if (!pressAccepted)
        return;
    // Cleared before the release is handled, since a menu may open in there and moves arriving
    // meanwhile must not count as a drag.
    pressAccepted = false;
    pointerModifiers = event->modifiers();
    const QPoint at = event->position().toPoint();
    Event_MouseUp(at.x(), at.y());
}
