#include "editor/render/FieldRenderer.h"

#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CanvasFieldTimer.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/VerticalScrollbar.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

#include <QPainter>
#include <QRegion>
#include <QScopeGuard>

#include <algorithm>

namespace {

int truncated(double value)
{
    return NumberText::toInt32(value);
}

} // namespace

void FieldRenderer::createPic(std::shared_ptr<Picture>& picture, int width, int height)
{
    withTrail("CanvasField.createPic", [&] {
        // A line's picture is never drawn over in place, since the cache may still hold it: the line gets
        // one that nothing holds any more, or a new one.
        if (std::shared_ptr<Picture> spare = takeSparePicture(std::max(width, 1), std::max(height, 1))) {
            spare->renew();
            picture = std::move(spare);
            startNewPictureState(*picture);
            return;
        }
        std::unique_ptr<Picture> fresh;
        createPic(fresh, width, height);
        picture = std::move(fresh);
    });
}

void FieldRenderer::createPic(std::unique_ptr<Picture>& picture, int width, int height)
{
    withTrail("CanvasField.createPic", [&] {
        width = std::max(width, 1);
        height = std::max(height, 1);
        const bool fresh = !picture || picture->Width() != width || picture->Height() != height;
        if (!fresh) {
            startPictureState(picture->graphics(), QRect(0, 0, width, height));
            return;
        }
        picture = std::make_unique<Picture>(width, height);
        startNewPictureState(*picture);
    });
}

// A new picture is white already: every line drawn anew would pass over its pixels once more.
void FieldRenderer::startNewPictureState(Picture& picture) const
{
    const bool white = QColor::fromRgb(mField.options().BackColor) == QColor(Qt::white);
    startPictureState(picture.graphics(), white ? QRect() : QRect(0, 0, picture.Width(), picture.Height()));
}

void FieldRenderer::startPictureState(Graphics& g, const QRect& fill) const
{
    g.PenWidth = g.PenHeight = 1;
    if (!fill.isEmpty()) {
        g.ForeColor = QColor::fromRgb(mField.options().BackColor);
        g.FillRect(fill.x(), fill.y(), fill.width(), fill.height());
    }
    g.ForeColor = QColor::fromRgb(mModel.TextColor);
    useFieldFont(g);
}

void FieldRenderer::useFieldFont(Graphics& g) const
{
    g.TextFont = mModel.TextFont;
    g.TextSize = mModel.TextSize * mModel.Zoom;
    g.Bold = mModel.Bold;
    g.Italic = mModel.Italic;
    g.Underline = mModel.Underline;
}

std::shared_ptr<Picture> FieldRenderer::takeSparePicture(int width, int height)
{
    const auto sameSize = [&](const std::shared_ptr<Picture>& spare) {
        return spare->Width() == width && spare->Height() == height;
    };
    const auto found = std::find_if(spareLinePictures.begin(), spareLinePictures.end(), sameSize);
    if (found == spareLinePictures.end())
        return nullptr;
    std::shared_ptr<Picture> spare = std::move(*found);
    spareLinePictures.erase(found);
    return spare;
}

// Only what the released records alone hold is kept: a picture the new cache, the pass or a selection
// still holds is drawn on elsewhere. Spares the pass before left unused go.
void FieldRenderer::keepSparePictures(const QMap<int, std::shared_ptr<lineProps>>& released)
{
    spareLinePictures.clear();
    for (const std::shared_ptr<lineProps>& record : released) {
        if (record && record.use_count() == 1 && record->linePic && record->linePic.use_count() == 1)
            spareLinePictures.append(record->linePic);
    }
}

