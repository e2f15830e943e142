#include "platform/Graphics.h"

#include "platform/FontFamilies.h"
#include "platform/GlyphTable.h"
#include "platform/Picture.h"

#include <QColorSpace>
#include <QFontInfo>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

Graphics::Graphics(QImage& target) : mTarget(target), mImage(&target) {}

Graphics::Graphics(QPaintDevice& target) : mTarget(target) {}

Graphics::Graphics(QPaintDevice& target, QPainter& painter) : mTarget(target), mOwnersPainter(&painter) {}

Graphics::~Graphics() = default;

double Graphics::deviceDpi() const
{
    return mImage ? mImage->dotsPerMeterY() * 0.0254 : mTarget.logicalDpiY();
}

double Graphics::unitScale() const
{
    return mOwnersPainter ? mOwnersPainter->worldTransform().m22() : 1.0;
}

int Graphics::Width() const
{
    return static_cast<int>(mTarget.width() / unitScale());
}

int Graphics::Height() const
{
    return static_cast<int>(mTarget.height() / unitScale());
}

void Graphics::flush()
{
    mPainterFont.reset();
    if (mOwnersPainter)
        return;
    if (mPainter)
        mPainter->end();
    mPainter.reset();
    mClipRows = QImage();
}

QPainter& Graphics::painterWithin(const QRect& area)
{
    const QRect white = mWhite;
    QPainter& p = painter();
    mWhite = white;
    if (mImage)
        wrote(area & mClip.value_or(mImage->rect()) & mImage->rect());
    return p;
}

