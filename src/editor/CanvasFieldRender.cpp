/*
 * Draws the field's visible lines into one text picture in three stages that share a RenderPass:
 * set-up, a loop that places lines downward from firstline, and completion. Each line has its own
 * picture, cached in oldLineProps and redrawn when lineIsStale finds a difference. A full redraw
 * queues its drawing as strokes while textpicRows notes what the rows show, so completion can
 * repaint just the changed rows of a picture it draws over. Otherwise strokes go straight in and
 * changed line pictures are gathered in picsToRender. Completion also stores the next line cache
 * and sets the scrollbars.
 */
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/FieldWindowHost.h"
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

// Packs a line number and its y range into the text form yOffset holds, such as "12:240:260".
// renderCompletion reads the top back as the second field, so the order and the colons must stay.
QString band(int line, int top, int bottom)
{
    return QString::number(line) + QLatin1Char(':') + QString::number(top) + QLatin1Char(':') +
           QString::number(bottom);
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
           (cached.spacebefore() == now.spacebefore() && cached.linespacing() == now.linespacing() &&
            cached.LM() == now.LM() && cached.RM() == now.RM() && cached.alignment() == now.alignment() &&
            cached.element() == now.element());
}

} // namespace

// The working values the three stages of a render pass hand on to each other.
struct CanvasField::RenderPass
{
    // When false, the text picture is kept: strokes go in at once, and line pictures are not drawn
    // into it here but left in picsToRender.
    bool fullRedraw = false;
    Graphics* textGraphics = nullptr;
    // The texts, pictures and top ys are parallel lists: index k in each belongs to line
    // passFirstLine + k. Each placed line must append to all three, or storeLineCache pairs a line
    // with another line's picture.
    QStringList passLineTexts;
    QList<std::shared_ptr<Picture>> passLinePictures;
    QList<int> passLineYs;
    int topMarginPx = 0;
    int bottomMarginPx = 0;
    int lastPropIndex = 0;
    // The highest index PageAtLine has. Code that reads PageAtLine with [] compares against it
    // first.
    int lastPageAtLineIndex = 0;
    Picture* pageBreakPicture = nullptr;
    Picture* stepMarkerPicture = nullptr;
    int lineDescent = 0;
    int passLine = 0;
    // The y of the current line's baseline in the text picture, not of its top; the top of the
    // text is passY - Lineheight + lineDescent.
    int passY = 0;
    int passFirstLine = 0;
    int passFirstChar = 0;
    // The two gaps above the line about to be placed, in pixels. They are part of that line's
    // picture, so its height grows with them.
    int passSpaceBefore = 0;
    int passLineSpacing = 0;
    int passLineStart = 0;
    int passNextStart = 0;
    bool stepMarkerDrawn = false;
    // Where the next yOffset band begins. Each placed line moves it to its own bottom, so the
    // bands follow on without gaps.
    int bandTopY = 0;
    int textLinesDrawn = 0;
    int blankLinesFitted = 0;
    int extraPageLines = 0;
    int lastLineReached = 0;
    int lastLineReachedY = 0;
    // How far afterLine last moved passY, so the loop can work out where the previous baseline
    // was.
    int lastAdvance = 0;
    int scrollReserve = 0;
    // What the pass draws into the text picture, in order; it goes in once the pass knows which rows
    // changed.
    std::vector<std::function<void()>> strokes;
    // The record of the text picture as the pass found it, when the pass draws over it.
    std::optional<ComposedRows> drawnOver;
};

void CanvasField::renderText(bool typingUpdate)
{
    // The walk scope has to outlive all three stages, since storeLineCache still looks up breaks
    // at the end. Redraw makes every line stale, so it is cleared after the stages have read it.
    withTrail("CanvasField.renderText", [&] {
        const BreakWalkScope walk(*this);
        wholeTextDrawnForKey = false;
        RenderPass pass;
        if (renderSetUp(pass, typingUpdate)) {
            renderLoop(pass);
            renderCompletion(pass);
        }
        Redraw = false;
    });
}

void CanvasField::renderEditedText()
{
    // The flag lets prepareTextPicture keep the present text picture and repaint its changed rows.
    // It does nothing by itself: canDrawOverTextPicture still has to agree on the size and the
    // pixels.
    const FlagGuard drawOver(drawingOverTextPicture, true);
    renderText(true);
}

// --- set-up ---

bool CanvasField::renderSetUp(RenderPass& pass, bool typingUpdate)
{
    // Before its set-up a field has no font metrics to place lines with; the set-up renders it.
    if (!opened || (Multiline && height() < mViewport.zoomlineheight + mViewport.zoomratio + 2 * Padding))
        return false;
    // Without a text picture there is nothing to update, so typing still gets a full redraw the
    // first time.
    pass.fullRedraw = !textpic || !typing;
    if (!pass.fullRedraw && typingUpdate)
        updateTyping = true;
    mViewport.heightAvailable = height() - Padding;
    pass.bottomMarginPx = mViewport.getBottomMargin();
    pass.topMarginPx = mViewport.getTopMargin();
    pass.lastPropIndex = propsBound();
    pass.lastPageAtLineIndex = static_cast<int>(PageAtLine.size()) - 1;
    prepareTextPicture(pass);
    // These maps describe one pass and are filled again as lines are placed. oldLineProps is not
    // cleared, because doRender compares the new lines with it.
    textOnline.clear();
    temptextOnLine.clear();
    xOffset.clear();
    yOffset.clear();
    picsToRender.clear();
    linesToRender.clear();
    // Everything below that counts in lines divides by or steps with Lineheight, so the metrics
    // come before the page bottom, the first line's spacing and the loop.
    const LineMetrics metrics = lineMetrics();
    Lineheight = metrics.height;
    ascent = metrics.ascent;
    inkMargins = metrics.ink;
    mRulerLink.fitRulerWidth();
    mPageBands.measureBands();
    CaretHeight = truncated(pass.textGraphics->TextHeight());
    pass.lineDescent = Lineheight - ascent;
    mViewport.pagebottom =
        PrintWrap ? truncated(std::ceil((pass.bottomMarginPx + BorderOffset * Zoom) / Lineheight)) : 1;
    if (!Multiline || !myVerticalScrollbar)
        firstline = 1;
    else
        firstline = mViewport.newScrollValue != 0 ? mViewport.newScrollValue : myVerticalScrollbar->value();
    followMovedLines();
    pass.passLine = pass.passFirstLine = firstline;
    pass.passY = mViewport.getYStart(0);
    spaceAboveFirstLine(pass);
    return true;
}

