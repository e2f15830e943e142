/*
 * Checks drawing into and between pictures pixel by pixel. The plain tests draw through a
 * picture's graphics and compare exact bounds or single pixels. The longer ones build the expected
 * image with QPainter or by hand, then draw the same thing with DrawPicture and require equal
 * images, so a quicker route may not differ from blending by even one pixel. Where a target
 * already holds pixels, the expected image is taken before the draw under test, because that draw
 * changes the target in place. Random rounds use fixed seeds, and their failure messages carry the
 * round number.
 */
#include "platform/Picture.h"
#include "platform/Graphics.h"

#include <QPainter>

#include <optional>
#include <random>

#include <gtest/gtest.h>

namespace {

// Grows a rectangle by one pixel for each that is not opaque white; an all-white picture gives the
// null rectangle. White ink leaves no trace here, while a clear pixel counts as painted because
// its alpha differs. Holes inside the bounds go unnoticed, so callers test single pixels as well.
QRect paintedBounds(Picture& picture)
{
    const QImage& image = picture.image();
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Reads the alpha of the stored pixels and stops at the first one below 255, which makes it a
// check on opaque() that does not depend on what the picture reports about itself.
bool everyPixelOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                return false;
    return true;
}

} // namespace

TEST(Picture, rectangleOutlineCoversExactlyItsSize)
{
    Picture picture(40, 40);
    // The outline has to end at column 14 and row 17, inside the 10 by 12 size. QPainter's own
    // drawRect with a one pixel pen would reach one column and one row further.
    picture.graphics().DrawRect(5, 6, 10, 12);
    EXPECT_EQ(paintedBounds(picture), QRect(5, 6, 10, 12));
    EXPECT_EQ(picture.graphics().Pixel(10, 10), QColor(Qt::white)) << "outline only";
}

TEST(Picture, fillAndLinesUseThePixelGrid)
{
    Picture picture(40, 40);
    auto& g = picture.graphics();
    g.ForeColor = Qt::red;
    g.FillRect(1, 2, 3, 4);
    // Columns 1 to 3 and rows 2 to 5. The bounds are read before the line is drawn, since the line
    // would widen them.
    EXPECT_EQ(paintedBounds(picture), QRect(1, 2, 3, 4));
    g.ForeColor = Qt::blue;
    g.DrawLine(10, 20, 19, 20);
    EXPECT_EQ(g.Pixel(10, 20), QColor(Qt::blue));
    // Both ends belong to the line: 10 to 19 paints ten pixels, and column 20 is the first left
    // white.
    EXPECT_EQ(g.Pixel(19, 20), QColor(Qt::blue));
    EXPECT_EQ(g.Pixel(20, 20), QColor(Qt::white));
}

TEST(Picture, fontSizeIsPixelsAndTextSitsOnItsBaseline)
{
    Picture picture(200, 60);
    auto& g = picture.graphics();
    g.TextFont = QStringLiteral("DejaVu Sans");
    g.TextSize = 24;
    // The font is held in points, so the size is turned back into pixels before comparing. At 96
    // dots per inch, for instance, 24 pixels would be 18 points.
    EXPECT_NEAR(g.currentFont().pointSizeF() * Picture::dotsPerInch / 72.0, 24, 0.05);
    g.DrawString(QStringLiteral("Hx"), 10, 40);
    const QRect ink = paintedBounds(picture);
    // Neither H nor x has a descender, so the lowest ink belongs at the baseline given as y.
    // QRect's bottom is the last row inside it, and up to three rows above 40 are accepted.
    EXPECT_LE(ink.bottom(), 40);
    EXPECT_GE(ink.bottom(), 37);
    // The H is the taller letter and sets the height: 24 * 0.73 is 17.52, so 15 to 20 rows pass.
    EXPECT_NEAR(ink.height(), 24 * 0.73, 3) << "cap height of a 24 pixel font";
    EXPECT_GT(g.StringWidth(QStringLiteral("Hx")), g.StringWidth(QStringLiteral("H")));
}

TEST(Picture, whiteIsTransparentWhenKeyed)
{
    Picture stamp(4, 4);
    stamp.graphics().ForeColor = Qt::black;
    // Only the left two columns are inked. The right two keep the white a new picture starts with,
    // and that white is what the keying has to drop.
    stamp.graphics().FillRect(0, 0, 2, 4);
    stamp.Transparent = true;

    Picture target(4, 4);
    target.graphics().ForeColor = Qt::green;
    target.graphics().FillRect(0, 0, 4, 4);
    target.graphics().DrawPicture(stamp, 0, 0);
    EXPECT_EQ(target.graphics().Pixel(0, 0), QColor(Qt::black));
    EXPECT_EQ(target.graphics().Pixel(3, 3), QColor(Qt::green));
}