QPainter& Graphics::painter()
{
    if (mOwnersPainter)
        return *mOwnersPainter;
    mWhite = QRect();
    if (mPainter)
        return *mPainter;
    const QRect rows =
        mClip && mImage ? QRect(0, mClip->y(), mImage->width(), mClip->height()) & mImage->rect() : QRect();
    if (rows.isEmpty()) {
        mPainter = std::make_unique<QPainter>(&mTarget);
    } else {
        // Taken with no painter active, so a target that detaches here is the one painted on.
        mClipRows = QImage(mImage->scanLine(rows.y()), rows.width(), rows.height(), mImage->bytesPerLine(),
                           mImage->format());
        mClipRows.setDotsPerMeterX(mImage->dotsPerMeterX());
        mClipRows.setDotsPerMeterY(mImage->dotsPerMeterY());
        mPainter = std::make_unique<QPainter>(&mClipRows);
        mPainter->translate(0, -rows.y());
    }
    if (mClip)
        mPainter->setClipRect(*mClip);
    mPainter->setRenderHint(QPainter::Antialiasing, false);
    mPainter->setRenderHint(QPainter::TextAntialiasing, true);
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

namespace {

// A font as a picture's drawing state describes it, resolved for the picture's resolution.
constexpr qsizetype maxKeptWidthLength = 64;
constexpr qsizetype maxKeptWidths = 20000;

struct FontState
{
    QString name;
    double pointSize;
    int dpi;
    bool bold, italic, underline;

    bool operator==(const FontState&) const = default;
};

// Qt moves a tab on to its next stop 80 pixels apart at 96 dpi, counted in the device's own pixels: on a
// printer's hundreds of dpi that is many times the painter's units, and what follows a tab runs off the
// paper. Our stops stand as far apart as Qt's on a picture, in the painter's units on every device.
constexpr double tabStop = 80 * 72.0 / 96;
constexpr QChar tab(u'\t');

// The text's width, its pieces between tabs measured alone and each handed over with its offset from
// the text's start.
double layOutTabs(const QFontMetricsF& metrics, const QString& text,
                  const std::function<void(const QString& piece, double offset)>& place = {})
{
    double offset = 0;
    qsizetype start = 0;
    while (true) {
        const qsizetype end = text.indexOf(tab, start);
        const QString piece = text.mid(start, end < 0 ? -1 : end - start);
        if (place && !piece.isEmpty())
            place(piece, offset);
        offset += metrics.horizontalAdvance(piece);
        if (end < 0)
            return offset;
        offset = (std::floor(offset / tabStop) + 1) * tabStop;
        start = end + 1;
    }
}

// Whether a character's own advance is its width as a text of its own, which costs twenty times as much to
// lay out: true in Latin-1 but for the characters the layout treats as its own (the tab steps to its stop,
// the line ends 10, 12 and 13 and the string separator 156 end the text, the soft hyphen hides). A width
// table measures every Latin-1 character alone.
bool measuresByItsAdvance(QChar c)
{
    constexpr char16_t stringSeparator = 0x9c;
    constexpr char16_t softHyphen = 0xad;
    switch (c.unicode()) {
    case u'\t':
    case u'\n':
    case u'\f':
    case u'\r':
    case stringSeparator:
    case softHyphen:
        return false;
    default:
        return c.unicode() < 256;
    }
}

// Accented capitals for the height, letters with tails for the depth.
const QString inkSample = QStringLiteral("ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝgjpqy|()[]{}");

// The sample drawn as a picture draws it, on a scratch image of the same resolution with room all round.
Graphics::InkRows measureInk(const QFont& font, const QFontMetricsF& metrics, double dpi)
{
    const int room = static_cast<int>(std::ceil(metrics.height())) + 2;
    const int baseline = 2 * room;
    QImage scratch(static_cast<int>(std::ceil(metrics.horizontalAdvance(inkSample))) + 2 * room, 3 * room,
                   QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    scratch.setDotsPerMeterX(dotsPerMeter);
    scratch.setDotsPerMeterY(dotsPerMeter);
    scratch.fill(Qt::white);
    {
        QPainter p(&scratch);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(room, baseline), inkSample);
    }
    const QRgb white = QColor(Qt::white).rgb();
    const auto inked = [&](int row) {
        const auto* pixels = reinterpret_cast<const QRgb*>(scratch.constScanLine(row));
        return std::any_of(pixels, pixels + scratch.width(), [&](QRgb pixel) { return pixel != white; });
    };
    int top = 0;
    while (top < baseline && !inked(top))
        ++top;
    int bottom = scratch.height() - 1;
    while (bottom >= baseline && !inked(bottom))
        --bottom;
    return {baseline - top, bottom + 1 - baseline};
}

struct LineRoom
{
    double height;
    double ascent;
};

// A typewriter face is set solid, a line as tall as the type, so a script runs at six lines an inch at 12
// points: the faces that stand in for it are taller by their own design (Liberation Mono by a pixel at 12).
// Its descenders take the rows below the baseline and its capitals the rest; accents reach past the line.
LineRoom typewriterRoom(const QFontMetricsF& metrics, double size)
{
    const double descenders = std::ceil(metrics.tightBoundingRect(QStringLiteral("gjpqy")).bottom());
    return {size, size - std::max(0.0, descenders)};
}

} // namespace

// One style's font with the measures every text draw and measure asks for.
struct Graphics::FontEntry
{
    FontState state;
    QFont font;
    QFontMetricsF metrics;
    double height;
    double ascent;
    bool fixedPitch;
    // Short texts measured in this font: "H" for the scroll check, each entry of a width table, the
    // names of a completion list measured again on every key.
    QHash<QString, double> widths;
    std::optional<Graphics::InkRows> ink;
    // Made on the first characters drawn in this font.
    std::unique_ptr<GlyphTable> glyphs;
};

Graphics::FontEntry& Graphics::currentEntry() const
{
    // Point sizes on the device: compensate its resolution (a picture's rounded 72 dpi, a printer's
    // hundreds) so TextSize comes out as units of the painter, which a printer's painter scales to points.
    const FontState state{
        TextFont, qMax(0.5, TextSize) * 72.0 / deviceDpi(), mTarget.logicalDpiY(), Bold, Italic, Underline};
    // A font resolved for the device keeps the engine Qt found for it in its shared data, and a painter
    // takes such a font over as it is: handing out the same font for the same state spares a font
    // database look-up on every string drawn or measured. Its metrics are kept beside it, so a measure
    // costs no new metrics object and the height and ascent are read once.
    thread_local std::vector<std::unique_ptr<FontEntry>> fonts;
    thread_local int generation = 0;
    if (mLastEntry && mLastGeneration == generation && mLastEntry->state == state)
        return *mLastEntry;
    for (const auto& known : fonts)
        if (known->state == state)
            return *(mLastEntry = known.get());
    QFont font(FontFamilies::installedFamily(TextFont));
    font.setPointSizeF(state.pointSize);
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferAntialias);
    // Zooming walks through many sizes; a full cache starts again rather than growing without end.
    if (fonts.size() >= 64) {
        fonts.clear();
        ++generation;
    }
    const QFont resolved(font, &mTarget);
    const QFontMetricsF metrics(resolved, &mTarget);
    const bool fixedPitch = QFontInfo(resolved).fixedPitch();
    const LineRoom room = fixedPitch && FontFamilies::typewriterFace(TextFont)
                              ? typewriterRoom(metrics, qMax(0.5, TextSize))
                              : LineRoom{metrics.height(), metrics.ascent()};
    fonts.push_back(std::make_unique<FontEntry>(
        FontEntry{state, resolved, metrics, room.height, room.ascent, fixedPitch, {}, {}, {}}));
    mLastEntry = fonts.back().get();
    mLastGeneration = generation;
    return *mLastEntry;
}