void CanvasField::prepareTextPicture(RenderPass& pass)
{
    // Strokes of a typing update go straight into the picture that is already there, so no size,
    // edge or strip is set up for it.
    if (!pass.fullRedraw) {
        pass.textGraphics = &textpic->graphics();
        return;
    }
    const bool narrowNormalWrap = !PageView && Multiline && !PrintWrap && width() < MinWrapWidth;
    // In page view a multiline picture gets four columns more than the text needs, and the black
    // edge below fills them: a width of 600 gives a picture of 604 with the edge at x 600 to 603.
    const int pictureWidth = mViewport.getWidth() + (PageView && Multiline ? 4
                                                     : narrowNormalWrap    ? Padding
                                                                           : 0);
    if (canDrawOverTextPicture(pictureWidth)) {
        // The old record is put aside before the new one is started, because paintStrokes compares
        // the two to find the changed rows. A newly created picture has no old record, so all its
        // strokes are simply drawn once.
        pass.drawnOver = textpicRows;
        textpicRows = textpicRows.successor();
        startPictureState(textpic->graphics());
    } else {
        createPic(textpic, pictureWidth, height());
        textpicRows = {};
    }
    // Queued strokes hold this graphics, and some hold the pass, by reference. They have to run
    // before the pass ends, and textpic must not be replaced between here and paintStrokes.
    Graphics& g = textpic->graphics();
    pass.textGraphics = &g;
    const int W = textpic->Width();
    const int H = height();
    if (PageView && Multiline) {
        paintText(pass, [&g, W, H] {
            g.DrawLine(0, 0, 0, H);
            g.FillRect(W - 4, 0, 4, H);
        });
    } else if (PageView) {
        paintText(pass, [&g, W, H] {
            g.DrawLine(0, 0, 0, H);
            g.DrawLine(W - 1, -1, W - 1, H);
        });
    }
    if (PrintWrap && !PageView && ShowPageBreak)
        pass.pageBreakPicture = &keptStrip(pageBreakStrip, W, pageBreakRed);
    if (FullContentMode)
        pass.stepMarkerPicture = &keptStrip(stepMarkerStrip, W, stepMarkerPurple);
}

// Only a key's redraw draws over the text picture: nothing but the script can have changed since the
// picture was drawn, so a decoration drawn from the same values draws the same pixels.
bool CanvasField::canDrawOverTextPicture(int pictureWidth) const
{
    // The image's cache key changes when its pixels are altered. If anything has painted into the
    // picture since textpicRowsPixels was taken, textpicRows no longer tells what it shows, and a
    // new picture is made instead.
    return drawingOverTextPicture && textpic && textpic->Width() == std::max(pictureWidth, 1) &&
           textpic->Height() == std::max(height(), 1) && textpic->image().cacheKey() == textpicRowsPixels;
}

// A queued stroke runs after the loop has moved passY, passLineStart and the gaps on. It must
// capture such values by copy when it is made, not read them from the pass.
void CanvasField::paintText(RenderPass& pass, std::function<void()> stroke)
{
    if (pass.fullRedraw)
        pass.strokes.push_back(std::move(stroke));
    else
        stroke();
}

// Every stroke goes in again in each changed span, so each draws in the text style the strokes before it
// left, as on a picture drawn anew.
void CanvasField::paintStrokes(RenderPass& pass)
{
    const auto strokes = [&] {
        for (const std::function<void()>& stroke : pass.strokes)
            stroke();
    };
    if (!pass.drawnOver) {
        strokes();
        return;
    }
    Graphics& g = textpic->graphics();
    const int W = textpic->Width();
    for (const ComposedRows::Span& span :
         ComposedRows::changedRows(*pass.drawnOver, textpicRows, textpic->Height())) {
        // The clip keeps the strokes inside the changed span, and the start state is set again
        // there first, so each span is painted from the same beginning as a whole picture would
        // be.
        const QRect rows(0, span.top, W, span.height);
        g.SetClip(rows);
        startPictureState(g, rows);
        strokes();
    }
    g.ClearClip();
}

// A strip is kept from pass to pass while the picture keeps its width.
Picture& CanvasField::keptStrip(std::unique_ptr<Picture>& strip, int width, const QColor& colour)
{
    // Only the width is compared, so a given strip has to be asked for with the same colour each
    // time.
    if (!strip || strip->Width() != std::max(width, 1))
        strip = makeStrip(width, colour);
    return *strip;
}

// A dotted line one pixel high, built once per pass and stamped at every break; its white gaps are
// transparent so the page shows through.
std::unique_ptr<Picture> CanvasField::makeStrip(int width, const QColor& colour) const
{
    auto strip = std::make_unique<Picture>(width, 1);
    Graphics& g = strip->graphics();
    for (int x = 0; x < width; x += 2)
        g.setPixel(x, 0, colour);
    strip->Transparent = true;
    return strip;
}

// Tells whether the character at breakPosition ends a paragraph, so that a line starting after it
// opens a new one. Position 1 counts only when the first character is itself a paragraph break.
// The bound is tested before props is indexed.
bool CanvasField::opensParagraphAt(int breakPosition, int lastPropIndex) const
{
    return (breakPosition > 1 || (breakPosition == 1 && charAt(1) == paragraphBreak)) &&
           lastPropIndex >= breakPosition && props[breakPosition].isLineBreak;
}

bool CanvasField::isFirstLineOfPage(int line, int lastPageAtLineIndex) const
{
    return PrintWrap && line - 1 > 0 && line <= lastPageAtLineIndex &&
           PageAtLine[line - 1] < PageAtLine[line];
}

