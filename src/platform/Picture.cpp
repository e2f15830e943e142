#include "platform/Picture.h"

#include "platform/Graphics.h"

namespace {

QImage makeImage(int width, int height)
{
    QImage image(qMax(1, width), qMax(1, height), QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(qRound(Picture::dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(Picture::dotsPerInch / 0.0254));
    image.fill(Qt::white);
    return image;
}

// White (in straight colour, whatever its alpha) becomes fully transparent. The result is straight
// ARGB, so drawing it blends exactly as drawing any straight-alpha image does.
QImage keyedWhiteStraight(const QImage& source)
{
    QImage keyed = source.convertToFormat(QImage::Format_ARGB32);
    const int width = keyed.width();
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < width; ++x)
            if ((line[x] & 0x00ffffff) == 0x00ffffff)
                line[x] = 0;
    }
    return keyed;
}

// The usual picture is opaque or clear in every pixel: an opaque pixel reads the same premultiplied or
// straight, so it is keyed in its own format and drawn without conversion. A picture with partly
// transparent pixels takes the straight-colour route.
QImage keyedWhite(const QImage& source)
{
    if (source.format() != QImage::Format_ARGB32_Premultiplied)
        return keyedWhiteStraight(source);
    QImage keyed = source.copy();
    const int width = keyed.width();
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            if (pixel == 0xffffffff)
                line[x] = 0;
            else if (qAlpha(pixel) != 0xff && pixel != 0)
                return keyedWhiteStraight(source);
        }
    }
    return keyed;
}

} // namespace

Picture::Picture(int width, int height) : mImage(makeImage(width, height)) {}

Picture::Picture(const QImage& image) : mImage(makeImage(image.width(), image.height()))
{
    mImage.fill(Qt::transparent);
    graphics().drawImage(image, 0, 0);
}

Picture::~Picture() = default;

Graphics& Picture::graphics()
{
    if (!mGraphics)
        mGraphics.reset(new Graphics(mImage));
    return *mGraphics;
}

const QImage& Picture::image()
{
    if (mGraphics)
        mGraphics->flush();
    return mImage;
}

const QImage& Picture::keyedImage()
{
    // Every drawing session and pixel write detaches the image, which gives it a new cache key.
    const QImage& pixels = image();
    if (mKeyed.isNull() || mKeyedFrom != pixels.cacheKey()) {
        mKeyed = keyedWhite(pixels);
        mKeyedFrom = pixels.cacheKey();
    }
    return mKeyed;
}