QFont Graphics::currentFont() const
{
    return currentEntry().font;
}

// An underlined font's characters all go through the painter (DrawCharacters): it has no glyphs to look up.
GlyphTable& Graphics::currentGlyphs() const
{
    FontEntry& entry = currentEntry();
    if (!entry.glyphs)
        entry.glyphs = std::make_unique<GlyphTable>(entry.font.underline() ? QRawFont()
                                                                           : QRawFont::fromFont(entry.font));
    return *entry.glyphs;
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2)
{
    const QPen pen = currentPen();
    // A square cap reaches at most a pen's width past either end, on every side.
    const int reach = pen.width();
    const QRect covered =
        QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
            .adjusted(-reach, -reach, reach, reach);
    auto& p = painterWithin(covered);
    p.setPen(pen);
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
    if (width <= 0 || height <= 0)
        return;
    QPainter& p = painterWithin(QRect(x, y, width, height));
    p.fillRect(x, y, width, height, ForeColor);
    const bool paintsWhite =
        ForeColor.rgba() == 0xffffffff && p.compositionMode() == QPainter::CompositionMode_SourceOver;
    if (mImage && !mOwnersPainter && paintsWhite)
        mWhite = QRect(x, y, width, height) & mClip.value_or(mImage->rect()) & mImage->rect();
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
    mClearedPixels = true;
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(x, y, width, height, Qt::transparent);
    p.setCompositionMode(mode);
}

void Graphics::DrawString(const QString& text, double x, double y)
{
    if (outsideClip(y))
        return;
    auto& p = painterForText(y);
    p.setPen(ForeColor);
    // A painter resolves every font it is given anew, finding its engine again: text drawn a character at
    // a time sets the font only when it changes.
    QFont font = currentFont();
    if (!mPainterFont || *mPainterFont != font) {
        p.setFont(font);
        mPainterFont = std::move(font);
    }
    if (!text.contains(tab)) {
        p.drawText(QPointF(x, y), text);
        return;
    }
    layOutTabs(currentEntry().metrics, text,
               [&](const QString& piece, double offset) { p.drawText(QPointF(x + offset, y), piece); });
}

double Graphics::StringWidth(const QString& text)
{
    FontEntry& entry = currentEntry();
    if (text.size() > maxKeptWidthLength)
        return layOutTabs(entry.metrics, text);
    auto& widths = entry.widths;
    if (const auto known = widths.constFind(text); known != widths.constEnd())
        return *known;
    // A text of endless distinct strings starts the table again rather than growing it without end.
    if (widths.size() >= maxKeptWidths)
        widths.clear();
    const bool alone = text.size() == 1 && measuresByItsAdvance(text.front());
    return *widths.insert(text, alone ? entry.metrics.horizontalAdvance(text.front())
                                      : layOutTabs(entry.metrics, text));
}

bool Graphics::FixedPitch()
{
    return currentEntry().fixedPitch;
}

double Graphics::TextHeight()
{
    return currentEntry().height;
}

double Graphics::TextAscent()
{
    return currentEntry().ascent;
}

// Shaping a text costs more than its pixels: a text whose ink, with a text height to spare either side,
// cannot reach the clip is not laid out at all.
bool Graphics::outsideClip(double baseline)
{
    if (!mClip)
        return false;
    const auto [top, bottom] = textReach(baseline);
    return bottom < mClip->top() || top > mClip->bottom() + 1;
}

