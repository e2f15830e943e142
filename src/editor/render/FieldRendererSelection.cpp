#include "editor/render/FieldRenderer.h"

#include "app/CanvasFieldGlobals.h"
#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

#include <QRegion>
#include <QScopeGuard>

namespace {

// The back buffer's border rows and the inset shadow's, which no picture composed into it moves or fills.
constexpr int fixedRowsAbove = 3;

} // namespace

void FieldRenderer::createBGPic(bool redrawBorder)
{
    withTrail("CanvasField.createBGPic", [&] {
        const int w = std::max(mField.width(), 1);
        const int h = std::max(mField.height(), 1);
        const bool replaced = !bgPic || bgPic->Width() != w || bgPic->Height() != h;
        if (replaced) {
            bgPic = std::make_unique<Picture>(w, h);
            backShown = false;
        }
        Graphics& g = bgPic->graphics();
        if (replaced || mField.editPass().updateBackground) {
            g.ForeColor = QColor::fromRgb(mField.options().BackColor);
            g.FillRect(0, 0, w, h);
            redrawBorder = true;
        }
        if (redrawBorder) {
            g.ForeColor = QColor::fromRgb(mField.options().BorderColor);
            g.PenWidth = g.PenHeight = 1;
            if (mField.mPageSettings.borderLeft)
                g.DrawLine(0, 0, 0, h - 1);
            if (mField.mPageSettings.borderRight)
                g.DrawLine(w - 1, 0, w - 1, h - 1);
            if (mField.mPageSettings.borderTop)
                g.DrawLine(0, 0, w - 1, 0);
            if (mField.mPageSettings.borderBottom) {
                if (mField.objectName() == QLatin1String("RefTitleField"))
                    g.ForeColor = Qt::black;
                g.DrawLine(0, h - 1, w - 1, h - 1);
            }
            g.PenWidth = g.PenHeight = 3;
        }
        mField.editPass().updateBackground = false;
    });
}

// A picture composed over the one the back buffer holds is composed only in the rows that can differ (and
// where either caret stands); every other row of the back buffer already holds what it would draw.
void FieldRenderer::composeBack(Picture& pic, bool showCaret)
{
    withTrail("CanvasField.composeBack", [&] {
        const int x0 = setOffsets(pic.Width());
        const PageFrame frame = pageFrame(pic, x0);
        if (moveCaretAlone(pic, x0, frame, showCaret))
            return;
        std::optional<QList<ComposedRows::Span>> rows = composeChangedRows(pic, x0, frame);
        std::optional<QRect> caret;
        if (showCaret) {
            caret = drawCaretOnBack(x0);
            if (rows)
                rows->append(rowsOf(*caret));
        }
        if (const ComposedRows* composed = composedRowsOf(pic))
            backPage = ComposedPage{*composed, frame, bgPic->image().cacheKey(), caret, &pic,
                                    pic.image().cacheKey()};
        else
            backPage.reset();
        backStrays.clear();
        showOnScreen(rows);
    });
}

// A blink, or a caret that moved over a picture that stayed: when the back buffer holds this very picture
// as it was composed, with nothing drawn onto it since but the caret, only the caret's boxes change. The
// old box takes the picture's pixels again and the new caret goes on; a box the picture does not fill
// alone (a margin, the border, the inset shadow's rows) leaves it to the whole compose.
bool FieldRenderer::moveCaretAlone(Picture& pic, int x0, const PageFrame& frame, bool showCaret)
{
    if (!backHolds(composedRowsOf(pic), frame) || !backStrays.isEmpty() || backPage->picture != &pic ||
        backPage->picturePixels != pic.image().cacheKey())
        return false;
    const BackPlace place = placeInBack(x0);
    const std::optional<QRect> caret = showCaret ? std::optional(caretBox(x0)) : std::nullopt;
    const auto filledByPicture = [&](const std::optional<QRect>& box) {
        return !box || (place.area.contains(*box) && box->top() >= fixedRowsAbove);
    };
    if (!filledByPicture(backPage->caret) || !filledByPicture(caret))
        return false;
    QRegion changed;
    if (backPage->caret) {
        bgPic->graphics().SetClip(*backPage->caret);
        drawPlaced(pic, place);
        bgPic->graphics().ClearClip();
        changed += *backPage->caret;
    }
    if (caret)
        changed += drawCaretOnBack(x0);
    backPage->caret = caret;
    backPage->backPixels = bgPic->image().cacheKey();
    showAreaOnScreen(changed);
    return true;
}

