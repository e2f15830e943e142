/*
 * Draws the visible text line by line and keeps what the next pass needs to draw less. A pass has
 * three stages that share one RenderPass: the set-up prepares the text picture and the metrics,
 * the loop walks down from the first visible line, and the completion paints, renews the line
 * cache and sets the scroll ranges. A line's own picture is taken from the cache while nothing it
 * shows has changed. A full redraw queues its strokes and records their rows in textpicRows, then
 * paints at the end, into the changed rows alone if the old picture can be kept. A typing pass
 * lists changed lines in picsToRender instead.
 */
#include "editor/render/FieldRenderer.h"

#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/VerticalScrollbar.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSignalBlocker>

#include "app/CanvasFieldGlobals.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

const QColor pageBreakRed(255, 0, 0);
const QColor stepMarkerPurple(129, 88, 179);
const QColor black(0, 0, 0);

int truncated(double value)
{
    return NumberText::toInt32(value);
}

QString band(int line, int top, int bottom)
{
    return QString::number(line) + QLatin1Char(':') + QString::number(top) + QLatin1Char(':') +
           QString::number(bottom);
}

// Two paragraph combinations the pool keeps apart by a null or an empty margin text, or by a float's
// bits, still draw alike.
bool formatsDrawAlike(const CharFormats::Entry& cached, const CharFormats::Entry& now)
{
    // A paragraph field that comes to change how characters look has to be compared here too, or a
    // cached picture would pass for current after that field changed.
    return cached.spacebefore == now.spacebefore && cached.linespacing == now.linespacing &&
           cached.LM == now.LM && cached.RM == now.RM && cached.alignment == now.alignment &&
           cached.element == now.element;
}

// Whether a cached record and the record now at its place draw the same characters. Records that share
// their paragraph combination agree on every paragraph field, which a line's records nearly always do:
// the pool is read only when the combinations differ, and two can still hold equal values.
bool drawsAlike(const charProps& cached, const charProps& now)
{
    if (cached.bold != now.bold || cached.italic != now.italic || cached.underline != now.underline ||
        cached.strikeout != now.strikeout || cached.textcolor != now.textcolor)
        return false;
    return cached.sharedFormats() == now.sharedFormats() ||
           formatsDrawAlike(paragraphFormatKeptOn(cached), paragraphFormatKeptOn(now));
}

// The characters of a line whose records its picture shows. The break closing a line of text draws
// nothing, and its record formats the paragraph after it: a Return at a paragraph's end gives the line
// above a new closing record and leaves its picture as it was. An empty paragraph's break is kept, as its
// record is all the line has.
int drawnCharacters(const QString& text)
{
    // Three letters and a break make 4 characters, of which 3 are compared; a lone break counts 1,
    // and an empty text 0, so that the caller's loop compares nothing.
    const auto size = static_cast<int>(text.size());
    return size > 1 && text.back() == paragraphBreak ? size - 1 : size;
}

} // namespace

// The working values the three stages of a render pass hand on to each other.
struct FieldRenderer::RenderPass
{
    // True when there is no text picture yet or the field is not typing. When false, the pass
    // draws no lines into textpic and leaves the changed ones in picsToRender.
    bool fullRedraw = false;
    Graphics* textGraphics = nullptr;
    // These three lists run in parallel: entry k belongs to line passFirstLine + k. A step that
    // adds a line must append to all three, or storeLineCache would pair a text with another
    // line's picture.
    QStringList passLineTexts;
    QList<std::shared_ptr<Picture>> passLinePictures;
    QList<int> passLineYs;
    int topMarginPx = 0;
    int bottomMarginPx = 0;
    int lastPropIndex = 0;
    // The last index of PageAtLine, -1 when that is empty. Lines are held against it before the
    // list is indexed.
    int lastPageAtLineIndex = 0;
    Picture* pageBreakPicture = nullptr;
    Picture* stepMarkerPicture = nullptr;
    int lineDescent = 0;
    int passLine = 0;
    // The baseline of the line being placed, not its top: with a line height of 20 and an ascent
    // of 15, a baseline at 100 gives the line the rows from 85 to 105.
    int passY = 0;
    // Number and start position of the first line in the three lists. When drawLineAbove has run,
    // that is the line above firstline, and the two values must move together.
    int passFirstLine = 0;
    int passFirstChar = 0;
    // Pixels of paragraph space and of line spacing above the line being placed. afterLine sets
    // both for the next line before it moves passY past them.
    int passSpaceBefore = 0;
    int passLineSpacing = 0;
    // Positions count from 1, and the line runs from passLineStart up to but not including
    // passNextStart.
    int passLineStart = 0;
    int passNextStart = 0;
    // Set by placePageEndLine, which draws the marker before it moves passY to the next page, so
    // that afterLine does not draw it again further down.
    bool stepMarkerDrawn = false;
    // The bottom of the last line's band and the top of the next, so that the bands in yOffset
    // meet without a gap.
    int bandTopY = 0;
    int textLinesDrawn = 0;
    int blankLinesFitted = 0;
    int extraPageLines = 0;
    int lastLineReached = 0;
    int lastLineReachedY = 0;
    // How far afterLine last moved passY. renderLoop takes it off again to find the room below the
    // line just placed.
    int lastAdvance = 0;
    int scrollReserve = 0;
    // What the pass draws into the text picture, in order; it goes in once the pass knows which rows
    // changed.
    std::vector<std::function<void()>> strokes;
    // The record of the text picture as the pass found it, when the pass draws over it.
    std::optional<ComposedRows> drawnOver;
};

void FieldRenderer::renderText(bool typingUpdate)
{
    withTrail("CanvasField.renderText", [&] {
        mField.editPass().wakeTypingTimer();
        // Spans all three stages, since the set-up at the start and the cache store at the end
        // both look for paragraph breaks.
        const CanvasFieldModel::BreakWalkScope walk(mModel);
        wholeTextDrawnForKey = false;
        RenderPass pass;
        if (renderSetUp(pass, typingUpdate)) {
            renderLoop(pass);
            renderCompletion(pass);
        }
        // Cleared last, because pictureShowing turns down every cached picture while it is set. It
        // is cleared as well when the set-up refused to render.
        mField.editPass().Redraw = false;
    });
}

void FieldRenderer::renderEditedText()
{
    // The guard holds the flag up for the length of the pass, where canDrawOverTextPicture reads
    // it and may keep the old picture as the ground to draw on.
    const FlagGuard drawOver(drawingOverTextPicture, true);
    renderText(true);
}

// --- set-up ---