// The loop starts in the middle of the text, so no afterLine call has worked out the gaps above
// the first line. This finds them from the character before it, and decides whether the line above
// can show as well.
void CanvasField::spaceAboveFirstLine(RenderPass& pass)
{
    const int line = pass.passLine;
    // With the first line past the end of the text there are no characters to look at, and the
    // gaps keep their zeros.
    if (line > lines) {
        mViewport.firstLineVisible = false;
        return;
    }
    const int s = nLines[line];
    pass.passFirstChar = s;
    pass.passLineSpacing = mViewport.getlsValue(s >= 2 ? s - 1 : 1);
    const int b = getLastBreak(s >= 2 ? s - 1 : 1);
    const bool samePage = !PrintWrap || PageAtLine.value(line - 1) == PageAtLine.value(line);
    // The line opens a paragraph when the last break before it sits on the line just above.
    // Otherwise it continues a paragraph and gets no space before.
    const bool opens = getLine(b) == line - 1 && (b > 1 || charAt(1) == paragraphBreak);
    if (opens && samePage)
        pass.passSpaceBefore = props[b].spacebefore() * Lineheight;
    const bool aboveShows = PrintWrap ? PageAtLine.value(line - 1) == PageAtLine.value(line) : line > 1;
    // drawLineAbove puts the line above exactly one Lineheight higher. That holds only when no gap
    // lies between the two lines, so with a gap, or with the line above on another page, it is not
    // drawn.
    if (!aboveShows || pass.passSpaceBefore != 0 || pass.passLineSpacing != 0) {
        mViewport.firstLineVisible = false;
        return;
    }
    drawLineAbove(pass);
}

// Adds the line above firstline as the pass's first entry. Its top uses twice the line height
// because passY is still the baseline of firstline: with passY 40, Lineheight 20, descent 5 and no
// extras, the top is 40 - 40 + 5 = 5.
void CanvasField::drawLineAbove(RenderPass& pass)
{
    const int line = pass.passLine;
    const int above = line - 1;
    int aboveSpacing = 0;
    int aboveSpaceBefore = 0;
    const int b2 = getLastBreak(nLines[above]);
    if (getLine(b2) == line - 2) {
        const bool opens = b2 > 1 || charAt(1) == paragraphBreak;
        if (opens && (!PrintWrap || PageAtLine.value(line - 2) == PageAtLine.value(line)))
            aboveSpaceBefore = props[b2].spacebefore() * Lineheight;
        aboveSpacing = mViewport.getlsValue(b2);
    }
    mViewport.firstLineVisible = true;
    pass.passLineStart = nLines[above];
    pass.passNextStart = nLines[line];
    const QString text = mText.mid(pass.passLineStart - 1, pass.passNextStart - pass.passLineStart);
    // lineIsStale reads the line's text from textOnline, so it goes in before doRender. It is
    // taken out again below, as this line is not one of those the loop places.
    textOnline.insert(above, text);
    pass.passLineTexts.append(text);
    const int extras = aboveSpacing + aboveSpaceBefore;
    const int top = pass.passY - 2 * Lineheight - extras + pass.lineDescent;
    pass.passLineYs.append(top);
    std::shared_ptr<Picture> picture;
    if (doRender(above, pass.passLineStart)) {
        createLinePic(picture, Lineheight + extras);
        markAndDrawLine(*picture, pass.passLineStart, above, inkMargins.above + ascent + extras, false, true);
    } else if (updateSceneNumbers) {
        picture = oldLineProps.value(above)->linePic;
        markAndDrawLine(*picture, pass.passLineStart, above, inkMargins.above + ascent + extras, false,
                        false);
    } else {
        // When doRender returns false the cache has an entry with a picture for this line, which
        // is why it is used without a null test. xOffset was cleared at set-up, so the kept offset
        // must be put back for storeLineCache.
        const std::shared_ptr<lineProps> cached = oldLineProps.value(above);
        picture = cached->linePic;
        xOffset.insert(above, cached->XOffset);
    }
    pass.passLinePictures.append(picture);
    picture->Transparent = true;
    if (pass.fullRedraw)
        drawLineInto(pass, above, picture, top);
    textOnline.remove(above);
    // The cache now has to start one line earlier. The line number and the first character move
    // together, because storeLineCache counts on from both.
    pass.passFirstLine = above;
    pass.passFirstChar = pass.passLineStart;
}

// --- the line loop ---

void CanvasField::renderLoop(RenderPass& pass)
{
    // Places one line a round until the next baseline passes the available height. Rows after the
    // last text line still take a round each, so that they get a yOffset band and are counted.
    for (;;) {
        // Rows below the text point to the last text line, and their band reaches down to the foot
        // of the field.
        if (pass.passLine > lines)
            yOffset.insert(pass.passLine, band(lines, pass.bandTopY, height()));
        else
            placeLine(pass);
        afterLine(pass);
        const bool noRoom = pass.passY >= mViewport.heightAvailable ||
                            mViewport.heightAvailable + pass.lastAdvance - pass.passY < Lineheight;
        // afterLine has already moved passLine and passY on, so this is the line after the last
        // one that fitted, drawn cut off by the bottom edge.
        if (noRoom && pass.passLine <= lines)
            placePartlyVisibleLine(pass);
        else
            mViewport.lastLineVisible = false;
        if (noRoom)
            return;
    }
}