// Draws the caret onto the back buffer; answers the box it may have drawn in.
QRect FieldRenderer::drawCaretOnBack(int x0)
{
    Graphics& g = bgPic->graphics();
    g.ForeColor = QColor::fromRgb(mModel.TextColor);
    g.PenWidth = g.PenHeight = 2;
    drawCaretLine(g, x0, mModel.PageView ? 1 : 0);
    return caretBox(x0);
}

// Composes the picture into the back buffer where it can differ from what the buffer holds; returns those
// rows, or nothing when the whole buffer was composed.
std::optional<QList<ComposedRows::Span>> FieldRenderer::composeChangedRows(Picture& pic, int x0,
                                                                           const PageFrame& frame)
{
    const auto compose = [&] {
        if (mModel.PageView)
            composePage(pic, x0);
        else
            drawTextInto(pic, x0);
    };
    const QList<ComposedRows::Span> moved = moveKeptBackRows(pic, frame);
    std::optional<QList<ComposedRows::Span>> rows = rowsToCompose(pic, frame);
    if (!rows) {
        compose();
        return rows;
    }
    for (const ComposedRows::Span& span : *rows) {
        bgPic->graphics().SetClip(QRect(0, span.top, mField.width(), span.height));
        compose();
    }
    bgPic->graphics().ClearClip();
    return ComposedRows::merged(*rows + moved);
}

// The rows of the lines that moved in the picture move in the back buffer as they did there; the caret
// and the rows drawn onto the buffer since are composed again both where they were and where they went.
// Answers the rows of the buffer that took the moved ones.
QList<ComposedRows::Span> FieldRenderer::moveKeptBackRows(Picture& pic, const PageFrame& frame)
{
    const ComposedRows* composed = composedRowsOf(pic);
    if (!backHolds(composed, frame))
        return {};
    const int top = pictureTopInBack();
    const int first = fixedRowsAbove - top;
    const int end = std::min(pic.Height(), mField.height() - 1 - top);
    QList<ComposedRows::Span> landed;
    const auto copy = [&](const ComposedRows::Shift& shift) {
        if (!bgPic->graphics().MoveRows(shift.from.top + top, shift.from.height, shift.by))
            return false;
        QList<ComposedRows::Span> carried = backStrays;
        if (backPage->caret)
            carried.append(rowsOf(*backPage->caret));
        for (ComposedRows::Span span : carried) {
            span.top += shift.by;
            backStrays.append(span);
        }
        backStrays = ComposedRows::merged(backStrays);
        landed.append({shift.from.top + shift.by + top, shift.from.height});
        return true;
    };
    backPage->rows = backPage->rows.movedToward(*composed, {first, end - first}, copy);
    if (!landed.isEmpty())
        backPage->backPixels = bgPic->image().cacheKey();
    return landed;
}

// Whether the back buffer holds the picture as its record says, in the same frame, with nothing drawn
// onto it since but the rows the strays name.
bool FieldRenderer::backHolds(const ComposedRows* composed, const PageFrame& frame) const
{
    return backPage && bgPic && !mField.editPass().updateBackground && composed && backPage->frame == frame &&
           bgPic->image().cacheKey() == backPage->backPixels;
}

