#include "platform/Graphics.h"

#include "platform/FontFamilies.h"
#include "platform/Picture.h"

#include <QFontMetricsF>

Graphics::Graphics(QImage& target) : mTarget(target) {}

Graphics::~Graphics() = default;

int Graphics::Width() const
{
    return mTarget.width();
}

int Graphics::Height() const
{
    return mTarget.height();
}

void Graphics::flush()
{
    if (mPainter)
        mPainter->end();
    mPainter.reset();
}

QPainter& Graphics::painter()
{
    if (!mPainter) {
        mPainter = std::make_unique<QPainter>(&mTarget);
        mPainter->setRenderHint(QPainter::Antialiasing, false);
        mPainter->setRenderHint(QPainter::TextAntialiasing, true);
    }
    return *mPainter;
}

QPen Graphics::currentPen() const
{
    QPen pen(ForeColor);
    pen.setWidth(qMax(1, qMax(PenWidth, PenHeight)));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QFont Graphics::currentFont() const
{
    QFont font(FontFamilies::installedFamily(TextFont));
    // Point sizes on the picture's device: compensate its rounded 72 dpi so TextSize comes out as pixels.
    const double deviceDpi = mTarget.dotsPerMeterY() * 0.0254;
    font.setPointSizeF(qMax(0.5, TextSize * 72.0 / deviceDpi));
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2)
{
    auto& p = painter();
    p.setPen(currentPen());
    p.drawLine(x1, y1, x2, y2);
}

void Graphics::DrawRect(int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    auto& p = painter();
    p.setPen(Qt::NoPen);
    p.setBrush(ForeColor);
    const int pen = qMax(1, PenWidth);
    // Four bands inside the rectangle, so the outline covers exactly width x height pixels.
    p.drawRect(x, y, width, qMin(pen, height));
    p.drawRect(x, y + height - qMin(pen, height), width, qMin(pen, height));
    p.drawRect(x, y, qMin(pen, width), height);
    p.drawRect(x + width - qMin(pen, width), y, qMin(pen, width), height);
    p.setBrush(Qt::NoBrush);
}

void Graphics::FillRect(int x, int y, int width, int height)
{
    if (width > 0 && height > 0)
        painter().fillRect(x, y, width, height, ForeColor);
}

void Graphics::DrawOval(int x, int y, int width, int height)
{
    auto& p = painter();
    p.setPen(currentPen());
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(x, y, width - 1, height - 1);
}

void Graphics::FillOval(int x, int y, int width, int height)
{
    auto& p = painter();
    p.setPen(Qt::NoPen);
    p.setBrush(ForeColor);
    p.drawEllipse(x, y, width, height);
    p.setBrush(Qt::NoBrush);
}

void Graphics::DrawRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight)
{
    auto& p = painter();
    p.setPen(currentPen());
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(x, y, width - 1, height - 1), arcWidth / 2.0, arcHeight / 2.0);
}

void Graphics::FillRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight)
{
    auto& p = painter();
    p.setPen(Qt::NoPen);
    p.setBrush(ForeColor);
    p.drawRoundedRect(QRectF(x, y, width, height), arcWidth / 2.0, arcHeight / 2.0);
    p.setBrush(Qt::NoBrush);
}

void Graphics::FillPolygon(const QList<QPoint>& points)
{
    auto& p = painter();
    p.setPen(ForeColor);
    p.setBrush(ForeColor);
    p.drawPolygon(points.constData(), static_cast<int>(points.size()));
    p.setBrush(Qt::NoBrush);
}

void Graphics::ClearRect(int x, int y, int width, int height)
{
    auto& p = painter();
    const auto mode = p.compositionMode();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(x, y, width, height, Qt::transparent);
    p.setCompositionMode(mode);
}

void Graphics::DrawString(const QString& text, double x, double y)
{
    auto& p = painter();
    p.setPen(ForeColor);
    p.setFont(currentFont());
    p.drawText(QPointF(x, y), text);
}

double Graphics::StringWidth(const QString& text)
{
    return QFontMetricsF(currentFont(), &mTarget).horizontalAdvance(text);
}

double Graphics::TextHeight()
{
    return QFontMetricsF(currentFont(), &mTarget).height();
}

double Graphics::TextAscent()
{
    return QFontMetricsF(currentFont(), &mTarget).ascent();
}

void Graphics::DrawPicture(Picture& picture, int x, int y)
{
    DrawPicture(picture, x, y, picture.Width(), picture.Height(), 0, 0, picture.Width(), picture.Height());
}

void Graphics::DrawPicture(Picture& picture, int x, int y, int width, int height, int sourceX, int sourceY,
                           int sourceWidth, int sourceHeight)
{
    // Qt reads a zero size as "the whole image"; an empty rectangle here draws nothing.
    if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
        return;
    const QRect sourceRect(sourceX, sourceY, sourceWidth, sourceHeight);
    if (picture.hasMask()) {
        painter().drawImage(QRect(x, y, width, height), picture.drawnImage(sourceRect));
        return;
    }
    if (!picture.Transparent) {
        painter().drawImage(QRect(x, y, width, height), picture.image(), sourceRect);
        return;
    }
    const Picture::Keyed& keyed = picture.keyed();
    if (width != sourceWidth || height != sourceHeight) {
        painter().drawImage(QRect(x, y, width, height), keyed.image, sourceRect);
        return;
    }
    // Nothing outside the ink shows, so only the ink is blended.
    const QRect shown = sourceRect & keyed.ink;
    if (!shown.isEmpty())
        painter().drawImage(QPoint(x + shown.x() - sourceX, y + shown.y() - sourceY), keyed.image, shown);
}

void Graphics::drawImage(const QImage& image, int x, int y)
{
    painter().drawImage(x, y, image);
}

QColor Graphics::Pixel(int x, int y)
{
    flush();
    return mTarget.valid(x, y) ? mTarget.pixelColor(x, y) : QColor();
}

void Graphics::DrawTextShape(const QString& text, const QString& font, double size, double rotation, double x,
                             double y, const QColor& colour)
{
    const QString keptFont = std::exchange(TextFont, font);
    const double keptSize = std::exchange(TextSize, size);
    const bool keptBold = std::exchange(Bold, false);
    const QFont shapeFont = currentFont();
    TextFont = keptFont;
    TextSize = keptSize;
    Bold = keptBold;
    const double width = QFontMetricsF(shapeFont, &mTarget).horizontalAdvance(text);
    auto& p = painter();
    p.save();
    p.translate(x, y);
    p.rotate(qRadiansToDegrees(rotation));
    p.setPen(colour);
    p.setFont(shapeFont);
    p.drawText(QPointF(-width / 2, 0), text);
    p.restore();
}

void Graphics::setPixel(int x, int y, const QColor& colour)
{
    flush();
    if (mTarget.valid(x, y))
        mTarget.setPixelColor(x, y, colour);
}