bool FieldRenderer::renderSetUp(RenderPass& pass, bool typingUpdate)
{
    // Before its set-up a field has no font metrics to place lines with; the set-up renders it.
    if (!mField.opened ||
        (mModel.Multiline &&
         mField.height() < mField.mViewport.zoomlineheight + mField.mViewport.zoomratio + 2 * mModel.Padding))
        return false;
    pass.fullRedraw = !textpic || !mField.editPass().typing;
    if (!pass.fullRedraw && typingUpdate)
        mField.editPass().deferWholeRedraw();
    mField.mViewport.heightAvailable = mField.height() - mModel.Padding;
    pass.bottomMarginPx = mField.mViewport.getBottomMargin();
    pass.topMarginPx = mField.mViewport.getTopMargin();
    pass.lastPropIndex = mModel.propsBound();
    pass.lastPageAtLineIndex = static_cast<int>(mModel.PageAtLine.size()) - 1;
    // Sets pass.textGraphics, which the caret height below is measured with, so it has to stay
    // ahead of that.
    prepareTextPicture(pass);
    textOnline.clear();
    temptextOnLine.clear();
    xOffset.clear();
    yOffset.clear();
    picsToRender.clear();
    linesToRender.clear();
    const LineMetrics metrics = lineMetrics();
    mField.Lineheight = metrics.height;
    mField.ascent = metrics.ascent;
    mField.inkMargins = {metrics.inkAbove, metrics.inkBelow};
    mField.viewport().rulerLink().fitRulerWidth();
    mPageBands.measureBands();
    mField.CaretHeight = truncated(pass.textGraphics->TextHeight());
    // What the line height leaves under the baseline: passY + lineDescent is the foot of a line's
    // room.
    pass.lineDescent = mField.Lineheight - mField.ascent;
    // How many line heights the margin and border at a page's foot take up, rounded up. It caps
    // extraPageLines and lengthens the vertical scroll range.
    mField.mViewport.pagebottom =
        mModel.PrintWrap
            ? truncated(std::ceil((pass.bottomMarginPx + mField.options().BorderOffset * mModel.Zoom) /
                                  mField.Lineheight))
            : 1;
    // The order counts from here on. The view's first line is settled before firstline is copied
    // into the pass, and the cached records must sit under their new line numbers before the first
    // doRender looks one up.
    mField.viewport().takeUpcomingFirstLine();
    followMovedLines();
    pass.passLine = pass.passFirstLine = mModel.firstline;
    pass.passY = mField.mViewport.getYStart(0);
    spaceAboveFirstLine(pass);
    return true;
}

void FieldRenderer::prepareTextPicture(RenderPass& pass)
{
    // Without a full redraw the picture stays as it is, and paintText draws straight into it.
    if (!pass.fullRedraw) {
        pass.textGraphics = &textpic->graphics();
        return;
    }
    const bool narrowNormalWrap =
        !mModel.PageView && mModel.Multiline && !mModel.PrintWrap && mField.width() < mModel.MinWrapWidth;
    // In a multiline page view the picture is 4 pixels wider than the text area; the bar painted
    // at W - 4 below fills them.
    const int pictureWidth = mField.mViewport.getWidth() + (mModel.PageView && mModel.Multiline ? 4
                                                            : narrowNormalWrap ? mModel.Padding
                                                                               : 0);
    if (canDrawOverTextPicture(pictureWidth)) {
        // The record of what the picture holds is set aside before a new one is begun, because
        // paintStrokes compares the two.
        pass.drawnOver = textpicRows;
        textpicRows = textpicRows.successor();
        startPictureState(textpic->graphics());
    } else {
        // A new picture has no earlier rows to compare with: drawnOver stays empty, and
        // paintStrokes then draws everything once, without a clip.
        createPic(textpic, pictureWidth, mField.height());
        textpicRows = {};
    }
    Graphics& g = textpic->graphics();
    pass.textGraphics = &g;
    const int W = textpic->Width();
    const int H = mField.height();
    if (mModel.PageView && mModel.Multiline) {
        // The stroke runs later, so it holds W and H by value. It holds g by reference, which
        // stays good only while textpic is not created again before paintStrokes.
        paintText(pass, [&g, W, H] {
            g.DrawLine(0, 0, 0, H);
            g.FillRect(W - 4, 0, 4, H);
        });
    } else if (mModel.PageView) {
        paintText(pass, [&g, W, H] {
            g.DrawLine(0, 0, 0, H);
            g.DrawLine(W - 1, -1, W - 1, H);
        });
    }
    if (mModel.PrintWrap && !mModel.PageView && mField.options().ShowPageBreak)
        pass.pageBreakPicture = &keptStrip(pageBreakStrip, W, pageBreakRed);
    if (mModel.FullContentMode)
        pass.stepMarkerPicture = &keptStrip(stepMarkerStrip, W, stepMarkerPurple);
}

// Only a key's redraw draws over the text picture: nothing but the script can have changed since the
// picture was drawn, so a decoration drawn from the same values draws the same pixels.
bool FieldRenderer::canDrawOverTextPicture(int pictureWidth) const
{
    // Painting on the picture after its last full pass changes the image's cache key. A picture
    // that a typing pass has drawn a marker on therefore no longer matches its record and is made
    // anew.
    return drawingOverTextPicture && textpic && textpic->Width() == std::max(pictureWidth, 1) &&
           textpic->Height() == std::max(mField.height(), 1) &&
           textpic->image().cacheKey() == textpicRowsPixels;
}

void FieldRenderer::paintText(RenderPass& pass, std::function<void()> stroke)
{
    // A queued stroke may run several times, once for each changed span, or not at all when no row
    // changed. It should do nothing but paint, and must capture by value whatever the pass goes on
    // changing, such as passY.
    if (pass.fullRedraw)
        pass.strokes.push_back(std::move(stroke));
    else
        stroke();
}

// Every stroke goes in again in each changed span, so each draws in the text style the strokes before it
// left, as on a picture drawn anew.
void FieldRenderer::paintStrokes(RenderPass& pass)
{
    const auto strokes = [&] {
        for (const std::function<void()>& stroke : pass.strokes)
            stroke();
    };
    if (!pass.drawnOver) {
        strokes();
        return;
    }
    // Has to come before the comparison: it shifts the rows and their record together, so that a
    // line which merely moved need not be drawn again.
    moveKeptLines(pass);
    Graphics& g = textpic->graphics();
    const int W = textpic->Width();
    for (const ComposedRows::Span& span :
         ComposedRows::changedRows(*pass.drawnOver, textpicRows, textpic->Height())) {
        const QRect rows(0, span.top, W, span.height);
        g.SetClip(rows);
        startPictureState(g, rows);
        strokes();
    }
    // Left in place, the clip would confine later painting on this picture to the last span.
    g.ClearClip();
}