TEST(Picture, keyedPictureShowsItsLatestPixels)
{
    Picture stamp(2, 1);
    stamp.Transparent = true;
    // This target is never refilled, so each draw below lands on what the previous ones left.
    Picture target(2, 1);
    auto& t = target.graphics();
    t.ForeColor = Qt::green;
    t.FillRect(0, 0, 2, 1);
    // This first draw matters beyond its own check: anything kept from keying the all-white stamp
    // has to be given up once the stamp is drawn on.
    t.DrawPicture(stamp, 0, 0);
    EXPECT_EQ(t.Pixel(0, 0), QColor(Qt::green)) << "all white: nothing shows";

    stamp.graphics().ForeColor = Qt::blue;
    stamp.graphics().FillRect(0, 0, 1, 1);
    t.DrawPicture(stamp, 0, 0);
    EXPECT_EQ(t.Pixel(0, 0), QColor(Qt::blue)) << "drawn on since the last draw";

    // Setting a pixel is a different way into the picture than filling, and it too must be noticed
    // by the next keyed draw.
    stamp.graphics().setPixel(1, 0, Qt::red);
    t.DrawPicture(stamp, 0, 0);
    EXPECT_EQ(t.Pixel(1, 0), QColor(Qt::red)) << "a pixel set since the last draw";

    stamp.Transparent = false;
    stamp.graphics().ForeColor = Qt::white;
    stamp.graphics().FillRect(0, 0, 1, 1);
    // The target's pixel was blue, so white here proves that the stamp's white now covers instead
    // of letting the old colour through.
    t.DrawPicture(stamp, 0, 0);
    EXPECT_EQ(t.Pixel(0, 0), QColor(Qt::white)) << "opaque again: white covers";
}

// Partly transparent pixels are keyed by their straight colour and then blended as usual.
TEST(Picture, keyingTreatsPartlyTransparentPixelsByTheirColour)
{
    QImage source(6, 1, QImage::Format_ARGB32);
    // Opaque white, half-transparent white, half-transparent grey, clear, opaque red, and a colour
    // one step of blue short of white, which must not be keyed. Premultiplied, the second becomes
    // 0x80808080, the very bits the third has in straight form, so mixing up the two forms would
    // show.
    const QRgb pixels[] = {0xffffffff, 0x80ffffff, 0x80808080, 0x00000000, 0xffff0000, 0xfffffffe};
    for (int x = 0; x < 6; ++x)
        source.setPixel(x, 0, pixels[x]);
    Picture stamp(source);
    stamp.Transparent = true;

    QImage expected(6, 1, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::green);
    // Starts from the stamp's own image rather than the source, so any rounding from storing the
    // pixels is the same on both sides.
    QImage straight = stamp.image().convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < 6; ++x)
        if ((straight.pixel(x, 0) & 0x00ffffff) == 0x00ffffff)
            straight.setPixel(x, 0, 0);
    // The temporary painter ends with this statement, so the painting is finished before the image
    // is read.
    QPainter(&expected).drawImage(0, 0, straight);

    Picture target(6, 1);
    target.graphics().ForeColor = Qt::green;
    target.graphics().FillRect(0, 0, 6, 1);
    target.graphics().DrawPicture(stamp, 0, 0);
    const QImage& drawn = target.image();
    EXPECT_EQ(drawn.pixel(0, 0), QColor(Qt::green).rgb());
    EXPECT_EQ(drawn.pixel(1, 0), QColor(Qt::green).rgb()) << "half-transparent white is white";
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(drawn.pixel(x, 0), expected.pixel(x, 0)) << "pixel " << x;
}