void CanvasField::placeLine(RenderPass& pass)
{
    const int line = pass.passLine;
    pass.stepMarkerDrawn = false;
    // Positions count from 1, and a line ends just before the next one starts. With starts 41 and
    // 63, mid(40, 22) takes characters 41 to 62. nLines therefore needs an entry after the last
    // line too.
    pass.passLineStart = nLines[line];
    pass.passNextStart = nLines[line + 1];
    const QString text = mText.mid(pass.passLineStart - 1, pass.passNextStart - pass.passLineStart);
    textOnline.insert(line, text);
    ++pass.textLinesDrawn;
    pass.passLineTexts.append(text);
    // A page top is drawn here only for the first line on the screen. Further down, the head of a
    // page is drawn together with the foot of the page before it.
    const bool pageTop = PrintWrap && line == firstline && line <= pass.lastPageAtLineIndex &&
                         PageAtLine.value(line - 1) < PageAtLine[line] && !mViewport.NoBorder;
    const bool pageEnd =
        PrintWrap && pass.lastPageAtLineIndex >= line + 1 && PageAtLine[line] < PageAtLine[line + 1];
    if (!pageTop && pageEnd) {
        placePageEndLine(pass);
        return;
    }
    if (pageTop && pass.fullRedraw)
        drawFirstPageTop(pass);
    // Records the top of the heading's text without the gaps above it. The page-end path does this
    // itself, before it moves passY to the next page.
    if (mHeadingAnimation.slugStartPos == pass.passLineStart)
        mHeadingAnimation.sluglineCanvasYPos = pass.passY - Lineheight + pass.lineDescent;
    const bool spaced = !pageTop && !isFirstLineOfPage(line, pass.lastPageAtLineIndex);
    const std::shared_ptr<Picture> picture = makeLinePicture(pass, spaced, false);
    const int top = pass.passLineYs.constLast();
    picture->Transparent = true;
    if (pass.fullRedraw)
        drawLineInto(pass, line, picture, top);
    yOffset.insert(line, band(line, pass.bandTopY, pass.passY + pass.lineDescent));
    pass.bandTopY = pass.passY + pass.lineDescent;
}

void CanvasField::placePageEndLine(RenderPass& pass)
{
    const int line = pass.passLine;
    if (mHeadingAnimation.slugStartPos == pass.passLineStart)
        mHeadingAnimation.sluglineCanvasYPos = pass.passY - Lineheight + pass.lineDescent;
    const std::shared_ptr<Picture> picture = makeLinePicture(pass, true, false);
    const int top = pass.passLineYs.constLast();
    // From here on the y values belong to the page turn: the bottom edge of this page, a gap of
    // BorderOffset + 3, then the top edge of the next page.
    const int pageBottomY = pass.passY + mViewport.getPageBreak(line) + pass.bottomMarginPx;
    picture->Transparent = true;
    // The marker belongs above this line, so it must be drawn before passY moves to the next page.
    // The flag stops afterLine from drawing it a second time.
    pass.stepMarkerDrawn = drawStepMarker(pass);
    const int nextPageTop = pageBottomY + BorderOffset + 3;
    QString turn;
    if (pass.fullRedraw) {
        drawLineInto(pass, line, picture, top);
        turn = drawPageTurn(pass, line, pageBottomY, nextPageTop);
    }
    yOffset.insert(line, band(line, pass.bandTopY, pageBottomY + pass.lineDescent));
    pass.bandTopY = pageBottomY + pass.lineDescent;
    // One Lineheight is taken off because afterLine adds it again. With the next page top at 513,
    // a top margin of 40, Lineheight 20 and ascent 15, passY becomes 548, and afterLine brings it
    // to 568, which is 513 + 40 + 15.
    pass.passY = nextPageTop + pass.topMarginPx - Lineheight + ascent;
    if (pass.fullRedraw)
        textpicRows.addDecoration({top, pass.passY + pass.lineDescent - top}, turn);
}

// The foot of the page that ends at `line` and the head of the next, with the gap between them; returns
// what they show.
QString CanvasField::drawPageTurn(RenderPass& pass, int line, int pageBottomY, int nextPageTop)
{
    const int W = textpic->Width();
    // The labels are worked out now and copied into the stroke, because the pass's position has
    // moved on by the time the stroke runs.
    const QList<FieldPageBands::PageLabel> bottom =
        mPageBands.pageBottomLabels(W, pass.passY, pageBottomY, pass.passNextStart, line + 1);
    const QList<FieldPageBands::PageLabel> top =
        mPageBands.pageTopLabels(W, nextPageTop, pass.passNextStart, line + 1);
    const int page = PageAtLine[line];
    const int next = PageAtLine[line + 1];
    const int footerY = pageBottomY - mPageBands.fOffset;
    const int headerY = nextPageTop + mPageBands.hOffset;
    paintText(pass, [this, &pass, bottom, top, page, next, pageBottomY, footerY, headerY] {
        mPageBands.drawLabels(*textpic, bottom);
        drawPageGap(pass, pageBottomY);
        mPageBands.drawFooter(*textpic, page, footerY);
        mPageBands.drawLabels(*textpic, top);
        mPageBands.drawHeader(*textpic, next, headerY);
    });
    // The key has to name each changing value the stroke draws from. One left out could change
    // without the rows being seen as changed, and the old pixels would stay.
    return QStringLiteral("turn %1 %2 %3 %4 %5 %6 ")
               .arg(page)
               .arg(next)
               .arg(Pages)
               .arg(pageBottomY)
               .arg(footerY)
               .arg(headerY) +
           FieldPageBands::labelsKey(bottom) + FieldPageBands::labelsKey(top);
}

void CanvasField::placePartlyVisibleLine(RenderPass& pass)
{
    const int line = pass.passLine;
    mViewport.lastLineVisible = true;
    pass.passLineStart = nLines[line];
    pass.passNextStart = nLines[line + 1];
    const QString text = mText.mid(pass.passLineStart - 1, pass.passNextStart - pass.passLineStart);
    textOnline.insert(line, text);
    temptextOnLine.insert(line, text);
    pass.passLineTexts.append(text);
    // afterLine will not run for this line, so its marker is drawn here. drawStepMarker reads
    // passLineStart, which is why the start is set first.
    drawStepMarker(pass);
    const bool spaced = !isFirstLineOfPage(line, pass.lastPageAtLineIndex);
    const std::shared_ptr<Picture> picture = makeLinePicture(pass, spaced, true);
    picture->Transparent = true;
    if (pass.fullRedraw)
        drawLineInto(pass, line, picture, pass.passLineYs.constLast());
    // The text was needed in textOnline for the staleness check only; temptextOnLine keeps it for
    // the line that is cut off.
    textOnline.remove(line);
}

