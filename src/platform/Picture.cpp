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