// The quick keying of opaque-or-clear pictures against the straight-colour route every picture can take:
// random pictures of white, clear, opaque and now and then half-transparent pixels, drawn whole and in part.
TEST(Picture, keyingMatchesTheStraightColourRouteOnRandomPictures)
{
    std::mt19937 random(53);
    // Gives 0 to below - 1, so below must be at least 1.
    const auto pick = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
    for (int round = 0; round < 300; ++round) {
        const int width = 1 + pick(40);
        const int height = 1 + pick(4);
        // Four rounds in five hold only alpha 0 and 255; each fifth round may also hold values
        // between.
        const bool somePartlyClear = round % 5 == 0;
        QImage source(width, height, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int kind = pick(somePartlyClear ? 4 : 3);
                const QRgb colour = qRgb(pick(256), pick(256), pick(256));
                // setPixel stores the bits as given in this format, so the partly transparent
                // colour has to be premultiplied first. Its alpha runs from 1 to 254, never clear
                // or opaque.
                const QRgb pixel = kind == 0   ? 0xffffffff
                                   : kind == 1 ? 0
                                   : kind == 2 ? colour
                                               : qPremultiply(qRgba(qRed(colour), 0, 0, 1 + pick(254)));
                // A third of the pixels are forced to white on top of those already white. With
                // three kinds that makes 1/3 + 2/3 * 1/3, or five pixels in nine, so white runs
                // and ink both turn up often.
                source.setPixel(x, y, pick(3) == 0 ? 0xffffffff : pixel);
            }
        }
        Picture stamp(source);
        stamp.Transparent = true;
        // The corner is inside the picture but the size may run past its right and bottom edges:
        // at width 10, a part from column 7 can reach column 16.
        const QRect part(pick(width), pick(height), 1 + pick(width), 1 + pick(height));

        QImage straight = source.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if ((straight.pixel(x, y) & 0x00ffffff) == 0x00ffffff)
                    straight.setPixel(x, y, 0);
        QImage expected(width, height, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::green);
        // Cutting the part to the picture cannot move its corner, which is already inside, so the
        // destination stays right.
        QPainter(&expected).drawImage(part.topLeft(), straight, part & straight.rect());

        Picture target(width, height);
        target.graphics().ForeColor = Qt::green;
        target.graphics().FillRect(0, 0, width, height);
        // The part is passed uncut, so DrawPicture has to deal with the overhang itself. The
        // destination rectangle comes first, then the source rectangle.
        target.graphics().DrawPicture(stamp, part.x(), part.y(), part.width(), part.height(), part.x(),
                                      part.y(), part.width(), part.height());
        ASSERT_EQ(target.image(), expected) << "round " << round;
    }
}

// A keyed picture goes straight into the pixels where it can: wherever it lands, part of it off the
// target or outside a clip, over any background, it leaves what the blending route leaves.
TEST(Picture, keyedPicturesLandAnywhereAsTheBlendingRouteDrawsThem)
{
    std::mt19937 random(7);
    const auto pick = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
    // Returns premultiplied bits, ready for setPixel: white, clear, an opaque colour or, if asked
    // for, a partly transparent one.
    const auto randomPixel = [&](bool partlyClear) {
        const QRgb colour = qRgb(pick(256), pick(256), pick(256));
        switch (pick(partlyClear ? 4 : 3)) {
        case 0:
            return QRgb(0xffffffff);
        case 1:
            return QRgb(0);
        case 2:
            return colour;
        default:
            return qPremultiply(qRgba(qRed(colour), qGreen(colour), 0, 1 + pick(254)));
        }
    };
    for (int round = 0; round < 300; ++round) {
        const int width = 1 + pick(100);
        const int height = 1 + pick(5);
        // Mostly white now and then, as a line picture is, with long white runs between the ink.
        const bool sparse = round % 2 == 0;
        QImage source(width, height, QImage::Format_ARGB32_Premultiplied);
        // In even rounds about 29 pixels in 30 are forced to white. Rounds divisible by four are
        // even too, so partly transparent source pixels occur only among the sparse ones.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                source.setPixel(x, y, sparse && pick(30) != 0 ? 0xffffffff : randomPixel(round % 4 == 0));
        // The source can be up to 100 wide, so it may be wider than this target and hang over both
        // sides at once.
        QImage background(90, 6, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < background.height(); ++y)
            for (int x = 0; x < background.width(); ++x)
                background.setPixel(x, y, randomPixel(round % 3 == 0));
        const QRect part =
            QRect(pick(width), pick(height), 1 + pick(width), 1 + pick(height)) & source.rect();
        // From 10 columns left of the target to column 89, and from 3 rows above to row 6, which
        // is already below its last row. Some rounds must therefore draw nothing.
        const QPoint at(pick(100) - 10, pick(10) - 3);
        // The clip's width or height can be 0, which lets nothing through, and the clip can also
        // run past the target's edges.
        const std::optional<QRect> clip =
            pick(3) == 0 ? std::optional(QRect(pick(90), pick(6), pick(90), pick(6))) : std::nullopt;

        QImage straight = source.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if ((straight.pixel(x, y) & 0x00ffffff) == 0x00ffffff)
                    straight.setPixel(x, y, 0);
        // A deep copy, so painting the expectation leaves the background as it was for the target.
        QImage expected = background.copy();
        {
            // The painter's scope closes before the comparison, so its work is complete by then.
            QPainter painter(&expected);
            if (clip)
                painter.setClipRect(*clip);
            painter.drawImage(at, straight, part);
        }

        Picture stamp(source);
        stamp.Transparent = true;
        Picture target(background);
        Graphics& g = target.graphics();
        if (clip)
            g.SetClip(*clip);
        g.DrawPicture(stamp, at.x(), at.y(), part.width(), part.height(), part.x(), part.y(), part.width(),
                      part.height());
        ASSERT_EQ(target.image(), expected) << "round " << round;
    }
}

