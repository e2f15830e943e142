#include "app/MethodsMessages.h"
#include "app/MethodsScript.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CanvasFieldTimer.h"
#include "editor/FieldWindowHost.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/VerticalScrollbar.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

#include <QCoreApplication>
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

void CanvasField::createPic(std::shared_ptr<Picture>& picture, int width, int height)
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

std::shared_ptr<Picture> CanvasField::takeSparePicture(int width, int height)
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
void CanvasField::keepSparePictures(const QMap<int, std::shared_ptr<lineProps>>& released)
{
    spareLinePictures.clear();
    for (const std::shared_ptr<lineProps>& record : released) {
        if (record && record.use_count() == 1 && record->linePic && record->linePic.use_count() == 1)
            spareLinePictures.append(record->linePic);
    }
}

int CanvasField::setOffsets(int pictureWidth)
{
    return withTrail("CanvasField.setOffsets", [&] {
        const int b =
            myHorizontalScrollbar && myHorizontalScrollbar->value() >= 0 ? myHorizontalScrollbar->value() : 0;
        const int BO = BorderOffset;
        const bool centred = pictureWidth < width() - 2 * BO;
        if (PageView && PrintWrap) {
            mViewport.XPageOffset = centred ? truncated(b - (width() - pictureWidth) / 2.0) : b - BO;
            return centred ? truncated((width() - pictureWidth) / 2.0 - b) : BO - b;
        }
        if (PageView) {
            mViewport.XPageOffset = centred ? truncated((pictureWidth - width()) / 2.0) : -BO;
            return centred ? truncated((width() - pictureWidth) / 2.0) : BO;
        }
        return PrintWrap ? -b : 1 - mViewport.XPageOffset;
    });
}

QString CanvasField::getPageInfo()
{
    return withTrail("CanvasField.getPageInfo", [&]() -> QString {
        if (!PrintWrap || !Multiline)
            return QString();
        if (firstline > lines)
            Page = Pages;
        else if (firstline <= currentline && currentline <= lastline)
            Page = PageAtLine.value(currentline);
        else
            Page = PageAtLine.value(firstline);
        return QStringLiteral("Page ") + QString::number(Page) + QStringLiteral(" of ") +
               QString::number(Pages);
    });
}

void CanvasField::gotoPage(int page)
{
    withTrail("CanvasField.gotoPage", [&] {
        if (!Multiline || !PrintWrap || !myVerticalScrollbar || page < 0 || page > Pages)
            return;
        const qsizetype line = PageAtLine.indexOf(page);
        if (line >= 0)
            myVerticalScrollbar->setValue(static_cast<int>(line));
    });
}

// The box never opens inside a render, paint or mouse handler: it waits for the event loop, and repeats
// while one is pending come to one box.
void CanvasField::reportLineMismatch() const
{
    if (mismatchBoxPending)
        return;
    mismatchBoxPending = true;
    const QPointer<const CanvasField> self(this);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self] {
            if (!self)
                return;
            self->mismatchBoxPending = false;
            const QString title = QStringLiteral("Text Field Error: #002");
            Methods::showMsgBox(
                title, title,
                QStringLiteral("If you continue to receive this error please contact Storyloom Support."), 0,
                QStringLiteral("&OK"), self->window(), false);
        },
        Qt::QueuedConnection);
}

const QImage& CanvasField::screenImage()
{
    if (!bgPic || bgPic->Width() != std::max(width(), 1) || bgPic->Height() != std::max(height(), 1))
        createBGPic(false);
    return bgPic->image();
}

// The back buffer goes onto the control whole, or only in the given rows when the rest of it is what the
// control shows already.
void CanvasField::showOnScreen(const std::optional<QList<ComposedRows::Span>>& rows)
{
    backShown = true;
    if (painting)
        return;
    if (!rows) {
        update();
        return;
    }
    QRegion region;
    for (const ComposedRows::Span& span : *rows)
        region += QRect(0, span.top, width(), span.height) & rect();
    update(region);
}

void CanvasField::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!dataChange) {
        if (!backShown || !bgPic || bgPic->Width() != width() || bgPic->Height() != height())
            composeForPaint();
        if (backShown && bgPic)
            painter.drawImage(0, 0, bgPic->image());
        if (!mRulerLink.rulerDivider().isNull())
            painter.drawImage(mRulerLink.rulerDividerX(), 0, mRulerLink.rulerDivider());
    }
    Q_EMIT Paint(painter);
}