// A line an edit or a scroll moved up or down keeps its picture, and the rows it was drawn in move with
// it: a Return or a joining Backspace draws the rows it changed, not every row below them, and a scroll
// only the lines it brings in.
void FieldRenderer::moveKeptLines(RenderPass& pass)
{
    Graphics& g = textpic->graphics();
    // The lambda moves the pixels of a shift and hands back what MoveRows answers. The returned
    // record replaces drawnOver, so that it describes the picture as it now stands.
    pass.drawnOver = pass.drawnOver->movedToward(
        textpicRows, {0, textpic->Height()}, [&g](const ComposedRows::Shift& shift) {
            return g.MoveRows(shift.from.top, shift.from.height, shift.by);
        });
}

// A strip is kept from pass to pass while the picture keeps its width.
Picture& FieldRenderer::keptStrip(std::unique_ptr<Picture>& strip, int width, const QColor& colour)
{
    if (!strip || strip->Width() != std::max(width, 1))
        strip = makeStrip(width, colour);
    return *strip;
}

// A dotted line one pixel high, built once per pass and stamped at every break; its white gaps are
// transparent so the page shows through.
std::unique_ptr<Picture> FieldRenderer::makeStrip(int width, const QColor& colour) const
{
    auto strip = std::make_unique<Picture>(width, 1);
    Graphics& g = strip->graphics();
    // Every second pixel is coloured: a width of 5 sets x = 0, 2 and 4.
    for (int x = 0; x < width; x += 2)
        g.setPixel(x, 0, colour);
    strip->Transparent = true;
    return strip;
}

bool FieldRenderer::opensParagraphAt(int breakPosition, int lastPropIndex) const
{
    // Position 1 counts only if the text really begins with a paragraph break. The bound is tested
    // before characterFields is asked, so a position past the last record answers false.
    return (breakPosition > 1 || (breakPosition == 1 && mModel.charAt(1) == paragraphBreak)) &&
           lastPropIndex >= breakPosition && mModel.characterFields(breakPosition).isLineBreak;
}

bool FieldRenderer::isFirstLineOfPage(int line, int lastPageAtLineIndex) const
{
    return mModel.PrintWrap && line - 1 > 0 && line <= lastPageAtLineIndex &&
           mModel.PageAtLine[line - 1] < mModel.PageAtLine[line];
}

// Finds out whether the first visible line opens a paragraph by looking for the last break before
// it, which must then lie on the line just above. A line further down a wrapped paragraph finds
// that break higher up and gets no paragraph space.
void FieldRenderer::spaceAboveFirstLine(RenderPass& pass)
{
    const int line = pass.passLine;
    if (line > mModel.lines) {
        mField.mViewport.firstLineVisible = false;
        return;
    }
    const int s = mModel.nLines[line];
    pass.passFirstChar = s;
    pass.passLineSpacing = mField.mViewport.lineSpacingAt(s);
    const int b = mModel.getLastBreak(s >= 2 ? s - 1 : 1);
    const bool samePage =
        !mModel.PrintWrap || mModel.PageAtLine.value(line - 1) == mModel.PageAtLine.value(line);
    const bool opens = mModel.getLine(b) == line - 1 && (b > 1 || mModel.charAt(1) == paragraphBreak);
    if (opens && samePage)
        pass.passSpaceBefore = mModel.paragraphFormatOn(b).spacebefore * mField.Lineheight;
    const bool aboveShows =
        mModel.PrintWrap ? mModel.PageAtLine.value(line - 1) == mModel.PageAtLine.value(line) : line > 1;
    // drawLineAbove sets its line directly on top of the first line's room and allows for no space
    // between them, so it runs only when there is none.
    if (!aboveShows || pass.passSpaceBefore != 0 || pass.passLineSpacing != 0) {
        mField.mViewport.firstLineVisible = false;
        return;
    }
    drawLineAbove(pass);
}

void FieldRenderer::drawLineAbove(RenderPass& pass)
{
    const int line = pass.passLine;
    const int above = line - 1;
    int aboveSpacing = 0;
    int aboveSpaceBefore = 0;
    const int b2 = mModel.getLastBreak(mModel.nLines[above]);
    if (mModel.getLine(b2) == line - 2) {
        const bool opens = b2 > 1 || mModel.charAt(1) == paragraphBreak;
        if (opens &&
            (!mModel.PrintWrap || mModel.PageAtLine.value(line - 2) == mModel.PageAtLine.value(line)))
            aboveSpaceBefore = mModel.paragraphFormatOn(b2).spacebefore * mField.Lineheight;
        aboveSpacing = mField.mViewport.getlsValue(b2);
    }
    mField.mViewport.firstLineVisible = true;
    pass.passLineStart = mModel.nLines[above];
    pass.passNextStart = mModel.nLines[line];
    const QString text = mModel.Text().mid(pass.passLineStart - 1, pass.passNextStart - pass.passLineStart);
    // doRender looks the line's present text up in textOnline, so it has to be there first. It is
    // taken out again at the end, because this line is not one that placeLine puts in.
    textOnline.insert(above, text);
    pass.passLineTexts.append(text);
    const int extras = aboveSpacing + aboveSpaceBefore;
    // passY is still the first visible line's baseline. At 100, with a line height of 20, a
    // descent of 5 and no extras, the line above has its top at 100 - 40 + 5 = 65 and ends at 85,
    // where the first line's room begins.
    const int top = pass.passY - 2 * mField.Lineheight - extras + pass.lineDescent;
    pass.passLineYs.append(top);
    std::shared_ptr<Picture> picture;
    if (doRender(above, pass.passLineStart, mField.Lineheight + extras)) {
        picture = redrawnLinePicture(above, pass.passLineStart, mField.Lineheight + extras,
                                     mField.inkMargins.above + mField.ascent + extras);
    } else if (mField.editPass().updateSceneNumbers) {
        picture = oldLineProps.value(above)->linePic;
        drawLine(*picture, pass.passLineStart, above, mField.inkMargins.above + mField.ascent + extras, false,
                 false);
    } else {
        // doRender answers no only for a line that has both a cached record and a picture, so
        // neither is tested for null here.
        const std::shared_ptr<lineProps> cached = oldLineProps.value(above);
        picture = cached->linePic;
        xOffset.insert(above, cached->XOffset);
    }
    pass.passLinePictures.append(picture);
    picture->Transparent = true;
    if (pass.fullRedraw)
        drawLineInto(pass, above, picture, top);
    textOnline.remove(above);
    // The three lists now begin one line higher, so the pass's first line and first character go
    // back with them; storeLineCache counts on from these.
    pass.passFirstLine = above;
    pass.passFirstChar = pass.passLineStart;
}

// --- the line loop ---

