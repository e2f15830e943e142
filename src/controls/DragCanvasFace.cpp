/*
 * Draws the face of a single card and lays the cards out in rows. The grid's redraw asks drawCard
 * for a picture when a card has none; drawCard paints header, maximise box, title and wrapped text
 * into a new picture and stores it in the card. The line breaks use the widths measured by
 * createFontArrays, so both have to work with the same font and size. During an animation the last
 * card's header height changes with each drawing.
 */
#include "controls/DragCanvas.h"

#include "app/App.h"
#include "app/MethodsSounds.h"
#include "app/PrefContainer.h"
#include "controls/CardColors.h"
#include "controls/TextWrap.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

namespace {

constexpr int cardTextSize = 11;
constexpr int headerHeight = 20;
// The animated card's header moves this much a frame.
constexpr int headerStep = 2;

bool preference(const char* name)
{
    return App::instance().prefs().GetBoolean(QString::fromLatin1(name));
}

// The text in white on a black halo, or plain in the present colour.
void drawTitleText(Graphics& g, const QString& text, int x, int y, bool halo)
{
    if (halo) {
        g.ForeColor = Qt::black;
        for (const QPoint offset : {QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1)})
            g.DrawString(text, x + offset.x(), y + offset.y());
        g.ForeColor = Qt::white;
    }
    g.DrawString(text, x, y);
}

} // namespace

// Has a side effect: during an animation each call for the last card moves lastHeaderHeight by one
// step, say from 20 to 22 when increasing, so a frame should call it just once.
int DragCanvas::faceHeaderHeight(const DragPic& card)
{
    if (!animating || mPics.empty() || mPics.back().get() != &card)
        return headerHeight;
    lastHeaderHeight += increasing ? headerStep : -headerStep;
    return lastHeaderHeight;
}

void DragCanvas::drawCard(DragPic& card)
{
    withTrail("DragCanvas.drawCard", [&] {
        // A help tag keeps the picture it was made with.
        if (card.hTag && card.image)
            return;
        const int h = faceHeaderHeight(card);
        const int w = std::max(card.width, 1);
        const int ht = std::max(card.height, 1);
        auto picture = std::make_shared<Picture>(w, ht);
        Graphics& g = picture->graphics();
        g.ForeColor = Qt::white;
        g.FillRect(0, 0, w, ht);
        if (showPVColor) {
            g.ForeColor = card.headerColor;
            g.FillRect(1, 1, w - 2, h);
        } else {
            const HeaderColors& colors = SceneMode ? sceneHeader : stepHeader;
            drawGradient(g, 0, h, colors.top, colors.bottom, colors.line);
        }
        g.ForeColor = Qt::black;
        g.DrawRect(0, 0, w, ht);
        g.DrawLine(0, h, w, h);
        drawZoomBox(g, w);
        g.TextFont = TextFont;
        g.TextSize = cardTextSize;
        g.Bold = true;
        const double ascent = g.TextAscent();
        // The 25 keeps a long title clear of the maximise box, which starts 15 from the right
        // edge.
        const QString title = TextWrap::truncate(card.title, g, w - 2 * cardPadding - 25);
        // Centres the text in the header: height 20 and ascent 9 give 14.5, cut to baseline 14.
        drawTitle(g, title, cardPadding, int(h / 2.0 + ascent / 2));
        // With a halo, drawTitle leaves the colour white, which would not show on the card's white
        // ground.
        g.ForeColor = Qt::black;
        g.Bold = false;
        g.TextFont = TextFont;
        const int firstBaseline = int(h + cardPadding + ascent);
        renderCard(card.content, w - 2 * cardPadding, firstBaseline + ht - 2 * cardPadding - h, g,
                   firstBaseline);
        card.image = std::move(picture);
    });
}

// The maximise control in the header's right corner: a box with a thick top edge.
void DragCanvas::drawZoomBox(Graphics& g, int w) const
{
    g.ForeColor = showPVColor ? QColor(Qt::black) : QColor(Qt::white);
    g.DrawRect(w - 15, 5, 10, 10);
    g.PenHeight = 2;
    g.DrawLine(w - 15, 6, w - 6, 6);
    g.PenHeight = 1;
}

// On the gradient the title is white on a black halo, on a card's own colour plain black. Unless the
// system font is asked for everywhere, a step number (or a shown scene number) up to its "." is in the
// interface font.
void DragCanvas::drawTitle(Graphics& g, const QString& title, int x, int y)
{
    const bool halo = !showPVColor;
    g.ForeColor = Qt::black;
    const bool numbered = !SceneMode || preference("sceneNumberLeft") || preference("sceneNumberRight");
    const qsizetype dot = title.indexOf(QLatin1Char('.'));
    if (preference("UseDefaultSystemFont") || !numbered || dot < 0) {
        drawTitleText(g, title, x, y, halo);
        return;
    }
    // The dot stays with the number: "12. Attach" splits into "12." and " Attach".
    const QString number = title.left(dot + 1);
    g.TextFont = Methods::DisplayTextFont;
    drawTitleText(g, number, x, y, halo);
    // Measured while the display font is still set, as the number was drawn in it.
    const int restX = int(x + g.StringWidth(number));
    g.TextFont = TextFont;
    drawTitleText(g, title.mid(dot + 1), restX, y, halo);
}

void DragCanvas::renderCard(const QString& cardText, int maxWidth, int maxBaseline, Graphics& g,
                            int firstBaseline)
{
    withTrail("DragCanvas.renderCard", [&] {
        g.TextFont = TextFont;
        g.TextSize = cardTextSize;
        // The table ends at code 256; higher codes are measured one at a time.
        const auto widthOf = [this, &g](char32_t code) {
            return code < regCardWidths.size() ? regCardWidths[code]
                                               : g.StringWidth(QString::fromUcs4(&code, 1));
        };
        const int lineHeight = int(g.TextHeight());
        const std::vector<int> starts =
            TextWrap::cardLineStarts(cardText, maxWidth, maxBaseline, firstBaseline, lineHeight, widthOf);
        int baseline = firstBaseline;
        // From entry 1 on, starts holds 1-based positions, and a closing entry ends the last line:
        // 1, 6, 11 give two lines of five characters, at index 0 and index 5. An empty line draws
        // nothing but still takes up its height.
        for (size_t k = 1; k + 1 < starts.size(); ++k, baseline += lineHeight) {
            QString line = cardText.mid(starts[k] - 1, starts[k + 1] - starts[k]);
            if (line.endsWith(QChar(13)))
                line.chop(1);
            if (!line.isEmpty())
                g.DrawString(line, cardPadding, baseline);
        }
    });
}

void DragCanvas::updateCards()
{
    withTrail("DragCanvas.updateCards", [&] { layOutCards(cardHeight(false)); });
}

// Fills the grid row by row, with rows counted from 1 and columns from 0. With three cards across,
// position 4 lands in row 2, column 1, so x is padding + (w + padding) and y is padding + (h +
// padding).
void DragCanvas::layOutCards(int h)
{
    // At least one column, since the value is used as a divisor.
    const int across = std::max(cardsAcross, 1);
    const int w = cardWidth();
    // An enlarged card's own copy keeps its place over the grid.
    const int count = int(mPics.size()) - (maximized && !mPics.empty() ? 1 : 0);
    for (int position = 0; position < count; ++position) {
        const int column = position % across;
        const int row = 1 + position / across;
        resizeCard(position, row, padding + column * (w + padding), padding + (row - 1) * (h + padding), w,
                   h);
    }
}