// A picture keyed whole is keyed again over its ink alone, until it is drawn on: any part of it, anywhere,
// lands as the blending route draws it.
TEST(Picture, aPictureKeyedAgainLandsAsTheBlendingRouteDrawsIt)
{
    std::mt19937 random(5);
    const auto pick = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
    // Paints the stamp, its white made clear, onto a copy of the target as it stands. It has to be
    // called before the draw under test, or the stamp would already be in the copy.
    const auto blended = [](const QImage& under, Picture& stamp, const QPoint& at, const QRect& part) {
        QImage straight = stamp.image().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < straight.height(); ++y)
            for (int x = 0; x < straight.width(); ++x)
                if ((straight.pixel(x, y) & 0x00ffffff) == 0x00ffffff)
                    straight.setPixel(x, y, 0);
        QImage image = under.copy();
        QPainter(&image).drawImage(at, straight, part);
        return image;
    };
    for (int round = 0; round < 200; ++round) {
        Picture stamp(1 + pick(90), 1 + pick(6));
        Graphics& ink = stamp.graphics();
        // Blue stays below 200, so the ink can never be white and be keyed away.
        ink.ForeColor = QColor(pick(256), pick(256), pick(200));
        // The fill may start beyond a small stamp's edge, which leaves some stamps entirely white.
        ink.FillRect(pick(90), pick(6), 1 + pick(20), 1 + pick(6));
        if (pick(2) == 0)
            ink.DrawString(QStringLiteral("Ag"), pick(80), 5);
        stamp.Transparent = true;
        Picture first(100, 8);
        // The result is not compared. The draw is here so that the stamp has been keyed whole once
        // before the draw that is checked.
        first.graphics().DrawPicture(stamp, pick(10), pick(2));
        // Every third round adds ink after that first keying, so ink bounds found then may be too
        // small now.
        if (round % 3 == 0) {
            ink.ForeColor = Qt::blue;
            ink.FillRect(pick(90), pick(6), 2, 2);
        }
        Picture target(100, 8);
        target.graphics().ForeColor = QColor(pick(256), pick(256), pick(256));
        target.graphics().FillRect(pick(100), pick(8), 1 + pick(100), 1 + pick(8));
        const QRect part = QRect(pick(stamp.Width()), pick(stamp.Height()), 1 + pick(90), 1 + pick(6)) &
                           stamp.image().rect();
        const QPoint at(pick(110) - 10, pick(10) - 2);
        const QImage expected = blended(target.image(), stamp, at, part);
        target.graphics().DrawPicture(stamp, at.x(), at.y(), part.width(), part.height(), part.x(), part.y(),
                                      part.width(), part.height());
        ASSERT_EQ(target.image(), expected) << "round " << round;
    }
}