std::pair<double, double> Graphics::textReach(double baseline)
{
    const InkRows ink = TextInkRows();
    const double room = TextHeight();
    return {baseline - ink.above - room, baseline + ink.below + room};
}

QPainter& Graphics::painterForText(double baseline)
{
    if (!mImage)
        return painter();
    const auto [top, bottom] = textReach(baseline);
    const int first = static_cast<int>(std::floor(top));
    const int last = static_cast<int>(std::ceil(bottom));
    return painterWithin(QRect(0, first, mImage->width(), last - first + 1));
}

Graphics::InkRows Graphics::TextInkRows()
{
    FontEntry& entry = currentEntry();
    if (!entry.ink)
        entry.ink = measureInk(entry.font, entry.metrics, deviceDpi());
    return *entry.ink;
}

namespace {

bool sameKindOfPixels(const QImage& a, const QImage& b)
{
    return a.format() == QImage::Format_ARGB32_Premultiplied && a.format() == b.format() &&
           a.dotsPerMeterX() == b.dotsPerMeterX() && a.dotsPerMeterY() == b.dotsPerMeterY() &&
           a.devicePixelRatio() == b.devicePixelRatio() && a.colorSpace() == b.colorSpace();
}

// A copy of the image's pixels outside the rectangle, the rest left unset: what a detach would copy there
// is about to be drawn over.
QImage copyAround(const QImage& image, const QRect& hole)
{
    QImage copy(image.size(), image.format());
    copy.setDotsPerMeterX(image.dotsPerMeterX());
    copy.setDotsPerMeterY(image.dotsPerMeterY());
    copy.setDevicePixelRatio(image.devicePixelRatio());
    copy.setColorSpace(image.colorSpace());
    const qsizetype rowBytes = image.bytesPerLine();
    const int pixel = image.depth() / 8;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* in = image.constScanLine(y);
        uchar* out = copy.scanLine(y);
        if (y < hole.top() || y > hole.bottom()) {
            std::memcpy(out, in, rowBytes);
            continue;
        }
        std::memcpy(out, in, static_cast<size_t>(hole.left()) * pixel);
        const qsizetype right = static_cast<qsizetype>(hole.right() + 1) * pixel;
        std::memcpy(out + right, in + right, static_cast<size_t>(image.width() * pixel - right));
    }
    return copy;
}

} // namespace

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
    const bool ownSize = width == sourceWidth && height == sourceHeight;
    if (!picture.Transparent) {
        if (!takeWhole(picture, QRect(x, y, width, height), sourceRect) &&
            !(ownSize && copyOpaque(picture, QPoint(x, y), sourceRect)))
            painter().drawImage(QRect(x, y, width, height), picture.image(), sourceRect);
        return;
    }
    if (ownSize && keyDirectly(picture, QPoint(x, y), sourceRect))
        return;
    const Picture::Keyed& keyed = picture.keyed();
    if (!ownSize) {
        painter().drawImage(QRect(x, y, width, height), keyed.image, sourceRect);
        return;
    }
    // Nothing outside the ink shows, so only the ink is blended.
    const QRect shown = sourceRect & keyed.ink;
    if (!shown.isEmpty())
        painter().drawImage(QPoint(x + shown.x() - sourceX, y + shown.y() - sourceY), keyed.image, shown);
}

// Every pixel an opaque picture shows replaces the one under it, so it needs neither blending nor a keyed
// copy: a line picture is drawn once after it is drawn anew.
bool Graphics::keyDirectly(Picture& picture, const QPoint& at, const QRect& source)
{
    if (!mImage || mOwnersPainter)
        return false;
    flush();
    const QRect area = mClip.value_or(mImage->rect());
    const QPoint shift = at - source.topLeft();
    const QRect onto = (source & picture.image().rect()).translated(shift) & area & mImage->rect();
    // Keyed over white, an opaque picture leaves exactly its own pixels: its white ones on white. So the
    // columns over the white rectangle go in as a copy, and only those beside it are keyed.
    const QRect white = onto & mWhite;
    const bool whiteColumns =
        !white.isEmpty() && white.top() == onto.top() && white.bottom() == onto.bottom();
    if (!whiteColumns || !copyOpaque(picture, white.topLeft(), white.translated(-shift))) {
        wrote(onto);
        return picture.keyOnto(*mImage, area, at, source);
    }
    const QRect beside[] = {
        QRect(QPoint(onto.left(), onto.top()), QPoint(white.left() - 1, onto.bottom())),
        QRect(QPoint(white.right() + 1, onto.top()), QPoint(onto.right(), onto.bottom()))};
    for (const QRect& columns : beside) {
        if (columns.isEmpty())
            continue;
        wrote(columns);
        if (!picture.keyOnto(*mImage, columns, at, source))
            return false;
    }
    return true;
}