void FieldRenderer::renderLoop(RenderPass& pass)
{
    for (;;) {
        // Rows below the last line get an entry under their own number, while the text of that
        // entry names the last line.
        if (pass.passLine > mModel.lines)
            yOffset.insert(pass.passLine, band(mModel.lines, pass.bandTopY, mField.height()));
        else
            placeLine(pass);
        afterLine(pass);
        // passY is by now the next baseline, so taking off the last advance gives the room under
        // the line just placed. With 600 available, lines of 20 and an advance of 20, a line at
        // 575 leaves 25 and the walk goes on; a line at 585 puts the next baseline at 605 and ends
        // it.
        const bool noRoom =
            pass.passY >= mField.mViewport.heightAvailable ||
            mField.mViewport.heightAvailable + pass.lastAdvance - pass.passY < mField.Lineheight;
        // The line cut off by the field's foot is drawn as well, at the baseline afterLine has
        // just set. passLine is not advanced for it, so renderCompletion does not take it for the
        // last line.
        if (noRoom && pass.passLine <= mModel.lines)
            placePartlyVisibleLine(pass);
        else
            mField.mViewport.lastLineVisible = false;
        if (noRoom)
            return;
    }
}

void FieldRenderer::placeLine(RenderPass& pass)
{
    const int line = pass.passLine;
    pass.stepMarkerDrawn = false;
    pass.passLineStart = mModel.nLines[line];
    pass.passNextStart = mModel.nLines[line + 1];
    const QString text = mModel.Text().mid(pass.passLineStart - 1, pass.passNextStart - pass.passLineStart);
    textOnline.insert(line, text);
    ++pass.textLinesDrawn;
    pass.passLineTexts.append(text);
    // Can be true only for the first visible line. A page that begins further down has its head
    // drawn by placePageEndLine, together with the foot of the page before.
    const bool pageTop = mModel.PrintWrap && line == mModel.firstline && line <= pass.lastPageAtLineIndex &&
                         mModel.PageAtLine.value(line - 1) < mModel.PageAtLine[line] &&
                         !mField.mViewport.NoBorder;
    const bool pageEnd = mModel.PrintWrap && pass.lastPageAtLineIndex >= line + 1 &&
                         mModel.PageAtLine[line] < mModel.PageAtLine[line + 1];
    if (!pageTop && pageEnd) {
        placePageEndLine(pass);
        return;
    }
    if (pageTop && pass.fullRedraw)
        drawFirstPageTop(pass);
    // The heading's y is the top of its text, below any paragraph space or line spacing.
    if (mHeadingAnimation.slugStartPos == pass.passLineStart)
        mHeadingAnimation.sluglineCanvasYPos = pass.passY - mField.Lineheight + pass.lineDescent;
    const bool spaced = !pageTop && !isFirstLineOfPage(line, pass.lastPageAtLineIndex);
    const std::shared_ptr<Picture> picture = makeLinePicture(pass, spaced, false);
    const int top = pass.passLineYs.constLast();
    picture->Transparent = true;
    if (pass.fullRedraw)
        drawLineInto(pass, line, picture, top);
    yOffset.insert(line, band(line, pass.bandTopY, pass.passY + pass.lineDescent));
    pass.bandTopY = pass.passY + pass.lineDescent;
}

void FieldRenderer::placePageEndLine(RenderPass& pass)
{
    const int line = pass.passLine;
    if (mHeadingAnimation.slugStartPos == pass.passLineStart)
        mHeadingAnimation.sluglineCanvasYPos = pass.passY - mField.Lineheight + pass.lineDescent;
    const std::shared_ptr<Picture> picture = makeLinePicture(pass, true, false);
    const int top = pass.passLineYs.constLast();
    const int pageBottomY = pass.passY + mField.mViewport.getPageBreak(line) + pass.bottomMarginPx;
    picture->Transparent = true;
    // Drawn now, while passY is still this line's baseline; further down it jumps to the next
    // page.
    pass.stepMarkerDrawn = drawStepMarker(pass);
    const int nextPageTop = pageBottomY + mField.options().BorderOffset + 3;
    PageTurn turn;
    if (pass.fullRedraw) {
        drawLineInto(pass, line, picture, top);
        turn = drawPageTurn(pass, line, pageBottomY, nextPageTop);
    }
    yOffset.insert(line, band(line, pass.bandTopY, pageBottomY + pass.lineDescent));
    pass.bandTopY = pageBottomY + pass.lineDescent;
    // Left one line height short of the next page's first baseline, because afterLine adds it.
    // With the page's top at 500, a margin of 60, a line height of 20 and an ascent of 15 this
    // gives 555 and then 575, which is 500 + 60 + 15.
    pass.passY = nextPageTop + pass.topMarginPx - mField.Lineheight + mField.ascent;
    // The turn's rows start where it draws, not at the page's last line: a Return above it that only
    // changes which line ends the page leaves the foot, the gap and the next page's head as they were.
    const int turnTop = std::max(top, turn.top);
    if (pass.fullRedraw)
        textpicRows.addDecoration({turnTop, pass.passY + pass.lineDescent - turnTop}, turn.content);
}

// The foot of the page that ends at `line` and the head of the next, with the gap between them; returns
// what they show.
FieldRenderer::PageTurn FieldRenderer::drawPageTurn(RenderPass& pass, int line, int pageBottomY,
                                                    int nextPageTop)
{
    const int W = textpic->Width();
    // The labels are worked out now and captured as values, since passY will have moved on by the
    // time the stroke runs.
    const QList<FieldPageBands::PageLabel> bottom =
        mPageBands.pageBottomLabels(W, pass.passY, pageBottomY, pass.passNextStart, line + 1);
    const QList<FieldPageBands::PageLabel> top =
        mPageBands.pageTopLabels(W, nextPageTop, pass.passNextStart, line + 1);
    const int page = mModel.PageAtLine[line];
    const int next = mModel.PageAtLine[line + 1];
    const int footerY = pageBottomY - mPageBands.fOffset;
    const int headerY = nextPageTop + mPageBands.hOffset;
    paintText(pass, [this, &pass, bottom, top, page, next, pageBottomY, footerY, headerY] {
        mPageBands.drawLabels(*textpic, bottom);
        drawPageGap(pass, pageBottomY);
        mPageBands.drawFooter(*textpic, page, footerY);
        mPageBands.drawLabels(*textpic, top);
        mPageBands.drawHeader(*textpic, next, headerY);
    });
    // A label's baseline or the footer's top, with room above for a line of the field's ink and for the
    // footer's own text.
    int highest = std::min(pageBottomY, footerY);
    for (const FieldPageBands::PageLabel& label : bottom)
        if (!label.text.isEmpty())
            highest = std::min(highest, label.y);
    const int reach = mField.Lineheight + mField.inkMargins.above + mPageBands.fOffset;
    // The key names what the turn is drawn from, the page count included: going from 9 pages to 10
    // changes the key even though nothing has moved.
    return {QStringLiteral("turn %1 %2 %3 %4 %5 %6 ")
                    .arg(page)
                    .arg(next)
                    .arg(mModel.Pages)
                    .arg(pageBottomY)
                    .arg(footerY)
                    .arg(headerY) +
                FieldPageBands::labelsKey(bottom) + FieldPageBands::labelsKey(top),
            highest - reach};
}