// Drawing blends over a picture's pixels, so a picture that began white stays opaque through any of it;
// only clearing or setting a pixel can leave one partly transparent.
TEST(Picture, aPictureKnowsWhenEveryPixelIsOpaque)
{
    QImage translucent(6, 4, QImage::Format_ARGB32_Premultiplied);
    translucent.fill(qPremultiply(qRgba(200, 10, 10, 90)));
    Picture stamp(translucent);
    EXPECT_FALSE(stamp.opaque()) << "a picture made from an image";
    stamp.Transparent = true;

    Picture drawn(40, 12);
    Graphics& g = drawn.graphics();
    // Partly transparent ink over an opaque pixel stays opaque: alpha 100 plus the 155 that
    // remains of 255 is 255 again.
    g.ForeColor = QColor(0, 0, 255, 100);
    g.FillRect(2, 2, 20, 6);
    g.DrawString(QStringLiteral("Ag"), 5, 10);
    g.DrawLine(0, 11, 39, 0);
    g.DrawPicture(stamp, 20, 3);
    stamp.Transparent = false;
    // Scaled to twice its size with keying off, where the draw before was unscaled and keyed, so
    // both ways of drawing a translucent picture are covered.
    g.DrawPicture(stamp, 30, 1, 12, 8, 0, 0, 6, 4);
    g.setPixel(1, 1, Qt::red);
    EXPECT_TRUE(drawn.opaque());
    // The picture's answer and its real pixels are checked apart, so a wrong yes cannot hide.
    EXPECT_TRUE(everyPixelOpaque(drawn.image()));

    Picture cleared(4, 4);
    cleared.graphics().ClearRect(0, 0, 1, 1);
    EXPECT_FALSE(cleared.opaque());
    Picture set(4, 4);
    // An alpha of 254, one short of full, is enough to lose the answer.
    set.graphics().setPixel(0, 0, QColor(0, 0, 0, 254));
    EXPECT_FALSE(set.opaque());
    // A false answer therefore does not prove that some pixel is transparent: this format has no
    // alpha to be partly clear.
    EXPECT_FALSE(Picture(4, 4, QImage::Format_RGB32).opaque()) << "only premultiplied pictures are told";
}

// A line picture keyed into rows filled white lands as keyed over whatever was drawn there since the fill,
// straight into the pixels or through the painter, across the rows or beside them, before or after it.
TEST(Picture, aPictureKeyedOverAWhiteFillShowsWhatWasDrawnThereSince)
{
    // Being constexpr, it can be used in the lambdas below that capture nothing.
    constexpr int W = 60;
    // Makes a white picture 8 rows high with ink in columns 3 to 11 and rows 2 to 4, keyed so that
    // only the ink lands.
    const auto linePicture = [](int width, const QColor& ink) {
        auto line = std::make_unique<Picture>(width, 8);
        line->graphics().ForeColor = ink;
        line->graphics().FillRect(3, 2, 9, 3);
        line->Transparent = true;
        return line;
    };
    const std::unique_ptr<Picture> line = linePicture(W, Qt::black);
    const std::unique_ptr<Picture> narrow = linePicture(20, Qt::blue);
    Picture opaque(10, 10);
    opaque.graphics().ForeColor = Qt::green;
    opaque.graphics().FillRect(0, 0, 10, 10);
    struct Case
    {
        const char* name;
        // Runs on the target after its white fill and before the keyed draw, and may leave the
        // colour and text size changed.
        std::function<void(Graphics&)> drawSince;
    };
    // The line picture later lands on rows 5 to 12 across the full width. Each case but the first
    // touches those rows in its own way, so rows still taken for plain white would lose what was
    // drawn. The narrow picture, for example, puts ink at columns 33 to 41 and rows 5 to 7.
    const Case cases[] = {
        {"nothing", [](Graphics&) {}},
        {"a line",
         [](Graphics& g) {
             g.ForeColor = Qt::red;
             g.DrawLine(0, 6, W - 1, 6);
         }},
        {"a fill in another colour",
         [](Graphics& g) {
             g.ForeColor = Qt::red;
             g.FillRect(30, 4, 5, 5);
         }},
        {"a pixel", [](Graphics& g) { g.setPixel(40, 7, Qt::red); }},
        {"a narrow picture keyed over the rows", [&](Graphics& g) { g.DrawPicture(*narrow, 30, 3); }},
        {"a picture keyed across the rows above", [&](Graphics& g) { g.DrawPicture(*line, 0, 2); }},
        {"an opaque picture copied beside", [&](Graphics& g) { g.DrawPicture(opaque, 50, 2); }},
        {"a line down the left edge",
         [](Graphics& g) {
             g.ForeColor = Qt::black;
             g.DrawLine(0, 0, 0, 19);
         }},
        {"a fill down the right edge",
         [](Graphics& g) {
             g.ForeColor = Qt::red;
             g.FillRect(W - 4, 0, 4, 20);
         }},
        {"a text across the rows",
         [](Graphics& g) {
             g.ForeColor = Qt::red;
             g.TextSize = 9;
             g.DrawString(QStringLiteral("Hg|"), 14, 11);
         }},
        {"a white fill, then a pixel",
         [](Graphics& g) {
             g.ForeColor = Qt::white;
             // The second white fill covers rows 4 to 13, so the rows are plain white once more
             // until the single red pixel breaks that.
             g.FillRect(0, 4, W, 10);
             g.setPixel(50, 6, Qt::red);
         }},
    };
    for (const bool clipped : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Picture target(W, 20);
            Graphics& g = target.graphics();
            g.ForeColor = Qt::magenta;
            // Rows 0, 1 and 16 to 19 keep this colour, so the white rows are bounded above and
            // below by something else.
            g.FillRect(0, 0, W, 20);
            if (clipped)
                g.SetClip(QRect(0, 2, W, 14));
            g.ForeColor = Qt::white;
            g.FillRect(0, 2, W, 14);
            c.drawSince(g);
            // Taken after the case has drawn, so only the last keyed draw is under test.
            QImage expected = target.image().copy();
            const QImage& keyed = line->image();
            // The expectation is set by hand: each pixel of the line picture that is not white
            // replaces the one five rows lower in the target. Rows 5 to 12 all lie within the
            // clip's rows 2 to 15, so both passes expect the same ink.
            for (int y = 0; y < keyed.height(); ++y)
                for (int x = 0; x < W; ++x)
                    if (keyed.pixel(x, y) != 0xffffffff && (!clipped || y + 5 < 16))
                        expected.setPixel(x, y + 5, keyed.pixel(x, y));
            g.DrawPicture(*line, 0, 5);
            EXPECT_EQ(target.image(), expected) << (clipped ? "clipped" : "unclipped");
        }
    }
}

