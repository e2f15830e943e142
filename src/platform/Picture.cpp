#include "platform/Picture.h"

#include "platform/Graphics.h"

#include <algorithm>
#include <optional>

namespace {

QImage makeImage(int width, int height, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage image(qMax(1, width), qMax(1, height), format);
    image.setDotsPerMeterX(qRound(Picture::dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(Picture::dotsPerInch / 0.0254));
    image.fill(Qt::white);
    return image;
}

// Keys a straight-ARGB image in place: white (in straight colour, whatever its alpha) becomes fully
// transparent, so drawing it blends exactly as drawing any straight-alpha image does. Answers the
// bounds of the pixels that still show.
QRect keyStraight(QImage& image)
{
    QRect ink;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        int first = width;
        int last = -1;
        for (int x = 0; x < width; ++x) {
            if ((line[x] & 0x00ffffff) == 0x00ffffff) {
                line[x] = 0;
            } else if (qAlpha(line[x]) != 0) {
                first = std::min(first, x);
                last = x;
            }
        }
        if (last >= 0)
            ink |= QRect(first, y, last - first + 1, 1);
    }
    return ink;
}

// The usual picture is opaque or clear in every pixel, and an opaque pixel reads the same premultiplied
// or straight: such a picture is keyed in its own format and drawn without conversion, copied and keyed
// in one pass (a line picture is keyed each time it is drawn anew). Answers nothing at the first partly
// transparent pixel, which needs the straight-colour route.
std::optional<QRect> keyOpaque(const QImage& pixels, QImage& keyed)
{
    keyed = QImage(pixels.size(), pixels.format());
    keyed.setDotsPerMeterX(pixels.dotsPerMeterX());
    keyed.setDotsPerMeterY(pixels.dotsPerMeterY());
    QRect ink;
    const int width = pixels.width();
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        // One pass without branches, which the compiler vectorises: a line picture is mostly white.
        QRgb anyInk = 0;
        QRgb partlyClear = 0;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = in[x];
            const QRgb shown = pixel == 0xffffffff ? 0 : pixel;
            out[x] = shown;
            anyInk |= shown;
            // Neither clear (0) nor opaque: alpha below 0xff on a pixel other than 0.
            partlyClear |= pixel - 1 < 0xfeffffff ? 1U : 0U;
        }
        if (partlyClear != 0)
            return std::nullopt;
        if (anyInk == 0)
            continue;
        int first = 0;
        while (out[first] == 0)
            ++first;
        int last = width - 1;
        while (out[last] == 0)
            --last;
        ink |= QRect(first, y, last - first + 1, 1);
    }
    return ink;
}

// Copies the opaque pixels but white over the ones under them. Answers whether a partly transparent pixel
// was among them, which is left out.
bool keyPixels(const QRgb* in, QRgb* out, int count)
{
    // In masks, without branches, which the compiler vectorises.
    QRgb partlyClear = 0;
    for (int x = 0; x < count; ++x) {
        const QRgb pixel = in[x];
        const QRgb opaque = pixel >> 24 == 0xff ? ~0U : 0U;
        const QRgb shows = opaque & (pixel != 0xffffffff ? ~0U : 0U);
        out[x] = (pixel & shows) | (out[x] & ~shows);
        partlyClear |= ~opaque & pixel;
    }
    return partlyClear != 0;
}

bool allWhite(const QRgb* in, int count)
{
    QRgb white = ~0U;
    for (int k = 0; k < count; ++k)
        white &= in[k];
    return white == ~0U;
}

// keyPixels over a row. A line picture is mostly white: a run of white pixels is passed over whole, without
// touching the pixels under it. The runs that are not all white widen [firstInk, endInk).
bool keyRow(const QRgb* in, QRgb* out, int width, int& firstInk, int& endInk)
{
    constexpr int run = 32;
    bool partlyClear = false;
    const auto keyRun = [&](int x, int count) {
        partlyClear = keyPixels(in + x, out + x, count) || partlyClear;
        firstInk = std::min(firstInk, x);
        endInk = x + count;
    };
    int x = 0;
    // Whole runs have a fixed count, which the compiler vectorises.
    for (; x + run <= width; x += run) {
        if (!allWhite(in + x, run))
            keyRun(x, run);
    }
    if (x < width && !allWhite(in + x, width - x))
        keyRun(x, width - x);
    return partlyClear;
}

} // namespace