// Draws, reuses or touches up the picture of the line at passLine and records its top y.
std::shared_ptr<Picture> CanvasField::makeLinePicture(RenderPass& pass, bool spaced, bool partly)
{
    const int line = pass.passLine;
    const int bands = spaced ? pass.passSpaceBefore + pass.passLineSpacing : 0;
    // The picture's top and the baseline inside it are chosen so that the text lands on passY.
    // With passY 100, Lineheight 20, ascent 15 and gaps of 10, the top is 100 - 20 - 10 + 5 = 75
    // and the baseline lies 25 below it, at 100.
    const int top = pass.passY - Lineheight - bands + pass.lineDescent;
    const int baseline = inkMargins.above + ascent + bands;
    pass.passLineYs.append(top);
    const bool lineRedrawn = doRender(line, pass.passLineStart);
    // A line that is not stale is still marked and drawn again over its kept picture when scene
    // numbers change or when it starts the animated heading.
    const bool touched = lineRedrawn || updateSceneNumbers ||
                         (!partly && mHeadingAnimation.slugStartPos == pass.passLineStart);
    std::shared_ptr<Picture> picture;
    // A picture kept from a line that an edit moved on the screen must be put in its new place.
    bool moved = false;
    if (lineRedrawn) {
        createLinePic(picture, Lineheight + bands);
        markAndDrawLine(*picture, pass.passLineStart, line, baseline, false, true);
    } else {
        const std::shared_ptr<lineProps> cached = oldLineProps.value(line);
        picture = cached->linePic;
        moved = cached->Y != top;
        if (touched)
            markAndDrawLine(*picture, pass.passLineStart, line, baseline, false, false);
        else
            xOffset.insert(line, cached->XOffset);
    }
    pass.passLinePictures.append(picture);
    // Pictures are filed by their top y. An unchanged picture is included when it moved, as its
    // pixels are right but its old place is not. A partly visible line is left out.
    if ((touched || moved) && !partly)
        picsToRender.insert(top, picture);
    return picture;
}

void CanvasField::drawFirstPageTop(RenderPass& pass)
{
    Graphics& g = *pass.textGraphics;
    const int W = textpic->Width();
    // Taking the ascent and the top margin off the baseline gives the page's top edge, the same
    // relation placePageEndLine uses in the other direction.
    const QList<FieldPageBands::PageLabel> labels = mPageBands.pageTopLabels(
        W, pass.passY - (pass.topMarginPx + ascent), pass.passLineStart, pass.passLine);
    const int page = PageAtLine.value(firstline);
    const int headerY = BorderOffset + mPageBands.hOffset;
    paintText(pass, [this, &g, W, labels, page, headerY] {
        if (PageView) {
            g.ForeColor = QColor::fromRgb(bgColor);
            g.FillRect(0, 0, W, BorderOffset);
            g.FillRect(W - 3, BorderOffset, 4, 3);
            g.ForeColor = black;
            g.DrawLine(0, BorderOffset, W - 4, BorderOffset);
        }
        mPageBands.drawLabels(*textpic, labels);
        mPageBands.drawHeader(*textpic, page, headerY);
    });
    textpicRows.addDecoration({0, pass.passY + pass.lineDescent},
                              QStringLiteral("top %1 %2 %3 ").arg(page).arg(Pages).arg(headerY) +
                                  FieldPageBands::labelsKey(labels));
}

void CanvasField::drawPageGap(RenderPass& pass, int pageBottomY)
{
    Graphics& g = *pass.textGraphics;
    const int W = textpic->Width();
    if (PageView) {
        // This must agree with nextPageTop in placePageEndLine, which places the next page's text
        // and header. With a page bottom of 500 and a BorderOffset of 10, rows 500 to 512 are
        // filled and the next page's edge is drawn at 513.
        const int nextTop = pageBottomY + BorderOffset + 3;
        g.ForeColor = QColor::fromRgb(bgColor);
        g.FillRect(0, pageBottomY, W, BorderOffset + 3);
        g.FillRect(W - 3, nextTop, 4, 3);
        g.ForeColor = black;
        g.DrawLine(0, pageBottomY, W, pageBottomY);
        g.FillRect(3, pageBottomY + 1, W, 3);
        g.DrawLine(0, nextTop, W - 4, nextTop);
    } else if (ShowPageBreak && pass.pageBreakPicture) {
        g.DrawPicture(*pass.pageBreakPicture, 0, pageBottomY);
    }
}

bool CanvasField::drawStepMarker(RenderPass& pass)
{
    // The marker is drawn above a line when the character just before it ends a step, so the
    // question is put for passLineStart - 1.
    if (!FullContentMode || !showStepMarker || !pass.stepMarkerPicture || !isStepEnd(pass.passLineStart - 1))
        return false;
    // With space before, the marker goes half of that space above the text: for passY 100,
    // Lineheight 20, descent 5 and a space of 20 the text top is 85 and the marker lies at 75.
    // Without it, the marker sits zoomratio above the text top.
    const double y = pass.passSpaceBefore > 0
                         ? (pass.passY - Lineheight) - pass.passSpaceBefore / 2.0 + pass.lineDescent
                         : (pass.passY - Lineheight) - double(mViewport.zoomratio) + pass.lineDescent;
    paintText(pass, [&pass, top = truncated(y)] {
        pass.textGraphics->DrawPicture(*pass.stepMarkerPicture, 0, top);
    });
    // The key can stay the same for all markers, because their place is given by the row and the
    // strip depends only on the picture's width.
    textpicRows.addDecoration({truncated(y), 1}, QStringLiteral("step"));
    return true;
}