// Every part of the white rectangle that the area leaves whole is still white; the largest is kept.
void Graphics::wrote(const QRect& area)
{
    if (!mWhite.intersects(area))
        return;
    const QRect white = mWhite;
    const QRect parts[] = {
        QRect(QPoint(white.left(), white.top()), QPoint(white.right(), area.top() - 1)),
        QRect(QPoint(white.left(), area.bottom() + 1), QPoint(white.right(), white.bottom())),
        QRect(QPoint(white.left(), white.top()), QPoint(area.left() - 1, white.bottom())),
        QRect(QPoint(area.right() + 1, white.top()), QPoint(white.right(), white.bottom())),
    };
    const auto size = [](const QRect& part) {
        return part.isEmpty() ? 0LL : qint64(part.width()) * part.height();
    };
    mWhite = QRect();
    for (const QRect& part : parts) {
        if (size(part) > size(mWhite))
            mWhite = part;
    }
}

// Over every pixel of the image an opaque picture leaves exactly its own. An image with pixels of its own
// takes a copy of them into those: sharing would copy both whole at the next drawing on either, in a fresh
// allocation. Any other image shares them, without a pass over them.
bool Graphics::takeWhole(Picture& picture, const QRect& target, const QRect& source)
{
    if (!mImage || mOwnersPainter || mClip || !picture.opaque())
        return false;
    const QImage& pixels = picture.image();
    if (!sameKindOfPixels(pixels, *mImage) || &pixels == mImage || pixels.size() != mImage->size() ||
        source != pixels.rect() || target != mImage->rect())
        return false;
    flush();
    mWhite = QRect();
    if (mImage->isDetached())
        std::memcpy(mImage->bits(), pixels.constBits(), static_cast<size_t>(pixels.sizeInBytes()));
    else
        *mImage = pixels;
    return true;
}

// Over an opaque pixel blending leaves the source's own, so the rows go in as they are, inside the clip
// where one is set. A target that shares its pixels (the screen took the back buffer's) copies only what
// lies around them.
bool Graphics::copyOpaque(Picture& picture, const QPoint& at, const QRect& source)
{
    if (!mImage || mOwnersPainter || !picture.opaque())
        return false;
    const QImage& pixels = picture.image();
    if (!sameKindOfPixels(pixels, *mImage) || &pixels == mImage)
        return false;
    const QPoint shift = at - source.topLeft();
    const QRect onto =
        (source & pixels.rect()).translated(shift) & mClip.value_or(mImage->rect()) & mImage->rect();
    if (onto.isEmpty())
        return true;
    flush();
    wrote(onto);
    if (!mImage->isDetached())
        *mImage = copyAround(*mImage, onto);
    const size_t rowBytes = static_cast<size_t>(onto.width()) * sizeof(QRgb);
    for (int y = onto.top(); y <= onto.bottom(); ++y) {
        const auto* in =
            reinterpret_cast<const QRgb*>(pixels.constScanLine(y - shift.y())) + onto.x() - shift.x();
        std::memcpy(reinterpret_cast<QRgb*>(mImage->scanLine(y)) + onto.x(), in, rowBytes);
    }
    return true;
}

void Graphics::drawImage(const QImage& image, int x, int y)
{
    painter().drawImage(x, y, image);
}

QColor Graphics::Pixel(int x, int y)
{
    flush();
    return mImage && mImage->valid(x, y) ? mImage->pixelColor(x, y) : QColor();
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
    if (!mImage) {
        painter().fillRect(x, y, 1, 1, colour);
        return;
    }
    flush();
    if (mImage->valid(x, y)) {
        wrote(QRect(x, y, 1, 1));
        mImage->setPixelColor(x, y, colour);
        mClearedPixels = mClearedPixels || colour.alpha() != 255;
    }
}

// --- wrapped text ---