Picture::Picture(int width, int height) : mImage(makeImage(width, height)) {}

Picture::Picture(int width, int height, QImage::Format format) : mImage(makeImage(width, height, format)) {}

Picture::Picture(const QImage& image) : mImage(makeImage(image.width(), image.height())), mBeganOpaque(false)
{
    mImage.fill(Qt::transparent);
    graphics().drawImage(image, 0, 0);
}

Picture::~Picture() = default;

void Picture::renew()
{
    mGraphics.reset();
    mMask.reset();
    mImage.fill(Qt::white);
    Transparent = false;
    mBeganOpaque = true;
    mKeyed = {};
    mKeyedFrom = 0;
    mInk = {};
    mInkFrom = 0;
}

bool Picture::opaque() const
{
    return mBeganOpaque && mImage.format() == QImage::Format_ARGB32_Premultiplied &&
           !(mGraphics && mGraphics->mClearedPixels);
}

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

Picture& Picture::mask()
{
    if (!mMask) {
        mMask = std::make_unique<Picture>(Width(), Height());
        mMask->mImage.fill(Qt::black);
    }
    return *mMask;
}

QImage Picture::drawnImage(const QRect& source)
{
    QImage drawn = image().copy(source).convertToFormat(QImage::Format_ARGB32);
    const QImage* grey = mMask ? &mMask->image() : nullptr;
    const int width = drawn.width();
    for (int y = 0; y < drawn.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(drawn.scanLine(y));
        for (int x = 0; x < width; ++x) {
            int alpha = qAlpha(line[x]);
            if (Transparent && (line[x] & 0x00ffffff) == 0x00ffffff)
                alpha = 0;
            if (grey && grey->valid(source.x() + x, source.y() + y))
                alpha = alpha * (255 - qGray(grey->pixel(source.x() + x, source.y() + y))) / 255;
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), alpha);
        }
    }
    return drawn;
}

const Picture::Keyed& Picture::keyed()
{
    // Every drawing session and pixel write detaches the image, which gives it a new cache key.
    const QImage& pixels = image();
    if (mKeyed.image.isNull() || mKeyedFrom != pixels.cacheKey()) {
        std::optional<QRect> ink;
        if (pixels.format() == QImage::Format_ARGB32_Premultiplied)
            ink = keyOpaque(pixels, mKeyed.image);
        if (!ink) {
            mKeyed.image = pixels.convertToFormat(QImage::Format_ARGB32);
            ink = keyStraight(mKeyed.image);
        }
        mKeyed.ink = *ink;
        mKeyedFrom = pixels.cacheKey();
    }
    return mKeyed;
}

bool Picture::keyOnto(QImage& target, const QRect& area, const QPoint& at, const QRect& source)
{
    const QImage& pixels = image();
    constexpr QImage::Format premultiplied = QImage::Format_ARGB32_Premultiplied;
    if (pixels.format() != premultiplied || target.format() != premultiplied || &pixels == &target)
        return false;
    const QPoint shift = at - source.topLeft();
    // Outside the ink of pixels keyed whole before, every pixel is white and leaves the target as it is.
    const bool inkKnown = mInkFrom == pixels.cacheKey();
    const QRect from = (source & pixels.rect()) & (inkKnown ? mInk : pixels.rect());
    const QRect onto = from.translated(shift) & area & target.rect();
    QRect ink;
    for (int y = onto.top(); y <= onto.bottom(); ++y) {
        const int sourceX = onto.x() - shift.x();
        const auto* in = reinterpret_cast<const QRgb*>(pixels.constScanLine(y - shift.y())) + sourceX;
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y)) + onto.x();
        int firstInk = onto.width();
        int endInk = 0;
        if (keyRow(in, out, onto.width(), firstInk, endInk))
            return false;
        if (endInk > firstInk)
            ink |= QRect(sourceX + firstInk, y - shift.y(), endInk - firstInk, 1);
    }
    if (!inkKnown && onto.translated(-shift) == pixels.rect()) {
        mInk = ink;
        mInkFrom = pixels.cacheKey();
    }
    return true;
}