void FieldRenderer::placePartlyVisibleLine(RenderPass& pass)
{
    const int line = pass.passLine;
    mField.mViewport.lastLineVisible = true;
    pass.passLineStart = mModel.nLines[line];
    pass.passNextStart = mModel.nLines[line + 1];
    const QString text = mModel.Text().mid(pass.passLineStart - 1, pass.passNextStart - pass.passLineStart);
    textOnline.insert(line, text);
    temptextOnLine.insert(line, text);
    pass.passLineTexts.append(text);
    // renderLoop returns after this line without another afterLine, so the marker has to be drawn
    // from here.
    drawStepMarker(pass);
    const bool spaced = !isFirstLineOfPage(line, pass.lastPageAtLineIndex);
    const std::shared_ptr<Picture> picture = makeLinePicture(pass, spaced, true);
    picture->Transparent = true;
    if (pass.fullRedraw)
        drawLineInto(pass, line, picture, pass.passLineYs.constLast());
    // The text stays in temptextOnLine, while textOnline keeps to the lines that placeLine put in.
    textOnline.remove(line);
}

// Draws, reuses or touches up the picture of the line at passLine and records its top y.
std::shared_ptr<Picture> FieldRenderer::makeLinePicture(RenderPass& pass, bool spaced, bool partly)
{
    const int line = pass.passLine;
    // The first line of a page is not spaced, so its text stands at the very top of the page's
    // text area.
    const int bands = spaced ? pass.passSpaceBefore + pass.passLineSpacing : 0;
    const int top = pass.passY - mField.Lineheight - bands + pass.lineDescent;
    // The baseline inside the line's own picture. With 2 rows of ink above, an ascent of 15 and
    // bands of 10 it is 27. For a line height of 20 the top is passY - 25, the picture goes in 2
    // higher, and the text lands on passY.
    const int baseline = mField.inkMargins.above + mField.ascent + bands;
    pass.passLineYs.append(top);
    const bool lineRedrawn = doRender(line, pass.passLineStart, mField.Lineheight + bands);
    // Scene numbers and the heading gone to are drawn onto a picture that is otherwise still good,
    // so the line counts as changed without being stale.
    const bool touched = lineRedrawn || mField.editPass().updateSceneNumbers ||
                         (!partly && mHeadingAnimation.slugStartPos == pass.passLineStart);
    std::shared_ptr<Picture> picture;
    // A picture kept from a line that an edit moved on the screen must be put in its new place.
    bool moved = false;
    if (lineRedrawn) {
        picture = redrawnLinePicture(line, pass.passLineStart, mField.Lineheight + bands, baseline);
    } else {
        const std::shared_ptr<lineProps> cached = oldLineProps.value(line);
        // Shared with the old record, not copied: a touch-up draws on the cached picture itself.
        picture = cached->linePic;
        moved = cached->Y != top;
        if (touched)
            drawLine(*picture, pass.passLineStart, line, baseline, false, false);
        else
            xOffset.insert(line, cached->XOffset);
    }
    pass.passLinePictures.append(picture);
    // Keyed by the line's top, which is where the picture belongs. The partly visible line is left
    // out.
    if ((touched || moved) && !partly)
        picsToRender.insert(top, picture);
    return picture;
}

void FieldRenderer::drawFirstPageTop(RenderPass& pass)
{
    Graphics& g = *pass.textGraphics;
    const int W = textpic->Width();
    // The first baseline less the ascent is the top of the text; less the top margin as well, it
    // is the top of the page.
    const QList<FieldPageBands::PageLabel> labels = mPageBands.pageTopLabels(
        W, pass.passY - (pass.topMarginPx + mField.ascent), pass.passLineStart, pass.passLine);
    const int page = mModel.PageAtLine.value(mModel.firstline);
    const int headerY = mField.options().BorderOffset + mPageBands.hOffset;
    paintText(pass, [this, &g, W, labels, page, headerY] {
        if (mModel.PageView) {
            g.ForeColor = QColor::fromRgb(mField.options().bgColor);
            g.FillRect(0, 0, W, mField.options().BorderOffset);
            g.FillRect(W - 3, mField.options().BorderOffset, 4, 3);
            g.ForeColor = black;
            g.DrawLine(0, mField.options().BorderOffset, W - 4, mField.options().BorderOffset);
        }
        mPageBands.drawLabels(*textpic, labels);
        mPageBands.drawHeader(*textpic, page, headerY);
    });
    textpicRows.addDecoration({0, pass.passY + pass.lineDescent},
                              QStringLiteral("top %1 %2 %3 ").arg(page).arg(mModel.Pages).arg(headerY) +
                                  FieldPageBands::labelsKey(labels));
}

void FieldRenderer::drawPageGap(RenderPass& pass, int pageBottomY)
{
    Graphics& g = *pass.textGraphics;
    const int W = textpic->Width();
    if (mModel.PageView) {
        // The same sum that placePageEndLine takes for nextPageTop. If the two part, the next
        // page's edge is drawn away from its text.
        const int nextTop = pageBottomY + mField.options().BorderOffset + 3;
        // ForeColor serves the fills and the lines alike, so the gap is filled in the background
        // colour first and the black edges and bar go over it.
        g.ForeColor = QColor::fromRgb(mField.options().bgColor);
        g.FillRect(0, pageBottomY, W, mField.options().BorderOffset + 3);
        g.FillRect(W - 3, nextTop, 4, 3);
        g.ForeColor = black;
        g.DrawLine(0, pageBottomY, W, pageBottomY);
        g.FillRect(3, pageBottomY + 1, W, 3);
        g.DrawLine(0, nextTop, W - 4, nextTop);
    } else if (mField.options().ShowPageBreak && pass.pageBreakPicture) {
        g.DrawPicture(*pass.pageBreakPicture, 0, pageBottomY);
    }
}

bool FieldRenderer::drawStepMarker(RenderPass& pass)
{
    // The marker belongs above the line that follows a step's end, so it is the character just
    // before the line that is asked about.
    if (!mModel.FullContentMode || !mField.options().showStepMarker || !pass.stepMarkerPicture ||
        !mModel.isStepEnd(pass.passLineStart - 1))
        return false;
    // With paragraph space above the line the marker sits halfway up it: a baseline of 100, a line
    // height of 20, a descent of 5 and a space of 20 give 75, midway between 65 and 85. Without
    // space it goes zoomratio above the top of the text.
    const double y =
        pass.passSpaceBefore > 0
            ? (pass.passY - mField.Lineheight) - pass.passSpaceBefore / 2.0 + pass.lineDescent
            : (pass.passY - mField.Lineheight) - double(mField.mViewport.zoomratio) + pass.lineDescent;
    paintText(pass, [&pass, top = truncated(y)] {
        pass.textGraphics->DrawPicture(*pass.stepMarkerPicture, 0, top);
    });
    textpicRows.addDecoration({truncated(y), 1}, QStringLiteral("step"));
    return true;
}

