/*
 * Keeps the wrapped text, caret and picture in step with font, zoom, padding, paper, margins, view
 * mode and widget size. Most setters store the new value and then go through relayout, which
 * wraps, scrolls, renders, places the caret and composes the picture in that order. Callers hook
 * into that run with two optional callbacks instead of repeating it. Resize differs in that a
 * moving scroll bar can take over the drawing.
 */
#include "app/CanvasFieldGlobals.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldTimer.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/VerticalScrollbar.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

#include <QSignalBlocker>

// Steps 1 to 5 of a re-layout: the whole text wrapped afresh and the caret's lines found again.
void CanvasField::rewrapWhole()
{
    // wrapText counts pages into this field, so a count left from the last wrap would be added to.
    Pages = 0;
    wrapText(QString(), false, textLength());
    currentline = getLine(SelStart);
    setCharPos();
    if (TextSelected) {
        startline = getLine(SelStart);
        // The last selected character is start plus length minus one: a selection from 10 of
        // length 5 looks up the lines of 10 and 14.
        endline = getLine(SelStart + SelLength - 1);
    }
}

// The rest of a full re-layout, with what a caller adds between the caret and the picture.
void CanvasField::relayout(const std::function<void()>& beforeCaret,
                           const std::function<void()>& beforePicture)
{
    rewrapWhole();
    scrollCheck(0);
    renderText(true);
    // Runs after the text is rendered but before setCaret, so a correction to the caret's position
    // made here is the one that gets placed.
    if (beforeCaret)
        beforeCaret();
    setCaret();
    if (beforePicture)
        beforePicture();
    SetPic();
}

// The undo action in progress ends before the change, and the width tables are rebuilt after it
// but before relayout, because wrapping with the old font's widths would break lines in the wrong
// places.
void CanvasField::changeFont(const std::function<void()>& change)
{
    Redraw = true;
    if (Undoable)
        mUndo.EndCurrentAction();
    change();
    createFontArrays();
    relayout({}, [this] {
        // The old picture must not show through while the new one is composed.
        screenImage();
        Graphics& back = bgPic->graphics();
        back.ForeColor = QColor(255, 255, 255);
        // Leaves a one-pixel edge untouched: a field 400 wide is filled from x 1 to x 398.
        back.FillRect(1, 1, width() - 2, height() - 2);
        back.ForeColor = QColor(0, 0, 0);
        Q_EMIT FieldModified();
    });
    setFocus();
}

void CanvasField::setSize(int size)
{
    withTrail("CanvasField.setSize", [&] { changeFont([&] { TextSize = size; }); });
}

void CanvasField::setFont(const QString& name)
{
    withTrail("CanvasField.setFont", [&] { changeFont([&] { TextFont = name; }); });
}

void CanvasField::setZoom(float zoom)
{
    withTrail("CanvasField.setZoom", [&] {
        zoom = std::clamp(zoom, smallestZoom, largestZoom);
        Redraw = true;
        // Taken before anything changes, because the caret's x position is rescaled below from the
        // old ratio to the new one.
        const float oldRatio = zoomratio;
        // Zoom applies only to multi-line fields wrapped to the page; any other field is held at
        // 1, whatever was asked for.
        Zoom = PrintWrap && Multiline ? zoom : 1.0F;
        if (opened)
            createFontArrays();
        relayout(
            [&] {
                zoomRuler(zoomratio);
                // An XPos of 300 at ratio 1.5 becomes 400 at ratio 2. A ratio that was not yet set
                // would divide by zero, so XPos is then left alone.
                if (oldRatio > 0)
                    XPos = NumberText::toInt32(XPos / double(oldRatio) * zoomratio);
            },
            [this] { updateBackground = true; });
        rePosAC();
        setFocus();
    });
}

void CanvasField::setPadding(int padding)
{
    withTrail("CanvasField.setPadding", [&] {
        if (!ReadOnly && textpic) {
            // The new padding is tried before it is stored: a page 800 wide with padding 50 leaves
            // 700. If what remains is not wider than one letter H, the old padding stays and no
            // undo action is ended.
            const int available = (PrintWrap ? PageWidth : width()) - 2 * padding;
            if (textpic->graphics().StringWidth(QStringLiteral("H")) < available) {
                if (Undoable)
                    mUndo.EndCurrentAction();
                Padding = padding;
                relayout();
            }
        }
        setFocus();
    });
}

// Paper size in pixels at the screen's resolution: at 100 dots per inch US Letter is 850 by 1100.
// The other size is A4 in inches.
QSize CanvasField::paperSize(bool usLetter)
{
    const int dpi = CanvasFieldGlobals::screenDPI;
    return usLetter ? QSize(NumberText::toInt32(dpi * 8.5), dpi * 11)
                    : QSize(NumberText::toInt32(dpi * 8.27), NumberText::toInt32(dpi * 11.69));
}

void CanvasField::setPageSize(const QString& kind)
{
    withTrail("CanvasField.setPageSize", [&] {
        if (!ReadOnly && Multiline) {
            // Any kind other than "US" selects A4.
            const QSize page = paperSize(kind == QLatin1String("US"));
            PageWidth = page.width();
            PageHeight = page.height();
            Pages = 0;
            wrapText(QString(), false, textLength());
            scrollCheck(0);
            renderText(true);
            setCaret();
            Q_EMIT FieldModified();
            SetPic();
        }
        setFocus();
    });
}

