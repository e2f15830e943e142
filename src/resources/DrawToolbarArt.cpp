// Draws the top toolbar's 16-pixel buttons: documents, clipboard, spelling, searching, history, character
// styles, alignment and the help mode. Run at build time; the pictures are ours, made from shapes and
// letters alone, on white, which the toolbar keys out.
#include "ArtProgram.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

// The buttons' coordinates are written for a 16 by 16 grid and do not scale with this value; it
// only sets the text rectangles, the mirroring in historyArrow and the size handed to
// saveToolbarArt.
constexpr int iconSize = 16;
const QColor ink(50, 60, 80);
const QColor accent(60, 90, 150);
// Not quite white, so pages stay filled where the toolbar keys out pure white.
const QColor paper(250, 250, 246);

// Cuts a corner of 4 by 4 and draws the fold with two lines inside the cut, so w and h have to be
// larger than 4. For x 3, y 1 and w 10 the cut runs from (9, 1) to (13, 5) and the fold meets at
// (9, 5). The ink pen and paper brush stay set for the caller.
void page(QPainter& p, qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath sheet;
    sheet.moveTo(x, y);
    sheet.lineTo(x + w - 4, y);
    sheet.lineTo(x + w, y + 4);
    sheet.lineTo(x + w, y + h);
    sheet.lineTo(x, y + h);
    sheet.closeSubpath();
    p.setPen(QPen(ink, 1));
    p.setBrush(paper);
    p.drawPath(sheet);
    p.drawLine(QPointF(x + w - 4, y), QPointF(x + w - 4, y + 4));
    p.drawLine(QPointF(x + w - 4, y + 4), QPointF(x + w, y + 4));
}

// Centres the text in a rectangle raised by one pixel, so it sits a little above the middle of the
// button. The size is in pixels, which keeps it independent of the screen's resolution; without
// DejaVu Serif installed, Qt substitutes another font and the letters change shape.
void letter(QPainter& p, const QString& text, bool bold, bool italic, int pixels = 13)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRect(0, -1, iconSize, iconSize), Qt::AlignCenter, text);
}

// Four lines, their ends placed by the alignment: 0 left, 1 centre, 2 right, 3 both edges.
void lines(QPainter& p, int alignment)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const int widths[] = {12, 8, 12, 6};
    for (int row = 0; row < 4; ++row) {
        // Justified text fills every row except the last, which keeps its width of 6 as the end of
        // a paragraph would.
        const int width = alignment == 3 && row < 3 ? 12 : widths[row];
        // The block spans x 2 to 14. The second row, 8 wide, starts at 2 when left aligned, at 4
        // when centred and at 6 when right aligned; other alignment values keep the left edge.
        int x = 2;
        if (alignment == 1)
            x = 2 + (12 - width) / 2;
        else if (alignment == 2)
            x = 14 - width;
        p.drawRect(x, 3 + row * 3, width, 2);
    }
}

// A bent arrow whose head points left (undo) or right (redo).
void historyArrow(QPainter& p, bool forward)
{
    if (forward) {
        // Flips the undo arrow into redo by turning x into 16 - x, so the tip at 1 moves to 15.
        // The shift must precede the flip, and the transform is not undone, so later drawing on
        // this painter would be mirrored as well.
        p.translate(iconSize, 0);
        p.scale(-1, 1);
    }
    QPainterPath bend;
    bend.moveTo(5, 6);
    bend.lineTo(9, 6);
    bend.cubicTo(14, 6, 14, 13, 9, 13);
    bend.lineTo(6, 13);
    p.setPen(QPen(accent, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bend);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    // The head's base at 6 overlaps the shaft's start at 5, so no gap shows between them.
    p.drawPolygon(QPolygonF({QPointF(1, 6), QPointF(6, 2), QPointF(6, 10)}));
}

void magnifier(QPainter& p)
{
    p.setPen(QPen(ink, 2));
    p.setBrush(QColor(220, 235, 250));
    p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 10), QPointF(14, 14));
}