// Prepares the step to the line below: finds the space above that line, moves passY to its
// baseline and then advances passLine. The page tests compare the present line with the next, so
// they have to run before that.
void FieldRenderer::afterLine(RenderPass& pass)
{
    const int line = pass.passLine;
    if (line < mModel.lines && !pass.stepMarkerDrawn)
        drawStepMarker(pass);
    // Rows beyond the text and its blank lines are passed over, so closeLastPage works from the
    // last line that counts.
    if (mModel.lines + mModel.blanklines >= line) {
        pass.lastLineReached = line;
        pass.lastLineReachedY = pass.passY;
    }
    // Without page wrap, each step at or past the last line adds a blank row as long as more than
    // a line height is free below it.
    if (!mModel.PrintWrap && line >= mModel.lines &&
        mField.Lineheight < mField.mViewport.heightAvailable - pass.passY)
        ++pass.blankLinesFitted;
    // Paragraph space is dropped at the top of a page, so with page wrap the next line must be on
    // the same page to get it.
    const bool nextOnSamePage =
        line + 1 <= pass.lastPageAtLineIndex && mModel.PageAtLine[line + 1] == mModel.PageAtLine[line];
    const bool spaceApplies = mModel.PrintWrap ? line < mModel.lines && nextOnSamePage : line <= mModel.lines;
    // The character before the next line's start decides: if it is a paragraph break, the next
    // line opens a paragraph.
    const int b = pass.passNextStart - 1;
    const bool opens =
        line <= mModel.lines && pass.passNextStart > 1 && opensParagraphAt(b, pass.lastPropIndex);
    const bool opensLine = pass.passNextStart == 1 || opens;
    pass.passSpaceBefore = spaceApplies && opensLine ? mField.mViewport.spaceBeforeAt(pass.passNextStart) : 0;
    // A line that carries on a wrapped paragraph meets neither case and keeps the spacing found
    // where the paragraph began.
    if (line >= mModel.lines)
        pass.passLineSpacing = 0;
    else if (opensLine)
        pass.passLineSpacing = mField.mViewport.lineSpacingAt(pass.passNextStart);
    const int previousY = pass.passY;
    pass.passY += mField.Lineheight + pass.passSpaceBefore + pass.passLineSpacing;
    const bool endedPage = mModel.PrintWrap && line < mModel.lines && pass.lastPageAtLineIndex >= line + 1 &&
                           mModel.PageAtLine[line] < mModel.PageAtLine[line + 1];
    // The first line of the next page is drawn without line spacing, so the advance leaves it out.
    // The value itself is kept, because wrapped lines further down the same paragraph still use
    // it.
    if (endedPage)
        pass.passY -= pass.passLineSpacing;
    pass.lastAdvance = pass.passY - previousY;
    pass.passLine = line + 1;
    if (mModel.lines + mModel.blanklines < pass.passLine && pass.extraPageLines < mField.mViewport.pagebottom)
        ++pass.extraPageLines;
}

// --- completion ---

void FieldRenderer::renderCompletion(RenderPass& pass)
{
    // The last page and the watermark queue strokes, so both have to come before paintStrokes. The
    // watermark is queued after the lines and so lies over them.
    if (mModel.PrintWrap && pass.fullRedraw)
        closeLastPage(pass);
    if (!mModel.PrintWrap && !mField.mPageSettings.watermark.isEmpty())
        drawWatermark(pass);
    if (pass.fullRedraw) {
        paintStrokes(pass);
        // Taken after the last stroke: painting changes the key, and one taken earlier would not
        // match in canDrawOverTextPicture.
        textpicRowsPixels = textpic->image().cacheKey();
    }
    // passLine stands one past the last line placed, and empty rows may have carried it beyond the
    // lines that count. With 40 lines, no blank lines and passLine at 45, the last line is 40.
    const int lastDrawn = mModel.lines + mModel.blanklines < pass.passLine ? mModel.lines + mModel.blanklines
                                                                           : pass.passLine - 1;
    const bool lastBanded = yOffset.contains(lastDrawn);
    // A single line that drew no band is shown as line 1 whatever the pass reached.
    const int lastShown = lastBanded || mModel.Multiline ? lastDrawn : 1;
    mField.viewport().setLastLine(lastShown);
    if (mModel.PrintWrap) {
        mField.mViewport.linesperscreen = lastDrawn - mModel.firstline + pass.extraPageLines;
        // A third of the lines that the field's height holds: 600 at 20 a line is 30, which gives
        // 10. setScrollRanges takes it off the maximum.
        pass.scrollReserve = mField.height() / mField.Lineheight / 3;
    } else {
        mField.mViewport.linesperscreen = pass.textLinesDrawn + pass.blankLinesFitted;
    }
    // The last line's band keeps its own top but is written again below with the field's height as
    // its bottom, so that it reaches the foot of the field.
    if (lastBanded) {
        pass.bandTopY = truncated(val(yOffset.value(lastDrawn).section(QLatin1Char(':'), 1, 1)));
    } else if (!mModel.Multiline) {
        mField.mViewport.linesperscreen = 1;
        pass.bandTopY = 0;
        yOffset.insert(1, band(1, 0, mField.height()));
    }
    yOffset.insert(lastShown, band(std::min(lastShown, mModel.lines), pass.bandTopY, mField.height()));
    storeLineCache(pass);
    setScrollRanges(pass);
}

void FieldRenderer::closeLastPage(RenderPass& pass)
{
    const int y = pass.lastLineReachedY + mField.mViewport.getPageBreak(pass.lastLineReached);
    const int e = y + pass.bottomMarginPx;
    // The footer would begin at or below the field's last row, so no part of the page's foot is
    // drawn.
    if (e - mPageBands.fOffset >= mField.height())
        return;
    const int lastBandTop = pass.lastLineReachedY - 2 * mField.Lineheight;
    textpicRows.addDecoration(
        {lastBandTop, mField.height() - lastBandTop},
        QStringLiteral("end %1 %2 %3 %4").arg(y).arg(e).arg(mPageBands.fOffset).arg(mModel.Pages));
    Graphics& g = *pass.textGraphics;
    const int W = textpic->Width();
    const int H = mField.height();
    const int pages = mModel.Pages;
    paintText(pass, [this, &pass, &g, W, H, y, e, pages] {
        if (mModel.PageView) {
            g.ForeColor = QColor::fromRgb(mField.options().bgColor);
            g.FillRect(0, e, W, H - y);
            g.ForeColor = black;
            g.DrawLine(0, e, W, e);
            g.FillRect(3, e + 1, W, 3);
        } else if (mField.options().ShowPageBreak && pass.pageBreakPicture) {
            g.DrawPicture(*pass.pageBreakPicture, 0, e);
        }
        mPageBands.drawFooter(*textpic, pages, e - mPageBands.fOffset);
    });
}