// A margin from 0 up to the bound is kept (at least a quarter inch), a larger one is cut to the bound; a
// negative one changes nothing.
int CanvasField::clampedMargin(double value, double bound, int current)
{
    // At 96 dots per inch with a bound of 240, a value of 10 becomes 24, 300 becomes 240 and -5
    // returns the current margin. The cut to the bound comes last, so it wins if the bound is
    // below a quarter inch.
    if (value < 0)
        return current;
    const double quarterInch = 0.25 * CanvasFieldGlobals::screenDPI;
    value = std::max(value, quarterInch);
    return NumberText::toInt32(value <= bound ? value : bound);
}

namespace {

double largestSideMargin()
{
    return 2.5 * CanvasFieldGlobals::screenDPI;
}

} // namespace

// Tests a margin without correcting it, against the same side bound that setMargin cuts to: 0 to
// 240 pixels at 96 dots per inch.
bool CanvasField::possibleSideMargin(int margin)
{
    return margin >= 0 && margin <= largestSideMargin();
}

// Measured against A4 whatever paper is in use, while setMargin cuts to a quarter of the current
// page. At 96 dots per inch 280 passes here, yet setMargin cuts it to 264 on US Letter.
bool CanvasField::possibleVerticalMargin(int margin)
{
    return margin >= 0 && margin <= paperSize(false).height() / 4.0;
}

void CanvasField::setMargin(double left, double right, double top, double bottom, bool redraw)
{
    withTrail("CanvasField.setMargin", [&] {
        if (!ReadOnly) {
            Redraw = true;
            const double side = largestSideMargin();
            const double vertical = PageHeight / 4.0;
            LeftMargin = clampedMargin(left, side, LeftMargin);
            RightMargin = clampedMargin(right, side, RightMargin);
            TopMargin = clampedMargin(top, vertical, TopMargin);
            BottomMargin = clampedMargin(bottom, vertical, BottomMargin);
            if (Undoable)
                mUndo.EndCurrentAction();
            // With redraw false the margins are stored but the text keeps its old wrapping until a
            // later layout, which lets a caller lay out once after several changes.
            if (redraw)
                relayout({}, [this] { Q_EMIT FieldModified(); });
        }
        if (myTimer && myTimer->Mode() == 2)
            setFocus();
    });
}

// Page view implies print wrap, so the two flags are set together. An unknown view name leaves
// both flags as they are but still lays the text out again.
void CanvasField::setView(const QString& view)
{
    withTrail("CanvasField.setView", [&] {
        if (!Multiline) {
            setFocus();
            return;
        }
        const bool wasPageView = PageView;
        if (view == QLatin1String("PageView")) {
            PageView = PrintWrap = true;
        } else if (view == QLatin1String("PrintWrap")) {
            PrintWrap = true;
            PageView = false;
        } else if (view == QLatin1String("NormalWrap")) {
            PageView = PrintWrap = false;
            if (myHorizontalScrollbar) {
                myHorizontalScrollbar->setValue(0);
                myHorizontalScrollbar->setMaximum(0);
            }
        }
        // Must follow the flags, since setZoom reads PrintWrap to choose the zoom and then does
        // the whole re-layout for the new view.
        setZoom(Zoom);
        // The caret's distance from the padding edge becomes its distance from the paragraph's indent.
        const int indent = getLM(getLastBreak(SelStart - 1));
        // Done only on entering page view. With padding 10 and indent 80, an XPos of 30 becomes
        // 100.
        if (!wasPageView && PageView && !textOnline.contains(currentline) && XPos < indent)
            XPos = XPos - Padding + indent;
    });
}

void CanvasField::Resize()
{
    withTrail("CanvasField.Resize", [&] {
        // A multi-line field too low for one line and its padding keeps its old layout.
        if (Multiline && height() < zoomlineheight + zoomratio + 2 * Padding)
            return;
        if (Undoable)
            mUndo.EndCurrentAction();
        rewrapWhole();
        bool barMoves = false;
        if (PrintWrap && firstline > 0 && myVerticalScrollbar) {
            validScroll(firstline);
            {
                // Lowering the maximum can make the bar change its own value, and the signal from
                // that would act on a half-finished resize. The inner block ends the silence
                // before setValue, whose signal is wanted.
                const QSignalBlocker quiet(myVerticalScrollbar.data());
                // Takes off a third of the lines that fit: a height of 600 with lines of 20
                // subtracts 10.
                myVerticalScrollbar->setMaximum(lines + blanklines + pagebottom - height() / Lineheight / 3);
            }
            // Compared after the new maximum is set, because that may already have moved the
            // value. If the bar still has to move, its change signal leads to the drawing, and the
            // render below is skipped to avoid doing it twice.
            barMoves = myVerticalScrollbar->value() != newScrollValue;
            myVerticalScrollbar->setValue(newScrollValue);
        }
        if (!PrintWrap) {
            oldLineProps.clear();
            XPageOffset = 0;
        }
        if (!barMoves)
            renderText(true);
        if (mSpelling.liveSpell)
            mSpelling.updateSpell = true;
        // Holds rendering back while the caret is placed, as the text has just been drawn or is
        // drawn through the bar.
        const FlagGuard noRender(NoRender, true);
        setCaret();
    });
}
