/*
 * Follows the pointer over the canvas, shows and removes help tags for the icons, and acts on icon
 * clicks. Event_MouseMove picks the card under the pointer into hitCard, and overIcon then tests
 * the icon zones: the zoom icon of that card in the grid, or the header icons of an enlarged card.
 * A tag is itself a card in mPics with hTag set, and showingHelpTag keeps further moves from
 * making another. Grid positions are in sheet terms, scroll value included, while an enlarged
 * card's header and tag are in view terms.
 */
#include "controls/DragCanvas.h"

#include "app/ProjectPictures.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QPainter>

namespace {

const QColor tagColor(142, 174, 249);
const QColor tagFill(255, 255, 202);
const QColor shadowGrey(120, 120, 120);
constexpr int tagHeight = 22;

} // namespace

// Expects a picture 4 pixels larger than the w by h box each way, which is the room for the
// shadow. The colour part gets plain grey; the fading is done in the mask alone. boxInMask sets
// how solid the box is, black being fully opaque.
std::shared_ptr<Picture> DragCanvas::withShadow(Picture& picture, int w, int h, const QColor& boxInMask)
{
    Graphics& g = picture.graphics();
    g.ForeColor = shadowGrey;
    g.FillRect(2, h, w + 4, 4);
    g.FillRect(w, 2, w + 4, h + 4);
    picture.Transparent = true;
    // Darkness is opacity: the box as asked, a band fading outwards below and to the right.
    Graphics& m = picture.mask().graphics();
    m.ForeColor = Qt::white;
    m.FillRect(0, 0, w + 4, h + 4);
    m.ForeColor = boxInMask;
    m.FillRect(0, 0, w, h);
    const int greys[] = {20, 90, 140, 200, 230};
    const int starts[] = {2, 2, 3, 4, 5};
    // Each step draws one line below the box and one to its right. The first, at grey 20, is
    // nearly solid; three pixels out, at 200, little is left. The growing starts make the band's
    // ends taper.
    for (int k = 0; k < 5; ++k) {
        m.ForeColor = QColor(greys[k], greys[k], greys[k]);
        m.DrawLine(starts[k], h + k, w + 1, h + k);
        m.DrawLine(w + k, starts[k], w + k, h + k);
    }
    // Drawn once with its see-through parts, the picture is then copied on every frame as it is.
    return std::make_shared<Picture>(picture.drawnImage(QRect(0, 0, picture.Width(), picture.Height())));
}

std::shared_ptr<Picture> DragCanvas::tagPicture(const QString& text, int w, int h)
{
    Picture picture(w + 4, h + 4);
    Graphics& g = picture.graphics();
    g.TextFont = QStringLiteral("System");
    g.TextSize = 12;
    g.ForeColor = Qt::white;
    g.FillRect(0, 0, w + 4, h + 4);
    g.ForeColor = tagFill;
    g.FillRect(0, 0, w, h);
    g.ForeColor = Qt::black;
    g.DrawRect(0, 0, w, h);
    // With h = 22 the picture is 26 high, so a text height of 16 puts the text at y = 26 - 8 - 2 =
    // 16.
    g.DrawString(text, 5, picture.Height() - g.TextHeight() / 2 - 2);
    return withShadow(picture, w, h, Qt::black);
}

// picHit gives a bare pointer; this finds the shared pointer that owns the card, so that hitCard
// can keep it alive. An enlarged card that is not in mPics is matched through hitCard itself. Null
// when nothing was hit.
std::shared_ptr<DragPic> DragCanvas::cardAt(int x, int y) const
{
    const DragPic* hit = picHit(x, y);
    for (const auto& card : mPics)
        if (card.get() == hit)
            return card;
    return maximized && hitCard && hitCard.get() == hit ? hitCard : nullptr;
}

void DragCanvas::Event_MouseMove(int x, int y)
{
    if (animating)
        return;
    if (!maximized) {
        // Cards are placed on the sheet, so the scroll value is added: y = 30 with the bar at 200
        // is sheet row 230. With an enlarged card, y stays in view terms and hitCard stays as it
        // is.
        y += scrollValue();
        hitCard = cardAt(x, y);
    }
    overIcon(x, y);
}

void DragCanvas::overIcon(int x, int y)
{
    withTrail("DragCanvas.overIcon", [&] {
        const std::optional<IconZone> zone = maximized ? headerZoneAt(x) : zoomZone();
        if (!zone && !maximized)
            return; // no card under the pointer: a shown tag stays
        if (zone && zone->holds(x, y)) {
            Q_EMIT MouseOver(hitCard ? hitCard->index : currentIndex, zone->text);
            // Moves within the zone still emit MouseOver, but only the first makes a tag.
            if (!showingHelpTag)
                createHelpTag(zone->text, x, y);
        } else if (showingHelpTag) {
            clearHelpTag();
        }
    });
}