void FieldRenderer::drawWatermark(RenderPass& pass)
{
    Graphics& g = *pass.textGraphics;
    QFont font = g.currentFont();
    font.setBold(true);
    font.setPixelSize(16);
    const int W = textpic->Width();
    const double textWidth = QFontMetricsF(font).horizontalAdvance(mField.mPageSettings.watermark);
    // Measured at 16 pixels. A text too wide for the picture less 40 is wrapped to that, and
    // another gets its own width plus 10: in a picture of 600, a text of 700 is given 560 and one
    // of 200 is given 210. The floor of 1 keeps a narrow field from asking for an image without
    // width.
    const int wrapWidth = std::max(W - 40 < textWidth ? W - 40 : truncated(textWidth + 10), 1);
    const int limit = mField.watermarkHeightLimit();
    const auto wrapped = [&] {
        return QFontMetricsF(font).boundingRect(QRectF(0, 0, wrapWidth, 1e6), Qt::TextWordWrap,
                                                mField.mPageSettings.watermark);
    };
    // The callback leaves the font at whichever size it tried last, so the chosen size is set
    // again from outside. The area below is measured at that size.
    font.setPixelSize(FieldPageBands::watermarkTextSize(
        [&](int size) {
            font.setPixelSize(size);
            return wrapped().height();
        },
        limit));
    const QRectF area = wrapped();
    QImage image(wrapWidth, std::max(truncated(std::ceil(area.height())), 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(QColor(128, 128, 128));
        painter.drawText(QRectF(0, 0, wrapWidth, image.height()), Qt::TextWordWrap,
                         mField.mPageSettings.watermark);
    }
    auto mark = std::make_shared<Picture>(image);
    mark->Transparent = true;
    const int x = truncated((W - wrapWidth) / 2.0);
    const int y = std::max(truncated((textpic->Height() - area.height()) / 2.0), 30);
    // The stroke shares ownership of the mark, as it may run after this method has returned.
    paintText(pass, [&g, mark, x, y] { g.DrawPicture(*mark, x, y); });
    textpicRows.addDecoration(
        {y, mark->Height()},
        QStringLiteral("mark %1 %2 %3 %4 ").arg(x).arg(y).arg(wrapWidth).arg(font.pixelSize()) +
            mField.mPageSettings.watermark);
}

void FieldRenderer::storeLineCache(const RenderPass& pass)
{
    QMap<int, std::shared_ptr<lineProps>> cache;
    // Steps on by the length of each text, so the starts are right only while the lists hold
    // consecutive lines.
    int pos = pass.passFirstChar;
    for (int k = 0; k < pass.passLineTexts.size(); ++k) {
        const int line = pass.passFirstLine + k;
        const QString& text = pass.passLineTexts.at(k);
        const int start = pos;
        QList<charProps> records =
            recordsFrom(pos, std::min(pos + static_cast<int>(text.size()) - 1, mModel.propsBound()));
        const bool emptyStep = mModel.FullContentMode && mModel.isEmptyStep(pos);
        pos += static_cast<int>(text.size());
        // Under the pass's walk scope: the lines' breaks are found walking on from the first line's.
        const int lineStart = mModel.nLines.value(line);
        const CharFormats::Entry& P = mModel.paragraphFormatOn(std::clamp(
            mModel.lineFormatRecord(lineStart, mModel.getLastBreak(lineStart)), 0, mModel.propsBound()));
        const bool AC = CanvasFieldGlobals::autoCompleting && line == mModel.currentline;
        auto entry = std::make_shared<lineProps>(text, pass.passLinePictures.value(k), std::move(records),
                                                 xOffset.value(line), truncated(P.linespacing), P.spacebefore,
                                                 P.LM, P.RM, AC, pass.passLineYs.value(k), emptyStep);
        entry->start = start;
        // The distance to the text's end holds for a line below an edit. At a length of 1000 a
        // start of 400 keeps 600; once five characters go in above it, 1005 - 600 gives 405, which
        // is where followMovedLines looks.
        entry->startFromEnd = mModel.textLength() - start;
        // Kept as a distance from the line's start: a mark at 412 in a line that starts at 400 is
        // stored as 12 and so moves with the line.
        if (const int hidden = mField.spelling().hiddenMarkIn(start, static_cast<int>(text.size())))
            entry->hiddenMark = hidden - start;
        cache.insert(line, std::move(entry));
    }
    // The old map is given up only here, because pictureShowing reads it throughout the loop. The
    // new one is in place before the old one's pictures are handed on.
    keepSparePictures(std::exchange(oldLineProps, std::move(cache)));
}

// Copied a run at a time: a screen's records are copied at every pass.
QList<charProps> FieldRenderer::recordsFrom(int first, int last)
{
    QList<charProps> records(std::max(last - first + 1, 0));
    charProps* copy = records.data();
    // Both p and copy go on by the length of the run: for positions 10 to 29, a first run of 6
    // leads to p = 16. A run has to hold at least one record, or the loop would not end. With last
    // below first, the list stays empty.
    for (int p = first; p <= last;) {
        const std::span<const charProps> run = mModel.wholeRecords().settledRun(p, last);
        copy = std::copy(run.begin(), run.end(), copy);
        p += static_cast<int>(run.size());
    }
    return records;
}

void FieldRenderer::fitHorizontalScrollbar()
{
    const QPointer<HorizontalScrollBar> bar = mField.viewport().myHorizontalScrollbar();
    if (!textpic || !bar)
        return;
    const QSignalBlocker quiet(bar.data());
    bar->setSingleStep(20);
    bar->setPageStep(std::max(mField.mViewport.getWidth(), 1));
    // In a page view the border on both sides and the 3 pixels of shadow scroll too: a picture of
    // 820 with an offset of 10 in a field of 700 leaves 820 + 20 + 3 - 700 = 143.
    if (mModel.PageView && mModel.PrintWrap) {
        bar->setMaximum(
            std::max(textpic->Width() + 2 * mField.options().BorderOffset + 3 - mField.width(), 0));
    } else if (mModel.PrintWrap) {
        bar->setMaximum(std::max(textpic->Width() - mField.width(), 0));
    } else {
        // Without page wrap there is no sideways scrolling, so the bar goes back to 0 and its
        // range closes.
        bar->setValue(0);
        bar->setMaximum(0);
    }
}

void FieldRenderer::setScrollRanges(const RenderPass& pass)
{
    if (!textpic)
        return;
    fitHorizontalScrollbar();
    if (mField.viewport().myVerticalScrollbar()) {
        // The range changes while this pass is still placing the view: a clamp must not start a second
        // pass from inside this one. A swallowed clamp is settled after the pass.
        const int before = mField.viewport().myVerticalScrollbar()->value();
        {
            const QSignalBlocker quiet(mField.viewport().myVerticalScrollbar().data());
            mField.viewport().myVerticalScrollbar()->setMinimum(1);
            mField.viewport().myVerticalScrollbar()->setSingleStep(1);
            mField.viewport().myVerticalScrollbar()->setPageStep(
                5 * mModel.Pages < mField.mViewport.linesperscreen ? mField.mViewport.linesperscreen
                                                                   : 5 * mModel.Pages);
            const int maximum =
                mModel.PrintWrap
                    ? mModel.lines + mModel.blanklines + mField.mViewport.pagebottom - pass.scrollReserve
                    : mModel.lines + pass.blankLinesFitted - mField.mViewport.linesperscreen + 1;
            mField.viewport().myVerticalScrollbar()->setMaximum(std::max(maximum, 1));
        }
        if (mField.viewport().myVerticalScrollbar()->value() != before) {
            // Queued, so it runs once control is back in the event loop. The bar may be gone by
            // then, hence the test inside.
            QMetaObject::invokeMethod(
                mField.viewport().myVerticalScrollbar().data(),
                [bar = mField.viewport().myVerticalScrollbar()] {
                    if (bar)
                        bar->Event_ValueChanged();
                },
                Qt::QueuedConnection);
        }
    }
}

// A line picture into the text picture, noted with the pixels it was drawn from.
void FieldRenderer::drawLineInto(RenderPass& pass, int line, const std::shared_ptr<Picture>& picture, int top)
{
    // top belongs to the line's room. The picture also holds the ink rows above that room, so it
    // goes in that much higher.
    const int inkTop = top - mField.inkMargins.above;
    paintText(pass, [&g = *pass.textGraphics, picture, inkTop] { g.DrawPicture(*picture, 0, inkTop); });
    // The key is that of the finished line picture; drawing on the picture after this point would
    // leave the record naming older pixels.
    textpicRows.addLine(line, {inkTop, picture->Height(), picture->image().cacheKey()});
}

// The height is the room plus the ink margins, and lineRoom takes the same two off again: margins
// of 2 and 3 round a room of 20 make 25, and 25 gives back 20. The two methods must change
// together.
void FieldRenderer::createLinePic(std::shared_ptr<Picture>& picture, int room)
{
    createPic(picture, mField.mViewport.getWidth(), mField.inkMargins.above + room + mField.inkMargins.below);
}

int FieldRenderer::lineRoom(const Picture& linePicture) const
{
    return linePicture.Height() - mField.inkMargins.above - mField.inkMargins.below;
}

// --- the line-picture cache check ---

bool FieldRenderer::doRender(int line, int start, int room)
{
    return withTrail("CanvasField.doRender", [&] {
        const bool stale = lineIsStale(line, start, room);
        if (stale)
            linesToRender.insert(line, line);
        return stale;
    });
}

bool FieldRenderer::lineIsStale(int line, int start, int room) const
{
    // The text stands at the foot of its room, and a kept picture goes in at the top of the room this pass
    // gives the line: a picture kept with another room would show the text above or below its place.
    const lineProps* cached = pictureShowing(line, start);
    return !cached || lineRoom(*cached->linePic) != room;
}

// Gives the cached record whose picture still shows this line, or null. The pointer leads into
// oldLineProps and is good until storeLineCache replaces that map. The room is not judged here,
// which lets redrawnLinePicture copy a picture that lineIsStale turned down for its room alone.
const lineProps* FieldRenderer::pictureShowing(int line, int start) const
{
    const bool emptyStep = mModel.FullContentMode && mModel.isEmptyStep(start);
    if (emptyStep)
        return nullptr;
    const std::shared_ptr<lineProps> C = oldLineProps.value(line);
    // A single-line field is drawn anew in every pass, and so is each line while Redraw is set.
    if (!C || !C->linePic || mField.editPass().Redraw || !mModel.Multiline)
        return nullptr;
    // A changed text, the usual reason, is told before the paragraph is looked for.
    const QString text = textOnline.value(line);
    if (C->text != text)
        return nullptr;
    const int paragraph = mModel.lineFormatRecord(start, mModel.getLastBreak(start));
    const CharFormats::Entry& P = mModel.paragraphFormatOn(std::clamp(paragraph, 0, mModel.propsBound()));
    if (mModel.FullContentMode && C->emptyStep != emptyStep)
        return nullptr;
    const bool suggesting = CanvasFieldGlobals::autoCompleting;
    // A picture marked as drawn during suggestions is given up once they end, and the current line
    // is drawn again for as long as they last.
    if ((C->AC && !suggesting) || (suggesting && line == mModel.currentline))
        return nullptr;
    if (C->lsValue != P.linespacing || C->sbValue != P.spacebefore || P.LM != C->LM || P.RM != C->RM)
        return nullptr;
    const int drawn = drawnCharacters(text);
    // Record i is matched with position start + i of the present text, so the records may come
    // from a line that has since moved.
    for (int i = 0; i < drawn; ++i) {
        const charProps& F = mModel.wholeRecord(std::clamp(start + i, 0, mModel.propsBound()));
        if (!drawsAlike(C->props.at(i), F))
            return nullptr;
    }
    return mField.spelling().pictureOutdated(*C, start) ? nullptr : C.get();
}

// Nothing is drawn in a line's room above its text, so the line drawn in another room is the same picture
// with white rows added or taken at its top: a line that a Return moved to or from a page's top is copied,
// not drawn. The heading gone to and scene numbers drawn again are drawn on the line as it is drawn.
std::shared_ptr<Picture> FieldRenderer::redrawnLinePicture(int line, int start, int room, int baseline)
{
    std::shared_ptr<Picture> picture;
    createLinePic(picture, room);
    const lineProps* cached = pictureShowing(line, start);
    const bool copied = cached && cached->linePic->Width() == picture->Width() &&
                        !mField.editPass().updateSceneNumbers && start != mHeadingAnimation.slugStartPos;
    if (copied) {
        // The two pictures are lined up at the foot. A kept room of 32 in a new one of 20 goes in
        // at -12 and loses its top 12 rows; a room of 20 in one of 32 goes in at 12, below white
        // rows.
        picture->graphics().DrawPicture(*cached->linePic, 0, room - lineRoom(*cached->linePic));
        xOffset.insert(line, cached->XOffset);
    } else {
        drawLine(*picture, start, line, baseline, false, true);
    }
    return picture;
}