int FieldRenderer::setOffsets(int pictureWidth)
{
    return withTrail("CanvasField.setOffsets", [&] {
        const int b = mField.viewport().myHorizontalScrollbar() &&
                              mField.viewport().myHorizontalScrollbar()->value() >= 0
                          ? mField.viewport().myHorizontalScrollbar()->value()
                          : 0;
        const int BO = mField.options().BorderOffset;
        const bool centred = pictureWidth < mField.width() - 2 * BO;
        if (mModel.PageView && mModel.PrintWrap) {
            mField.mViewport.XPageOffset =
                centred ? truncated(b - (mField.width() - pictureWidth) / 2.0) : b - BO;
            return centred ? truncated((mField.width() - pictureWidth) / 2.0 - b) : BO - b;
        }
        if (mModel.PageView) {
            mField.mViewport.XPageOffset = centred ? truncated((pictureWidth - mField.width()) / 2.0) : -BO;
            return centred ? truncated((mField.width() - pictureWidth) / 2.0) : BO;
        }
        return mModel.PrintWrap ? -b : 1 - mField.mViewport.XPageOffset;
    });
}

const QImage& FieldRenderer::screenImage()
{
    if (!bgPic || bgPic->Width() != std::max(mField.width(), 1) ||
        bgPic->Height() != std::max(mField.height(), 1))
        createBGPic(false);
    return bgPic->image();
}

// The back buffer goes onto the control whole, or only in the given rows when the rest of it is what the
// control shows already.
void FieldRenderer::showOnScreen(const std::optional<QList<ComposedRows::Span>>& rows)
{
    if (!rows) {
        showAreaOnScreen(mField.rect());
        return;
    }
    QRegion region;
    for (const ComposedRows::Span& span : *rows)
        region += QRect(0, span.top, mField.width(), span.height);
    showAreaOnScreen(region);
}

void FieldRenderer::showAreaOnScreen(const QRegion& area)
{
    backShown = true;
    if (painting)
        return;
    mField.update(area & mField.rect());
}

// An exposed control with nothing composed at its size yet (first show, a resize) composes it here; the
// chosen picture is drawn without asking for another paint.
void FieldRenderer::composeForPaint()
{
    if (!textpic)
        return;
    const FlagGuard paintGuard(painting, true);
    if (!mModel.TextSelected && mField.viewport().lineVisible(mModel.currentline)) {
        if (CanvasFieldGlobals::WorkingCanvasField == &mField && !mModel.ReadOnly)
            drawCaretPic();
        else
            drawTextPic();
    } else if (mModel.TextSelected) {
        drawSelPic();
    } else {
        drawTextPic();
    }
}

void FieldRenderer::SetPic()
{
    withTrail("CanvasField.SetPic", [&] {
        const int v = mField.viewport().myHorizontalScrollbar() &&
                              mField.viewport().myHorizontalScrollbar()->value() >= 0
                          ? mField.viewport().myHorizontalScrollbar()->value()
                          : 0;
        if (mModel.Multiline)
            mField.mViewport.XPageOffset =
                mModel.PrintWrap && mField.viewport().myHorizontalScrollbar() ? v : 0;
        if (!mField.editPass().dataChange && textpic) {
            // A render inside a key leaves the text picture to the pause after typing, but an edit that
            // shows itself here (an element change, a guarded replacement) can move every line below
            // it, and the line count does not tell while the wrap is still catching up. A selection the
            // key made stays: a whole redraw would drop it.
            if (mField.editPass().typing && (mField.editPass().updateTyping || wholeTextDrawnForKey) &&
                !mModel.TextSelected)
                updatePic(true);
            else if (!mModel.TextSelected && mField.viewport().lineVisible(mModel.currentline)) {
                if (CanvasFieldGlobals::WorkingCanvasField == &mField && !mModel.ReadOnly && mField.myTimer &&
                    mField.myTimer->Mode() == 2)
                    drawCaretPic();
                else
                    drawTextPic();
            } else if (mModel.TextSelected) {
                renderSelection();
            } else if (mModel.currentline < mModel.firstline - 1 ||
                       mModel.currentline > mModel.lastline + 1) {
                drawTextPic();
            }
        }
        wholeTextDrawnForKey = false;
        Q_EMIT mField.UpdateStatusBar(mField.getPageInfo());
    });
}