std::optional<DragCanvas::IconZone> DragCanvas::zoomZone() const
{
    if (!hitCard)
        return std::nullopt;
    const DragPic& c = *hitCard;
    // Measured from the card's top right corner: a card at (100, 50) and 80 wide has its zone from
    // x 165 to 174 and y 55 to 65.
    return IconZone{c.x + c.width - 15, c.x + c.width - 6, c.y + 5, c.y + 15, label};
}

void DragCanvas::createHelpTag(const QString& text, int x, int y)
{
    withTrail("DragCanvas.createHelpTag", [&] {
        // Set before the early return below, so the flag is also true when a tag was already
        // there.
        showingHelpTag = true;
        for (const auto& card : mPics)
            if (card->hTag)
                return; // one tag at a time
        // Serves only to measure the text. Font and size must match those in tagPicture, or the
        // box would not fit its text.
        Picture scratch(1, 1);
        Graphics& g = scratch.graphics();
        g.TextFont = QStringLiteral("System");
        g.TextSize = 12;
        const int w = int(g.StringWidth(text) + 10);
        // Two thirds of the tag lie left of the pointer: with w = 60 and x = 200 it starts at x =
        // 160.
        createCard(w, tagHeight, text, {}, tagColor, int(x - w / 1.5), y + 20, 1, true);
        if (maximized)
            showTagOverEnlargedCard();
        else
            drawPic();
    });
}

void DragCanvas::clearHelpTag()
{
    withTrail("DragCanvas.clearHelpTag", [&] {
        // Searched from the back, because tags come after the grid cards.
        const auto tag = std::find_if(mPics.rbegin(), mPics.rend(),
                                      [](const std::shared_ptr<DragPic>& card) { return card->hTag; });
        if (tag != mPics.rend()) {
            // erase needs a forward iterator, and base() points one past the reverse iterator's
            // element; stepping on first makes it point at the tag itself.
            mPics.erase(std::next(tag).base());
            drawPic();
        }
        // Cleared even when no tag was found, so that the next icon can show one.
        showingHelpTag = false;
    });
}

// Judges by x alone; callers check y with holds. Icons that are not shown are skipped, and where
// zones overlap the first in the list wins, Restore before the others.
std::optional<DragCanvas::IconZone> DragCanvas::headerZoneAt(int x) const
{
    const int w = width();
    const auto iconWidth = [](const char* name) {
        return ProjectPictures::named(QLatin1String(name)).width();
    };
    const IconZone zones[] = {
        {w - 30, w - 10, 10, 35, QStringLiteral("Restore")},
        {notesX, notesX + iconWidth("cnotes"), 5, 35, QStringLiteral("View Notes"), 2},
        {scriptX, scriptX + iconWidth("cscript"), 5, 35, QStringLiteral("View Script"), 1},
        {outlineX, outlineX + iconWidth("coutline"), 5, 35, QStringLiteral("View Outline"), 0},
    };
    const bool shown[] = {true, hasNotesIcon, hasScriptIcon, hasOutlineIcon};
    for (size_t k = 0; k < std::size(zones); ++k)
        if (shown[k] && zones[k].left <= x && x <= zones[k].right)
            return zones[k];
    return std::nullopt;
}

bool DragCanvas::clickIcon(int x, int y)
{
    return withTrail("DragCanvas.clickIcon", [&] {
        if (!maximized) {
            const std::optional<IconZone> zoom = zoomZone();
            if (!zoom || !zoom->holds(x, y))
                return false;
            animateCard();
            return true;
        }
        const std::optional<IconZone> zone = headerZoneAt(x);
        // Clicks arrive with the scroll value included, which suits the zoom zone on the sheet;
        // the header does not scroll, so it is taken off again here.
        const int viewY = y - scrollValue();
        if (!zone || !zone->holds(x, viewY))
            return false;
        // The Restore zone is the one listed without a view number; a negative view therefore
        // means shrinking the card back.
        if (zone->view < 0)
            animateCard();
        else
            setView(zone->view);
        return true;
    });
}

// Over an enlarged card the tag lies on the canvas itself, in view terms, and goes with the next paint
// once it is cleared.
void DragCanvas::showTagOverEnlargedCard()
{
    // The tag must be the last entry, as it is right after createHelpTag has made it; mPics must
    // not be empty.
    DragPic& tag = *mPics.back();
    if (!tag.image)
        drawCard(tag);
    update();
}

// Looks only at the last entry, and draws nothing unless that is a tag with a picture. Its
// position is used without any scroll shift.
void DragCanvas::paintTagOverEnlargedCard(QPainter& painter) const
{
    if (mPics.empty() || !mPics.back()->hTag || !mPics.back()->image)
        return;
    const DragPic& tag = *mPics.back();
    Picture& picture = *tag.image;
    painter.drawImage(tag.x, tag.y, picture.drawnImage(QRect(0, 0, picture.Width(), picture.Height())));
}