namespace {

bool isLineBreak(QChar c)
{
    return c == QChar(13) || c == QChar(10);
}

constexpr qsizetype maxMeasuredWords = 50000;

} // namespace

QStringList Graphics::WrapLines(const QString& text, double width)
{
    const FontEntry& entry = currentEntry();
    const QFont& font = entry.font;
    const QFontMetricsF& metrics = entry.metrics;
    const double spaceWidth = metrics.horizontalAdvance(QLatin1Char(' '));
    QHash<QString, double>& widths = mWordWidths[font];
    // A text of endless distinct words starts the table again rather than growing it without end.
    if (widths.size() > maxMeasuredWords)
        widths.clear();
    const auto wordWidth = [&](QStringView word) {
        const QString key = word.toString();
        const auto known = widths.constFind(key);
        return known != widths.constEnd() ? *known : *widths.insert(key, metrics.horizontalAdvance(key));
    };
    QStringList lines;
    // Each word is measured once and a line's width is the sum of its words and spaces, so a long
    // speech costs its length, not its length times its lines.
    const auto placeParagraph = [&](QStringView paragraph) {
        qsizetype lineStart = 0;
        double lineWidth = 0;
        bool empty = true;
        qsizetype wordStart = 0;
        while (wordStart <= paragraph.size()) {
            qsizetype wordEnd = paragraph.indexOf(QLatin1Char(' '), wordStart);
            if (wordEnd < 0)
                wordEnd = paragraph.size();
            const QStringView word = paragraph.mid(wordStart, wordEnd - wordStart);
            const double measured = wordWidth(word);
            const double candidate = empty ? measured : lineWidth + spaceWidth + measured;
            if (candidate <= width) {
                lineWidth = candidate;
                empty = false;
            } else {
                if (!empty)
                    lines << paragraph.mid(lineStart, wordStart - 1 - lineStart).toString();
                lineStart = wordStart;
                lineWidth = measured;
                // A word too wide for any line is broken between characters, keeping surrogate pairs whole.
                while (lineWidth > width && wordEnd - lineStart > 1) {
                    qsizetype fit = lineStart;
                    for (qsizetype i = lineStart; i < wordEnd;) {
                        const qsizetype step = paragraph.at(i).isHighSurrogate() && i + 1 < wordEnd ? 2 : 1;
                        const double next = metrics.horizontalAdvance(
                            paragraph.mid(lineStart, i + step - lineStart).toString());
                        if (fit > lineStart && next > width)
                            break;
                        i += step;
                        fit = i;
                    }
                    if (fit >= wordEnd)
                        break;
                    lines << paragraph.mid(lineStart, fit - lineStart).toString();
                    lineStart = fit;
                    lineWidth = metrics.horizontalAdvance(paragraph.mid(fit, wordEnd - fit).toString());
                }
                empty = false;
            }
            wordStart = wordEnd + 1;
        }
        lines << paragraph.mid(lineStart).toString();
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || isLineBreak(text.at(i))) {
            placeParagraph(QStringView(text).mid(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

void Graphics::DrawString(const QString& text, double x, double y, double width)
{
    const double lineHeight = TextHeight();
    for (const QString& line : WrapLines(text, width)) {
        DrawString(line, x, y);
        y += lineHeight;
    }
}

double Graphics::StringHeight(const QString& text, double width)
{
    return TextHeight() * static_cast<double>(WrapLines(text, width).size());
}

void Graphics::SetClip(const QRect& rectangle)
{
    flush();
    mClip = rectangle;
    if (mOwnersPainter)
        mOwnersPainter->setClipRect(rectangle);
}

void Graphics::ClearClip()
{
    flush();
    mClip.reset();
    if (mOwnersPainter)
        mOwnersPainter->setClipping(false);
}

bool Graphics::MoveRows(int top, int height, int by)
{
    if (!mImage || mOwnersPainter)
        return false;
    const QRect rows(0, top, mImage->width(), height);
    Q_ASSERT(mImage->rect().contains(rows) && mImage->rect().contains(rows.translated(0, by)));
    flush();
    const qsizetype line = mImage->bytesPerLine();
    uchar* const pixels = mImage->bits();
    std::memmove(pixels + (top + by) * line, pixels + top * line, static_cast<size_t>(height * line));
    wrote(rows.translated(0, by));
    return true;
}