void FieldRenderer::composePage(Picture& pic, int x0)
{
    createBGPic(true);
    Graphics& g = bgPic->graphics();
    g.ForeColor = QColor::fromRgb(mField.options().bgColor);
    if (x0 > 0)
        g.FillRect(1, 1, x0, mField.height() - 2);
    if (x0 + pic.Width() < mField.width())
        g.FillRect(x0 + pic.Width(), 1, mField.width() - x0 - pic.Width(), mField.height() - 2);
    drawPlaced(pic, placeInBack(x0));
}

FieldRenderer::BackPlace FieldRenderer::placeInBack(int x0) const
{
    if (mModel.PageView)
        return {QRect(x0, 0, mField.width() - x0 - 1, mField.height() - 1), QPoint(x0, 0)};
    return {QRect(1, pictureTopInBack(), mField.width() - 2, mField.height() - 2),
            QPoint(1 - textSourceX(), pictureTopInBack())};
}

void FieldRenderer::drawPlaced(Picture& pic, const BackPlace& place)
{
    const QRect& area = place.area;
    const QPoint source = area.topLeft() - place.origin;
    bgPic->graphics().DrawPicture(pic, area.x(), area.y(), area.width(), area.height(), source.x(),
                                  source.y(), area.width(), area.height());
}

FieldRenderer::PageFrame FieldRenderer::pageFrame(Picture& pic, int x0) const
{
    const int borders =
        (mField.mPageSettings.borderLeft ? 1 : 0) | (mField.mPageSettings.borderRight ? 2 : 0) |
        (mField.mPageSettings.borderTop ? 4 : 0) | (mField.mPageSettings.borderBottom ? 8 : 0);
    return {mModel.PageView,
            x0,
            textSourceX(),
            QSize(pic.Width(), pic.Height()),
            mField.size(),
            mField.options().BackColor,
            mField.options().BorderColor,
            mField.options().bgColor,
            borders};
}

// The rows of the back buffer where the picture differs from the one it holds, or nothing when the buffer
// holds anything else (another picture, a changed frame, drawing since).
std::optional<QList<ComposedRows::Span>> FieldRenderer::rowsToCompose(Picture& pic, const PageFrame& frame)
{
    const ComposedRows* composed = composedRowsOf(pic);
    if (!backHolds(composed, frame))
        return std::nullopt;
    QList<ComposedRows::Span> rows = ComposedRows::changedRows(backPage->rows, *composed, pic.Height());
    for (ComposedRows::Span& span : rows)
        span.top += pictureTopInBack();
    if (backPage->caret)
        rows.append(rowsOf(*backPage->caret));
    return ComposedRows::merged(rows + backStrays);
}

const ComposedRows* FieldRenderer::composedRowsOf(Picture& pic)
{
    if (&pic == textpic.get() && pic.image().cacheKey() == textpicRowsPixels)
        return &textpicRows;
    if (&pic == seltextpic.get() && pic.image().cacheKey() == seltextpicRowsPixels)
        return &seltextpicRows;
    return nullptr;
}

// The rows and columns the caret's two-pixel pen covers in the back buffer, in either of its heights.
QRect FieldRenderer::caretBox(int x0) const
{
    const QLine caret = caretLine(x0).translated(0, -1);
    const int top = std::max(std::min(caret.y1(), caret.y2()) - 2, 0);
    const int bottom = std::min(std::max(caret.y1(), caret.y2()) + 3, mField.height());
    const int left = std::min(caret.x1(), caret.x2()) - 2;
    const int right = std::max(caret.x1(), caret.x2()) + 3;
    return QRect(left, top, right - left, std::max(bottom - top, 0));
}

ComposedRows::Span FieldRenderer::rowsOf(const QRect& box)
{
    return {box.top(), box.height()};
}

void FieldRenderer::drawSelPic()
{
    withTrail("CanvasField.drawSelPic", [&] {
        if (Picture* selection = selectionPicture())
            showPicture(*selection);
        else
            drawTextPic();
    });
}

