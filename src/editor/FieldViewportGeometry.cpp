/*
 * Applies the settings that decide how the text is fitted (font, size, zoom, padding, margins,
 * paper, view and field size) and lays the text out again. Most setters store their value in the
 * field and hand over to relayout, which wraps, finds the caret's lines, checks the scroll,
 * renders, sets the caret and shows the picture, in that order. Paper changes and resizes run
 * their own sequences, and a resize may keep the line tables it finds. The undo action in progress
 * is closed in several of these paths, before the new layout is made.
 */
#include "editor/FieldViewport.h"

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

void FieldViewport::rewrapWhole()
{
    mField.Pages = 0;
    mField.wrapText(QString(), false, mField.textLength());
    findCaretLines();
}

void FieldViewport::rewrapUnlessHeld()
{
    if (!mField.holdsWholeLayout()) {
        rewrapWhole();
        return;
    }
    // What the whole pass would have left beside the same tables.
    mField.lastPageCount = 0;
    mField.linesLaidOut(QString());
    findCaretLines();
}

// Needs line tables that are already up to date, so it runs after the wrap. Without a selection,
// startline and endline keep their earlier values.
void FieldViewport::findCaretLines()
{
    mField.currentline = mField.getLine(mField.SelStart);
    mField.caret().setCharPos();
    if (mField.TextSelected) {
        mField.startline = mField.getLine(mField.SelStart);
        // The last selected character counts, not the position after it: a selection from 10 with
        // length 5 ends at 14, so one that stops at a line's end does not take in the next line.
        mField.endline = mField.getLine(mField.SelStart + mField.SelLength - 1);
    }
}

// beforeCaret runs when the lines are rendered but the caret is not yet placed, the point to
// correct values the caret depends on. beforePicture runs with the caret placed, just before
// SetPic. Either may be empty.
void FieldViewport::relayout(const std::function<void()>& beforeCaret,
                             const std::function<void()>& beforePicture)
{
    rewrapWhole();
    scrollCheck(0);
    mField.renderer().renderText(true);
    if (beforeCaret)
        beforeCaret();
    mField.caret().setCaret();
    if (beforePicture)
        beforePicture();
    mField.SetPic();
}

void FieldViewport::changeFont(const std::function<void()>& change)
{
    mField.editPass().Redraw = true;
    if (mField.Undoable)
        mField.undo().EndCurrentAction();
    // The value changes after the undo action is closed and before the font arrays are rebuilt, so
    // the arrays and the wrap that follows come after the new font or size.
    change();
    mField.createFontArrays();
    relayout({}, [this] {
        // The old picture must not show through while the new one is composed.
        mField.renderer().screenImage();
        Graphics& back = mField.renderer().bgPic->graphics();
        back.ForeColor = QColor(255, 255, 255);
        back.FillRect(1, 1, mField.width() - 2, mField.height() - 2);
        back.ForeColor = QColor(0, 0, 0);
        Q_EMIT mField.FieldModified();
    });
    mField.setFocus();
}

void FieldViewport::setSize(int size)
{
    withTrail("CanvasField.setSize", [&] { changeFont([&] { mField.TextSize = size; }); });
}

void FieldViewport::setFont(const QString& name)
{
    withTrail("CanvasField.setFont", [&] { changeFont([&] { mField.TextFont = name; }); });
}

void FieldViewport::setZoom(float zoom)
{
    withTrail("CanvasField.setZoom", [&] {
        zoom = std::clamp(zoom, smallestZoom, largestZoom);
        mField.editPass().Redraw = true;
        // Read before the zoom changes, because the callback below needs the old ratio beside the
        // new one.
        const float oldRatio = zoomratio;
        // Only a multiline field in print wrap can be zoomed; any other goes back to 1, whatever
        // was asked for.
        mField.Zoom = mField.PrintWrap && mField.Multiline ? zoom : 1.0F;
        if (mField.opened)
            mField.createFontArrays();
        relayout(
            [&] {
                mRulerLink.zoomRuler(zoomratio);
                // The caret's x keeps its place in the zoomed text: 120 at ratio 1 becomes 180 at
                // 1.5. An old ratio of 0 would divide by zero.
                if (oldRatio > 0)
                    XPos = NumberText::toInt32(XPos / double(oldRatio) * zoomratio);
            },
            [this] { mField.editPass().updateBackground = true; });
        mField.rePosAC();
        mField.setFocus();
    });
}

void FieldViewport::setPadding(int padding)
{
    withTrail("CanvasField.setPadding", [&] {
        if (!mField.ReadOnly && mField.renderer().textpic) {
            // The padding is taken off both sides, and what is left must be wider than an "H": a
            // width of 800 with padding 50 leaves 700. Otherwise the old padding stays and nothing
            // is laid out.
            const int available = (mField.PrintWrap ? mField.PageWidth : mField.width()) - 2 * padding;
            if (mField.renderer().textpic->graphics().StringWidth(QStringLiteral("H")) < available) {
                if (mField.Undoable)
                    mField.undo().EndCurrentAction();
                mField.Padding = padding;
                relayout();
            }
        }
        mField.setFocus();
    });
}

QSize FieldViewport::paperSize(bool usLetter)
{
    // At 96 dpi Letter gives 816 x 1056 and A4 gives 793 x 1122.
    const int dpi = CanvasFieldGlobals::screenDPI;
    return usLetter ? QSize(NumberText::toInt32(dpi * 8.5), dpi * 11)
                    : QSize(NumberText::toInt32(dpi * 8.27), NumberText::toInt32(dpi * 11.69));
}