// An opaque picture drawn whole over a picture of its size leaves its own pixels there, as blending it
// would; the two go on apart, each drawn on without the other changing.
TEST(Picture, anOpaquePictureDrawnWholeLeavesItsPixelsAndStaysApart)
{
    const auto paintGreen = [](Picture& picture) {
        picture.graphics().ForeColor = Qt::green;
        picture.graphics().FillRect(0, 0, picture.Width(), picture.Height());
    };
    // Works on a copy and leaves both pictures as they were.
    const auto blendedOver = [](Picture& under, Picture& over) {
        QImage image = under.image().copy();
        QPainter(&image).drawImage(0, 0, over.image());
        return image;
    };
    Picture source(30, 8);
    // The ink is partly transparent but falls on the picture's own white, so the picture itself
    // stays opaque and blending it gives exactly its own pixels.
    source.graphics().ForeColor = QColor(10, 120, 30, 140);
    source.graphics().FillRect(3, 1, 12, 5);
    source.graphics().DrawString(QStringLiteral("xy"), 16, 7);
    Picture target(30, 8);
    paintGreen(target);
    const QImage blended = blendedOver(target, source);

    target.graphics().DrawPicture(source, 0, 0);
    EXPECT_EQ(target.image(), blended);
    // A deep copy, which no later drawing on either picture can reach.
    const QImage kept = source.image().copy();
    target.graphics().ForeColor = Qt::red;
    target.graphics().FillRect(0, 0, 5, 5);
    EXPECT_EQ(source.image(), kept) << "drawing on the target leaves the source";
    EXPECT_EQ(target.graphics().Pixel(1, 1), QColor(Qt::red));
    // Drawn whole again, the source covers the red square, so the target equals the blended image
    // before the source is changed.
    target.graphics().DrawPicture(source, 0, 0);
    source.graphics().FillRect(0, 0, 30, 8);
    EXPECT_EQ(target.image(), blended) << "drawing on the source leaves the target";

    // Drawn scaled over the whole of a picture of another size, it is scaled into the target's own pixels.
    Picture small(15, 4);
    // Called at once, so the expectation is fixed before the small picture is drawn on. The source
    // is halved both ways, from 30 by 8 to 15 by 4.
    const QImage scaledInto = [&] {
        QImage image = small.image().copy();
        QPainter(&image).drawImage(image.rect(), source.image());
        return image;
    }();
    small.graphics().DrawPicture(source, 0, 0, 15, 4, 0, 0, 30, 8);
    EXPECT_EQ(small.image(), scaledInto);

    // Partly transparent pixels blend over what is there.
    QImage translucent(30, 8, QImage::Format_ARGB32_Premultiplied);
    translucent.fill(qPremultiply(qRgba(200, 10, 10, 90)));
    Picture clear(translucent);
    Picture under(30, 8);
    paintGreen(under);
    // Alpha 90 leaves 165 parts in 255 of the green, giving about 71 red and 169 green. Simply
    // taking over the drawn picture's pixels would fail here.
    const QImage expected = blendedOver(under, clear);
    under.graphics().DrawPicture(clear, 0, 0);
    EXPECT_EQ(under.image(), expected);
}