// Moves the pass from the line just placed to the next one: works out the gaps above the next
// line, then its baseline. The marker comes first, as it still needs the present line's gaps and
// position.
void CanvasField::afterLine(RenderPass& pass)
{
    const int line = pass.passLine;
    if (line < lines && !pass.stepMarkerDrawn)
        drawStepMarker(pass);
    if (lines + blanklines >= line) {
        pass.lastLineReached = line;
        pass.lastLineReachedY = pass.passY;
    }
    if (!PrintWrap && line >= lines && Lineheight < mViewport.heightAvailable - pass.passY)
        ++pass.blankLinesFitted;
    const bool nextOnSamePage =
        line + 1 <= pass.lastPageAtLineIndex && PageAtLine[line + 1] == PageAtLine[line];
    // Space before is dropped when the next line starts a new page under print wrap, so only a
    // line that stays on the same page gets it.
    const bool spaceApplies = PrintWrap ? line < lines && nextOnSamePage : line <= lines;
    const int b = pass.passNextStart - 1;
    const bool opens = line <= lines && pass.passNextStart > 1 && opensParagraphAt(b, pass.lastPropIndex);
    pass.passSpaceBefore = 0;
    if (spaceApplies && pass.passNextStart == 1)
        pass.passSpaceBefore = props[1].spacebefore() * Lineheight;
    else if (spaceApplies && opens)
        pass.passSpaceBefore = props[b].spacebefore() * Lineheight;
    // Line spacing belongs to the paragraph. When the next line opens none, neither branch runs
    // and the value of the line before carries on.
    if (line < lines) {
        if (pass.passNextStart == 1)
            pass.passLineSpacing = mViewport.getlsValue(1);
        else if (opens)
            pass.passLineSpacing = mViewport.getlsValue(b);
    } else {
        pass.passLineSpacing = 0;
    }
    const int previousY = pass.passY;
    pass.passY += Lineheight + pass.passSpaceBefore + pass.passLineSpacing;
    const bool endedPage = PrintWrap && line < lines && pass.lastPageAtLineIndex >= line + 1 &&
                           PageAtLine[line] < PageAtLine[line + 1];
    // A page's first line is drawn without the gaps, so the spacing just added is taken off again;
    // the space before is already zero here. lastAdvance is measured after this.
    if (endedPage)
        pass.passY -= pass.passLineSpacing;
    pass.lastAdvance = pass.passY - previousY;
    pass.passLine = line + 1;
    if (lines + blanklines < pass.passLine && pass.extraPageLines < mViewport.pagebottom)
        ++pass.extraPageLines;
}

// --- completion ---

void CanvasField::renderCompletion(RenderPass& pass)
{
    // The last page's end and the watermark are strokes as well, so both must be queued before
    // paintStrokes runs.
    if (PrintWrap && pass.fullRedraw)
        closeLastPage(pass);
    if (!PrintWrap && !mPageSettings.watermark.isEmpty())
        drawWatermark(pass);
    if (pass.fullRedraw) {
        paintStrokes(pass);
        // The key is taken after the last stroke. Taken earlier, it would not match the finished
        // picture, and the next edit could not draw over it.
        textpicRowsPixels = textpic->image().cacheKey();
    }
    // passLine is one past the last line that fitted. If it has run beyond the text and its blank
    // lines, their total is the last line instead.
    lastline = lines + blanklines < pass.passLine ? lines + blanklines : pass.passLine - 1;
    if (PrintWrap) {
        mViewport.linesperscreen = lastline - firstline + pass.extraPageLines;
        // A third of the rows that fit, in whole numbers: a height of 600 with Lineheight 20 gives
        // 10. setScrollRanges takes it off the print-wrap maximum.
        pass.scrollReserve = height() / Lineheight / 3;
    } else {
        mViewport.linesperscreen = pass.textLinesDrawn + pass.blankLinesFitted;
    }
    if (yOffset.contains(lastline)) {
        pass.bandTopY = truncated(val(yOffset.value(lastline).section(QLatin1Char(':'), 1, 1)));
    } else if (!Multiline) {
        lastline = 1;
        mViewport.linesperscreen = 1;
        pass.bandTopY = 0;
        yOffset.insert(1, band(1, 0, height()));
    }
    // The last line's band is written again so that it keeps its top but reaches the foot of the
    // field, leaving no rows below without a line.
    yOffset.insert(lastline, band(std::min(lastline, lines), pass.bandTopY, height()));
    storeLineCache(pass);
    setScrollRanges(pass);
}

void CanvasField::closeLastPage(RenderPass& pass)
{
    const int y = pass.lastLineReachedY + mViewport.getPageBreak(pass.lastLineReached);
    const int e = y + pass.bottomMarginPx;
    // If the footer of this page would start below the field, there is nothing of the page's end
    // to show.
    if (e - mPageBands.fOffset >= height())
        return;
    const int lastBandTop = pass.lastLineReachedY - 2 * Lineheight;
    textpicRows.addDecoration(
        {lastBandTop, height() - lastBandTop},
        QStringLiteral("end %1 %2 %3 %4").arg(y).arg(e).arg(mPageBands.fOffset).arg(Pages));
    Graphics& g = *pass.textGraphics;
    const int W = textpic->Width();
    const int H = height();
    const int pages = Pages;
    paintText(pass, [this, &pass, &g, W, H, y, e, pages] {
        if (PageView) {
            g.ForeColor = QColor::fromRgb(bgColor);
            g.FillRect(0, e, W, H - y);
            g.ForeColor = black;
            g.DrawLine(0, e, W, e);
            g.FillRect(3, e + 1, W, 3);
        } else if (ShowPageBreak && pass.pageBreakPicture) {
            g.DrawPicture(*pass.pageBreakPicture, 0, e);
        }
        mPageBands.drawFooter(*textpic, pages, e - mPageBands.fOffset);
    });
}

int CanvasField::watermarkHeightLimit() const
{
    // The fourth question field is taller than the first three but shows the same watermark at the
    // same size; without the first field's picture it fits its own.
    if (objectName() == QLatin1String("CharacterField4")) {
        const CanvasField* first = FieldWindowHost::current().characterFieldOne();
        if (first && first->textpic)
            return first->textpic->Height() - 30;
    }
    return textpic->Height() - 30;
}