// An exposed control with nothing composed at its size yet (first show, a resize) composes it here; the
// chosen picture is drawn without asking for another paint.
void CanvasField::composeForPaint()
{
    if (!textpic)
        return;
    const FlagGuard paintGuard(painting, true);
    if (!TextSelected && lineVisible(currentline)) {
        if (CanvasFieldGlobals::WorkingCanvasField == this && !ReadOnly)
            drawCaretPic();
        else
            drawTextPic();
    } else if (TextSelected) {
        drawSelPic();
    } else {
        drawTextPic();
    }
}

void CanvasField::SetPic()
{
    withTrail("CanvasField.SetPic", [&] {
        const int v =
            myHorizontalScrollbar && myHorizontalScrollbar->value() >= 0 ? myHorizontalScrollbar->value() : 0;
        if (Multiline)
            mViewport.XPageOffset = PrintWrap && myHorizontalScrollbar ? v : 0;
        if (!dataChange && textpic) {
            // A render inside a key leaves the text picture to the pause after typing, but an edit that
            // shows itself here (an element change, a guarded replacement) can move every line below
            // it, and the line count does not tell while the wrap is still catching up. A selection the
            // key made stays: a whole redraw would drop it.
            if (typing && (updateTyping || wholeTextDrawnForKey) && !TextSelected)
                updatePic(true);
            else if (!TextSelected && lineVisible(currentline)) {
                if (CanvasFieldGlobals::WorkingCanvasField == this && !ReadOnly && myTimer &&
                    myTimer->Mode() == 2)
                    drawCaretPic();
                else
                    drawTextPic();
            } else if (TextSelected) {
                renderSelection();
            } else if (currentline < firstline - 1 || currentline > lastline + 1) {
                drawTextPic();
            }
        }
        wholeTextDrawnForKey = false;
        if (PrintWrap)
            Page = lines < firstline ? Pages : PageAtLine.value(firstline);
        Q_EMIT UpdateStatusBar(getPageInfo());
    });
}

// The column of the text picture at the back buffer's first column inside the border, outside page view.
int CanvasField::textSourceX() const
{
    if (PrintWrap && myVerticalScrollbar && myHorizontalScrollbar)
        return myHorizontalScrollbar->value() >= 0 ? myHorizontalScrollbar->value() : 0;
    return mViewport.XPageOffset;
}

// Places a text or selection picture in the back buffer as the current view shows it.
void CanvasField::drawTextInto(Picture& pic, int x0)
{
    drawPlaced(pic, placeInBack(x0));
    drawInsetShadow();
}

void CanvasField::drawInsetShadow()
{
    const bool bothBars = PrintWrap && myVerticalScrollbar && myHorizontalScrollbar;
    Graphics& back = bgPic->graphics();
    // The inset shadow belongs to fields without both bars; a scrolled print-wrap field has none.
    if (!bothBars && UtilityModule::macTargetOS() && !Styled) {
        // One pixel each, whatever pen the caret or the border left behind.
        back.PenWidth = back.PenHeight = 1;
        back.ForeColor = QColor(190, 190, 190);
        back.DrawLine(1, 1, width() - 4, 1);
        back.ForeColor = QColor(230, 230, 230);
        back.DrawLine(1, 2, width() - 4, 2);
    }
}

void CanvasField::drawTextPic()
{
    withTrail("CanvasField.drawTextPic", [&] {
        if (textpic)
            showPicture(*textpic);
    });
}

// A text or selection picture through the back buffer onto the control, without a caret.
void CanvasField::showPicture(Picture& pic)
{
    createBGPic(false);
    composeBack(pic, false);
}

void CanvasField::drawCaretPic()
{
    withTrail("CanvasField.drawCaretPic", [&] {
        if (textpic) {
            createBGPic(false);
            composeBack(*textpic, true);
        }
        caret().timercounter = 200;
    });
}

QLine CanvasField::caretLine(int x0) const
{
    const double zoom = Zoom;
    const int top = truncated((mViewport.YPos - CaretHeight) + (TextSize * 0.34) * zoom);
    const int bottom = truncated((top + CaretHeight) - zoom * 2);
    const int x = x0 + mViewport.XPos;
    const int topX = SelItalic ? truncated(x + 3 * zoom) : x;
    return QLine(topX, top, x, bottom);
}