// The column of the text picture at the back buffer's first column inside the border, outside page view.
int FieldRenderer::textSourceX() const
{
    if (mModel.PrintWrap && mField.viewport().myVerticalScrollbar() &&
        mField.viewport().myHorizontalScrollbar())
        return mField.viewport().myHorizontalScrollbar()->value() >= 0
                   ? mField.viewport().myHorizontalScrollbar()->value()
                   : 0;
    return mField.mViewport.XPageOffset;
}

// Places a text or selection picture in the back buffer as the current view shows it.
void FieldRenderer::drawTextInto(Picture& pic, int x0)
{
    drawPlaced(pic, placeInBack(x0));
    drawInsetShadow();
}

void FieldRenderer::drawInsetShadow()
{
    const bool bothBars = mModel.PrintWrap && mField.viewport().myVerticalScrollbar() &&
                          mField.viewport().myHorizontalScrollbar();
    Graphics& back = bgPic->graphics();
    // The inset shadow belongs to fields without both bars; a scrolled print-wrap field has none.
    if (!bothBars && UtilityModule::macTargetOS() && !mModel.Styled) {
        // One pixel each, whatever pen the caret or the border left behind.
        back.PenWidth = back.PenHeight = 1;
        back.ForeColor = QColor(190, 190, 190);
        back.DrawLine(1, 1, mField.width() - 4, 1);
        back.ForeColor = QColor(230, 230, 230);
        back.DrawLine(1, 2, mField.width() - 4, 2);
    }
}

void FieldRenderer::drawTextPic()
{
    withTrail("CanvasField.drawTextPic", [&] {
        if (textpic)
            showPicture(*textpic);
    });
}

// A text or selection picture through the back buffer onto the control, without a caret.
void FieldRenderer::showPicture(Picture& pic)
{
    createBGPic(false);
    composeBack(pic, false);
}

void FieldRenderer::drawCaretPic()
{
    withTrail("CanvasField.drawCaretPic", [&] {
        if (textpic) {
            createBGPic(false);
            composeBack(*textpic, true);
        }
        mField.caret().timercounter = 200;
    });
}

QLine FieldRenderer::caretLine(int x0) const
{
    const double zoom = mModel.Zoom;
    const int top = truncated((mField.mViewport.YPos - mField.CaretHeight) + (mModel.TextSize * 0.34) * zoom);
    const int bottom = truncated((top + mField.CaretHeight) - zoom * 2);
    const int x = x0 + mField.mViewport.XPos;
    const int topX = mModel.SelItalic ? truncated(x + 3 * zoom) : x;
    return QLine(topX, top, x, bottom);
}

// The caret shifted up by `shift` pixels (page view draws it one higher).
void FieldRenderer::drawCaretLine(Graphics& g, int x0, int shift)
{
    const QLine caret = caretLine(x0).translated(0, -shift);
    g.DrawLine(caret.x1(), caret.y1(), caret.x2(), caret.y2());
}

void FieldRenderer::updatePic(bool all)
{
    withTrail("CanvasField.updatePic", [&] {
        const bool full = all || mModel.lines != lastLineCount || mModel.firstline != lastFirstLine ||
                          !typedLinesDrawAlone();
        if (full) {
            redrawWhole();
        } else if (!CanvasFieldGlobals::autoCompleting && textpic) {
            if (mModel.TextSelected)
                mField.caret().dropSelectionQuietly();
            drawTypedLines(setOffsets(textpic->Width()));
        }
        lastLineCount = mModel.lines;
        lastCurrentLine = mModel.currentline;
        lastFirstLine = mModel.firstline;
    });
}

void FieldRenderer::redrawWhole()
{
    // A key whose edit was drawn whole already has only to show it.
    if (!std::exchange(wholeTextDrawnForKey, false))
        renderWhole(mField.editPass().updateTyping);
    mField.editPass().updateTyping = false;
    mField.afterWholeRedraw();
}

