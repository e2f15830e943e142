/*
 * Composes the card grid into an off-screen picture and copies it to the widget when Qt asks for a
 * paint; while a card is enlarged, that card's picture is copied instead. Drawing the grid also
 * settles where a dragged card would land: redraw clears insertPos, drawMarker sets it, and the
 * mouse code reads it afterwards. Grid cards are stored in scrolled content coordinates but the
 * dragged copy in view coordinates, so both routines convert before comparing.
 */
#include "controls/DragCanvas.h"

#include "controls/CardColors.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QPainter>
#include <QScrollBar>

namespace {

const QColor background(111, 139, 169);
const QColor marker(255, 128, 128);
constexpr int cardTextSize = 11;

// Entry 0 is 0, entry k the width of the character of code k, up to 256.
std::vector<double> widthTable(Graphics& g)
{
    std::vector<double> widths{0.0};
    for (char32_t code = 1; code <= 256; ++code)
        widths.push_back(g.StringWidth(QString::fromUcs4(&code, 1)));
    return widths;
}

} // namespace

int DragCanvas::scrollValue() const
{
    return myScrollbar ? myScrollbar->value() : 0;
}

void DragCanvas::drawPic()
{
    withTrail("DragCanvas.drawPic", [&] {
        if (maximized) {
            update(); // the enlarged card's picture is the canvas
            return;
        }
        // Done before scrollValue is read, since a changed range can move the scroll position.
        setScrollMax();
        auto buffer = std::make_unique<Picture>(std::max(width(), 1), std::max(height(), 1));
        Graphics& g = buffer->graphics();
        g.ForeColor = background;
        g.FillRect(0, 0, buffer->Width(), buffer->Height());
        redraw(g, 0, scrollValue());
        g.ForeColor = canvasFrame;
        g.PenWidth = g.PenHeight = 1;
        g.DrawRect(0, 0, buffer->Width(), buffer->Height());
        // Handed over once finished, so the previous picture stays in place until the new one is
        // complete.
        mBuffer = std::move(buffer);
        update();
    });
}

void DragCanvas::redraw(Graphics& g, int x, int y)
{
    withTrail("DragCanvas.redraw", [&] {
        const int scroll = scrollValue();
        // Cleared on each pass, so a position from an earlier redraw is not kept when no marker is
        // drawn now.
        insertPos = -1;
        bool placed = false;
        for (size_t position = 0; position < mPics.size(); ++position) {
            DragPic& card = *mPics[position];
            // The dragged copy keeps a y relative to the view: at scroll 100, a copy with y 40 and
            // a card with y 140 both get viewTop 40.
            const int top = mPics[position] == dragCard ? card.y + scroll : card.y;
            const int viewTop = top - scroll;
            if (x < card.x + card.width && card.x < x + width() && y < top + card.height &&
                top < y + height()) {
                if (!card.image)
                    drawCard(card);
                g.DrawPicture(*card.image, card.x, viewTop);
                if (int(position) == currentIndex) {
                    g.ForeColor = marker;
                    g.PenWidth = g.PenHeight = 3;
                    g.DrawRect(card.x - 2, viewTop - 2, card.width + 4, card.height + 4);
                    g.PenWidth = g.PenHeight = 1;
                }
            }
            // Comparing indexes leaves out both the copy and the card it was taken from. The first
            // card to change insertPos ends the search.
            if (dragCard && card.index != dragCard->index && !placed) {
                const int before = insertPos;
                drawMarker(g, card, viewTop);
                placed = insertPos != before;
            }
        }
    });
}

// The insertion marker beside the card the dragged copy's middle lies over, and where the drop would go.
void DragCanvas::drawMarker(Graphics& g, const DragPic& card, int viewTop)
{
    const DragPic& d = *dragCard;
    const int top = viewTop + scrollValue();
    const int middle = int(d.y + d.height / 2.0) + scrollValue();
    if (top > middle || middle > top + card.height)
        return;
    const auto horizontal = [&](int arrowTop, int position) {
        g.DrawPicture(*leftArrow, card.x - 6, arrowTop);
        g.DrawPicture(*rightArrow, card.x + card.width + 1, arrowTop);
        insertPos = position;
    };
    const auto vertical = [&](int arrowX, int position) {
        g.DrawPicture(*downArrow, arrowX, viewTop - 7);
        g.DrawPicture(*upArrow, arrowX, viewTop + card.height + 2);
        insertPos = position;
    };
    // In one column the marker lies above or below a card. The card just before the source gets
    // none, as a drop after it would move nothing; card 0 is exempt, so that card 1 can still go
    // in front of it.
    if (cardsAcross == 1) {
        if (card.index == d.index - 1 && card.index != 0)
            return;
        if (&card == mPics.front().get())
            horizontal(viewTop - 9, card.index);
        else
            horizontal(viewTop + card.height - 2, card.index + 1);
        return;
    }
    const int dl = d.x;
    const int dr = d.x + d.width;
    const int cl = card.x;
    const int cr = card.x + card.width;
    // The dragged copy is the list's last entry, so the last grid card is the one before it.
    const bool last = mPics.size() >= 2 && &card == mPics[mPics.size() - 2].get();
    // A copy hanging over the canvas's right edge goes after the card it overlaps. Otherwise its
    // own right edge decides: with a card from 200 to 320, an edge at 230 inserts before that
    // card, unless the source stands directly in front of it.
    if (cl <= dr && dl <= cr && width() < dr) {
        vertical(cr + 1, card.index + 1);
    } else if (cl <= dr && (dr <= cr || last)) {
        if (last && cr < dr)
            vertical(cr + 1, card.index + 1);
        else if (card.index != d.index + 1)
            vertical(cl - 9, card.index);
    }
}

void DragCanvas::drawGradient(Graphics& g, int top, int height, const QColor& topColor,
                              const QColor& bottomColor, const QColor& lineColor)
{
    withTrail("DragCanvas.drawGradient", [&] {
        // Below a height of one the band is its closing line alone.
        for (int i = 0; height >= 1 && i <= height; ++i) {
            const double down = double(i) / height;
            const double up = double(height - i) / height;
            g.ForeColor = QColor(int(bottomColor.red() * down + topColor.red() * up),
                                 int(bottomColor.green() * down + topColor.green() * up),
                                 int(bottomColor.blue() * down + topColor.blue() * up));
            g.DrawLine(-1, top + i, g.Width(), top + i);
        }
        g.ForeColor = lineColor;
        g.DrawLine(0, top, g.Width(), top);
    });
}

void DragCanvas::createFontArrays()
{
    withTrail("DragCanvas.createFontArrays", [&] {
        Picture scratch(1, 1);
        Graphics& g = scratch.graphics();
        g.TextFont = TextFont;
        g.TextSize = cardTextSize;
        regCardWidths = widthTable(g);
        // viewFont depends on viewIndex, so this table has to be rebuilt after a change of view
        // and before the text is wrapped.
        g.TextFont = viewFont();
        g.TextSize = TextSize;
        regWidths = widthTable(g);
    });
}

void DragCanvas::paintEvent(QPaintEvent*)
{
    if (!mBuffer && !maximized)
        drawPic();
    Picture* shown = maximized && maxPic ? maxPic.get() : mBuffer.get();
    if (!shown)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, shown->image());
    if (maximized)
        paintTagOverEnlargedCard(painter);
}