// An opaque picture drawn at its own size, any part of it anywhere and inside any clip, leaves what blending
// it leaves; a target that shares its pixels with another picture changes alone.
TEST(Picture, anOpaquePartLandsAsBlendedAndLeavesWhatSharesTheTarget)
{
    std::mt19937 random(11);
    const auto pick = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
    for (int round = 0; round < 200; ++round) {
        Picture source(1 + pick(60), 1 + pick(8));
        source.graphics().ForeColor = QColor(pick(256), pick(256), pick(256), 1 + pick(255));
        source.graphics().FillRect(pick(20), pick(4), 1 + pick(40), 1 + pick(6));
        source.graphics().DrawString(QStringLiteral("Ag"), pick(30), 7);
        // The rounds are about opaque sources, so this has to hold before the rest means anything.
        ASSERT_TRUE(source.opaque());
        Picture target(50, 10);
        target.graphics().ForeColor = QColor(pick(256), pick(256), pick(256));
        target.graphics().FillRect(pick(50), pick(10), 1 + pick(50), 1 + pick(10));
        // The part may begin up to 3 columns left of the source and 2 rows above it, run past its
        // far edges or miss it entirely.
        const QRect part(pick(source.Width() + 5) - 3, pick(source.Height() + 3) - 2, 1 + pick(60),
                         1 + pick(9));
        const QPoint at(pick(70) - 10, pick(14) - 3);
        // A back buffer composes its changed rows under a clip, its picture one column in.
        const std::optional<QRect> clip =
            pick(2) == 0 ? std::optional(QRect(pick(55) - 3, pick(12) - 2, pick(50), pick(10)))
                         : std::nullopt;
        QImage expected = target.image().copy();
        {
            QPainter painter(&expected);
            if (clip)
                painter.setClipRect(*clip);
            // The part is not cut to the source. If it begins at column -3, the source's first
            // column lands three columns right of the point asked for, and DrawPicture has to
            // place it the same way.
            painter.drawImage(QRect(at, part.size()), source.image(), part);
        }

        const bool shared = round % 2 == 0;
        Picture sharer(50, 10);
        // The target is opaque and the sharer has its size, so this is a whole opaque draw, after
        // which the two may hold the same pixels.
        if (shared)
            sharer.graphics().DrawPicture(target, 0, 0);
        const QImage before = target.image().copy();
        Graphics& g = target.graphics();
        if (clip)
            g.SetClip(*clip);
        g.DrawPicture(source, at.x(), at.y(), part.width(), part.height(), part.x(), part.y(), part.width(),
                      part.height());
        g.ClearClip();
        ASSERT_EQ(target.image(), expected) << "round " << round;
        if (shared) {
            // The sharer must still show the target as it was before the draw, so writing into
            // shared pixels would be caught.
            ASSERT_EQ(sharer.image(), before) << "round " << round;
        }
    }
}