// The whole text as a pass outside typing draws it; drawn over only where nothing but the script can have
// changed since the text picture was drawn.
void FieldRenderer::renderWhole(bool drawOver)
{
    const FlagGuard drawOverGuard(drawingOverTextPicture, drawOver);
    mField.editPass().updateTyping = false;
    const FlagGuard notTyping(mField.editPass().typing, false);
    const auto numbersDone = qScopeGuard([this] { mField.editPass().updateSceneNumbers = false; });
    if (mModel.ScriptFormat && (mModel.sceneNumberLeft || mModel.sceneNumberRight))
        mField.editPass().updateSceneNumbers = true;
    renderText(true);
}

void FieldRenderer::renderEditForWholeRedraw()
{
    if (!mField.editPass().typing) {
        renderText(true);
        return;
    }
    renderWhole(true);
    wholeTextDrawnForKey = true;
}

void FieldRenderer::renderMarksAfterCaret()
{
    if (!wholeTextDrawnForKey)
        renderText(true);
}

// The pictures the typing pass drew, each with its room's top in the text picture and its line, or the
// caret line's picture in the cache when the pass drew none.
QList<FieldRenderer::TypedLine> FieldRenderer::typedLines() const
{
    if (picsToRender.isEmpty()) {
        const std::shared_ptr<lineProps> cached = oldLineProps.value(mModel.currentline);
        if (cached && cached->linePic)
            return {TypedLine{cached->linePic.get(), cached->Y, mModel.currentline}};
        return {};
    }
    QList<TypedLine> typed;
    for (auto it = picsToRender.cbegin(); it != picsToRender.cend(); ++it)
        typed.append({it.value().get(), it.key(), cachedLineAt(it.key())});
    return typed;
}

// The line whose room starts at that row of the text picture, or 0.
int FieldRenderer::cachedLineAt(int top) const
{
    for (auto it = oldLineProps.cbegin(); it != oldLineProps.cend(); ++it)
        if (it.value() && it.value()->Y == top)
            return it.key();
    return 0;
}

// The typed lines go straight onto the back buffer when each takes the rows the text picture gives its
// line, so that no other row changes, and composes alone there. A selection or a suggestion shown with
// more than one of them is the whole redraw's to show.
bool FieldRenderer::typedLinesDrawAlone() const
{
    if (picsToRender.size() > 1 && (mModel.TextSelected || CanvasFieldGlobals::autoCompleting))
        return false;
    const QList<TypedLine> typed = typedLines();
    return std::all_of(typed.cbegin(), typed.cend(), [this](const TypedLine& line) {
        return textpicRows.holdsLineIn(line.line, typedLineRows(line)) && typedLineComposesAlone(line);
    });
}

ComposedRows::Span FieldRenderer::typedLineRows(const TypedLine& typed) const
{
    return {typed.top - mField.inkMargins.above, typed.picture->Height()};
}

// A line whose ink reaches past its room is composed again with its neighbours in the rows its picture
// covers, which only they may draw into: no page edge, label or marker of the text picture is there.
bool FieldRenderer::typedLineComposesAlone(const TypedLine& typed) const
{
    if (mField.inkMargins.above == 0 && mField.inkMargins.below == 0)
        return true;
    if (typed.line < 1 || textpicRows.decorates(typedLineRows(typed)))
        return false;
    const std::shared_ptr<lineProps> above = oldLineProps.value(typed.line - 1);
    const std::shared_ptr<lineProps> below = oldLineProps.value(typed.line + 1);
    const bool aboveTouches = !above || !above->linePic || above->Y + lineRoom(*above->linePic) == typed.top;
    const bool belowTouches = !below || below->Y == typed.top + lineRoom(*typed.picture);
    return aboveTouches && belowTouches;
}