// The caret shifted up by `shift` pixels (page view draws it one higher).
void CanvasField::drawCaretLine(Graphics& g, int x0, int shift)
{
    const QLine caret = caretLine(x0).translated(0, -shift);
    g.DrawLine(caret.x1(), caret.y1(), caret.x2(), caret.y2());
}

void CanvasField::updatePic(bool all)
{
    withTrail("CanvasField.updatePic", [&] {
        const bool full = all || lines != lastLineCount || firstline != lastFirstLine ||
                          picsToRender.size() > 1 || !typedLineComposesAlone();
        if (full) {
            redrawWhole();
        } else if (!CanvasFieldGlobals::autoCompleting && textpic) {
            if (TextSelected)
                caret().dropSelectionQuietly();
            drawTypedLine(setOffsets(textpic->Width()));
        }
        lastLineCount = lines;
        lastCurrentLine = currentline;
        lastFirstLine = firstline;
    });
}

void CanvasField::redrawWhole()
{
    // A key whose edit was drawn whole already has only to show it.
    if (!std::exchange(wholeTextDrawnForKey, false))
        renderWhole(updateTyping);
    updateTyping = false;
    ForceDraw = true;
    DeselectText();
    if (mRulerLink.rulerUpdate) {
        mRulerLink.rulerUpdate = false;
        mRulerLink.redrawRuler();
    }
    if (selChangeUpdate) {
        selChangeUpdate = false;
        Q_EMIT SelChange();
    }
    if (FullContentMode && !Methods::noSceneChange)
        FieldWindowHost::current().postDeferredAction(QStringLiteral("updateSceneList"));
}

// The whole text as a pass outside typing draws it; drawn over only where nothing but the script can have
// changed since the text picture was drawn.
void CanvasField::renderWhole(bool drawOver)
{
    const FlagGuard drawOverGuard(drawingOverTextPicture, drawOver);
    updateTyping = false;
    const FlagGuard notTyping(typing, false);
    const auto numbersDone = qScopeGuard([this] { updateSceneNumbers = false; });
    if (ScriptFormat && (sceneNumberLeft || sceneNumberRight))
        updateSceneNumbers = true;
    renderText(true);
}

void CanvasField::renderEditForWholeRedraw()
{
    if (!typing) {
        renderText(true);
        return;
    }
    renderWhole(true);
    wholeTextDrawnForKey = true;
}

// The typed line's picture and its room's top in the text picture: the one in the cache, or the one the
// typing pass drew.
CanvasField::TypedLine CanvasField::typedLine() const
{
    if (picsToRender.isEmpty()) {
        const std::shared_ptr<lineProps> cached = oldLineProps.value(currentline);
        return cached && cached->linePic ? TypedLine{cached->linePic.get(), cached->Y, currentline}
                                         : TypedLine{};
    }
    const int top = picsToRender.firstKey();
    for (auto it = oldLineProps.cbegin(); it != oldLineProps.cend(); ++it)
        if (it.value() && it.value()->Y == top)
            return {picsToRender.first().get(), top, it.key()};
    return {picsToRender.first().get(), top, 0};
}

ComposedRows::Span CanvasField::typedLineRows(const TypedLine& typed) const
{
    return {typed.top - inkMargins.above, typed.picture->Height()};
}

// A line whose ink reaches past its room is composed again with its neighbours in the rows its picture
// covers, which only they may draw into: no page edge, label or marker of the text picture is there.
bool CanvasField::typedLineComposesAlone() const
{
    if (inkMargins.above == 0 && inkMargins.below == 0)
        return true;
    const TypedLine typed = typedLine();
    if (!typed.picture)
        return true;
    if (typed.line < 1 || textpicRows.decorates(typedLineRows(typed)))
        return false;
    const std::shared_ptr<lineProps> above = oldLineProps.value(typed.line - 1);
    const std::shared_ptr<lineProps> below = oldLineProps.value(typed.line + 1);
    const bool aboveTouches = !above || !above->linePic || above->Y + lineRoom(*above->linePic) == typed.top;
    const bool belowTouches = !below || below->Y == typed.top + lineRoom(*typed.picture);
    return aboveTouches && belowTouches;
}