// The selection picture is the text picture with the lines that hold selected text drawn again with
// their highlight at the places the last render gave them; every page mark, header and label of the
// text picture is thereby the same in both.
void FieldRenderer::renderSelection()
{
    withTrail("CanvasField.renderSelection", [&] { showSelection(false); });
}

// A move leaves nearly every row of the text picture new, which the selection picture would take in only
// for the back buffer to take them again: the highlighted lines go straight onto the back buffer over the
// text picture, and the selection picture is drawn when something asks for it.
void FieldRenderer::renderMovedSelection()
{
    withTrail("CanvasField.renderMovedSelection", [&] { showSelection(true); });
}

void FieldRenderer::showSelection(bool ontoBack)
{
    createBGPic(false);
    if (!textpic ||
        (mModel.Multiline &&
         mField.height() < mField.mViewport.zoomlineheight + mField.mViewport.zoomratio + 2 * mModel.Padding))
        return;
    if (ontoBack) {
        selectionPictureBehind = true;
        seltextpicRowsPixels = 0;
    }
    if (!(ontoBack ? selectionOnScreen() : drawSelectionPicture())) {
        mField.SelectionVisible = false;
        drawTextPic();
        return;
    }
    if (ontoBack)
        composeSelectionOverText();
    else
        showPicture(*seltextpic);
    mField.SelectionVisible = true;
    mField.caret().selectionShown();
}

bool FieldRenderer::selectionOnScreen() const
{
    return mModel.endline >= mModel.firstline - 1 && mModel.startline <= mModel.lastline + 1;
}

// The text picture with the highlighted lines over it; false, and the text picture's pixels alone, while
// the selection is off the screen.
bool FieldRenderer::drawSelectionPicture()
{
    // The text picture is opaque as a rule, and then covers the selection picture wholly: no fill goes
    // under it.
    const bool covered = textpic->opaque() && seltextpic && seltextpic->Width() == textpic->Width() &&
                         seltextpic->Height() == textpic->Height();
    if (!covered)
        createPic(seltextpic, textpic->Width(), textpic->Height());
    const bool rowsKnown = textpic->image().cacheKey() == textpicRowsPixels;
    takeTextPicture(rowsKnown);
    seltextpicRows = textpicRows;
    selectionPictureBehind = false;
    if (!selectionOnScreen())
        return false;
    composeSelectionLines(*seltextpic, QPoint());
    seltextpicRowsPixels = rowsKnown ? seltextpic->image().cacheKey() : 0;
    return true;
}

Picture* FieldRenderer::selectionPicture()
{
    if (selectionPictureBehind && textpic)
        drawSelectionPicture();
    return seltextpic.get();
}

// The back buffer as composing the selection picture would leave it: the text picture where it changed,
// then the highlighted lines over it, in the picture's place and under the inset shadow.
void FieldRenderer::composeSelectionOverText()
{
    const int x0 = setOffsets(textpic->Width());
    const PageFrame frame = pageFrame(*textpic, x0);
    const bool rowsKnown = composedRowsOf(*textpic) != nullptr;
    std::optional<QList<ComposedRows::Span>> rows = composeChangedRows(*textpic, x0, frame);
    seltextpicRows = textpicRows;
    const BackPlace place = placeInBack(x0);
    Graphics& g = bgPic->graphics();
    g.SetClip(place.area & QRect(place.origin, QSize(textpic->Width(), textpic->Height())));
    composeSelectionLines(*bgPic, place.origin);
    QList<ComposedRows::Span> highlighted =
        ComposedRows::changedRows(textpicRows, seltextpicRows, textpic->Height());
    for (ComposedRows::Span& span : highlighted) {
        span.top += pictureTopInBack();
        if (!mModel.PageView) {
            g.SetClip(QRect(0, span.top, mField.width(), span.height));
            drawInsetShadow();
        }
    }
    g.ClearClip();
    if (rowsKnown)
        backPage = ComposedPage{seltextpicRows, frame, bgPic->image().cacheKey(), std::nullopt};
    else
        backPage.reset();
    backStrays.clear();
    if (rows)
        rows = ComposedRows::merged(*rows + highlighted);
    showOnScreen(rows);
}