void CanvasField::drawWatermark(RenderPass& pass)
{
    Graphics& g = *pass.textGraphics;
    QFont font = g.currentFont();
    font.setBold(true);
    font.setPixelSize(16);
    const int W = textpic->Width();
    const double textWidth = QFontMetricsF(font).horizontalAdvance(mPageSettings.watermark);
    // The text's own width plus 10, unless that needs more than the picture less 40. In a picture
    // 640 wide, a text of 200 wraps at 210 and one of 900 at 600.
    const int wrapWidth = std::max(W - 40 < textWidth ? W - 40 : truncated(textWidth + 10), 1);
    const int limit = watermarkHeightLimit();
    const auto wrapped = [&] {
        return QFontMetricsF(font).boundingRect(QRectF(0, 0, wrapWidth, 1e6), Qt::TextWordWrap,
                                                mPageSettings.watermark);
    };
    // The measuring call changes the shared font, which wrapped reads by reference. The chosen
    // size is set again afterwards because the last size tried need not be the one returned.
    font.setPixelSize(FieldPageBands::watermarkTextSize(
        [&](int size) {
            font.setPixelSize(size);
            return wrapped().height();
        },
        limit));
    const QRectF area = wrapped();
    QImage image(wrapWidth, std::max(truncated(std::ceil(area.height())), 1), QImage::Format_RGB32);
    // White is left out when a transparent picture is drawn, so only the grey letters reach the
    // text picture. The inner block ends the painter before the image is used.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(QColor(128, 128, 128));
        painter.drawText(QRectF(0, 0, wrapWidth, image.height()), Qt::TextWordWrap, mPageSettings.watermark);
    }
    auto mark = std::make_shared<Picture>(image);
    mark->Transparent = true;
    const int x = truncated((W - wrapWidth) / 2.0);
    const int y = std::max(truncated((textpic->Height() - area.height()) / 2.0), 30);
    paintText(pass, [&g, mark, x, y] { g.DrawPicture(*mark, x, y); });
    // The watermark is joined on after the arg calls, so a percent sign followed by a digit in it
    // is not taken for a place marker.
    textpicRows.addDecoration(
        {y, mark->Height()},
        QStringLiteral("mark %1 %2 %3 %4 ").arg(x).arg(y).arg(wrapWidth).arg(font.pixelSize()) +
            mPageSettings.watermark);
}

// Builds the cache the next pass compares with. pos walks through the text by the length of each
// line: from a first character of 41, texts of 22 and 30 characters start at 41 and 63.
void CanvasField::storeLineCache(const RenderPass& pass)
{
    QMap<int, std::shared_ptr<lineProps>> cache;
    int pos = pass.passFirstChar;
    for (int k = 0; k < pass.passLineTexts.size(); ++k) {
        const int line = pass.passFirstLine + k;
        const QString& text = pass.passLineTexts.at(k);
        const int start = pos;
        QList<charProps> records =
            recordsFrom(pos, std::min(pos + static_cast<int>(text.size()) - 1, propsBound()));
        const bool emptyStep = FullContentMode && isEmptyStep(pos);
        pos += static_cast<int>(text.size());
        // Under the pass's walk scope: the lines' breaks are found walking on from the first line's.
        const charProps& P = props[std::clamp(getLastBreak(nLines.value(line)), 0, propsBound())];
        const bool AC = CanvasFieldGlobals::autoCompleting && line == currentline;
        auto entry =
            std::make_shared<lineProps>(text, pass.passLinePictures.value(k), std::move(records),
                                        xOffset.value(line), truncated(P.linespacing()), P.spacebefore(),
                                        P.LM(), P.RM(), AC, pass.passLineYs.value(k), emptyStep);
        entry->start = start;
        // The distance to the end of the text stays the same for lines behind an edit. In a text
        // of 500 a line at 301 has 199; after 3 characters are typed before it, it starts at 304
        // of 503 and still has 199.
        entry->startFromEnd = textLength() - start;
        cache.insert(line, std::move(entry));
    }
    keepSparePictures(std::exchange(oldLineProps, std::move(cache)));
}

// Copied a run at a time: a screen's records are copied at every pass.
QList<charProps> CanvasField::recordsFrom(int first, int last)
{
    QList<charProps> records(std::max(last - first + 1, 0));
    charProps* copy = records.data();
    for (int p = first; p <= last;) {
        const std::span<charProps> run = props.settledRun(p, last);
        copy = std::copy(run.begin(), run.end(), copy);
        p += static_cast<int>(run.size());
    }
    return records;
}

void CanvasField::setScrollRanges(const RenderPass& pass)
{
    if (!textpic)
        return;
    if (myHorizontalScrollbar) {
        const QSignalBlocker quiet(myHorizontalScrollbar.data());
        myHorizontalScrollbar->setSingleStep(20);
        myHorizontalScrollbar->setPageStep(std::max(mViewport.getWidth(), 1));
        if (PageView && PrintWrap) {
            // Page view can scroll further than the picture's width, by a border on both sides and
            // the 3 pixels of the edge.
            myHorizontalScrollbar->setMaximum(std::max(textpic->Width() + 2 * BorderOffset + 3 - width(), 0));
        } else if (PrintWrap) {
            myHorizontalScrollbar->setMaximum(std::max(textpic->Width() - width(), 0));
        } else {
            myHorizontalScrollbar->setValue(0);
            myHorizontalScrollbar->setMaximum(0);
        }
    }
    if (myVerticalScrollbar) {
        // The range changes while this pass is still placing the view: a clamp must not start a second
        // pass from inside this one. A swallowed clamp is settled after the pass.
        const int before = myVerticalScrollbar->value();
        {
            const QSignalBlocker quiet(myVerticalScrollbar.data());
            myVerticalScrollbar->setMinimum(1);
            myVerticalScrollbar->setSingleStep(1);
            myVerticalScrollbar->setPageStep(5 * Pages < mViewport.linesperscreen ? mViewport.linesperscreen
                                                                                  : 5 * Pages);
            // Without print wrap this comes to lines - textLinesDrawn + 1, since linesperscreen
            // holds the fitted blank rows too. For 100 lines with 30 drawn the maximum is 71, the
            // first line at which the last 30 show.
            const int maximum = PrintWrap ? lines + blanklines + mViewport.pagebottom - pass.scrollReserve
                                          : lines + pass.blankLinesFitted - mViewport.linesperscreen + 1;
            myVerticalScrollbar->setMaximum(std::max(maximum, 1));
        }
        if (myVerticalScrollbar->value() != before) {
            QMetaObject::invokeMethod(
                myVerticalScrollbar.data(),
                [bar = myVerticalScrollbar] {
                    // The call runs later from the event loop, when the scrollbar may no longer
                    // exist, so the pointer is tested again.
                    if (bar)
                        bar->Event_ValueChanged();
                },
                Qt::QueuedConnection);
        }
    }
}