// The typed line onto the back buffer, `at` being where the text picture's origin lies on it: the line
// alone where its picture holds all its ink, else the rows its picture covers composed as the render
// composes them, over the field's background with the neighbours that reach into them.
void CanvasField::putTypedLine(Graphics& back, QPoint at)
{
    const TypedLine typed = typedLine();
    Picture& picture = *typed.picture;
    if (inkMargins.above == 0 && inkMargins.below == 0) {
        picture.Transparent = false;
        back.DrawPicture(picture, at.x(), at.y() + typed.top);
        return;
    }
    const ComposedRows::Span rows = typedLineRows(typed);
    back.SetClip(QRect(at.x(), at.y() + rows.top, picture.Width(), rows.height));
    {
        const FlagGuard background(back.ForeColor, QColor::fromRgb(BackColor));
        back.FillRect(at.x(), at.y() + rows.top, picture.Width(), rows.height);
    }
    const auto put = [&](Picture& line, int lineTop) {
        const FlagGuard keyed(line.Transparent, true);
        back.DrawPicture(line, at.x(), at.y() + lineTop - inkMargins.above);
    };
    if (const std::shared_ptr<lineProps> above = oldLineProps.value(typed.line - 1); above && above->linePic)
        put(*above->linePic, above->Y);
    put(picture, typed.top);
    if (const std::shared_ptr<lineProps> below = oldLineProps.value(typed.line + 1); below && below->linePic)
        put(*below->linePic, below->Y);
    back.ClearClip();
}

// After a keystroke that changed at most one line: that line and the caret go straight onto the
// back buffer, without composing it from the text picture.
void CanvasField::drawTypedLine(int x0)
{
    const int dx = PrintWrap && !PageView ? 1 : 0;
    const int dy = PageView ? 0 : 1;
    screenImage();
    const bool backKnown = backPage && bgPic->image().cacheKey() == backPage->backPixels;
    QList<ComposedRows::Span> drawn;
    Graphics& back = bgPic->graphics();
    if (picsToRender.isEmpty()) {
        if (currentline != lastCurrentLine) {
            drawCaretPic();
            return;
        }
        if (const std::shared_ptr<lineProps> cached = oldLineProps.value(currentline)) {
            drawn.append({cached->Y - inkMargins.above - 1, cached->linePic->Height() + 3});
            putTypedLine(back, QPoint(x0 + dx, dy));
            if (PageView) {
                back.ForeColor = QColor::fromRgb(TextColor);
                back.PenWidth = back.PenHeight = 1;
                back.DrawLine(x0, cached->Y - inkMargins.above, x0,
                              cached->Y - inkMargins.above + cached->linePic->Height());
            }
        }
    } else {
        const int y = picsToRender.firstKey();
        Picture& line = *picsToRender.first();
        drawn.append({y - inkMargins.above - 1, line.Height() + 3});
        back.ForeColor = QColor::fromRgb(TextColor);
        back.PenWidth = back.PenHeight = 1;
        putTypedLine(back, QPoint(x0 + dx, dy));
        if (PageView)
            back.DrawLine(x0, y - inkMargins.above, x0, y - inkMargins.above + line.Height());
    }
    back.PenWidth = back.PenHeight = 2;
    drawCaretLine(back, x0, PageView ? 1 : 0);
    if (!picsToRender.isEmpty() && mPageSettings.borderRight) {
        back.ForeColor = QColor::fromRgb(BorderColor);
        back.PenWidth = back.PenHeight = 1;
        back.DrawLine(width() - 1, -1, width() - 1, height());
    }
    // The back buffer now differs from its record in these rows alone, unless it differed already: the
    // border line went down again where the back buffer has it.
    drawn.append(caretRows(x0));
    updateTyping = true;
    if (backKnown) {
        backPage->backPixels = bgPic->image().cacheKey();
        backStrays = ComposedRows::merged(backStrays + drawn);
    }
    if (!picsToRender.isEmpty() && mPageSettings.borderRight) {
        update();
        return;
    }
    QRegion region;
    for (const ComposedRows::Span& span : drawn)
        region += QRect(0, span.top, width(), span.height);
    update(region);
}
