/*
 * Places one or two page images on a canvas and paints them there, background first and the grey
 * border last. The functions are static and keep nothing between calls, so the result depends on
 * the Input alone. compose takes each corner from the origin functions and passes it to drawPage;
 * a non-null second image switches to the side-by-side layout.
 */
#include "output/PreviewCanvasPicture.h"

#include <QPainter>

namespace {

// The room a page keeps from the canvas edges when it does not fit, and the inset it is drawn at then.
constexpr int pageMargin = 20;
constexpr int pageInset = 15;
constexpr int pageGap = 10;

const QColor background(111, 139, 169);
const QColor border(128, 128, 128);

bool twoPages(const PreviewCanvasPicture::Input& input)
{
    return !input.secondPage.isNull();
}

} // namespace

QPoint PreviewCanvasPicture::firstPageOrigin(const Input& input)
{
    const int canvasWidth = input.canvas.width();
    const int canvasHeight = input.canvas.height();
    const int width = input.firstPage.width();
    const int height = input.firstPage.height();
    // A page exactly canvasHeight - pageMargin tall meets neither test and keeps the inset: on a
    // 600 high canvas, 580 gives 15 and 500 gives 50. The height test also keeps a bar that counts
    // pages from shifting a page that fits.
    int y = pageInset;
    if (input.vScrollShown && canvasHeight - pageMargin < height)
        y = pageInset - input.vScrollValue;
    else if (height < canvasHeight - pageMargin)
        y = (canvasHeight - height) / 2;
    int x = pageInset;
    if (twoPages(input))
        x = int(canvasWidth / 2.0 - pageGap - width);
    else if (input.hScrollShown)
        x = pageInset - input.hScrollValue;
    else if (width < canvasWidth - pageMargin)
        x = (canvasWidth - width) / 2;
    return {x, y};
}

QPoint PreviewCanvasPicture::secondPageOrigin(const Input& input)
{
    return {int(input.canvas.width() / 2.0 + pageGap), firstPageOrigin(input).y()};
}

QImage PreviewCanvasPicture::compose(const Input& input)
{
    QImage canvas(input.canvas, QImage::Format_RGB32);
    canvas.fill(background);
    drawPage(canvas, input.firstPage, firstPageOrigin(input));
    if (twoPages(input))
        drawPage(canvas, input.secondPage, secondPageOrigin(input));
    // Opened only after drawPage has finished, because an image takes one active painter at a
    // time.
    QPainter painter(&canvas);
    painter.setPen(border);
    painter.drawRect(0, 0, canvas.width() - 1, canvas.height() - 1);
    return canvas;
}

// A one-pixel frame inside the page's bounds and a shadow along its right and bottom edges.
void PreviewCanvasPicture::drawPage(QImage& canvas, const QImage& page, QPoint origin)
{
    QPainter painter(&canvas);
    const int width = page.width();
    const int height = page.height();
    painter.drawImage(origin, page);
    painter.setPen(Qt::black);
    painter.drawRect(origin.x(), origin.y(), width - 1, height - 1);
    painter.fillRect(origin.x() + width, origin.y() + shadow, shadow, height, Qt::black);
    painter.fillRect(origin.x() + shadow, origin.y() + height, width, shadow, Qt::black);
}