// A typed line onto the back buffer, `at` being where the text picture's origin lies on it: the line
// alone where its picture holds all its ink, else the rows its picture covers composed as the render
// composes them, over the field's background with the neighbours that reach into them.
void FieldRenderer::putTypedLine(Graphics& back, QPoint at, const TypedLine& typed)
{
    Picture& picture = *typed.picture;
    if (mField.inkMargins.above == 0 && mField.inkMargins.below == 0) {
        picture.Transparent = false;
        back.DrawPicture(picture, at.x(), at.y() + typed.top);
        return;
    }
    const ComposedRows::Span rows = typedLineRows(typed);
    back.SetClip(QRect(at.x(), at.y() + rows.top, picture.Width(), rows.height));
    {
        const FlagGuard background(back.ForeColor, QColor::fromRgb(mField.options().BackColor));
        back.FillRect(at.x(), at.y() + rows.top, picture.Width(), rows.height);
    }
    const auto put = [&](Picture& line, int lineTop) {
        const FlagGuard keyed(line.Transparent, true);
        back.DrawPicture(line, at.x(), at.y() + lineTop - mField.inkMargins.above);
    };
    if (const std::shared_ptr<lineProps> above = oldLineProps.value(typed.line - 1); above && above->linePic)
        put(*above->linePic, above->Y);
    put(picture, typed.top);
    if (const std::shared_ptr<lineProps> below = oldLineProps.value(typed.line + 1); below && below->linePic)
        put(*below->linePic, below->Y);
    back.ClearClip();
}

// After a keystroke that changed a few lines in their places: those lines and the caret go straight onto
// the back buffer, without composing it from the text picture.
void FieldRenderer::drawTypedLines(int x0)
{
    if (picsToRender.isEmpty() && mModel.currentline != lastCurrentLine) {
        drawCaretPic();
        return;
    }
    const int dx = mModel.PrintWrap && !mModel.PageView ? 1 : 0;
    const int dy = mModel.PageView ? 0 : 1;
    screenImage();
    const bool backKnown = backPage && bgPic->image().cacheKey() == backPage->backPixels;
    QList<ComposedRows::Span> drawn;
    Graphics& back = bgPic->graphics();
    back.ForeColor = QColor::fromRgb(mModel.TextColor);
    back.PenWidth = back.PenHeight = 1;
    // The inset shadow lies over the back buffer's rows 1 and 2, which the ink of a line there reaches.
    constexpr int shadowBottom = 2;
    bool overShadow = false;
    for (const TypedLine& typed : typedLines()) {
        const ComposedRows::Span rows = typedLineRows(typed);
        drawn.append({rows.top - 1, rows.height + 3});
        putTypedLine(back, QPoint(x0 + dx, dy), typed);
        overShadow = overShadow || rows.top + dy <= shadowBottom;
        if (mModel.PageView)
            back.DrawLine(x0, rows.top, x0, rows.top + rows.height);
    }
    if (!mModel.PageView && overShadow) {
        const FlagGuard textColour(back.ForeColor, back.ForeColor);
        drawInsetShadow();
    }
    drawn.append(rowsOf(drawCaretOnBack(x0)));
    // The caret line's cached picture, drawn when the pass drew none, reaches the border as a typed one does.
    if (mField.mPageSettings.borderRight)
        redrawRightBorder(back, drawn);
    // The back buffer now differs from its record in these rows alone, unless it differed already.
    mField.editPass().deferWholeRedraw();
    if (backKnown) {
        backPage->backPixels = bgPic->image().cacheKey();
        backStrays = ComposedRows::merged(backStrays + drawn);
    }
    QRegion region;
    for (const ComposedRows::Span& span : drawn)
        region += QRect(0, span.top, mField.width(), span.height);
    mField.update(region);
}

// The right border goes down again in the rows the typed lines and the caret were drawn in, the only ones
// where they can have drawn over it.
void FieldRenderer::redrawRightBorder(Graphics& back, const QList<ComposedRows::Span>& rows)
{
    back.ForeColor = QColor::fromRgb(mField.options().BorderColor);
    back.PenWidth = back.PenHeight = 1;
    for (const ComposedRows::Span& span : rows) {
        back.SetClip(QRect(0, span.top, mField.width(), span.height));
        back.DrawLine(mField.width() - 1, -1, mField.width() - 1, mField.height());
    }
    back.ClearClip();
}