void FieldViewport::setPageSize(const QString& kind)
{
    withTrail("CanvasField.setPageSize", [&] {
        if (!mField.ReadOnly && mField.Multiline) {
            // Any kind other than "US" selects A4.
            const QSize page = paperSize(kind == QLatin1String("US"));
            mField.PageWidth = page.width();
            mField.PageHeight = page.height();
            mField.Pages = 0;
            mField.wrapText(QString(), false, mField.textLength());
            scrollCheck(0);
            mField.renderer().renderText(true);
            mField.caret().setCaret();
            Q_EMIT mField.FieldModified();
            mField.SetPic();
        }
        mField.setFocus();
    });
}

// A margin from 0 up to the bound is kept (at least a quarter inch), a larger one is cut to the bound; a
// negative one changes nothing.
int FieldViewport::clampedMargin(double value, double bound, int current)
{
    if (value < 0)
        return current;
    const double quarterInch = 0.25 * CanvasFieldGlobals::screenDPI;
    // The minimum is applied before the bound, so the bound wins if it is the smaller. At 96 dpi
    // with a bound of 240, 10 becomes 24 and 300 becomes 240.
    value = std::max(value, quarterInch);
    return NumberText::toInt32(value <= bound ? value : bound);
}

namespace {

double largestSideMargin()
{
    return 2.5 * CanvasFieldGlobals::screenDPI;
}

} // namespace

bool FieldViewport::possibleSideMargin(int margin)
{
    return margin >= 0 && margin <= largestSideMargin();
}

bool FieldViewport::possibleVerticalMargin(int margin)
{
    return margin >= 0 && margin <= paperSize(false).height() / 4.0;
}

void FieldViewport::setMargin(double left, double right, double top, double bottom, bool redraw)
{
    withTrail("CanvasField.setMargin", [&] {
        if (!mField.ReadOnly) {
            mField.editPass().Redraw = true;
            const double side = largestSideMargin();
            // This bound follows the field's current page height, whereas possibleVerticalMargin
            // measures against A4 whatever the page.
            const double vertical = mField.PageHeight / 4.0;
            mField.LeftMargin = clampedMargin(left, side, mField.LeftMargin);
            mField.RightMargin = clampedMargin(right, side, mField.RightMargin);
            mField.TopMargin = clampedMargin(top, vertical, mField.TopMargin);
            mField.BottomMargin = clampedMargin(bottom, vertical, mField.BottomMargin);
            if (mField.Undoable)
                mField.undo().EndCurrentAction();
            // Without redraw the margins are stored but the text keeps its old wrap and
            // FieldModified is not emitted here; the caller has to lay it out.
            if (redraw)
                relayout({}, [this] { Q_EMIT mField.FieldModified(); });
        }
        if (mField.myTimer && mField.myTimer->Mode() == 2)
            mField.setFocus();
    });
}

void FieldViewport::setView(const QString& view)
{
    withTrail("CanvasField.setView", [&] {
        if (!mField.Multiline) {
            mField.setFocus();
            return;
        }
        const bool wasPageView = mField.PageView;
        if (view == QLatin1String("PageView")) {
            mField.PageView = mField.PrintWrap = true;
        } else if (view == QLatin1String("PrintWrap")) {
            mField.PrintWrap = true;
            mField.PageView = false;
        } else if (view == QLatin1String("NormalWrap")) {
            mField.PageView = mField.PrintWrap = false;
            if (mHorizontalScrollbar) {
                mHorizontalScrollbar->setValue(0);
                mHorizontalScrollbar->setMaximum(0);
            }
        }
        // Even at an unchanged zoom this does the re-layout for the new view. It must follow the
        // flags, since setZoom reads PrintWrap and drops the zoom to 1 without it.
        setZoom(mField.Zoom);
        // The caret's distance from the padding edge becomes its distance from the paragraph's indent.
        const int indent = getLM(mField.paragraphRecordAt(mField.SelStart));
        // Applies only on entering the page view, for a line with no entry in textOnline: with
        // padding 4 and indent 100, an XPos of 10 becomes 106.
        if (!wasPageView && mField.PageView && !mField.renderer().textOnline.contains(mField.currentline) &&
            XPos < indent)
            XPos = XPos - mField.Padding + indent;
    });
}

void FieldViewport::Resize()
{
    withTrail("CanvasField.Resize", [&] {
        // A multiline field too low for one zoomed line and its padding keeps its old layout.
        if (mField.Multiline && mField.height() < zoomlineheight + zoomratio + 2 * mField.Padding)
            return;
        if (mField.Undoable)
            mField.undo().EndCurrentAction();
        rewrapUnlessHeld();
        bool barMoves = false;
        if (mField.PrintWrap && mField.firstline > 0 && mVerticalScrollbar) {
            validScroll(mField.firstline);
            {
                // A new maximum can push the bar's value down; its signals are held back so that
                // nothing reacts to that passing value.
                const QSignalBlocker quiet(mVerticalScrollbar.data());
                mVerticalScrollbar->setMaximum(mField.lines + mField.blanklines + pagebottom -
                                               mField.height() / mField.Lineheight / 3);
            }
            // Compared after the maximum is set, which may itself have moved the value. When the
            // bar moves, the render below is skipped and the drawing is left to the bar's change.
            barMoves = mVerticalScrollbar->value() != newScrollValue;
            mVerticalScrollbar->setValue(newScrollValue);
        }
        if (!mField.PrintWrap) {
            mField.renderer().oldLineProps.clear();
            XPageOffset = 0;
        }
        if (!barMoves)
            mField.renderer().renderText(true);
        if (mField.spelling().liveSpell)
            mField.spelling().updateSpell = true;
        // The caret is set with NoRender raised, so that placing it does not start another render.
        const FlagGuard noRender(mField.editPass().NoRender, true);
        mField.caret().setCaret();
    });
}
