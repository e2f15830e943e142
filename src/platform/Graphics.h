#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

class GlyphTable;
class Picture;

// The drawing state of a picture or any other paint device, kept between calls as the framework keeps it:
// colour, pen, font name, fractional size and styles. Lines and rectangles are drawn without antialiasing
// in the framework's pixel geometry (a rectangle outline of w x h covers exactly w x h pixels); strings are
// drawn at their baseline. Sizes and positions are in the painter's units, so a font of size N is N units.
class Graphics
{
public:
    explicit Graphics(QImage& target);
    // Draws on the device through a painter of its own, begun on the first draw.
    explicit Graphics(QPaintDevice& target);
    // Draws through a painter its owner keeps active on the device (a printer takes only one), in the
    // units the painter's transform gives, a printer's points for instance.
    Graphics(QPaintDevice& target, QPainter& painter);
    ~Graphics();

    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    QColor ForeColor = Qt::black;
    int PenWidth = 1;
    int PenHeight = 1;
    QString TextFont = QStringLiteral("System");
    double TextSize = 12; // pixels
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    int Width() const;
    int Height() const;

    void DrawLine(int x1, int y1, int x2, int y2);
    void DrawRect(int x, int y, int width, int height);
    void FillRect(int x, int y, int width, int height);
    void DrawOval(int x, int y, int width, int height);
    void FillOval(int x, int y, int width, int height);
    void DrawRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight);
    void FillRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight);
    void ClearRect(int x, int y, int width, int height);
    // Fills the closed figure through the points, without antialiasing.
    void FillPolygon(const QList<QPoint>& points);

    // A tab in the text goes on to the next stop, every 60 units from the text's start on every device.
    void DrawString(const QString& text, double x, double y);
    // Each code point of text at its own x (xs holds one per code point) on baseline y, as DrawString
    // would draw it alone, in one pass rather than one layout per character (GraphicsCharacters.cpp).
    // Where the whole-pixel xs would crowd neighbouring glyphs together, the glyphs between the first and
    // the last of a stretch are spread so that no two collide (CharacterPositions).
    void DrawCharacters(const QString& text, const QList<double>& xs, double y);
    // The x DrawCharacters draws each code point of text at, in the current font.
    QList<double> CharacterPositions(const QString& text, const QList<double>& xs);
    double StringWidth(const QString& text);
    // Whether the current font gives every character the same advance.
    bool FixedPitch();
    double TextHeight();
    double TextAscent();
    // The whole rows a text in the current font inks above and below its baseline, from a drawing of its
    // tallest and deepest letters: accents over capitals and hinting can reach past the font's ascent.
    struct InkRows
    {
        int above = 0;
        int below = 0;
    };
    InkRows TextInkRows();

    void DrawPicture(Picture& picture, int x, int y);
    void DrawPicture(Picture& picture, int x, int y, int width, int height, int sourceX, int sourceY,
                     int sourceWidth, int sourceHeight);
    void drawImage(const QImage& image, int x, int y);

    // A text shape: the text in its own font and size, turned by rotation radians (negative turns it
    // counter-clockwise, so -pi/2 reads upwards), centred on (x, y) along its direction with its baseline
    // through the point. The drawing state is left as it was.
    void DrawTextShape(const QString& text, const QString& font, double size, double rotation, double x,
                       double y, const QColor& colour = Qt::black);

    // --- wrapped text: one line breaker measures and draws, so heights and drawings agree ---
    // The lines of a text wrapped at width: breaks at spaces and line breaks; a word wider than the width
    // is broken between characters, never inside a surrogate pair.
    QStringList WrapLines(const QString& text, double width);
    // The text wrapped at width, its first baseline at y and each further line a text height lower.
    void DrawString(const QString& text, double x, double y, double width);
    // The height of the text wrapped at width: its number of lines times the text height.
    double StringHeight(const QString& text, double width);
    // Drawing stays inside the rectangle until ClearClip. The painter draws on the clip's rows alone: a
    // clip on a painter over a tall picture costs a pass over the picture's whole height.
    void SetClip(const QRect& rectangle);
    void ClearClip();
    // Copies the whole rows [top, top + height) of an image of ours `by` rows down (up when negative), the
    // rows overlapping or not; they must lie inside the image there and where they land. False, drawing
    // nothing, where the target is no image of ours.
    bool MoveRows(int top, int height, int by);

    QColor Pixel(int x, int y);
    void setPixel(int x, int y, const QColor& colour);

    // The font the state describes, sized so that TextSize is pixels on a 72 dpi picture.
    QFont currentFont() const;

    // Ends the painter so the picture's pixels can be read; the next call begins it again. A painter the
    // owner keeps stays active.
    void flush();

private:
    friend class Picture;

    struct FontEntry;
    // The cached font and measures of the style the state describes (kept per thread, shared by every
    // picture at the same resolution).
    FontEntry& currentEntry() const;
    // The glyph table of the current font, kept with its entry.
    GlyphTable& currentGlyphs() const;
    QPainter& painter();
    // The painter for a drawing that stays inside the area: the white rectangle keeps what lies beside it.
    QPainter& painterWithin(const QRect& area);
    // The rows a text on this baseline can reach, top and bottom: its font's ink with a text height to
    // spare either side.
    std::pair<double, double> textReach(double baseline);
    // Whether a text on this baseline lies wholly outside the clip.
    bool outsideClip(double baseline);
    // The painter for a text on this baseline, which stays inside the rows it can reach.
    QPainter& painterForText(double baseline);
    QPen currentPen() const;
    // A transparent picture drawn at its own size onto an image of ours, straight into the pixels; false
    // where it needs the blending route.
    bool keyDirectly(Picture& picture, const QPoint& at, const QRect& source);
    // An opaque picture drawn whole over the whole of an image of ours; false where it needs the painter.
    bool takeWhole(Picture& picture, const QRect& target, const QRect& source);
    // An opaque picture drawn at its own size onto an image of ours, its rows copied in; false where it
    // needs the painter.
    bool copyOpaque(Picture& picture, const QPoint& at, const QRect& source);
    // Pixels of the image written: what they cover is no longer known white.
    void wrote(const QRect& area);
    // The device's resolution in dots per inch, as exact as the device keeps it.
    double deviceDpi() const;
    // Device pixels per unit of the painter's transform: 1 on a painter of our own.
    double unitScale() const;

    QPaintDevice& mTarget;
    // The target when it is an image, whose pixels can be read and whose rows can be painted alone.
    QImage* mImage = nullptr;
    // Something drawn may have left a pixel partly transparent: everything else blends over the pixels.
    bool mClearedPixels = false;
    QPainter* mOwnersPainter = nullptr;
    std::unique_ptr<QPainter> mPainter;
    std::optional<QRect> mClip;
    // A rectangle of the image every pixel of which is opaque white, as the last white fill left it: an
    // opaque picture keyed over it lands as a copy of its rows. A fill or a line keeps the part beside it,
    // anything else the painter draws ends it; the image is drawn on through this object alone.
    QRect mWhite;
    // The target's rows the clip spans, sharing its pixels, while the painter draws on them.
    QImage mClipRows;
    // The entry last looked up and the cache generation it belongs to: a run of draws in one style
    // finds it without a search.
    mutable FontEntry* mLastEntry = nullptr;
    mutable int mLastGeneration = 0;
    // The font last handed to the painter.
    std::optional<QFont> mPainterFont;
    // The widths WrapLines has measured, by font and word: words recur all through a text, and shaping
    // one again costs far more than looking it up.
    QHash<QFont, QHash<QString, double>> mWordWidths;
};