// The selection picture takes the text picture's pixels; where both records are known, only in the rows
// where the two can differ: after a move or a wider selection most rows already hold the same.
void FieldRenderer::takeTextPicture(bool textRowsKnown)
{
    Graphics& g = seltextpic->graphics();
    if (!textRowsKnown || seltextpic->image().cacheKey() != seltextpicRowsPixels) {
        g.DrawPicture(*textpic, 0, 0);
        return;
    }
    const int W = textpic->Width();
    for (const ComposedRows::Span& span :
         ComposedRows::changedRows(seltextpicRows, textpicRows, textpic->Height()))
        g.DrawPicture(*textpic, 0, span.top, W, span.height, 0, span.top, W, span.height);
}

// Only the highlighted lines are kept from run to run: a line without highlight shows its text picture as
// the last render left it, freshly drawn or not.
void FieldRenderer::composeSelectionLines(Picture& target, QPoint at)
{
    mField.ascent = textAscent();
    Dictionary<QVariant> masks, pictures, bands;
    const bool firstRun = seltextOnLine.Count() == 0 && selLinePics.Count() == 0;
    selectionDict = {};
    // The line walk yields to the event loop, which may start a render that replaces the cache.
    const QMap<int, std::shared_ptr<lineProps>> lineCache = oldLineProps;
    for (auto it = lineCache.cbegin(); it != lineCache.cend(); ++it) {
        const int line = it.key();
        const std::shared_ptr<lineProps>& cached = it.value();
        if (!cached || !cached->linePic || line < 1 || line >= mModel.nLines.size())
            continue;
        const int start = mModel.nLines.at(line);
        const bool added = !textOnline.contains(line);
        if (added)
            textOnline.insert(line, cached->text);
        const auto dropAdded = qScopeGuard([&] {
            if (added)
                textOnline.remove(line);
        });
        const QString mask = mField.caret().getSelection(line, start);
        if (!mask.contains(QLatin1Char('1')))
            continue;
        const QString key = QString::number(line);
        std::shared_ptr<Picture> picture;
        const bool unchanged = !firstRun && !linesToRender.contains(line) && seltextOnLine.HasKey(key) &&
                               seltextOnLine.Value(key).toString() == mask;
        if (unchanged) {
            picture = selLinePics.Value(key).value<std::shared_ptr<Picture>>();
            if (oldSelectionDict.HasKey(key))
                selectionDict.setValue(key, oldSelectionDict.Value(key));
        } else {
            createPic(picture, mField.mViewport.getWidth(), cached->linePic->Height());
            drawLine(*picture, start, line,
                     mField.inkMargins.above + lineRoom(*picture) - (mField.Lineheight - mField.ascent), true,
                     true);
        }
        masks.setValue(key, mask);
        pictures.setValue(key, QVariant::fromValue(picture));
        if (selectionDict.HasKey(key))
            bands.setValue(key, selectionDict.Value(key));
        placeSelectedLine(target, at, *picture, line, cached->Y);
    }
    seltextOnLine = masks;
    selLinePics = pictures;
    oldSelectionDict = bands;
}

