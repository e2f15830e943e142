#pragma once

#include <QImage>

#include <memory>

class Graphics;

// An off-screen picture at 72 pixels per inch, so that a font of size N is N pixels high and an inch
// is 72 pixels; a new picture is white. Drawn on through graphics(); image() hands out what has been
// drawn so far.
class Picture
{
public:
    Picture(int width, int height);
    // A picture of a pixel format of its own; its image() is null when no such picture can be had.
    Picture(int width, int height, QImage::Format format);
    explicit Picture(const QImage& image);
    ~Picture();

    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int Width() const { return mImage.width(); }
    int Height() const { return mImage.height(); }
    // The picture as new again at its size: white, and with nothing kept of what was drawn or how. Its
    // pixels' memory is kept, so pictures drawn anew at every pass cost no allocation.
    void renew();

    Graphics& graphics();
    // Ends any drawing in progress and returns the pixels.
    const QImage& image();

    // "White is transparent": when set, white pixels are left out wherever this picture is drawn.
    bool Transparent = false;

    // Every pixel is opaque: the picture began white, and nothing drawn on it since can leave a pixel
    // partly transparent (everything but clearing and setting pixels blends over them).
    bool opaque() const;

    // The grey mask drawn with the picture: black opaque, white transparent, greys between (alpha is
    // 255 less the grey). Asking for it makes one, all black, when the picture has none.
    Picture& mask();
    bool hasMask() const { return mMask != nullptr; }
    // The pixels as they are drawn: the mask turned into alpha, white left out when Transparent.
    QImage drawnImage(const QRect& source);

    static constexpr int dotsPerInch = 72;

private:
    friend class Graphics;

    // The pixels with white left out, as a transparent picture is drawn, and the bounds of what shows.
    struct Keyed
    {
        QImage image;
        QRect ink;
    };
    // Made again only when the pixels have changed since, so a picture drawn many times is keyed once.
    const Keyed& keyed();
    // Draws the part of the picture at source onto target with its corner at `at`, inside `area`, as a
    // transparent picture is drawn, straight into the pixels: each opaque pixel but white replaces the one
    // under it, and white or clear ones leave it. False at a partly transparent pixel, which needs the
    // blending route; what went in by then is what that route puts there too.
    bool keyOnto(QImage& target, const QRect& area, const QPoint& at, const QRect& source);

    QImage mImage;
    std::unique_ptr<Graphics> mGraphics;
    std::unique_ptr<Picture> mMask;
    bool mBeganOpaque = true;
    Keyed mKeyed;
    qint64 mKeyedFrom = 0; // the cache key of the pixels mKeyed was made from
    // Where the pixels keyOnto last passed over whole are not white, and the cache key of those pixels: a
    // line picture drawn again unchanged is keyed over its ink alone.
    QRect mInk;
    qint64 mInkFrom = 0;
};
