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
    for (int y = 0; y < drawn.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(drawn.scanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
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