TEST(Picture, aKeyedPartOfAPictureLandsWhereAsked)
{
    Picture stamp(4, 4);
    stamp.graphics().ForeColor = Qt::black;
    stamp.graphics().FillRect(2, 2, 2, 2);
    stamp.Transparent = true;
    Picture target(4, 4);
    // The stamp's lower right quarter goes to the target's upper left corner, so using the source
    // position as the destination would show.
    target.graphics().DrawPicture(stamp, 0, 0, 2, 2, 2, 2, 2, 2);
    EXPECT_EQ(paintedBounds(target), QRect(0, 0, 2, 2));
    target.graphics().DrawPicture(stamp, 2, 2, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(paintedBounds(target), QRect(0, 0, 2, 2)) << "an empty rectangle draws nothing";

    Picture dot(4, 4);
    dot.graphics().ForeColor = Qt::black;
    dot.graphics().FillRect(1, 1, 2, 2);
    dot.Transparent = true;
    Picture wide(8, 8);
    wide.graphics().DrawPicture(dot, 5, 3, 2, 4, 2, 0, 2, 4);
    // The part takes columns 2 and 3, and the dot's ink is in columns 1 and 2, rows 1 and 2. Only
    // column 2 remains, the part's first, so it lands at column 5 and rows 4 and 5.
    EXPECT_EQ(paintedBounds(wide), QRect(5, 4, 1, 2)) << "the right half of the dot, from the part's corner";
}

// A renewed picture keeps nothing of its past: not its pixels, its clip, its keying or its mask. Drawn on
// and keyed as a new one is, it gives the same pixels.
TEST(Picture, aRenewedPictureIsDrawnAsANewOne)
{
    // Fills the picture and leaves a white hole of 6 by 6, which becomes see-through with keying.
    // The fill also reaches far outside the old clip, so a clip that survived would cut it short.
    const auto draw = [](Picture& picture) {
        Graphics& g = picture.graphics();
        g.ForeColor = Qt::blue;
        g.FillRect(0, 0, 40, 12);
        g.ForeColor = Qt::white;
        g.FillRect(30, 2, 6, 6);
        picture.Transparent = true;
    };
    // The red of the target shows only through the hole, so leftover ink bounds or leftover keying
    // would change the result.
    const auto keyedOnto = [](Picture& picture) {
        Picture target(40, 12);
        target.graphics().ForeColor = Qt::red;
        target.graphics().FillRect(0, 0, 40, 12);
        target.graphics().DrawPicture(picture, 0, 0);
        return target.image().copy();
    };
    Picture used(40, 12);
    Graphics& g = used.graphics();
    g.ForeColor = Qt::black;
    g.FillRect(3, 3, 4, 4);
    used.Transparent = true;
    // Drawn once while keyed, the old picture has had the chance to keep what keying finds in its
    // pixels; the image returned is not needed.
    keyedOnto(used);
    used.mask();
    g.SetClip(QRect(0, 0, 5, 5));
    used.renew();

    Picture fresh(40, 12);
    // Compared before anything new is drawn, so old ink cannot be hidden under the blue fill.
    EXPECT_EQ(used.image(), fresh.image());
    EXPECT_FALSE(used.Transparent);
    EXPECT_FALSE(used.hasMask());
    EXPECT_TRUE(used.opaque());
    draw(used);
    draw(fresh);
    EXPECT_EQ(used.image(), fresh.image()) << "no clip is left";
    EXPECT_EQ(keyedOnto(used), keyedOnto(fresh)) << "no ink of the old pixels is left";
}

TEST(Picture, aClipKeepsDrawingInsideItUntilCleared)
{
    Picture picture(60, 400);
    auto& g = picture.graphics();
    g.SetClip(QRect(10, 300, 30, 20));
    g.FillRect(0, 0, 60, 400);
    // The fill covers the whole picture, so the bounds are the clip's alone: columns 10 to 39 and
    // rows 300 to 319.
    EXPECT_EQ(paintedBounds(picture), QRect(10, 300, 30, 20));
    // Reading the pixels ends the painting but not the clip.
    g.ForeColor = Qt::red;
    g.FillRect(0, 0, 60, 400);
    // The last pixel inside the clip. Its red shows that the second fill was painted, which the
    // unchanged bounds could not tell.
    EXPECT_EQ(g.Pixel(39, 319), QColor(Qt::red));
    EXPECT_EQ(paintedBounds(picture), QRect(10, 300, 30, 20));
    // A clip reaching past the top keeps to the rows the picture has.
    g.SetClip(QRect(0, -10, 5, 20));
    g.FillRect(0, 0, 60, 400);
    // The new clip replaces the old one; had they been intersected, nothing would have been
    // painted. Rows 0 to 9 of columns 0 to 4 join the earlier block, and together they span 40 by
    // 320.
    EXPECT_EQ(paintedBounds(picture), QRect(0, 0, 40, 320));
    EXPECT_EQ(g.Pixel(4, 9), QColor(Qt::red));
    EXPECT_EQ(g.Pixel(4, 10), QColor(Qt::white));
    g.ClearClip();
    g.FillRect(50, 390, 10, 10);
    // The corner fill lies outside both clips, so the bounds reach the full picture only if no
    // clip is left.
    EXPECT_EQ(paintedBounds(picture), QRect(0, 0, 60, 400));
}

TEST(Picture, textInsideAClipIsDrawnAsWithout)
{
    const auto draw = [](Picture& picture, bool clipped) {
        auto& g = picture.graphics();
        g.TextFont = QStringLiteral("Arial");
        g.TextSize = 12;
        if (clipped)
            g.SetClip(QRect(0, 150, 200, 60));
        // The text starts at a half pixel and wraps at 120, so the clip may change neither the
        // glyphs' placement nor the line breaks.
        g.DrawString(QStringLiteral("Quite a few words, wrapped at a width"), 7.5, 170, 120);
        g.ClearClip();
        return picture.image();
    };
    Picture plain(200, 300);
    Picture clipped(200, 300);
    const QImage expected = draw(plain, false);
    // Without this, two blank pictures would pass as equal.
    ASSERT_FALSE(paintedBounds(plain).isEmpty());
    EXPECT_EQ(draw(clipped, true), expected);
}