// A line picture into the text picture, noted with the pixels it was drawn from.
void CanvasField::drawLineInto(RenderPass& pass, int line, const std::shared_ptr<Picture>& picture, int top)
{
    // The picture begins above the line's top by the ink margin, which leaves room for glyphs that
    // rise over the ascent. Neighbouring line pictures can therefore overlap by their margins.
    const int inkTop = top - inkMargins.above;
    paintText(pass, [&g = *pass.textGraphics, picture, inkTop] { g.DrawPicture(*picture, 0, inkTop); });
    // A picture reused from the cache keeps its key, so a line with the same key in the same rows
    // counts as unchanged when the two records are compared.
    textpicRows.addLine(line, {inkTop, picture->Height(), picture->image().cacheKey()});
}

// room is the line height plus the gaps above. With a room of 30 and ink margins of 2 and 1 the
// picture is 33 high, and lineRoom turns the 33 back into 30 for the staleness check.
void CanvasField::createLinePic(std::shared_ptr<Picture>& picture, int room)
{
    createPic(picture, mViewport.getWidth(), inkMargins.above + room + inkMargins.below);
}

int CanvasField::lineRoom(const Picture& linePicture) const
{
    return linePicture.Height() - inkMargins.above - inkMargins.below;
}

// --- the line-picture cache check ---

bool CanvasField::doRender(int line, int start)
{
    return withTrail("CanvasField.doRender", [&] {
        const bool stale = lineIsStale(line, start);
        if (stale)
            linesToRender.insert(line, line);
        return stale;
    });
}

bool CanvasField::lineIsStale(int line, int start) const
{
    const bool emptyStep = FullContentMode && isEmptyStep(start);
    if (emptyStep)
        return true;
    const std::shared_ptr<lineProps> C = oldLineProps.value(line);
    // These tests come first because the code below uses the cached entry and its picture
    // directly.
    if (!C || !C->linePic || Redraw || !Multiline)
        return true;
    // A changed text, the usual reason, is told before the paragraph is looked for.
    const QString text = textOnline.value(line);
    if (C->text != text)
        return true;
    const int paragraph = getLastBreak(start);
    const charProps& P = props[std::clamp(paragraph, 0, propsBound())];
    const bool laterOnPage = PrintWrap ? getLineOnPage(line) > 1 : line > 1;
    // Rebuilds the room makeLinePicture would ask for, so a picture made with other gaps is
    // caught. With Lineheight 20, a space before of 1 and a line spacing of 1, the first line of a
    // paragraph needs 20 + 20 + 10 = 50.
    int expected = Lineheight;
    if (laterOnPage) {
        if (start == paragraph + 1)
            expected += P.spacebefore() * Lineheight;
        expected += P.linespacing() == 0      ? 0
                    : P.linespacing() == 1.0F ? truncated(Lineheight * 0.5)
                                              : Lineheight;
    }
    if (lineRoom(*C->linePic) != expected)
        return true;
    // emptyStep is false by now, so this catches a line that was an empty step when cached and is
    // one no longer.
    if (FullContentMode && C->emptyStep != emptyStep)
        return true;
    const bool suggesting = CanvasFieldGlobals::autoCompleting;
    // While a completion is being suggested the current line is drawn at every pass. A line cached
    // in that state is drawn once more after the suggesting ends, to remove it.
    if ((C->AC && !suggesting) || (suggesting && line == currentline))
        return true;
    if (C->lsValue != P.linespacing() || C->sbValue != P.spacebefore() || P.LM() != C->LM || P.RM() != C->RM)
        return true;
    // The texts were found equal above, so the cached records and the present ones line up by
    // index. A line with an unMarked character stays stale while live spelling is on.
    for (int i = 0; i < text.size(); ++i) {
        const charProps& F = props[std::clamp(start + i, 0, propsBound())];
        if (!drawsAlike(C->props.at(i), F) || (mSpelling.liveSpell && F.unMarked))
            return true;
    }
    return false;
}

int CanvasField::textAscent()
{
    return textpic ? lineMetrics().ascent : 0;
}

CanvasField::LineMetrics CanvasField::lineMetrics()
{
    // Measures on the page bands' picture instead of the text picture, so it also works before a
    // text picture exists and leaves the text picture's font alone.
    Graphics& g = mPageBands.hfPicture().graphics();
    useFieldFont(g);
    const Graphics::InkRows ink = g.TextInkRows();
    LineMetrics metrics;
    metrics.ascent = NumberText::toInt32(g.TextAscent());
    // The height comes from the zoom values, not from the font. It is kept at 1 or more because
    // other code divides by it.
    metrics.height =
        std::max(NumberText::toInt32(mViewport.zoomlineheight + static_cast<double>(mViewport.zoomratio)), 1);
    // The ink margins are the rows by which glyphs go beyond the line box. With an ascent of 15
    // and a height of 20, ink of 18 above gives 3, and ink of 4 below fits in the 5 rows there and
    // gives 0.
    metrics.ink.above = std::max(ink.above - metrics.ascent, 0);
    metrics.ink.below = std::max(ink.below - (metrics.height - metrics.ascent), 0);
    g.Bold = g.Italic = g.Underline = false;
    return metrics;
}