// A highlighted line's room covers what lay under it, its neighbours' accents and tails included, which go
// on again; its own ink past the room goes over its neighbours' rows without covering them. The text
// picture's top left pixel lies at `at` of the target.
void FieldRenderer::drawLineWithInk(Graphics& g, QPoint at, Picture& picture, int line, int top)
{
    const int W = picture.Width();
    const auto drawRows = [&](Picture& of, int y, int sourceY, int height, bool transparent) {
        const FlagGuard keyed(of.Transparent, transparent);
        g.DrawPicture(of, at.x(), at.y() + y, W, height, 0, sourceY, W, height);
    };
    const int room = lineRoom(picture);
    drawRows(picture, top, mField.inkMargins.above, room, false);
    drawRows(picture, top - mField.inkMargins.above, 0, mField.inkMargins.above, true);
    drawRows(picture, top + room, mField.inkMargins.above + room, mField.inkMargins.below, true);
    if (const std::shared_ptr<lineProps> above = oldLineProps.value(line - 1); above && above->linePic) {
        const int aboveRoom = lineRoom(*above->linePic);
        drawRows(*above->linePic, above->Y + aboveRoom, mField.inkMargins.above + aboveRoom,
                 mField.inkMargins.below, true);
    }
    if (const std::shared_ptr<lineProps> below = oldLineProps.value(line + 1); below && below->linePic)
        drawRows(*below->linePic, below->Y - mField.inkMargins.above, 0, mField.inkMargins.above, true);
}

// A highlighted line covers what lies under its picture, so the page's left edge (and a single-line
// field's right edge) goes onto the picture and the step division line over it.
void FieldRenderer::placeSelectedLine(Picture& target, QPoint at, Picture& picture, int line, int top)
{
    if (mModel.PageView) {
        Graphics& lg = picture.graphics();
        lg.ForeColor = Qt::black;
        lg.PenWidth = lg.PenHeight = 1;
        lg.DrawLine(0, 0, 0, picture.Height());
        if (!mModel.Multiline)
            lg.DrawLine(picture.Width() - 1, 0, picture.Width() - 1, picture.Height());
    }
    drawLineWithInk(target.graphics(), at, picture, line, top);
    seltextpicRows.addLine(line,
                           {top - mField.inkMargins.above, picture.Height(), picture.image().cacheKey()});
    const int start = mModel.nLines.at(line);
    if (!mModel.FullContentMode || !mField.options().showStepMarker || !mModel.isStepEnd(start - 1))
        return;
    const int descent = mField.Lineheight - mField.ascent;
    const int bands = lineRoom(picture) - mField.Lineheight;
    const int opening = start - 1 >= 1 && start - 1 <= mModel.propsBound()
                            ? mModel.paragraphFormatOn(start - 1).spacebefore * mField.Lineheight
                            : 0;
    const int s = std::clamp(opening, 0, std::max(bands, 0));
    const int baseline = top + lineRoom(picture) - descent;
    const double y = s > 0 ? (baseline - mField.Lineheight) - s / 2.0 + descent
                           : (baseline - mField.Lineheight) - double(mField.mViewport.zoomratio) + descent;
    const std::unique_ptr<Picture> strip = makeStrip(textpic->Width(), QColor(129, 88, 179));
    target.graphics().DrawPicture(*strip, at.x(), at.y() + NumberText::toInt32(y));
    seltextpicRows.addDecoration({NumberText::toInt32(y), 1});
}

void FieldRenderer::drawSelectionBand(Graphics& g, int line, int x, int baseline, int pictureHeight,
                                      double advance)
{
    const int width = std::max(NumberText::toInt32(advance), 1);
    const int top = std::max(baseline - mField.ascent, 0);
    g.ForeColor = Qt::black;
    g.FillRect(x, top, width, std::min(mField.Lineheight, pictureHeight - top));
    const QString key = QString::number(line);
    int left = x;
    int right = x + width;
    if (selectionDict.HasKey(key)) {
        const QString band = selectionDict.Value(key).toString();
        const int oldLeft = NumberText::toInt32(val(band.section(QLatin1Char(':'), 0, 0)));
        right = std::max(right, oldLeft + NumberText::toInt32(val(band.section(QLatin1Char(':'), 1, 1))));
        left = std::min(left, oldLeft);
    }
    selectionDict.setValue(
        key, QVariant(QString::number(left) + QLatin1Char(':') + QString::number(right - left)));
}