const NamedArt icons[] = {
    {"newdoc",
     [](QPainter& p) {
         page(p, 3, 1, 10, 14);
         p.setPen(QPen(QColor(200, 150, 40), 1.5));
         p.drawLine(QPointF(11, 9), QPointF(11, 15));
         p.drawLine(QPointF(8, 12), QPointF(14, 12));
     }},
    {"opendoc",
     [](QPainter& p) {
         p.setPen(QPen(ink, 1));
         p.setBrush(QColor(235, 200, 110));
         p.drawRect(QRectF(1.5, 4.5, 12, 9));
         p.drawRect(QRectF(1.5, 3.5, 5, 2));
         p.setBrush(QColor(250, 220, 140));
         // The front flap is painted last, over the folder's back and tab, which makes the folder
         // look open.
         p.drawPolygon(QPolygonF({QPointF(4, 7.5), QPointF(15, 7.5), QPointF(13, 13.5), QPointF(1.5, 13.5)}));
     }},
    {"savedoc",
     [](QPainter& p) {
         p.setPen(QPen(ink, 1));
         p.setBrush(accent);
         p.drawRect(QRectF(1.5, 1.5, 13, 13));
         p.setBrush(paper);
         p.drawRect(QRectF(4.5, 1.5, 7, 5));
         p.drawRect(QRectF(3.5, 9.5, 9, 5));
     }},
    {"printer",
     [](QPainter& p) {
         page(p, 4, 1, 8, 6);
         p.setPen(QPen(ink, 1));
         p.setBrush(QColor(170, 175, 185));
         p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
         p.setBrush(paper);
         p.drawRect(QRectF(4.5, 10.5, 7, 4));
     }},
    {"cut",
     [](QPainter& p) {
         p.setPen(QPen(ink, 1.5));
         p.drawLine(QPointF(4, 1), QPointF(10, 11));
         p.drawLine(QPointF(12, 1), QPointF(6, 11));
         p.setBrush(Qt::NoBrush);
         p.setPen(QPen(accent, 1.5));
         p.drawEllipse(QPointF(4.5, 12.5), 2.5, 2.5);
         p.drawEllipse(QPointF(11.5, 12.5), 2.5, 2.5);
     }},
    {"copy",
     [](QPainter& p) {
         page(p, 1, 1, 9, 11);
         // Painted second so that its paper fill hides the part of the first page behind it.
         page(p, 6, 4, 9, 11);
     }},
    {"paste",
     [](QPainter& p) {
         p.setPen(QPen(ink, 1));
         p.setBrush(QColor(190, 140, 80));
         p.drawRect(QRectF(1.5, 2.5, 10, 12));
         p.setBrush(QColor(170, 175, 185));
         p.drawRect(QRectF(4.5, 1.5, 4, 3));
         // The sheet comes after the board and clip because it overlaps the board's lower right;
         // page sets its own pen and brush.
         page(p, 7, 6, 8, 9);
     }},
    {"spellcheck",
     [](QPainter& p) {
         QFont font(QStringLiteral("DejaVu Sans"));
         font.setPixelSize(7);
         font.setBold(true);
         p.setFont(font);
         p.setPen(ink);
         // The word is held to the top 8 rows, leaving the rows below for the tick.
         p.drawText(QRect(0, 0, iconSize, 8), Qt::AlignCenter, QStringLiteral("abc"));
         p.setPen(QPen(QColor(40, 140, 60), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
         p.setBrush(Qt::NoBrush);
         p.drawPolyline(QPolygonF({QPointF(4, 11), QPointF(7, 14), QPointF(13, 8)}));
     }},
    {"thesaurus",
     [](QPainter& p) {
         p.setPen(QPen(ink, 1));
         p.setBrush(QColor(150, 60, 60));
         p.drawRect(QRectF(2.5, 1.5, 11, 13));
         p.setBrush(paper);
         p.drawRect(QRectF(4.5, 11.5, 9, 3));
         p.setPen(QPen(paper, 1));
         p.drawLine(QPointF(6, 5), QPointF(11, 5));
         p.drawLine(QPointF(6, 7), QPointF(10, 7));
     }},
    {"find", [](QPainter& p) { magnifier(p); }},
    {"smart",
     [](QPainter& p) {
         // The lens has to be painted before the star, which overlaps its upper right.
         magnifier(p);
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(230, 170, 30));
         // A four-pointed star around (13, 4): the corners alternate between long points, such as
         // (13, 0), and notches close to the centre, such as (14, 3).
         p.drawPolygon(QPolygonF({QPointF(13, 0), QPointF(14, 3), QPointF(16, 4), QPointF(14, 5),
                                  QPointF(13, 8), QPointF(12, 5), QPointF(10, 4), QPointF(12, 3)}));
     }},
    {"undo", [](QPainter& p) { historyArrow(p, false); }},
    {"redo", [](QPainter& p) { historyArrow(p, true); }},
    {"bold", [](QPainter& p) { letter(p, QStringLiteral("B"), true, false); }},
    {"italic", [](QPainter& p) { letter(p, QStringLiteral("I"), true, true); }},
    {"underline",
     [](QPainter& p) {
         letter(p, QStringLiteral("U"), false, false, 12);
         // Row 14 is filled directly rather than by an underlined font, so the bar's place and
         // width do not depend on the font.
         p.fillRect(3, 14, 10, 1, ink);
     }},
    {"togglecase", [](QPainter& p) { letter(p, QStringLiteral("Aa"), false, false, 11); }},
    {"strikeout",
     [](QPainter& p) {
         letter(p, QStringLiteral("S"), false, false);
         // Drawn after the letter so that the red bar crosses over its strokes.
         p.fillRect(2, 8, 12, 1, QColor(190, 40, 40));
     }},
    {"leftalign", [](QPainter& p) { lines(p, 0); }},
    {"centeralign", [](QPainter& p) { lines(p, 1); }},
    {"rightalign", [](QPainter& p) { lines(p, 2); }},
    {"justifyalign", [](QPainter& p) { lines(p, 3); }},
    {"zuzodivud",
     [](QPainter& p) {
         p.setPen(Qt::NoPen);
         p.setBrush(accent);
         p.drawEllipse(QPointF(8, 8), 7, 7);
         // Sets up its own text because letter would use the serif face in ink, which would hardly
         // show on the blue disc.
         QFont font(QStringLiteral("DejaVu Sans"));
         font.setPixelSize(11);
         font.setBold(true);
         p.setFont(font);
         p.setPen(Qt::white);
         p.drawText(QRect(0, 0, iconSize, iconSize), Qt::AlignCenter, QStringLiteral("?"));
     }},
};

} // namespace

int main(int argc, char** argv)
{
    return runArtProgram(argc, argv, [](const QString& folder) {
        return saveToolbarArt(folder, iconSize, icons);
    });
}
